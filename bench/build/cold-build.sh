#!/usr/bin/env bash
# The compiler's whole work for a cold plain build with the precompiled headers
# off and on, one after the other, the compiler cache off: user+sys CPU seconds
# from /usr/bin/time, which the machine's other load moves far less than the
# wall time (printed too, with the load before and after).
# bench/build/cold-build.sh [TARGET...]   (default: everything; into build-nopch/, build-pch/, removed first)
# SETTINGS="OFF" or "ON" measures one of the two alone (default "OFF ON"); CMAKE_ARGS adds
# options to both (CMAKE_ARGS="-DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF" for the sanitized
# build), DIR_SUFFIX to the folders' names (to keep an earlier pair).
set -euo pipefail
cd "$(dirname "$0")/../.."
for pch in ${SETTINGS:-OFF ON}; do
  dir=build-nopch${DIR_SUFFIX-}
  [ "$pch" = ON ] && dir=build-pch${DIR_SUFFIX-}
  rm -rf "$dir" && mkdir "$dir"
  echo "QUORVANE_PCH=$pch into $dir/; load before:$(uptime | sed 's/.*load average://')"
  CCACHE_DISABLE=1 /usr/bin/time -v -o "$dir/cold.time" bash -c '
    cmake -S . -B "$1" -G Ninja -DQUORVANE_PCH="$2" $3 >"$1/build.log" 2>&1 &&
      cmake --build "$1" -j "$(nproc)" ${4:+--target} ${@:4} >>"$1/build.log" 2>&1' - "$dir" "$pch" "${CMAKE_ARGS-}" "$@" ||
    { tail -n 30 "$dir/build.log" >&2; exit 1; }
  awk -v dir="$dir" -F': ' '
    /User time/ { user = $2 } /System time/ { sys = $2 } /Elapsed/ { wall = $2 }
    END { printf "%s: cpu %.0f s (user %.0f + sys %.0f), wall %s\n", dir, user + sys, user, sys, wall }' "$dir/cold.time"
  echo "load after:$(uptime | sed 's/.*load average://')"
  echo "precompiled headers refused: $(grep -c "Winvalid-pch" "$dir/build.log" || true)"
done
