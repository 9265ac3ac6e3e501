#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and runs what was installed
# from there: quorvane-locate finds its database, the console tools run, and
# the program opens its window on an X server of our own. When run as root the
# installed programs run as an unprivileged user, as a desktop user would.
set -uo pipefail
build=$1
. "$(dirname "$0")/start_xvfb.sh"
work=$(mktemp -d)
xpid=
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
chmod 755 "$work"
prefix=$work/prefix

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(runuser -u nobody --)
  echo "running the installed programs as nobody"
fi
run() { "${as_user[@]}" env HOME="$work" XDG_RUNTIME_DIR="$work/xdg" "$@"; }
mkdir -p "$work/xdg" && chmod 777 "$work/xdg"

out=$(run "$prefix/bin/quorvane-locate" 8.8.8.8) || fail "installed quorvane-locate failed: $out"
case "$out" in 8.8.8.8$'\t'US$'\t'*) ;; *) fail "installed quorvane-locate answered: $out" ;; esac
echo "installed quorvane-locate: $out"

out=$(run "$prefix/libexec/quorvane/ipconfig" /all 2>&1) || fail "installed ipconfig failed: $out"
grep -q '127.0.0.1' <<<"$out" || fail "installed ipconfig shows no loopback address"

if run /usr/bin/ping -c 1 -W 2 127.0.0.1 >/dev/null 2>&1; then
  out=$(run "$prefix/libexec/quorvane/ping" -n 1 127.0.0.1 2>&1) || fail "installed ping failed: $out"
  grep -q 'Received = 1' <<<"$out" || fail "installed ping got no reply: $out"
  echo "installed ping: one reply from 127.0.0.1"
else
  echo "SKIP installed ping: this machine does not let an unprivileged user ping" \
       "(needs cap_net_raw on /usr/bin/ping or net.ipv4.ping_group_range covering the user's group)"
fi

# An X server that any local user may use, on a free display number.
start_xvfb "$work" -ac || fail "Xvfb did not start"

run env DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$prefix/bin/quorvane" >"$work/app.log" 2>&1 &
app=$!
found=
for _ in $(seq 1 150); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Quorvane"'; then found=1; break; fi
  kill -0 $app 2>/dev/null || break
  sleep 0.1
done
kill -TERM $app 2>/dev/null
wait $app 2>/dev/null
[ -n "$found" ] || { cat "$work/app.log" >&2; fail "the installed program opened no window titled Quorvane"; }
echo "installed quorvane opened its window"
