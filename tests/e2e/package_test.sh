#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder and
# checks what it holds, what it depends on, and that its desktop entry and
# AppStream metadata validate.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/quorvane_*.deb)

expected='./usr/bin/quorvane
./usr/bin/quorvane-locate
./usr/libexec/quorvane/ipconfig
./usr/libexec/quorvane/ping
./usr/libexec/quorvane/probe
./usr/libexec/quorvane/tracert
./usr/share/applications/quorvane.desktop
./usr/share/doc/quorvane/ATTRIBUTION
./usr/share/icons/hicolor/16x16/apps/quorvane.png
./usr/share/icons/hicolor/24x24/apps/quorvane.png
./usr/share/icons/hicolor/256x256/apps/quorvane.png
./usr/share/icons/hicolor/32x32/apps/quorvane.png
./usr/share/icons/hicolor/48x48/apps/quorvane.png
./usr/share/metainfo/org.quorvane.quorvane.metainfo.xml
./usr/share/quorvane/GPS.db'
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
if [ "$actual" != "$expected" ]; then
  echo "package files differ from the expected list:" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for need in iputils-ping traceroute fonts-liberation fonts-dejavu-core libqt6widgets6 libqt6core6 libsqlite3-0; do
  case ", $depends," in
    *", $need"[\ ,]*) ;;
    *) echo "Depends lacks $need: $depends" >&2; exit 1 ;;
  esac
done

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/quorvane.desktop"
grep -qx 'Exec=quorvane' "$work/root/usr/share/applications/quorvane.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.quorvane.quorvane.metainfo.xml" >"$work/as.log" \
  || { cat "$work/as.log" >&2; exit 1; }
echo "package: $(basename "$deb"), $(echo "$actual" | wc -l) files; Depends: $depends"
