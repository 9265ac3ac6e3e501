#!/usr/bin/env bash
# What watching a route costs. In the client of a chain of ten routers
# (tests/support/net/chain.sh: client ── r1 ── ... ── r10 ── far, r2 silent and
# lossy), side by side over the same time:
#  - the probe tool watching far at one round a second (names looked up, as the
#    window runs it);
#  - the program on an X server of its own, idle.
# CPU is time on a CPU over wall time, in percent of one core.
# bench/route_watch/run-watch-cost.sh [SECONDS]   (default 60)
set -euo pipefail
self=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")
root=$(cd "$(dirname "$self")/../.." && pwd)
build=$root/build
seconds=${1:-60}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "run-watch-cost: SECONDS must be a whole number, not '$seconds'" >&2; exit 2; }

case ${2-} in
  client) ;;
  *)
    for f in quorvane libexec/probe; do
      [ -x "$build/$f" ] || { echo "run-watch-cost: $build/$f is not built" >&2; exit 1; }
    done
    CHAIN_ROUTERS=10 exec "$root/tests/support/net/chain.sh" run bash "$self" "$seconds" client
    ;;
esac

# A /tmp of the client's own: Xvfb picks its display by the lock files there.
mount -t tmpfs -o mode=1777 tmpfs /tmp
# The client's root may name only its own group here.
sysctl -qw net.ipv4.ping_group_range="0 0"
# shellcheck source=../../tests/e2e/start_xvfb.sh
. "$root/tests/e2e/start_xvfb.sh"
work=$(mktemp -d)
xpid='' app=''
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" || { echo "run-watch-cost: Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Time on a CPU, in nanoseconds, of every thread the process has now: finer than the clock ticks
# of /proc/PID/stat, which a process this quiet hardly reaches in a minute.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f", ns }'; }
percent() { awk -v ns="$1" -v wall="$2" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / wall }'; }

"$build/quorvane" >"$work/app.log" 2>&1 &
app=$!
for _ in $(seq 1 200); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Quorvane".*779x576' && break
  sleep 0.1
done
xwininfo -root -tree | grep -q '"Quorvane".*779x576' || { echo "run-watch-cost: no main window" >&2; exit 1; }
sleep 1

# Both measured over the same time; the probe from its start, so its first full sweep counts.
"$build/libexec/probe" -4 -i 1000 far.chain.test >"$work/probe.out" &
probe=$!
app_before=$(cpu_ns "$app")
start=$EPOCHREALTIME
sleep "$seconds"
probe_ns=$(cpu_ns "$probe")
app_after=$(cpu_ns "$app")
wall=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
kill -TERM "$probe"
wait "$probe"

rounds=$(grep -c '^round-end ' "$work/probe.out" || true)
reached=$(grep -c '^reached .* ttl=11$' "$work/probe.out" || true)
printf 'over %.1f s, in the client of a chain of 10 routers (far at hop 11):\n' "$wall"
echo "  probe watching far, $rounds rounds ($reached reached far): CPU $(percent "$probe_ns" "$wall")% of one core"
echo "  program idle:                                  CPU $(percent $((app_after - app_before)) "$wall")% of one core"
