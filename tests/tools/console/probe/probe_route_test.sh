#!/usr/bin/env bash
# The probe tool along a real route: probe host -- router -- target, each in a network
# namespace of its own linked only to the other two, so nothing reaches any other network.
# The router must show as hop 1 through its time-exceeded answers (read from the socket's error
# queue), the target as hop 2, and a route the router refuses must end at hop 1, unreachable;
# in IPv4 and IPv6. Names are never looked up.
# Usage: probe_route_test.sh PATH_TO_PROBE. Exits 77 (skipped) without root or iproute2.
set -u
PATH=/usr/sbin:/usr/bin:/sbin:/bin
probe=${1:?usage: probe_route_test.sh PATH_TO_PROBE}
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "making network namespaces needs root"
ip=
for candidate in /usr/sbin/ip /sbin/ip /usr/bin/ip /bin/ip; do
  [ -x "$candidate" ] && { ip=$candidate; break; }
done
[ -n "$ip" ] || skip "no ip command (iproute2)"

host=qvprobe$$h router=qvprobe$$r target=qvprobe$$t
cleanup() { for ns in $host $router $target; do "$ip" netns del "$ns" 2>/dev/null; done; }
trap cleanup EXIT
in_ns() { "$ip" netns exec "$1" "${@:2}"; }
set_in() { in_ns "$1" sh -c "echo '$3' > /proc/sys/net/$2"; }

setup() {
  for ns in $host $router $target; do
    "$ip" netns add "$ns" && "$ip" -n "$ns" link set lo up || return 1
  done
  "$ip" link add h0 netns $host type veth peer name r0 netns $router || return 1
  "$ip" link add r1 netns $router type veth peer name t0 netns $target || return 1
  # Addresses usable at once: no duplicate detection to wait for.
  for pair in $host:h0 $router:r0 $router:r1 $target:t0; do
    set_in "${pair%%:*}" "ipv6/conf/${pair#*:}/accept_dad" 0 || return 1
  done
  "$ip" -n $host addr add 198.51.100.1/24 dev h0 && "$ip" -n $host addr add 2001:db8:1::1/64 dev h0 nodad &&
  "$ip" -n $router addr add 198.51.100.2/24 dev r0 && "$ip" -n $router addr add 2001:db8:1::2/64 dev r0 nodad &&
  "$ip" -n $router addr add 203.0.113.1/24 dev r1 && "$ip" -n $router addr add 2001:db8:2::1/64 dev r1 nodad &&
  "$ip" -n $target addr add 203.0.113.2/24 dev t0 && "$ip" -n $target addr add 2001:db8:2::2/64 dev t0 nodad &&
  "$ip" -n $host link set h0 up && "$ip" -n $router link set r0 up && "$ip" -n $router link set r1 up &&
  "$ip" -n $target link set t0 up &&
  "$ip" -n $host route add default via 198.51.100.2 && "$ip" -n $host -6 route add default via 2001:db8:1::2 &&
  "$ip" -n $target route add default via 203.0.113.1 && "$ip" -n $target -6 route add default via 2001:db8:2::1 &&
  "$ip" -n $router route add unreachable 203.0.113.200/32 &&
  "$ip" -n $router -6 route add unreachable 2001:db8:2::200/128 || return 1
  set_in $router ipv4/ip_forward 1 && set_in $router ipv6/conf/all/forwarding 1 &&
  set_in $router ipv4/icmp_ratelimit 0 && set_in $router ipv6/icmp/ratelimit 0 &&
  set_in $host ipv4/ping_group_range "0 2147483647"
}
setup >/dev/null 2>&1 || skip "could not make the network namespaces"

passed=0 failed=0
# check NAME EXPECTED ARGS...: the tool's lines, round trips blanked, against EXPECTED.
check() {
  local name=$1 expected=$2 out err status
  shift 2
  err=$(mktemp)
  out=$(in_ns $host "$probe" "$@" 2>"$err")
  status=$?
  out=$(printf '%s\n' "$out" | sed -E 's/rtt_us=[0-9]+/rtt_us=N/')
  if [ $status -eq 0 ] && [ ! -s "$err" ] && [ "$out" = "$expected" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $name (exit $status)"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$out")
    cat "$err"
  fi
  rm -f "$err"
}

for family in 4 6; do
  if [ $family = 4 ]; then gateway=198.51.100.2 far=203.0.113.2 refused=203.0.113.200
  else gateway=2001:db8:1::2 far=2001:db8:2::2 refused=2001:db8:2::200; fi
  # The refusal first: the router's IPv4 refusals draw on the budget its other answers to the
  # same sender spend, which only time refills.
  check "IPv$family: refused at the router" \
    "probe 1 target=$refused family=$family interval_ms=1000 rounds=1 max_ttl=5 timeout_ms=2000 names=0
unreachable round=1 ttl=1 from=$gateway rtt_us=N
round-end round=1" -c 1 -m 5 -w 2000 -d "$refused"
  rounds=
  for round in 1 2; do
    rounds+="reply round=$round ttl=1 from=$gateway rtt_us=N
reply round=$round ttl=2 from=$far rtt_us=N
reached round=$round ttl=2
round-end round=$round
"
  done
  check "IPv$family: router, then target" \
    "probe 1 target=$far family=$family interval_ms=20 rounds=2 max_ttl=30 timeout_ms=2000 names=0
${rounds%$'\n'}" -c 2 -i 20 -w 2000 -d "$far"
done

echo "probe_route: $passed passed, $failed failed"
[ $failed -eq 0 ]
