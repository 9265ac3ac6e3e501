#!/usr/bin/env bash
# What watching a route costs. In the client of a chain of ten routers
# (tests/support/net/chain.sh: client ── r1 ── ... ── r10 ── far, r2 silent and
# lossy), side by side over the same time:
#  - the probe tool watching far at one round a second (run as the window runs it:
#    names looked up, the family the resolver gives first);
#  - the program on an X server of its own, idle.
# Then, as long again, the program watching far in its route window (opened
# through the Trace box's menu, by keys and clicks), with the probe it runs.
# CPU is time on a CPU over wall time, in percent of one core.
# bench/route_watch/run-watch-cost.sh [SECONDS]   (default 60; the window's picture
# at the end: build/bench/route_watch.png)
# shellcheck source-path=SCRIPTDIR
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

# shellcheck source=../../tests/support/net/private_tmp.sh
. "$root/tests/support/net/private_tmp.sh"
private_tmp "$root" "$build"
# The client's root may name only its own group here.
sysctl -qw net.ipv4.ping_group_range="0 0"
# shellcheck source=../../tests/e2e/start_xvfb.sh
. "$root/tests/e2e/start_xvfb.sh"
# shellcheck source=../../tests/e2e/driven_program.sh
. "$root/tests/e2e/driven_program.sh"
work=$(mktemp -d)
xpid=''
cleanup() {
  program_cleanup
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "run-watch-cost: $*" >&2
  program_state "$work" >&2
  exit 1
}
start_xvfb "$work" || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Time on a CPU, in nanoseconds, of every thread the process has now: finer than the clock ticks
# of /proc/PID/stat, which a process this quiet hardly reaches in a minute.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f", ns }'; }
percent() { awk -v ns="$1" -v wall="$2" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / wall }'; }

start_program "$build" "$work"
sleep 1

# Both measured over the same time; the probe from its start, so its first full sweep counts.
"$build/libexec/probe" -i 1000 far.chain.test >"$work/probe.out" &
probe=$!
app_before=$(cpu_ns "$app")
start=$EPOCHREALTIME
sleep "$seconds"
probe_ns=$(cpu_ns "$probe")
app_after=$(cpu_ns "$app")
wall=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
kill -TERM "$probe"
wait "$probe"
idle_ns=$((app_after - app_before))

# The Trace page, the host typed in its box, then "Watch Route…", the last entry of the Trace
# box's menu.
click 640 44
until_ok 5 page_shown trace || fail "a click on the Trace hot area did not show its page"
click 392 153
press ctrl+a BackSpace
seat xdotool type --delay 5 -- "far.chain.test"
seat xdotool mousemove $((ox + 392)) $((oy + 338)) click 3
sleep 0.5
press Up Return
watcher() { pgrep -P "$app" -x probe; }
until_ok 10 watcher || fail "no probe started from the Trace box's menu"
watch_probe=$(watcher)
route_window() { xdotool search --onlyvisible --name '^Route to far\.chain\.test$' | head -n 1; }
until_ok 10 route_window || fail "no window 'Route to far.chain.test'"
sleep 1
watch_before=$(($(cpu_ns "$app") + $(cpu_ns "$watch_probe")))
watch_start=$EPOCHREALTIME
sleep "$seconds"
watch_after=$(($(cpu_ns "$app") + $(cpu_ns "$watch_probe")))
watch_wall=$(awk -v a="$watch_start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
# What the window showed by then.
read -r wx wy ww wh < <(xwininfo -id "$(route_window)" | awk '/Absolute upper-left X/ { x = $NF }
  /Absolute upper-left Y/ { y = $NF } /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }')
mkdir -p "$build/bench"
"$py" "$root/tests/e2e/x11.py" shot "$wx" "$wy" "$ww" "$wh" "$build/bench/route_watch.png"

rounds=$(grep -c '^round-end ' "$work/probe.out" || true)
reached=$(grep -c '^reached .* ttl=11$' "$work/probe.out" || true)
printf 'over %.1f s, in the client of a chain of 10 routers (far at hop 11):\n' "$wall"
echo "  probe watching far, $rounds rounds ($reached reached far): CPU $(percent "$probe_ns" "$wall")% of one core"
echo "  program idle:                                  CPU $(percent "$idle_ns" "$wall")% of one core"
printf 'then over %.1f s:\n' "$watch_wall"
echo "  program watching far in its window, with its probe: CPU $(percent $((watch_after - watch_before)) "$watch_wall")% of one core"
