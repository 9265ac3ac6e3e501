#!/usr/bin/env bash
# The program's Trace page in the client of the chain of routers that
# tests/support/net/chain.sh builds (client ── r1 ── r2 ── r3 ── far, r2 silent),
# on an X server and buses of the client's own: a trace typed on the page
# streams into the Trace box, read over the accessibility bus (its banner shows
# while the silent hop holds the rest back, and Esc stops it there), and shows
# the hops the tracert tool shows: r1, "*" for r2, r3, far and "Trace complete.".
# Then "Watch Route…" from the Trace box's menu says why it cannot probe while the system allows
# no ICMP datagram sockets; once allowed, it watches far for 300 rounds, 20 ms apart,
# while a trace and a ping run on the main window; its table, read over the accessibility bus,
# shows what the chain loses, and so do the traced route's markers on the map.
# e2e_chain.sh BUILD_DIR   (screenshots in BUILD_DIR/e2e/: chain_trace.png, chain_watch.png,
#                           chain_watch_refused.png, chain_watch_map.png)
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
# Room for the watch window beside the main window, which centres itself.
XVFB_SCREEN=2560x1440x24 start_xvfb "$work" -noreset || fail "Xvfb did not start"
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_accessibility "$work"

# The chain's addresses are for benchmarks and documentation, which the real data never places;
# a copy of GPS.db, seen in place of the build's one in this mount namespace only, puts r1, r3
# and far in three countries, so that a traced route has markers on the map.
cp "$build/GPS.db" "$work/GPS.db" || fail "cannot copy GPS.db"
"$py" - "$work/GPS.db" <<'PLACE' || fail "cannot place the chain's addresses"
import ipaddress, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("DELETE FROM SpecialV4 WHERE Prefix = '198.18.0.0/15'")
db.execute("DELETE FROM SpecialV6 WHERE Prefix = '2001:db8::/32'")
for link, code, country in [(0, 'IS', 'Iceland'), (2, 'ZA', 'South Africa'), (3, 'JP', 'Japan')]:
    v4 = ipaddress.ip_network('198.18.%d.0/24' % link)
    v6 = ipaddress.ip_network('2001:db8:%x::/64' % link)
    db.execute('INSERT INTO GPS VALUES (?, ?, ?, ?)', (int(v4[0]), int(v4[-1]), country, code))
    db.execute('INSERT INTO GPS6 VALUES (?, ?, ?, ?)', (v6[0].packed, v6[-1].packed, country, code))
db.commit()
PLACE
mount --bind "$work/GPS.db" "$build/GPS.db" || fail "cannot put the fixture GPS.db in place"

# What a user sets for a watch this fast: rounds 20 ms apart, 100 ms for a round's answers.
export QUORVANE_WATCH_INTERVAL_MS=20 QUORVANE_WATCH_TIMEOUT_MS=100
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

# The route watch. Its table is read as a screen reader reads it: the headings, then one line
# per hop, cells separated by tabs.
watch_start=$SECONDS
watch_title="Route to far.chain.test"
table() { "$py" "$here/atspi_text.py" table "Hops on the route to far.chain.test"; }
# cell HEADING HOP: what the table shows there.
cell() {
  table | awk -F'\t' -v heading="$1" -v hop="$2" '
    NR == 1 { for (i = 1; i <= NF; i++) if ($i == heading) c = i }
    c && NR > 1 && $1 == hop { print $c }'
}
sent() { cell Sent 1; }
sent_reached() { (($(sent) >= $1)); }
# click_named NAME: a click on the middle of the showing object NAME (a button).
click_named() {
  local at
  at=$("$py" "$here/atspi_text.py" centre "$1") || return 1
  seat xdotool mousemove "${at% *}" "${at#* }" click 1
}
menu_open() { "$py" "$here/x11.py" list | grep -q '^[0-9]*x[0-9]* $'; }  # a popup has no title
# choose X Y ITEM: ITEM from the context menu of the box at (X, Y): a right click, then the
# arrow keys until the screen reader names ITEM, and Enter.
choose() {
  seat xdotool mousemove $((ox + $1)) $((oy + $2)) click 3
  until_ok 5 menu_open || fail "no menu opened on the box at $1,$2"
  "$py" "$here/atspi_text.py" choose "$3" || fail "'$3' is not an enabled item of the menu"
}
watch_shown() { "$py" "$here/x11.py" geometry "$watch_title"; }

