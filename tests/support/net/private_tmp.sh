# Sourced inside the chain's namespaces. private_tmp DIR...: mounts a /tmp of this
# mount namespace's own (an X server picks its display number by the lock files
# there, and a process id written by another PID namespace means nothing in this
# one, so a shared /tmp would let ours take a busy display), and binds each DIR
# that lies under /tmp back in place, so a tree cloned there stays reachable
# (through its descriptor: by name, mount would find the new, empty one).
private_tmp() {
  local dir fd fds=() i=0
  for dir in "$@"; do
    exec {fd}<"$dir" || return 1
    fds+=("$fd")
  done
  mount -t tmpfs -o mode=1777 tmpfs /tmp || return 1
  for dir in "$@"; do
    if [[ $dir == /tmp/* ]]; then
      mkdir -p "$dir" && mount --no-canonicalize --bind "/proc/self/fd/${fds[$i]}" "$dir" || return 1
    fi
    eval "exec ${fds[$i]}<&-"
    i=$((i + 1))
  done
}
