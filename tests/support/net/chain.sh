#!/usr/bin/env bash
# chain.sh: a throw-away chain of network namespaces for tests.
#
#   client ── r1 ── r2 ── ... ── rN ── far
#
# Usage: chain.sh run CMD [ARG...]
#   Builds the chain, runs CMD in one node with that node's own /etc/hosts and
#   /etc/resolv.conf, tears the chain down and exits with CMD's status. Prints
#   nothing of its own unless the chain cannot be built: then one message on
#   stderr and exit status 125.
#
# Settings:
#   CHAIN_ROUTERS  routers between client and far (default 3, at most 200)
#   CHAIN_NODE     node that runs CMD: client (default), r1 ... rN or far
#
# What the chain does:
#   r2 sends no ICMP/ICMPv6 time-exceeded (a hop that traceroute shows as *).
#   r2 drops the 1st, 6th, 11th ... echo request it forwards toward far's
#     address, counted apart for IPv4 and IPv6; nothing else is lost.
#   ICMP rate limits are off in every node; routers forward both families.
#   With one router there is no r2: no silent hop, no loss.
#
# Addresses: link L (0 ... N) joins node L to node L+1 (client is node 0,
# rK node K, far node N+1); the node on the client side holds 198.18.L.1 and
# 2001:db8:L::1 (L in hex), the other .2 and ::2; all IPv6 addresses skip DAD.
# Interfaces are named after the neighbour: to-client, to-r1, ..., to-far.
# CMD gets, besides the settings above:
#   CHAIN_CLIENT4 CHAIN_CLIENT6   the client's address
#   CHAIN_RK_4 CHAIN_RK_6         router K's address toward the client (what a
#                                 trace from the client shows)
#   CHAIN_RK_FARSIDE4 CHAIN_RK_FARSIDE6
#                                 router K's address toward far
#   CHAIN_FAR4 CHAIN_FAR6         far's address
# Every node's hosts file names all of them: client.chain.test, rK.chain.test,
# far.chain.test (short names as aliases); its resolver is 127.0.0.1 inside the
# node, where nothing listens, so no lookup leaves the chain.
#
# Lifetime: everything is made inside one new user, mount, network and PID
# namespace (as root without user namespaces, the same less the user one), so
# the kernel removes it all once the PID namespace's first process is gone; that
# process is killed when chain.sh dies, however it dies.
#
# Needs iproute2, nftables, util-linux (unshare, nsenter, setpriv), iputils-ping; an
# unprivileged user needs the kernel to allow user namespaces.
set -euo pipefail

self=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")
readonly domain=chain.test
errors=2  # the stream for our messages; stderr itself goes to a log while the chain is built

fail() {
  echo "chain.sh: $*" >&"$errors"
  exit 125
}

addr4() { echo "198.18.$1.$2"; }
addr6() {
  if (($1 == 0)); then echo "2001:db8::$2"; else printf '2001:db8:%x::%s\n' "$1" "$2"; fi
}

# Node I's name; N+1 is far.
node_name() {
  if (($1 == 0)); then echo client; elif (($1 > routers)); then echo far; else echo "r$1"; fi
}

routers=${CHAIN_ROUTERS:-3}
if ! [[ $routers =~ ^[1-9][0-9]{0,2}$ ]] || ((routers < 1 || routers > 200)); then
  fail "CHAIN_ROUTERS must be a number from 1 to 200, not '$routers'"
fi
last=$((routers + 1))

