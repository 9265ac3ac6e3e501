#!/usr/bin/env bash
# A soak of the running program: repeated ping runs of 127.0.0.1 with page
# switches during them, for SECONDS (default 600). Reports open descriptors at
# the start and the end, and the median resident memory of the first and of
# the last minute (sampled every 5 s).
# bench/app/run-soak.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/e2e/start_xvfb.sh
duration=${1:-600}
build=$PWD/build
py=/usr/bin/python3
work=$(mktemp -d)
xpid= app=
cleanup() { [ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

start_xvfb "$work" || { echo "Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
x11() { "$py" tests/e2e/x11.py "$@"; }

"$build/quorvane" >/dev/null 2>&1 &
app=$!
for _ in $(seq 1 100); do x11 list | grep -q '^779x576 Quorvane' && break; sleep 0.1; done
read -r ox oy _ _ < <(x11 geometry Quorvane)
click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }
fds() { ls "/proc/$app/fd" | wc -l; }
rss() { awk '/^VmRSS/ {print $2 / 1024}' "/proc/$app/status"; }
median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

click 736 44                                   # Ping page
click 392 153; xdotool key ctrl+a; xdotool type "127.0.0.1 -n 3"
sleep 0.3
fd_start=$(fds)
start=$SECONDS next_sample=$SECONDS runs=0
: >"$work/rss"
while [ $((SECONDS - start)) -lt "$duration" ]; do
  click 736 44; click 392 532                  # start a ping run
  sleep 0.7; click 548 44                      # switch away during it
  sleep 0.5; click 736 44                      # and back
  while pgrep -x ping >/dev/null; do sleep 0.2; done
  runs=$((runs + 1))
  if [ $SECONDS -ge $next_sample ]; then
    echo "$((SECONDS - start)) $(rss)" >>"$work/rss"
    next_sample=$((SECONDS + 5))
  fi
done
sleep 1
fd_end=$(fds)
first=$(awk '$1 < 60 {print $2}' "$work/rss" | median)
last=$(awk -v d="$duration" '$1 >= d - 60 {print $2}' "$work/rss" | median)
echo "soak of ${duration} s: $runs ping runs with page switches; open descriptors $fd_start at the start, $fd_end at the end"
echo "resident memory: first minute median $first MB, last minute median $last MB"