watch_said() { "$py" "$here/atspi_text.py" labels "$watch_title"; }
refused() { watch_said | grep -q 'net.ipv4.ping_group_range'; }

# First as a new network namespace comes: no group may open ICMP datagram sockets ("1 0"), so the
# probe cannot send, and the window must say why and what to change.
read -r low high </proc/sys/net/ipv4/ping_group_range
((low > high)) || fail "the client's net.ipv4.ping_group_range already allows a group: $low $high"
click 392 153
press ctrl+a BackSpace
seat xdotool type --delay 5 -- far.chain.test
choose 392 338 "Watch Route…"
until_ok 10 watch_shown || fail "no window '$watch_title' appeared: $("$py" "$here/x11.py" list)"
# Where a person would drag it: off the main window.
seat xdotool search --name "^$watch_title\$" windowmove 0 0 || fail "cannot move the watch window"
until_ok 10 refused || fail "the watch window does not say why the probe cannot send: '$(watch_said)'"
step "with ICMP datagram sockets not allowed, the watch window read:"
indented "$(watch_said)"
read -r wx wy ww wh < <(watch_shown)
"$py" "$here/x11.py" shot "$wx" "$wy" "$ww" "$wh" "$out/chain_watch_refused.png"

# What the message says to do (for our group alone: no other is mapped into the namespace), then
# Resume.
sysctl -qw net.ipv4.ping_group_range="0 0" || fail "cannot set net.ipv4.ping_group_range"
click_named Resume || fail "no Resume button"
until_ok 10 sent_reached 1 || fail "the watch's table shows no probe sent: '$(table)' $(watch_said)"
refused && fail "the message of the refused run stays after Resume: '$(watch_said)'"
case $(cell Address 1) in
  *"$CHAIN_R1_4"*) family=4 ;;
  *"$CHAIN_R1_6"*) family=6 ;;
  *) fail "hop 1 is neither of r1's addresses: '$(table)'" ;;
esac
r1=CHAIN_R1_$family r3=CHAIN_R3_$family far=CHAIN_FAR$family
r1=${!r1} r3=${!r3} far=${!far}
step "the watch runs over IPv$family"

# grows_during TOOL: the watch's sent count grows while the main window runs TOOL (the table
# is refreshed once a second).
grows_during() {
  local before after
  until_ok 10 pgrep -x "$1" || fail "no $1 runs"
  before=$(sent)
  sleep 2.5
  after=$(sent)
  pgrep -x "$1" >/dev/null || fail "$1 ended before the watch was read again"
  ((after > before)) || fail "the watch stood still at $before sent while $1 ran"
  step "while $1 ran, the watch went on from $before to $after sent"
}

start=$SECONDS
type_enter 392 153 "-$family -w 5000 far.chain.test"
grows_during traceroute
until_ok 30 complete || fail "the trace during the watch did not complete: '$(box)'"
text=$(box)
step "trace during the watch ($((SECONDS - start)) s); the Trace box read:"
indented "$text"
check_hops "$text" "r1.chain.test [$r1]" '*' "r3.chain.test [$r3]" "far.chain.test [$far]"

