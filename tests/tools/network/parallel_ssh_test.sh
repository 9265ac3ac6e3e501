#!/usr/bin/env bash
# quorvane-locate as the map step of GNU parallel over SSH: an SSH server of
# our own (dropbear) on 127.0.0.1, two logins that name it differently, the
# program and GPS.db shipped with --basefile, 50,000 addresses in blocks; the
# result must equal one local run, and nothing may be left running afterwards.
# Usage: parallel_ssh_test.sh BUILD_DIR
#
# The server runs in a private mount and PID namespace where the login user's
# home is a throw-away folder holding the test's authorized_keys, so no real
# home is touched and the server dies with the test. The login user is root:
# only real root can be the server, since dropbear sets the login's groups and a
# user namespace of an unprivileged user forbids that.
# Needs root, dropbear-bin (dropbear, dropbearkey, dbclient), parallel, rsync, util-linux, iproute2.
set -uo pipefail

build=$(cd "${1:?usage: parallel_ssh_test.sh BUILD_DIR}" && pwd) || exit 2
locate=$build/quorvane-locate
db=$build/GPS.db

for need in "$locate" "$db"; do
  [[ -e $need ]] || { echo "parallel_ssh_test: $need is not built" >&2; exit 1; }
done
for tool in dropbear dropbearkey dbclient parallel rsync perl ss setpriv unshare; do
  command -v "$tool" >/dev/null || {
    echo "parallel_ssh_test: $tool is missing (packages: dropbear-bin parallel rsync util-linux iproute2)" >&2
    exit 1
  }
done

