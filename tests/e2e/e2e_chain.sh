#!/usr/bin/env bash
# The program's Trace page in the client of the chain of routers that
# tests/support/net/chain.sh builds (client ── r1 ── r2 ── r3 ── far, r2 silent),
# on an X server and buses of the client's own: a trace typed on the page
# streams into the Trace box, read over the accessibility bus (its banner shows
# while the silent hop holds the rest back, and Esc stops it there), and shows
# the hops the tracert tool shows: r1, "*" for r2, r3, far and "Trace complete.".
# e2e_chain.sh BUILD_DIR   (the named trace's screenshot: BUILD_DIR/e2e/chain_trace.png)
# shellcheck source-path=SCRIPTDIR
set -uo pipefail
self=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")
here=$(dirname "$self")
net=$(cd "$here/../support/net" && pwd)
build=$(cd "${1:?usage: e2e_chain.sh BUILD_DIR}" && pwd) || exit 2

case ${2-} in
  client)
    # shellcheck source=../support/net/private_tmp.sh
    . "$net/private_tmp.sh"
    private_tmp "$(cd "$here/../.." && pwd)" "$build" || exit 1
    exec dbus-run-session -- bash "$self" "$build" session
    ;;
  session) ;;
  *)
    [ -x "$build/quorvane" ] || { echo "e2e_chain: $build/quorvane is not built" >&2; exit 1; }
    # Everything below runs in the chain's PID namespace and ends with it.
    exec "$net/chain.sh" run bash "$self" "$build" client
    ;;
esac

# shellcheck source=start_xvfb.sh
. "$here/start_xvfb.sh"
# shellcheck source=driven_program.sh
. "$here/driven_program.sh"
# shellcheck source=../support/net/trace_hops.sh
. "$net/trace_hops.sh"
out=$build/e2e
mkdir -p "$out"
work=$(mktemp -d)
xpid=
cleanup() {
  program_cleanup
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "e2e_chain: FAILED: $*" >&2
  program_state "$work" >&2
  exit 1
}
step() { echo "e2e_chain: $*"; }
problems=()
problem() { problems+=("$*"); }

# No reset: a server that resets as its last client leaves (the accessibility bus
# launcher's look at the root window) refuses the program that connects meanwhile.
start_xvfb "$work" -noreset || fail "Xvfb did not start"
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_accessibility "$work"
start_program "$build" "$work"
step "main window at $ox,$oy in the client namespace"

click 640 44
until_ok 5 page_shown trace || fail "a click on the Trace hot area did not show its page"

box() { text_at 392 338; }
# banner ADDRESS: the box shows the banner of a trace to far (the read kept in $seen).
banner() {
  seen=$(box)
  [ "$(sed -n 2p <<<"$seen")" = "Tracing route to far.chain.test [$1]" ]
}
complete() { [ "$(box | tail -n 1)" = "Trace complete." ]; }
no_traceroute() { ! pgrep -x traceroute; }

# With a 30 s wait the silent hop holds every hop line back that long: the
# banner shows alone while the trace runs, which a box filled only at the end
# never shows. Esc then stops the trace.
type_enter 392 153 "-4 -w 30000 far.chain.test"
until_ok 20 banner "$CHAIN_FAR4" || fail "no banner of a trace to far: '$(box)'"
[[ $seen == *"Trace complete."* ]] && fail "the trace showed nothing until it was complete: '$seen'"
pgrep -x traceroute >/dev/null || fail "the banner showed, but no traceroute runs: '$seen'"
press Escape
until_ok 10 no_traceroute || fail "Esc did not stop the trace"
step "the banner showed while the trace ran; Esc stopped it"

start=$SECONDS
type_enter 392 153 "-4 -w 1000 far.chain.test"
until_ok 20 complete || fail "the named trace did not complete: '$(box)'"
text=$(box)
step "named trace over IPv4 ($((SECONDS - start)) s); the Trace box read:"
indented "$text"
check_hops "$text" "r1.chain.test [$CHAIN_R1_4]" '*' "r3.chain.test [$CHAIN_R3_4]" "far.chain.test [$CHAIN_FAR4]"
"$py" "$here/x11.py" shot "$ox" "$oy" 779 576 "$out/chain_trace.png"

# A second run empties the box first, so only its own hops show.
start=$SECONDS
type_enter 392 153 "-6 -d -w 1000 far.chain.test"
until_ok 10 banner "$CHAIN_FAR6" || fail "no banner of the IPv6 trace: '$(box)'"
until_ok 20 complete || fail "the IPv6 trace did not complete: '$(box)'"
text=$(box)
step "IPv6 trace without names ($((SECONDS - start)) s); the Trace box read:"
indented "$text"
check_hops "$text" "$CHAIN_R1_6" '*' "$CHAIN_R3_6" "$CHAIN_FAR6"
((${#problems[@]} == 0)) || fail "$(printf '%s\n' "${problems[@]}")"

"$py" "$here/x11.py" close Quorvane || fail "no window to close"
end_program "$build" "$work"
pgrep -x traceroute >/dev/null && fail "a traceroute is left: $(pgrep -ax traceroute)"
step "closed with exit status 0, no process left"
