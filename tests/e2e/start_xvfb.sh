# Sourced by the scripts that need an X server of their own.
# start_xvfb WORK [Xvfb options...]: starts Xvfb on a free display number (its log in WORK),
# sets xpid and exports DISPLAY; returns 1 when no server came up within 10 s. XVFB_SCREEN: the
# screen's WIDTHxHEIGHTxDEPTH (1024x768x24).
start_xvfb() {
  local work=$1
  shift
  Xvfb -displayfd 3 "$@" -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xpid=$!
  for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || return 1
  DISPLAY=:$(head -n1 "$work/display")
  export DISPLAY
}