work=$(mktemp -d)
server=
cleanup() {
  [[ -n $server ]] && kill -KILL "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

problems=()
problem() { problems+=("$*"); }
passed=0 failed=0
group_done() {
  if ((${#problems[@]})); then
    echo "FAIL: $1"
    printf '    %s\n' "${problems[@]}"
    failed=$((failed + 1))
  else
    echo "ok: $1"
    passed=$((passed + 1))
  fi
  problems=()
}

wait_for() {
  local tries
  for ((tries = 0; tries < 300; tries++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

listening() {
  local port
  for port; do
    [[ -n $(ss -Hltn "sport = :$port") ]] || return 1
  done
}

closed() {
  local port
  for port; do
    [[ -z $(ss -Hltn "sport = :$port") ]] || return 1
  done
}

descendants() {
  local child
  # shellcheck disable=SC2013
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    echo "$child"
    descendants "$child"
  done
}

# True when none of the processes is alive (a zombie only waits to be reaped).
gone() {
  local pid state
  for pid; do
    state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null) || continue
    [[ $state == Z ]] || return 1
  done
}

mkdir -m 700 "$work/home" "$work/home/.ssh" "$work/client"
if ! dropbearkey -t ed25519 -f "$work/host_key" >/dev/null 2>&1 ||
  ! dropbearkey -t ed25519 -f "$work/client_key" 2>/dev/null | grep '^ssh-ed25519 ' >"$work/home/.ssh/authorized_keys"; then
  echo "parallel_ssh_test: dropbearkey could not make the keys" >&2
  exit 1
fi
chmod 600 "$work/home/.ssh/authorized_keys"

if ((EUID != 0)); then
  echo "parallel_ssh_test: needs root: dropbear sets the login's groups, which an unprivileged user namespace forbids" >&2
  exit 1
fi
home=$(getent passwd root | cut -d: -f6)

# A free pair of high ports; another listener may take one first, so a few tries.
for _ in 1 2 3 4 5; do
  port1=$((20000 + RANDOM % 40000)) port2=$((20000 + RANDOM % 40000))
  if ((port1 == port2)) || ! closed "$port1" "$port2"; then continue; fi
  # shellcheck disable=SC2016
  setpriv --pdeathsig KILL -- unshare --mount --pid --fork --kill-child --mount-proc -- sh -c \
    'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$work/home" "$home" \
    dropbear -F -E -s -m -j -k -r "$work/host_key" -P "$work/dropbear.pid" \
    -p "127.0.0.1:$port1" -p "127.0.0.1:$port2" 2>"$work/server.log" </dev/null &
  server=$!
  ready() { listening "$port1" "$port2" || ! kill -0 "$server" 2>/dev/null; }
  wait_for ready
  listening "$port1" "$port2" && break
  {
    kill -KILL "$server"
    wait "$server"
  } 2>/dev/null
  server=
done
if [[ -z $server ]]; then
  echo "parallel_ssh_test: the SSH server did not start: $(tail -n 5 "$work/server.log")" >&2
  exit 1
fi

# Deterministic on any awk: the generator's products stay below 2^53.
awk -v n=50000 'BEGIN {
  x = 20240601
  for (i = 1; i <= n; i++) {
    x = (x * 69069 + 1) % 4294967296
    a = int(x / 16777216); b = int(x / 65536) % 256; c = int(x / 256) % 256; d = x % 256
    if (i % 997 == 0) print "not-an-address-" i
    else if (i % 7 == 0) printf "2%03x:%x:%x::%x\n", x % 4096, a * 256 + b, c, d
    else printf "%d.%d.%d.%d\n", a, b, c, d
  }
}' >"$work/addresses"

"$locate" --db "$db" - <"$work/addresses" >"$work/expected" 2>/dev/null
local_status=$?

key=$work/client_key
login1="2/root@127.0.0.1:$port1"
login2="2/dbclient -y -y -i $key -l root -p $port2 localhost"
HOME=$work/client timeout 600 parallel --ssh "dbclient -y -y -i $key" -S "$login1" -S "$login2" \
  --basefile "$build/./quorvane-locate" --basefile "$build/./GPS.db" --cleanup \
  --pipe -k --block 64k --joblog "$work/joblog" \
  ./quorvane-locate - <"$work/addresses" >"$work/got" 2>"$work/parallel.log"
parallel_status=$?

((local_status == 1)) || problem "the local run should exit 1 (malformed lines), not $local_status"
cmp -s "$work/expected" "$work/got" ||
  problem "output differs from one local run ($(wc -l <"$work/got") of $(wc -l <"$work/expected") lines):" \
    "$(diff "$work/expected" "$work/got" | head -n 5)" "$(tail -n 5 "$work/parallel.log")"
# One row per block: hosts named as the logins, exit values 0 or 1, and every byte in and out accounted for.
summary=$(awk -F'\t' -v in_bytes="$(wc -c <"$work/addresses")" -v out_bytes="$(wc -c <"$work/expected")" '
  NR == 1 { next }
  { jobs[$2]++; sent[$2] += $5; total_in += $5; total_out += $6; exits[$2] = exits[$2] " " $7
    if (($7 != 0 && $7 != 1) || $8 != 0) bad = bad " job " $1 " exit " $7 " signal " $8 }
  END {
    for (h in jobs) printf "host %s: %d jobs, %d bytes in, exit values%s\n", h, jobs[h], sent[h], exits[h]
    if (total_in != in_bytes) printf "PROBLEM: %d bytes sent, %d in the input\n", total_in, in_bytes
    if (total_out != out_bytes) printf "PROBLEM: %d bytes received, %d in the output\n", total_out, out_bytes
    if (bad != "") print "PROBLEM:" bad
  }' "$work/joblog")
grep -q '^PROBLEM' <<<"$summary" && problem "$(grep '^PROBLEM' <<<"$summary")"
for login in "${login1#2/}" "${login2#2/}"; do
  grep -qF "host $login: " <<<"$summary" || problem "no job ran through '$login'"
done
[[ $(grep -c '^host ' <<<"$summary") == 2 ]] || problem "hosts other than the two logins: $summary"
((parallel_status < 101)) || problem "parallel itself failed ($parallel_status): $(tail -n 5 "$work/parallel.log")"
group_done "parallel over two SSH logins gives the local output, each block through a login"
echo "joblog summary:"
while IFS= read -r line; do echo "    $line"; done <<<"$summary"

# The server itself (unshare, then dropbear) and nothing else: every session has ended.
sessions() { [[ $(descendants "$server" | wc -l) == 1 ]]; }
wait_for sessions || problem "sessions still running: $(descendants "$server" | xargs -r ps -o pid=,args= -p)"
server_pids=$(
  echo "$server"
  descendants "$server"
)
# Killing the namespace's first process lets unshare reap it, so not even a zombie stays.
{
  kill -KILL "$(head -n 1 /proc/"$server"/task/*/children)"
  wait "$server"
} 2>/dev/null
server=
# shellcheck disable=SC2086
wait_for gone $server_pids || problem "server processes left: $(ps -o pid=,args= -p "${server_pids//$'\n'/,}")"
wait_for closed "$port1" "$port2" || problem "still listening: $(ss -Hltn "( sport = :$port1 or sport = :$port2 )")"
[[ $(ls -A "$work/home") == .ssh ]] || problem "--cleanup left files in the login's home: $(ls -A "$work/home")"
group_done "the server is gone, its ports closed, the shipped files removed"

echo "parallel_ssh_test: $passed passed, $failed failed"
((failed == 0))
