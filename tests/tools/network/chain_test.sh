#!/usr/bin/env bash
# The built tracert and ping across the chain of namespaces made by
# tests/support/net/chain.sh: a silent hop, a link that loses every fifth echo
# toward far, and names that only the chain's own hosts files know.
# Usage: chain_test.sh BUILD_DIR
set -uo pipefail

self=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")
chain=$(cd "$(dirname "$self")/../../support/net" && pwd)/chain.sh
build=$(cd "${1:?usage: chain_test.sh BUILD_DIR}" && pwd) || exit 2
tracert=$build/libexec/tracert
ping=$build/libexec/ping
# shellcheck source-path=SCRIPTDIR source=../../support/net/trace_hops.sh
. "$(dirname "$chain")/trace_hops.sh"

problems=()
problem() { problems+=("$*"); }

# Prints the group's outcome; the caller counts the "ok:" and "FAIL:" lines.
group_done() {
  if ((${#problems[@]})); then
    echo "FAIL: $1"
    printf '    %s\n' "${problems[@]}"
  else
    echo "ok: $1"
  fi
  problems=()
}

# Runs a tool, leaving its output in $out, its exit status in $status and its run time in $took (seconds).
run() {
  local start=$EPOCHREALTIME
  out=$("$@" 2>&1)
  status=$?
  took=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
}

check_complete() {
  ((status == 0)) || problem "$1 exited with $status"
  [[ $out == *$'\n\nTrace complete.' ]] || problem "$1 does not end with 'Trace complete.'"
}

# Echo outcomes in order: R for a reply from TARGET with TTL, T for a timeout, ? for anything else.
outcomes() {
  local line target=$1 ttl=$2 seq=""
  while IFS= read -r line; do
    case $line in
      "Reply from $target: bytes=32 time"*" TTL=$ttl") seq+=R ;;
      "Request timed out.") seq+=T ;;
      "Reply from "* | "Transmit failed"*) seq+='?' ;;
    esac
  done <<<"$out"
  echo "$seq"
}

client_groups() {
  local fam far r1 r3 d
  for fam in 4 6; do
    far=CHAIN_FAR$fam r1=CHAIN_R1_$fam r3=CHAIN_R3_$fam
    far=${!far} r1=${!r1} r3=${!r3}
    for d in "" -d; do
      run "$tracert" "-$fam" $d -w 1000 far.chain.test
      check_complete "tracert -$fam $d"
      [[ $out == *"Tracing route to far.chain.test [$far]"* ]] || problem "no banner naming far: $out"
      if [[ -z $d ]]; then
        check_hops "$out" "r1.chain.test [$r1]" '*' "r3.chain.test [$r3]" "far.chain.test [$far]"
      else
        check_hops "$out" "$r1" '*' "$r3" "$far"
      fi
    done
    run "$tracert" "-$fam" -d -h 2 -w 1000 "$far"
    check_complete "tracert -$fam -h 2"
    [[ $out == *"over a maximum of 2 hops:"* ]] || problem "-h 2 not in the banner: $out"
    check_hops "$out" "$r1" '*'
  done
  group_done "tracert shows r1, the silent r2, r3 and far; -d drops names; -h stops early"

  # Both families at once: each has its own loss counter on r2, and 20 echoes take 20 seconds.
  local dir
  dir=$(mktemp -d)
  for fam in 4 6; do
    (
      far=CHAIN_FAR$fam r3=CHAIN_R3_$fam
      far=${!far} r3=${!r3}
      # Toward r3 the echoes cross r2 but not its loss rule, so the count toward far starts afresh after them.
      run "$ping" "-$fam" -n 3 -w 1000 r3.chain.test
      [[ $(outcomes "$r3" 62) == RRR ]] || echo "IPv$fam ping to r3: expected three replies: $out"

      run "$ping" "-$fam" -n 20 -w 1000 far.chain.test
      ((status == 0)) || echo "IPv$fam ping -n 20 exited with $status"
      [[ $(outcomes "$far" 61) == TRRRRTRRRRTRRRRTRRRR ]] ||
        echo "IPv$fam: the 1st, 6th, 11th and 16th echo should be lost: $out"
      [[ $out == *$'\n    Packets: Sent = 20, Received = 16, Lost = 4 (20% loss),\n'* ]] ||
        echo "IPv$fam: wrong statistics: $out"

      # The 21st echo is lost again: the first of two waits its full timeout, the second is still answered.
      run "$ping" "-$fam" -n 2 -w 1500 "$far"
      ((status == 0)) || echo "IPv$fam ping -n 2 -w 1500 exited with $status"
      [[ $(outcomes "$far" 61) == TR ]] || echo "IPv$fam -w: expected a timeout then a reply: $out"
      [[ $out == *"Sent = 2, Received = 1, Lost = 1 (50% loss),"* ]] || echo "IPv$fam -w: wrong statistics: $out"
      awk -v t="$took" 'BEGIN { exit !(t >= 1.5 && t < 3.5) }' ||
        echo "IPv$fam -w 1500: a lost echo and a reply took ${took}s, not 1.5 to 3.5"
    ) >"$dir/$fam" 2>&1 &
  done
  wait
  for fam in 4 6; do
    while IFS= read -r line; do problem "$line"; done <"$dir/$fam"
  done
  rm -rf "$dir"
  group_done "ping loses exactly the echoes r2 drops, and -w is a wait per echo in milliseconds"

  run "$ping" -n 1 nowhere.chain.test
  [[ $status == 1 && $out == "Ping could not find host nowhere.chain.test. Check the name and try again." ]] ||
    problem "an unknown name should fail at once: $status $out"
  awk -v t="$took" 'BEGIN { exit !(t < 3) }' || problem "looking up an unknown name took ${took}s"
  group_done "a name the chain does not know fails at once"
}