outside() {
  local node=${CHAIN_NODE:-client} i target=
  for ((i = 0; i <= last; i++)); do
    [[ $(node_name "$i") == "$node" ]] && target=$i
  done
  [[ -n $target ]] || fail "CHAIN_NODE '$node' is not in the chain (client, r1 ... r$routers, far)"

  export CHAIN_ROUTERS=$routers CHAIN_NODE=$node
  export CHAIN_CLIENT4 CHAIN_CLIENT6 CHAIN_FAR4 CHAIN_FAR6
  CHAIN_CLIENT4=$(addr4 0 1) CHAIN_CLIENT6=$(addr6 0 1)
  CHAIN_FAR4=$(addr4 "$routers" 2) CHAIN_FAR6=$(addr6 "$routers" 2)
  for ((i = 1; i <= routers; i++)); do
    export "CHAIN_R${i}_4=$(addr4 $((i - 1)) 2)" "CHAIN_R${i}_6=$(addr6 $((i - 1)) 2)"
    export "CHAIN_R${i}_FARSIDE4=$(addr4 "$i" 1)" "CHAIN_R${i}_FARSIDE6=$(addr6 "$i" 1)"
  done

  local ns=(--mount --net --pid --fork --kill-child --mount-proc) why
  if ! why=$(unshare --user --map-root-user "${ns[@]}" true 2>&1); then
    if ((EUID != 0)); then
      fail "cannot make a user namespace (unshare --user --map-root-user ${ns[*]} true: $why)"
    fi
    why=$(unshare "${ns[@]}" true 2>&1) || fail "cannot make the namespaces (unshare ${ns[*]} true: $why)"
  else
    ns=(--user --map-root-user "${ns[@]}")
  fi

  # A background job would get /dev/null as its input; CMD gets ours.
  exec 3<&0
  setpriv --pdeathsig KILL -- unshare "${ns[@]}" -- bash "$self" __inside "$target" "$@" <&3 3<&- &
  local child=$! status=0
  exec 3<&-
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  wait "$child" || status=$?
  exit "$status"
}

# Waits up to about ten seconds for "$@" to succeed.
wait_until() {
  local tries
  for ((tries = 0; tries < 1000; tries++)); do
    "$@" && return 0
    sleep 0.01
  done
  return 1
}

# shellcheck disable=SC2317  # called through wait_until
holder_ready() {
  kill -0 "$1" 2>/dev/null || fail "the namespace holder of $(node_name "$2") ended early"
  [[ $(readlink "/proc/$1/ns/net") != "$(readlink /proc/self/ns/net)" ]]
}

