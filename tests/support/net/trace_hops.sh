# shellcheck shell=bash
# Sourced by the tests that trace across the chain of chain.sh, as the console
# tool and as the program's Trace page.
# check_hops OUTPUT HOST...: checks the hop lines of tracert's OUTPUT against the
# hosts expected for hops 1, 2, ...: "name [address]", a bare address, or "*" for
# a hop that never answered. Each mismatch goes to the caller's problem function.
check_hops() {
  local out=$1 n=0 want line
  shift
  local -a hops
  mapfile -t hops < <(grep -E '^ {0,2}[0-9]+ ' <<<"$out")
  if ((${#hops[@]} != $#)); then
    problem "expected $# hops, got ${#hops[@]}:" "$out"
    return
  fi
  # A probe may be lost, so any column may hold "*"; a named host means one answered.
  local probe='(    <1 ms| +[0-9]+ ms|     \*   )'
  for want; do
    line=${hops[n]}
    n=$((n + 1))
    if [[ $want == '*' ]]; then
      [[ $line == "$(printf '%3d     *        *        *     Request timed out.' "$n")" ]] ||
        problem "hop $n should be silent: '$line'"
    elif ! [[ $line =~ ^\ *$n$probe{3}\ \ (.*)$ && ${BASH_REMATCH[2]} == "$want" ]]; then
      problem "hop $n should be '$want': '$line'"
    fi
  done
}