# With ten routers, from far back to the client: the silent r2 is the ninth hop.
far_groups() {
  local fam client hops k addr
  [[ $(hostname) == far.chain.test ]] || problem "far's host name is '$(hostname)'"
  for fam in 4 6; do
    client=CHAIN_CLIENT$fam
    client=${!client}
    hops=()
    for ((k = 10; k >= 1; k--)); do
      addr=CHAIN_R${k}_FARSIDE$fam
      if ((k == 2)); then hops+=('*'); else hops+=("r$k.chain.test [${!addr}]"); fi
    done
    hops+=("client.chain.test [$client]")
    run "$tracert" "-$fam" -w 1000 client.chain.test
    check_complete "tracert -$fam from far"
    check_hops "$out" "${hops[@]}"
  done
  group_done "ten routers traced from far: the silent hop is still r2"
}

descendants() {
  local child
  # shellcheck disable=SC2013
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    echo "$child"
    descendants "$child"
  done
}

gone() {
  ! alive "$@"
}

alive() {
  local pid state
  for pid; do
    state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null) || continue
    [[ $state == Z ]] || return 0
  done
  return 1
}

running_cmd() {
  local pid
  for pid in $(descendants "$1"); do
    [[ $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline") == "sleep 300 " ]] && return 0
  done
  return 1
}

wait_for() {
  local tries
  for ((tries = 0; tries < 300; tries++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

fixture_groups() {
  local out status work signal pid pids
  work=$(mktemp -d)
  # shellcheck disable=SC2016
  out=$(printf 'line in\n' | TMPDIR=$work "$chain" run sh -c 'read -r x; echo "$x, $CHAIN_NODE"; exit 3' 2>&1)
  status=$?
  [[ $status == 3 && $out == "line in, client" ]] ||
    problem "CMD should read our input, print alone and give its status: $status '$out'"

  # The shell's own notice of the killed job is noise here.
  for signal in KILL TERM; do
    TMPDIR=$work "$chain" run sleep 300 &
    pid=$!
    if ! wait_for running_cmd "$pid"; then
      problem "the chain did not start its command"
    else
      pids=$(descendants "$pid")
      kill "-$signal" "$pid"
      # shellcheck disable=SC2086
      wait_for gone $pids || problem "SIG$signal: processes left: $(ps -o pid=,args= -p "${pids//$'\n'/,}")"
    fi
    wait "$pid"
  done 2>/dev/null
  [[ -z $(ls -A "$work") ]] || problem "files left: $(ls -A "$work")"
  rm -rf "$work"
  group_done "the chain passes input, output and status through and vanishes when killed"
}

case ${2-} in
  client) client_groups; exit ;;
  far) far_groups; exit ;;
esac

for tool in "$tracert" "$ping"; do
  [[ -x $tool ]] || { echo "chain_test: $tool is not built" >&2; exit 1; }
done
why=$("$chain" run true 2>&1)
case $? in
  0) ;;
  125) echo "chain_test: cannot build the chain of namespaces here: $why" >&2; exit 1 ;;
  *) echo "chain_test: chain.sh run true failed: $why" >&2; exit 1 ;;
esac

log=$(mktemp)
trap 'rm -f "$log"' EXIT
{
  fixture_groups
  "$chain" run "$self" "$build" client
  CHAIN_ROUTERS=10 CHAIN_NODE=far "$chain" run "$self" "$build" far
} | tee "$log"
passed=$(grep -c '^ok: ' "$log")
failed=$(grep -c '^FAIL: ' "$log")
((passed + failed == 5)) || { echo "chain_test: $((passed + failed)) of 5 groups reported" >&2; failed=$((failed + 1)); }
echo "chain_test: $passed passed, $failed failed"
((failed == 0))
