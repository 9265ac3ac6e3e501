#!/usr/bin/env bash
# Whole-process figures of the console tools against the system tools they drive,
# side by side in one run: median wall time over N runs and peak resident memory.
# Loopback only. Usage: bench/tools/run-tools.sh [runs]   (build/ must be built)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-21}
libexec=build/libexec

median_ms() {  # command... -> median wall time in ms over $runs runs
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.2f", a[int((NR+1)/2)]/1000}'
}

peak_kb() {
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1
}

row() {  # label, ours..., --, theirs...
  local label=$1; shift
  local ours=() theirs=()
  while [ "$1" != "--" ]; do ours+=("$1"); shift; done; shift
  theirs=("$@")
  local a b
  a=$(median_ms "${ours[@]}")
  b=$(median_ms "${theirs[@]}")
  printf '%-28s %10s ms %10s ms %8s %9s KB %9s KB\n' "$label" "$a" "$b" \
    "$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2fx", (b > 0 ? a / b : 0)}')" \
    "$(peak_kb "${ours[@]}")" "$(peak_kb "${theirs[@]}")"
}

printf '%-28s %13s %13s %8s %12s %12s\n' "runs=$runs" "ours" "system" "ratio" "ours RSS" "system RSS"
row "ipconfig /all | ip addr" "$libexec/ipconfig" /all -- /usr/sbin/ip addr
row "ping -n 1 127.0.0.1" "$libexec/ping" -n 1 127.0.0.1 -- /usr/bin/ping -n -c 1 127.0.0.1
row "tracert -d 127.0.0.1" "$libexec/tracert" -d 127.0.0.1 -- /usr/bin/traceroute -n 127.0.0.1
