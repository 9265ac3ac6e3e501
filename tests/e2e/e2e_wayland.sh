#!/usr/bin/env bash
# The program on a Wayland desktop: Debian's weston (desktop shell, pixman
# renderer) with XWayland, the program on the X11 platform plugin through
# XWayland as on a user's Wayland session. Its splash alone, then its main
# window; Ctrl+4 shows the Ping page; a ping of 127.0.0.1 typed there is read
# over the accessibility bus; the close button of weston's title bar ends the
# program with status 0; weston and XWayland then leave nothing behind.
# e2e_wayland.sh BUILD_DIR   (the desktop's screenshot: BUILD_DIR/e2e/wayland.png)
#
# weston runs on its X11 back end in an Xvfb of its own rather than on its
# headless back end, which has no seat: there no window is ever activated, so
# Qt's shortcuts never fire, and XTest pointer motion crashes Xwayland 22.1.
# On Xvfb, xdotool's keys and clicks reach weston's seat and travel over Wayland
# to XWayland and the program as a person's do, and that Xvfb's screen shows
# what weston drew: the screenshot.
# shellcheck source-path=SCRIPTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: e2e_wayland.sh BUILD_DIR}" && pwd) || exit 2
# shellcheck source=start_xvfb.sh
. "$here/start_xvfb.sh"
# shellcheck source=driven_program.sh
. "$here/driven_program.sh"
out=$build/e2e
mkdir -p "$out"
work=$(mktemp -d)
xpid='' compositor=''
cleanup() {
  program_cleanup
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor"
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "e2e_wayland: FAILED: $*" >&2
  program_state "$work" >&2
  [ -n "${SEAT_DISPLAY-}" ] && seat "$py" "$here/x11.py" shot 0 0 1024 768 "$out/wayland-failed.png" 2>/dev/null &&
    echo "e2e_wayland: the desktop then: $out/wayland-failed.png" >&2
  exit 1
}
step() { echo "e2e_wayland: $*"; }

for tool in weston Xwayland xdotool xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing (packages: weston xwayland xdotool x11-utils)"
done
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_xvfb "$work" || fail "Xvfb did not start"
SEAT_DISPLAY=$DISPLAY
unset DISPLAY

start=$SECONDS
socket=quorvane-e2e
setpriv --pdeathsig KILL -- env DISPLAY="$SEAT_DISPLAY" weston --backend=x11-backend.so --use-pixman \
  --width=1024 --height=740 --xwayland --socket="$socket" --no-config --idle-time=0 \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
compositor=$!
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\)$/\1/p' "$work/weston.log"; }
listening() { [ -n "$(xwayland_display)" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ]; }
until_ok 20 listening || fail "weston did not start: $(tail -n 5 "$work/weston.log" "$work/weston.out")"
# Both, as a Wayland session sets them; the platform plugin is chosen by QT_QPA_PLATFORM.
export WAYLAND_DISPLAY=$socket DISPLAY
DISPLAY=$(xwayland_display)
step "weston on $SEAT_DISPLAY, Wayland socket $socket, XWayland on $DISPLAY"

start_accessibility "$work"
start_program "$build" "$work"
# weston's window manager frames a window it manages: the root is not its parent.
read -r id < <(xdotool search --onlyvisible --classname '^quorvane$')
xwininfo -tree -id "$id" | grep -q 'Parent window id: .*(the root window)' &&
  fail "the main window is not framed by weston's window manager"
step "splash alone, then the main window at $ox,$oy in a weston frame ($((SECONDS - start)) s)"
# The pointer starts inside weston's window, where weston saw no enter and follows no motion:
# out to the strip below it and back in, as a hand would come to the desktop.
seat xdotool mousemove 512 760 sleep 0.1 mousemove 512 384 sleep 0.1

press ctrl+4
until_ok 5 page_shown ping || fail "Ctrl+4 did not show the Ping page"
step "Ctrl+4 showed the Ping page"

box() { text_at 392 338; }
statistics() { box | grep -qx '    Packets: Sent = 4, Received = 4, Lost = 0 (0% loss),'; }
type_enter 392 153 127.0.0.1
until_ok 30 statistics || fail "no statistics line in the Ping box: '$(box)'"
text=$(box)
[ "$(grep -c '^Reply from 127\.0\.0\.1: bytes=32 time' <<<"$text")" = 4 ] || fail "not four replies: '$text'"
step "ping 127.0.0.1; the Ping box read:"
indented "$text"
seat "$py" "$here/x11.py" shot 0 0 1024 768 "$out/wayland.png" || fail "no screenshot"
step "screenshot of the desktop in $out/wayland.png"

# weston 10's title bar: its close button is centred 14 pixels left of the
# window's right edge and 13 above its top.
click $((779 - 14)) -13
end_program "$build" "$work"
step "the title bar's close button ended the program with status 0"

# Xwayland and the shell's clients are weston's children; they end with it.
children=$(pgrep -P "$compositor" | tr '\n' ' ')
kill -TERM "$compositor"
wait "$compositor"
compositor=
# A zombie only waits for whoever adopted it to reap it.
gone() { [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null || echo Z)" = Z ]; }
for pid in $children; do
  until_ok 10 gone "$pid" || fail "left running after weston: $(ps -o pid=,args= -p "$pid")"
done
lock=/tmp/.X${DISPLAY#:}-lock
[ -e "$lock" ] && fail "XWayland's $lock is left"
step "weston and its children ($children) ended, $lock removed ($((SECONDS - start)) s in all)"
