#!/usr/bin/env bash
# The real program under a real window manager (openbox, with the configuration
# beside this script), where the manager's frame, its close request and its
# focus handling are part of what a person meets: the splash closed early, the
# main window's frame centred, the keys after clicks, Enter straight after
# typing, and the output box's menu held open during a ten-echo ping.
# e2e_wm.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/start_xvfb.sh"
py=/usr/bin/python3   # Debian's own, which has pyatspi and python3-xlib
work=$(mktemp -d)
xpid= wmpid= busp= app=
cleanup() {
  [ -n "$app" ] && kill -KILL "$app" 2>/dev/null
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
  [ -n "$busp" ] && kill "$busp" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e_wm: FAILED: $*" >&2; [ -s "$work/app.log" ] && sed 's/^/  app: /' "$work/app.log" >&2; exit 1; }
step() { echo "e2e_wm: $*"; }

# until_ok SECONDS CMD...: polls CMD every 0.1 s until it succeeds or the time is up
# (or the program is gone, once it was started).
until_ok() {
  local end=$((SECONDS + $1)); shift
  while ! "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    [ -n "$app" ] && ! kill -0 "$app" 2>/dev/null && return 1
    sleep 0.1
  done
}

command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps test)"
start_xvfb "$work" || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
busp=$!

wm() { "$py" "$here/wm.py" "$@"; }
openbox --sm-disable --config-file "$here/openbox/rc.xml" >"$work/openbox.log" 2>&1 &
wmpid=$!
until_ok 10 wm running || fail "openbox did not come up: $(cat "$work/openbox.log")"
step "openbox runs"

has_client() { wm clients | grep -q "^$1"; }

# The splash, closed through the window manager as soon as it is managed, long
# before its three seconds are up: the main window comes at once (with the
# fault it never came, and the program ran on with no window).
"$build/quorvane" >"$work/app.log" 2>&1 &
app=$!
wm close-new 502x271 20 || fail "no 502 x 271 splash window was managed"
until_ok 20 has_client '779x576 Quorvane' || fail "closing the splash early showed no main window"
has_client '502x271 ' && fail "the splash is still there after the main window showed"
step "the splash closed early through the window manager; the main window showed"

# The frame, not the client area, is centred on the screen (within 1 pixel).
centred() {
  read -r fx fy fw fh sw sh < <(wm frame Quorvane) || return 1
  [ "$fw" -gt 779 ] || return 1   # framed
  local dx=$((2 * fx + fw - sw)) dy=$((2 * fy + fh - sh))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
until_ok 10 centred || fail "the frame is not centred: frame and screen $(wm frame Quorvane)"
read -r fx fy fw fh sw sh < <(wm frame Quorvane)
step "frame ${fw}x${fh} at $fx,$fy on a ${sw}x${sh} screen: centred"

# The client area's origin, for the clicks: inside the frame by its extents.
read -r ox oy < <(wm client Quorvane) || fail "no client area of Quorvane"
text_at() { "$py" "$here/atspi_text.py" at $((ox + $1)) $((oy + $2)); }
click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click "${3:-1}"; }

# Keys typed before the first click go to the first box of the page in front
# (the latitude), not to a box of a hidden page.
xdotool type --delay 5 "45N"
latitude() { [ "$(text_at 136 529)" = 45N ]; }
until_ok 5 latitude || fail "keys typed at start did not reach the latitude box: '$(text_at 136 529)'"
step "keys typed at start went to the latitude box"

# The Ping page: clicks on its label, the band, its own hot area and its frame
# leave the focus in the address box, and Enter straight after the last key
# starts the ping (no wait for the enabling timer).
click 736 44
click 392 153
xdotool type --delay 5 "127"
click 40 126      # the label "Address To Ping:"
xdotool type --delay 5 ".0"
click 100 40      # the band beside the hot areas
xdotool type --delay 5 ".0"
click 736 44      # the Ping page's own hot area
xdotool type --delay 5 ".1"
click 26 300      # the page's frame
xdotool type --delay 5 " -n 10"
xdotool key Return
box() { text_at 392 338; }
replies() { [ "$(box | grep -c 'Reply from 127.0.0.1')" -ge "$1" ]; }
until_ok 20 replies 1 || fail "Enter after typing started no ping of 127.0.0.1 -n 10: box '$(box | head -3)', address '$(text_at 392 153)'"
step "the keys stayed in the address box through four clicks; Enter straight after typing pinged"

# The output box's menu held open in the middle of the run: the output waits
# in the pipe meanwhile and all of it arrives when the menu closes.
until_ok 20 replies 2 || fail "no second reply"
popups_before=$(wm popups)
click 392 338 3
menu_open() { [ "$(wm popups)" -gt "$popups_before" ]; }
until_ok 5 menu_open || fail "the output box's context menu did not open"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
t0=$(cpu_ticks) s0=$(date +%s%N)
ping_done() { ! pgrep -x ping >/dev/null; }
until_ok 30 ping_done || fail "the ping did not end while the menu was open"
menu_open || fail "the menu closed by itself"
t1=$(cpu_ticks) s1=$(date +%s%N)
step "menu open through the rest of the ping: $(( (t1 - t0) * 100 * 1000000000 / ($(getconf CLK_TCK) * (s1 - s0 + 1)) )) % of a core"
xdotool key Escape
menu_closed() { ! menu_open; }
until_ok 5 menu_closed || fail "the menu did not close"
stats() { box | grep -q 'Packets: Sent = 10, Received = 10'; }
until_ok 20 stats || fail "no 'Received = 10' after the menu closed: $(box | tail -4)"
[ "$(box | grep -c 'Reply from 127.0.0.1')" -eq 10 ] || fail "$(box | grep -c 'Reply from') replies, not 10"
step "all ten replies and Received = 10 after the menu closed"

# Pasted, then Enter at once: the box was just emptied, so the button went off;
# the paste turns it on before the Enter arrives, not at the next tick.
click 392 153
xdotool key ctrl+a
xdotool type --delay 5 "127.0.0.1 -n 1"
button_look() { wm digest $((ox + 300)) $((oy + 522)) 180 16; }
on_look=$(button_look)   # on: the box has held text all along
xdotool key ctrl+a ctrl+c BackSpace
turned_off() { [ "$(button_look)" != "$on_look" ]; }
until_ok 5 turned_off || fail "the ping button did not turn off with its box emptied"
xdotool key ctrl+v Return
one_echo() { box | grep -q 'Packets: Sent = 1, Received = 1'; }
until_ok 20 one_echo || fail "Enter straight after a paste started no ping: $(box | tail -3)"
step "Enter straight after a paste pinged"

# Closed through the window manager, the program ends cleanly.
wm close 779x576 || fail "no main window to close"
for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after its window closed"
wait "$app"; status=$?
app=
[ "$status" -eq 0 ] || fail "exit status $status"
step "closed with exit status 0"
