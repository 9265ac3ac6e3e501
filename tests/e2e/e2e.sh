#!/usr/bin/env bash
# The real program on an X server of its own, driven as a person would: with
# the mouse and keyboard through xdotool, looked at through screenshot pixels,
# and read through the accessibility bus as a screen reader reads it.
# e2e.sh BUILD_DIR   (screenshots of each page land in BUILD_DIR/e2e/)
set -uo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/start_xvfb.sh"
py=/usr/bin/python3   # Debian's own, which has pyatspi and python3-xlib
out=$build/e2e
mkdir -p "$out"
work=$(mktemp -d)
xpid= busp= app=
cleanup() {
  [ -n "$app" ] && kill -KILL "$app" 2>/dev/null
  [ -n "$busp" ] && kill "$busp" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }
step() { echo "e2e: $*"; }

# until SECONDS CMD...: polls CMD every 0.1 s until it succeeds or the time is up.
until_ok() {
  local end=$((SECONDS + $1)); shift
  while ! "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
}

start_xvfb "$work" || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
busp=$!

x11() { "$py" "$here/x11.py" "$@"; }
text_at() { "$py" "$here/atspi_text.py" at $((ox + $1)) $((oy + $2)); }
has_window() { x11 list | grep -q "^$1"; }

"$build/quorvane" >"$work/app.log" 2>&1 &
app=$!

# The splash first, then the main window alone.
until_ok 20 has_window '502x271 ' || fail "no 502 x 271 splash window appeared"
has_window '779x576 Quorvane' && fail "the main window showed together with the splash"
step "splash shown"
until_ok 20 has_window '779x576 Quorvane' || fail "no 779 x 576 window titled Quorvane appeared"
has_window '502x271 ' && fail "the splash is still there after the main window showed"
read -r ox oy _ _ < <(x11 geometry Quorvane)
step "main window at $ox,$oy"

click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }
# type_into X Y TEXT: replaces the text of the box at (X, Y).
type_into() { click "$1" "$2"; xdotool key ctrl+a BackSpace; xdotool type --delay 5 "$3"; }
pixel() { x11 pixel $((ox + $1)) $((oy + $2)); }
# The dark red separator lines tell the pages apart: GPS y 512, IP
# Configuration y 424, Trace and Ping y 136; only Trace has the grey note.
line_at() { [ "$(x11 count $((ox + 32)) $((oy + $1)) 720 1 C00000)" -ge 700 ]; }
page() {
  if line_at 512; then echo gps
  elif line_at 424; then echo ip
  elif line_at 136; then
    if [ "$(x11 count $((ox + 288)) $((oy + 120)) 465 17 808080)" -gt 0 ]; then echo trace; else echo ping; fi
  else echo none; fi
}
shows() { [ "$(page)" = "$1" ]; }

[ "$(page)" = gps ] || fail "the GPS page is not in front at start (page: $(page))"
for hot in "428 gps" "368 gps" "488 gps" "548 ip" "496 ip" "600 trace" "688 trace" "736 ping" "696 ping" "776 ping"; do
  set -- $hot
  click "$1" 44
  until_ok 5 shows "$2" || fail "a click at x = $1 shows $(page), not $2"
done
step "hot areas show their pages (x = 600 shows Trace)"
atspi() { "$py" "$here/atspi_text.py" "$@"; }
# What a screen reader finds on each page: the page tabs first, the page in
# front selected, every control named (box names from their labels).
declare -A tab=([gps]="GPS Tracking System" [ip]="IP Configuration" [trace]="Trace Address" [ping]="Ping Address")
declare -A named=([gps]='image "World Map"|text "Latitude:"|text "Longitude:"'
                  [ip]='text "IP Settings"|text "IP Address:"|text "Country:"|text "Country Code"'
                  [trace]='text "Address To Trace:"|text "Trace Output"'
                  [ping]='text "Address To Ping:"|text "Ping Output"')
for p in ip trace ping gps; do
  case $p in gps) click 428 44 ;; ip) click 548 44 ;; trace) click 640 44 ;; ping) click 736 44 ;; esac
  until_ok 5 shows $p || fail "page $p did not show"
  x11 shot "$ox" "$oy" 779 576 "$out/$p.png"
  until_ok 5 atspi check "${tab[$p]}" || fail "a screen reader on the $p page: $(atspi check "${tab[$p]}")"
  atspi tree > "$out/atspi-$p.txt" || fail "no window on the accessibility bus"
  IFS='|' read -ra want <<< "${named[$p]}"
  for w in "${want[@]}"; do
    grep -qF "$w" "$out/atspi-$p.txt" || fail "a screen reader on the $p page finds no $w (tree in $out/atspi-$p.txt)"
  done