# The part that runs as the first process of the new PID namespace.
inside() {
  local target=$1
  shift
  local scratch i node pids=() log
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/chain.XXXXXX")
  log=$scratch/log
  set -E
  trap 'fail "building the chain failed: $(tail -n 5 "$log" 2>/dev/null)"' ERR
  trap 'rm -rf "$scratch"' EXIT
  exec 4>&2 2>"$log"
  errors=4

  local hosts
  hosts="127.0.0.1 localhost
::1 localhost ip6-localhost ip6-loopback
$(addr4 0 1) client.$domain client
$(addr6 0 1) client.$domain client"
  for ((i = 1; i <= last; i++)); do
    node=$(node_name "$i")
    hosts+=$'\n'"$(addr4 $((i - 1)) 2) $node.$domain $node"$'\n'"$(addr6 $((i - 1)) 2) $node.$domain $node"
    if ((i <= routers)); then
      hosts+=$'\n'"$(addr4 "$i" 1) $node.$domain $node"$'\n'"$(addr6 "$i" 1) $node.$domain $node"
    fi
  done

  for ((i = 0; i <= last; i++)); do
    node=$(node_name "$i")
    printf '# %s\n%s\n' "$node.$domain" "$hosts" >"$scratch/hosts.$node"
    printf 'nameserver 127.0.0.1\noptions timeout:1 attempts:1\n' >"$scratch/resolv.$node"
    unshare --net --mount --uts sleep infinity &
    pids[i]=$!
  done
  for ((i = 0; i <= last; i++)); do
    wait_until holder_ready "${pids[i]}" "$i" || fail "the namespace of $(node_name "$i") did not appear"
  done

  # DAD off before the links exist, so that link-local addresses are never tentative either.
  for ((i = 0; i <= last; i++)); do
    node=$(node_name "$i")
    local forward=0
    ((i >= 1 && i <= routers)) && forward=1
    # shellcheck disable=SC2016
    nsenter -t "${pids[i]}" -n -m -u -- bash -ec '
      mount --bind "$1" /etc/hosts
      mount --bind "$2" /etc/resolv.conf
      hostname "$3"
      ip link set lo up
      sysctl -qw net.ipv4.icmp_ratelimit=0 net.ipv6.icmp.ratelimit=0 \
        net.ipv6.conf.all.accept_dad=0 net.ipv6.conf.default.accept_dad=0 \
        net.ipv4.ip_forward="$4" net.ipv6.conf.all.forwarding="$4"' \
      sh "$scratch/hosts.$node" "$scratch/resolv.$node" "$node.$domain" "$forward"
  done

  for ((i = 0; i < last; i++)); do
    ip link add name "to-$(node_name $((i + 1)))" netns "${pids[i]}" type veth \
      peer name "to-$(node_name "$i")" netns "${pids[i + 1]}"
  done

  for ((i = 0; i <= last; i++)); do
    local batch="" left="" right="" l
    if ((i > 0)); then
      left=to-$(node_name $((i - 1)))
      batch+="link set $left up
address add $(addr4 $((i - 1)) 2)/24 dev $left
address add $(addr6 $((i - 1)) 2)/64 dev $left nodad
"
    fi
    if ((i < last)); then
      right=to-$(node_name $((i + 1)))
      batch+="link set $right up
address add $(addr4 "$i" 1)/24 dev $right
address add $(addr6 "$i" 1)/64 dev $right nodad
"
    fi
    for ((l = 0; l <= routers; l++)); do
      # Links next to the node are on it; the others lie left or right of it.
      ((l == i - 1 || l == i)) && continue
      if ((l < i)); then
        batch+="route add $(addr4 "$l" 0)/24 via $(addr4 $((i - 1)) 1)
route add $(addr6 "$l" '')/64 via $(addr6 $((i - 1)) 1)
"
      else
        batch+="route add $(addr4 "$l" 0)/24 via $(addr4 "$i" 2)
route add $(addr6 "$l" '')/64 via $(addr6 "$i" 2)
"
      fi
    done
    nsenter -t "${pids[i]}" -n -- ip -batch - <<<"$batch"
  done

  if ((routers >= 2)); then
    local toward
    toward=to-$(node_name 3)
    nsenter -t "${pids[2]}" -n -- nft -f - <<EOF
table inet hops {
  chain output {
    type filter hook output priority 0; policy accept;
    icmp type time-exceeded drop
    icmpv6 type time-exceeded drop
  }
  chain forward {
    type filter hook forward priority 0; policy accept;
    oifname "$toward" ip daddr $(addr4 "$routers" 2) icmp type echo-request numgen inc mod 5 0 drop
    oifname "$toward" ip6 daddr $(addr6 "$routers" 2) icmpv6 type echo-request numgen inc mod 5 0 drop
  }
}
EOF
  fi

  # Echo requests from far cross r2 toward the client, so r2's loss counters stay where they start.
  local family
  for family in 4 6; do
    local to
    if [[ $family == 4 ]]; then to=$(addr4 0 1); else to=$(addr6 0 1); fi
    nsenter -t "${pids[last]}" -n -- ping "-$family" -n -q -c 1 -w 10 "$to" >/dev/null ||
      fail "far cannot reach the client over IPv$family: $(tail -n 3 "$log")"
  done

  # The bind mounts keep the files; nothing is left on disk from here on.
  rm -rf "$scratch"
  trap - ERR EXIT
  set +E
  errors=2
  exec 2>&4 4>&-

  set +e
  nsenter -t "${pids[target]}" -n -m -u --wd="$PWD" -- "$@"
  exit $?
}

case ${1-} in
  run)
    shift
    (($#)) || fail "usage: chain.sh run CMD [ARG...]"
    outside "$@"
    ;;
  __inside)
    shift
    inside "$@"
    ;;
  *)
    sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$self" >&2
    exit 2
    ;;
esac