click 736 44
until_ok 5 page_shown ping || fail "a click on the Ping hot area did not show its page"
start=$SECONDS
type_enter 392 153 "-n 5 r3.chain.test"
grows_during ping
pinged() { box | grep -q 'Packets: Sent = 5, Received = 5'; }
until_ok 20 pinged || fail "the ping during the watch did not end with 5 replies: '$(box)'"
step "ping during the watch ($((SECONDS - start)) s); the Ping box read:"
indented "$(box)"
((${#problems[@]} == 0)) || fail "$(printf '%s\n' "${problems[@]}")"

until_ok 120 sent_reached 300 || fail "the watch did not reach 300 rounds: '$(table)'"
click_named Pause || fail "no Pause button"
no_probe() { ! pgrep -x probe; }
until_ok 10 no_probe || fail "Pause did not stop the probe"
shown=$(table)
step "paused after $((SECONDS - watch_start)) s of watching; the table read:"
indented "$shown"
# lost HOP LOW HIGH: hop HOP lost from LOW to HIGH % of the probes it counts as sent.
lost() {
  local got
  got=$(cell "Lost %" "$1")
  awk -v got="$got" -v low="$2" -v high="$3" 'BEGIN { exit !(got != "" && got + 0 >= low && got + 0 <= high) }' ||
    problem "hop $1 lost $got %, not $2 to $3 %"
}
for hop in 1 2 3 4; do
  (($(cell Sent "$hop") >= 300)) || problem "hop $hop counts $(cell Sent "$hop") sent, fewer than 300"
done
[[ $(cell Address 1) == *"$r1"* ]] || problem "hop 1 is not r1: $(cell Address 1)"
[[ $(cell Address 2) == "no answer" ]] || problem "hop 2 is not silent: $(cell Address 2)"
[[ $(cell Address 3) == *"$r3"* ]] || problem "hop 3 is not r3: $(cell Address 3)"
[[ $(cell Address 4) == *"$far"* ]] || problem "hop 4 is not far: $(cell Address 4)"
lost 1 0 0
lost 2 100 100
lost 3 19 21
lost 4 19 21
((${#problems[@]} == 0)) || fail "$(printf '%s\n' "${problems[@]}")"
[ "$(table)" = "$shown" ] || fail "the paused table still changes: '$(table)'"
# The window widens to show every column whole (the names and IPv6 addresses are long).
clipped=$("$py" "$here/atspi_text.py" clipped "Hops on the route to far.chain.test") ||
  fail "the watch table cuts off: $clipped"
read -r wx wy ww wh < <(watch_shown)
"$py" "$here/x11.py" shot "$wx" "$wy" "$ww" "$wh" "$out/chain_watch.png"

# The traced route on the map, its markers coloured by the loss the watch measured.
click 640 44
until_ok 5 page_shown trace || fail "a click on the Trace hot area did not show its page"
choose 392 338 "Show Route on Map"
map() { "$py" "$here/atspi_text.py" description "World Map"; }
routed() { map | grep -q 'Traced route'; }
until_ok 5 routed || fail "the map shows no route: '$(map)'"
described=$(map)
step "the map read: $described"
# As the map says a loss: whole numbers bare, others to one decimal.
percent() { awk -v p="$1" 'BEGIN { if (p == int(p)) printf "%d", p; else printf "%.1f", p }'; }
for want in "IS (hop 1; up to 0 % lost)" "ZA (hop 3; up to $(percent "$(cell "Lost %" 3)") % lost)" \
  "JP (hop 4; up to $(percent "$(cell "Lost %" 4)") % lost)"; do
  [[ $described == *"$want"* ]] || problem "the map does not say '$want'"
done
# r1's marker green (none lost); r3's and far's red (20 % and more) or orange (less).
green=$("$py" "$here/x11.py" count "$ox" "$oy" 779 576 00FF00)
high=$("$py" "$here/x11.py" count "$ox" "$oy" 779 576 C80000)
medium=$("$py" "$here/x11.py" count "$ox" "$oy" 779 576 FF8000)
((green > 0 && high + medium > 0)) || problem "no coloured markers: $green green, $high red, $medium orange pixels"
"$py" "$here/x11.py" shot "$ox" "$oy" 779 576 "$out/chain_watch_map.png"
((${#problems[@]} == 0)) || fail "$(printf '%s\n' "${problems[@]}")"

"$py" "$here/x11.py" close "$watch_title" || fail "no watch window to close"
step "the watch took $((SECONDS - watch_start)) s in all"

"$py" "$here/x11.py" close Quorvane || fail "no window to close"
end_program "$build" "$work"
pgrep -x traceroute >/dev/null && fail "a traceroute is left: $(pgrep -ax traceroute)"
step "closed with exit status 0, no process left"