done
step "screenshots in $out; each page named for a screen reader (atspi-*.txt)"

# GPS: 45N 90W crosses on map column 180 and row 90 (map client at 34, 122).
type_into 136 529 "45N"
type_into 328 529 "90W"
click 640 532
crossed() {
  [ "$(pixel 214 132)" = 0000C0 ] && [ "$(pixel 214 422)" = 0000C0 ] &&
  [ "$(pixel 44 212)" = FF0000 ] && [ "$(pixel 634 212)" = FF0000 ]
}
until_ok 5 crossed || fail "no crosshair on map column 180 and row 90 (pixels $(pixel 214 132) $(pixel 44 212))"
said() { atspi tree | grep -qF 'image "World Map" (Crosshair at latitude 45° N, longitude 90° W.)'; }
until_ok 5 said || fail "the map does not say what it shows: $(atspi tree | grep 'World Map')"
step "45N 90W plotted on map column 180, row 90, and the map says so"

# Ctrl+2 shows the IP Configuration page as its hot area does, and a screen
# reader finds that hot area by its menu entry's name.
xdotool key ctrl+2
until_ok 5 shows ip || fail "Ctrl+2 shows $(page), not the IP Configuration page"
"$py" "$here/atspi_text.py" showing "IP Configuration" || fail "no hot area named IP Configuration on the bus"
step "Ctrl+2 showed the IP Configuration page"

# The locator: an IPv6 address gets its country, a private one its block's
# name and no code (Text3 at 124,484; Text4 at 300,508; Text8 at 400,508).
locate() { type_into 124 484 "$1"; click 124 516; }
answer() { [ "$(text_at 300 508)" = "$1" ] && [ "$(text_at 400 508)" = "$2" ]; }
locate 2001:4860:4860::8888
until_ok 5 answer "United States" US || fail "2001:4860:4860::8888 gave '$(text_at 300 508)' '$(text_at 400 508)'"
locate 192.168.1.1
until_ok 5 answer Private-Use "" || fail "192.168.1.1 gave '$(text_at 300 508)' '$(text_at 400 508)'"
step "located an IPv6 address and named a private one"

# Ping: the statistics line arrives in the output box.
click 736 44; until_ok 5 shows ping || fail "Ping page did not show"
type_into 392 153 "127.0.0.1"
sleep 0.3   # the enabling timer's tick (100 ms) enables the button
click 392 532
stats() { text_at 392 338 | grep -q 'Packets: Sent = 4, Received = 4'; }
until_ok 30 stats || fail "no statistics line in the Ping output box: $(text_at 392 338 | tail -3)"
step "ping 127.0.0.1 finished with its statistics line"

# Esc stops an endless ping.
type_into 392 153 "127.0.0.1 -t"
sleep 0.3
click 392 532
replies() { [ "$(text_at 392 338 | grep -c 'Reply from')" -ge 2 ]; }
until_ok 20 replies || fail "ping -t gave no replies"
xdotool key Escape
no_ping() { ! pgrep -x ping >/dev/null; }
until_ok 10 no_ping || fail "ping still runs after Esc"
before=$(text_at 392 338 | wc -c); sleep 1.5; after=$(text_at 392 338 | wc -c)
[ "$before" = "$after" ] || fail "the output box still grows after Esc"
step "Esc stopped ping -t"

# Shell syntax after the address starts no second command.
marker=$work/injected
type_into 392 153 "127.0.0.1 -n 1; touch $marker"
sleep 0.3
click 392 532
settled() { [ -n "$(text_at 392 338)" ] && ! pgrep -x ping >/dev/null && no_ping; }
until_ok 20 settled || fail "the run with shell syntax did not finish"
sleep 0.5
[ -e "$marker" ] && fail "typed shell syntax ran a second command"
step "typed shell syntax ran nothing else"

# Closing the window ends the program cleanly and leaves nothing behind.
x11 close Quorvane || fail "no window to close"
for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after its window closed"
wait "$app"; status=$?
app=
[ "$status" -eq 0 ] || fail "exit status $status"
pgrep -x ping >/dev/null && fail "a ping process is left"
pgrep -x traceroute >/dev/null && fail "a traceroute process is left"
pgrep -f "$build/libexec/" >/dev/null && fail "a console tool of ours is left"
step "closed with exit status 0, no process left"
