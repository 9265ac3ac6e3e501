# shellcheck shell=bash
# Sourced by the end-to-end cases that run the program on a display they made
# and drive it as a person would: keys and clicks through xdotool, what shows
# through screen pixels, text read over the accessibility bus.
#
# The caller defines fail MESSAGE (which must not return), sets DISPLAY (where
# the program's windows are) and, when the program runs in a compositor nested
# on another X server, SEAT_DISPLAY: that server, whose keyboard and mouse the
# compositor reads and whose screen shows what the compositor draws. It calls
# program_cleanup when it exits.
#
#   start_accessibility WORK  the accessibility bus of the current session bus
#   start_program BUILD WORK  the program: its splash alone, then its main window
#                             alone; sets app and ox, oy (the main window's corner)
#   until_ok SECONDS CMD...   polls CMD until it succeeds; 1 when time is up, or
#                             when the program ended and CMD still fails
#   press KEY... / click X Y  input; X Y inside the main window, as below
#   type_enter X Y TEXT       clicks the address box at (X, Y), types TEXT and, once the
#                             page's button looks enabled, presses Enter
#   text_at X Y               the text of the box at (X, Y), line ends as LF
#   indented TEXT             TEXT for the log, each line indented
#   page_shown trace|ping     the page in front, told by its pixels
#   end_program BUILD WORK    after the window was asked to close: exit status 0
#                             and no console tool of BUILD left running
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
py=/usr/bin/python3 # Debian's own, which has pyatspi and python3-xlib
app='' a11y=''

program_cleanup() {
  [ -n "$app" ] && { kill -KILL "$app" && wait "$app"; } 2>/dev/null
  [ -n "$a11y" ] && kill "$a11y" 2>/dev/null
}

until_ok() {
  local end=$((SECONDS + $1))
  shift
  while ! "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    [ -n "$app" ] && ! kill -0 "$app" 2>/dev/null && return 1
    sleep 0.1
  done
}

start_accessibility() {
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/a11y.log" 2>&1 &
  a11y=$!
}

# One line per viewable window of the program: WIDTHxHEIGHT X Y, on the root.
# By class: the splash has no WM_NAME. xwininfo, not xdotool, for the position:
# xdotool counts a window manager's frame offset twice.
windows() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^quorvane$' 2>/dev/null); do
    xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w "x" h, x, y }'
  done
}
showing() { windows | grep -q "^$1 "; }
only_showing() { [ "$(windows | cut -d' ' -f1)" = "$1" ]; }

# What the program said, and how it ended if it did (for fail; not in a subshell,
# which could not wait for it).
program_state() {
  if [ -n "$app" ] && ! kill -0 "$app" 2>/dev/null; then
    wait "$app"
    echo "    the program ended with status $?"
  fi
  [ -s "$1/app.log" ] && indented "$(tail -n 5 "$1/app.log")"
}

start_program() {
  "$1/quorvane" >"$2/app.log" 2>&1 &
  app=$!
  until_ok 20 showing 502x271 || fail "no 502 x 271 splash appeared: $(windows)"
  only_showing 502x271 || fail "the splash is not alone: $(windows)"
  until_ok 20 showing 779x576 || fail "no 779 x 576 main window appeared: $(windows)"
  only_showing 779x576 || fail "the splash is still there beside the main window: $(windows)"
  read -r _ ox oy < <(windows)
}

seat() { DISPLAY=${SEAT_DISPLAY:-$DISPLAY} "$@"; }
press() { seat xdotool key "$@"; }
click() { seat xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }
# The Trace and Ping pages' button, seen as a person sees it: its disabled look
# is a flat face of E7E7E0, its enabled look a gradient. The enabling rule runs
# on a 100 ms tick, so Enter right after typing can meet a disabled button.
button_disabled() { [ "$(seat "$py" "$e2e_dir/x11.py" count $((ox + 32)) $((oy + 520)) 720 24 E7E7E0)" -ge 10000 ]; }
button_enabled() { [ "$(seat "$py" "$e2e_dir/x11.py" count $((ox + 32)) $((oy + 520)) 720 24 E7E7E0)" -lt 1000 ]; }
type_enter() {
  click "$1" "$2"
  press ctrl+a BackSpace
  until_ok 5 button_disabled || fail "the button stayed enabled with its box emptied"
  seat xdotool type --delay 5 -- "$3"
  until_ok 5 button_enabled || fail "the button did not turn enabled after typing '$3'"
  press Return
}
indented() {
  local line
  while IFS= read -r line; do echo "    $line"; done <<<"$1"
}
text_at() { "$py" "$e2e_dir/atspi_text.py" at $((ox + $1)) $((oy + $2)) | tr -d '\r'; }

# Trace and Ping share the dark red line under their heading; only Trace has the grey note beside it.
page_shown() {
  local line note
  line=$(seat "$py" "$e2e_dir/x11.py" count $((ox + 32)) $((oy + 136)) 720 1 C00000) || return 1
  note=$(seat "$py" "$e2e_dir/x11.py" count $((ox + 288)) $((oy + 120)) 465 17 808080) || return 1
  [ "$line" -ge 700 ] || return 1
  case $1 in
    trace) [ "$note" -gt 0 ] ;;
    ping) [ "$note" -eq 0 ] ;;
    *) return 2 ;;
  esac
}

# The shell reaps its children as they end, so a finished program fails kill -0.
ended() { ! kill -0 "$app" 2>/dev/null; }

end_program() {
  local status
  until_ok 10 ended || fail "the program did not end after its window was asked to close"
  wait "$app"
  status=$?
  app=
  [ "$status" -eq 0 ] || fail "exit status $status: $(tail -n 5 "$2/app.log")"
  if pgrep -f "$1/libexec/" >/dev/null; then
    fail "a console tool is left: $(pgrep -af "$1/libexec/")"
  fi
}
