#!/usr/bin/env bash
# The quick loop's wall time: after a real edit of one source file (a new
# constant, so neither ninja nor the compiler cache can skip the compile),
# scripts/check-folder rebuilds and runs the folder's tests. Prints each try, the
# median and the machine's load; the file is restored afterwards.
# bench/build/check-folder-loop.sh [FILE] [TRIES] [BUILD_DIR]
#   (default src/app/window/navigation.cpp, 3 tries, build/; the build must exist)
set -euo pipefail
cd "$(dirname "$0")/../.."
file=${1:-src/app/window/navigation.cpp}
tries=${2:-3}
build=${3:-build}
folder=$(dirname "$file")
[ -f "$file" ] || { echo "check-folder-loop: no file $file" >&2; exit 2; }
saved=$(mktemp)
cp -p "$file" "$saved"
trap 'cp -p "$saved" "$file"; rm -f "$saved"' EXIT
scripts/check-folder "$folder" "$build" >/dev/null 2>&1 || true # start from an up-to-date build
times=()
for i in $(seq 1 "$tries"); do
  printf '\nnamespace { [[maybe_unused]] constexpr int kLoopEdit%s = %s; }\n' "$i" "$RANDOM" >>"$file"
  start=$(date +%s.%N)
  # A failing test still counts for the time; the try's line says it failed.
  scripts/check-folder "$folder" "$build" >"$build/check-folder-loop.log" 2>&1 || true
  took=$(echo "$(date +%s.%N) - $start" | bc)
  times+=("$took")
  printf 'try %d: %.1f s (%s), load%s\n' "$i" "$took" "$(grep -o '[0-9]*% tests passed.*' "$build/check-folder-loop.log")" \
    "$(uptime | sed 's/.*load average//')"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median of %d: %.1f s\n", NR, v[int((NR + 1) / 2)] }'
