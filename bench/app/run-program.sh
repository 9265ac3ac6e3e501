#!/usr/bin/env bash
# Whole-program figures on an X server of our own (Xvfb):
#  - start to splash viewable, against a minimal Qt Widgets program showing
#    one window of the splash's size (alternating runs, medians);
#  - the running program with no input: CPU over 10 s and resident memory.
# bench/app/run-program.sh [RUNS]   (default 9)
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/e2e/start_xvfb.sh
runs=${1:-9}
build=build
work=$(mktemp -d)
xpid=
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

start_xvfb "$work" || { echo "Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }

: >"$work/ours"; : >"$work/minimal"
for _ in $(seq 1 "$runs"); do
  "$build/bench/time_to_window" 502 271 "$build/quorvane" >>"$work/ours"
  "$build/bench/time_to_window" 502 271 "$build/bench/minimal_window" >>"$work/minimal"
done
ours=$(median <"$work/ours"); minimal=$(median <"$work/minimal")
echo "start to splash viewable: quorvane $ours ms, minimal Qt window $minimal ms (medians of $runs), ratio $(awk -v a="$ours" -v b="$minimal" 'BEGIN {printf "%.2f", a/b}')"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
: >"$work/cpu"; : >"$work/rss"
for _ in 1 2 3; do
  "$build/quorvane" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Quorvane".*779x576' && break
    sleep 0.1
  done
  sleep 1
  before=$(cpu_ticks $pid)
  sleep 10
  after=$(cpu_ticks $pid)
  awk -v d=$((after - before)) -v t="$ticks" 'BEGIN {printf "%.2f\n", 100 * d / t / 10}' >>"$work/cpu"
  awk '/^VmRSS/ {printf "%.1f\n", $2 / 1024}' "/proc/$pid/status" >>"$work/rss"
  kill -TERM $pid; wait $pid 2>/dev/null || true
done
echo "idle for 10 s: CPU $(median <"$work/cpu")% of one core, resident memory $(median <"$work/rss") MB (medians of 3)"
