#!/usr/bin/env bash
# End to end: quorvane-locate - against a C program reading the data set's binary editions with
# libmaxminddb (fetched here with npm into a temporary folder; nothing else uses them), over
# COUNT IPv4 addresses (random) and COUNT IPv6 addresses (range edges, inside ranges, random in
# 2000::/3). Checks that both give the same codes (special-purpose addresses left out: the
# binary editions give them a country), then prints the median wall time of each over RUNS
# alternating runs, on one core and on two (the input split in halves, one process per core),
# with throughput and the ratio; beside them the same runs of ours with --asn (the AS number and
# organisation too), and how much longer they take. Given BEFORE, another quorvane-locate (one
# built from an earlier commit, say) runs in the same rounds on the same GPS.db, with and without
# --asn, after a check that it answers byte for byte as ours does; BEFORE_DB, when given, is the
# GPS.db it reads instead (its own build's, for a commit whose packed indexes differ).
#
# bench/locate/run-locate.sh [COUNT] [RUNS] [BUILD] [BEFORE] [BEFORE_DB]
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${1:-200000}
runs=${2:-7}
build=${3:-build}
before=${4:-}
beforeDb=${5:-$build/GPS.db}
cmake --build "$build" --target quorvane-locate locate_mmdb_reference make_addresses gps_db >/dev/null

version=$(sed -n 's/^version=//p' data/ip-country/SOURCE)
work=$(mktemp -d /tmp/quorvane-locate-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@ip-location-db/geo-whois-asn-country-mmdb@$version" >/dev/null &&
  tar xzf ./*.tgz)
for family in 4 6; do
  [ -f "$work/package/geo-whois-asn-country-ipv$family.mmdb" ] ||
    { echo "run-locate: no IPv$family binary edition in the package" >&2; exit 1; }
done

"$build/bench/make_addresses" v4 "$count" 20260617 > "$work/addresses4"
"$build/bench/make_addresses" v6 "$count" 20260617 "$build/GPS.db" > "$work/addresses6"
ncores=$(nproc)

ours() { "$build/quorvane-locate" -; }
theirs() { "$build/bench/locate_mmdb_reference" "$work/package/geo-whois-asn-country-ipv$1.mmdb"; }

for family in 4 6; do
  in=$work/addresses$family
  ours < "$in" > "$work/ours$family.txt" || true
  theirs "$family" < "$in" > "$work/theirs$family.txt" || true
  # Special-purpose lines (empty code, a name) are ours alone.
  paste "$work/ours$family.txt" "$work/theirs$family.txt" |
    awk -F'\t' -v out="$work/cmp$family" '
      $2 == "" && $3 != "" { special++; next }
      { print $1 "\t" $2 > (out ".ours"); print $4 "\t" $5 > (out ".theirs") }
      END { print special + 0 > (out ".special") }'
  if ! cmp -s "$work/cmp$family.ours" "$work/cmp$family.theirs"; then
    echo "run-locate: IPv$family answers differ ($(diff "$work/cmp$family.ours" "$work/cmp$family.theirs" | grep -c '^<') lines):" >&2
    diff "$work/cmp$family.ours" "$work/cmp$family.theirs" | head -10 >&2
    exit 1
  fi
  found=$(awk -F'\t' '$2 != ""' "$work/cmp$family.ours" | wc -l)
  echo "IPv$family: identical answers for $count addresses ($found found, $(cat "$work/cmp$family.special") special-purpose left out)"
  if [ -n "$before" ]; then
    for flags in "" "--asn --range" "--asn --json"; do
      # shellcheck disable=SC2086
      if ! cmp -s <("$build/quorvane-locate" $flags - < "$in") <("$before" --db "$beforeDb" $flags - < "$in"); then
        echo "run-locate: IPv$family: $before answers differently${flags:+ with $flags}" >&2
        exit 1
      fi
    done
    echo "IPv$family: $before gives the same bytes, plain, with --asn --range and with --asn --json"
  fi
  split -n l/2 -d "$in" "$in.half"
done
echo "data version $version, $ncores cores"

# One core: the whole input through one process pinned to core 0. Two cores: each half through
# its own process, pinned to cores 0 and 1, both at once.
run() {  # who family cores -> prints seconds
  local who=$1 family=$2 cores=$3 start end cmd
  case $who in
    ours) cmd=("$build/quorvane-locate" -) ;;
    asn) cmd=("$build/quorvane-locate" --asn -) ;;
    before) cmd=("$before" --db "$beforeDb" -) ;;
    beforeasn) cmd=("$before" --db "$beforeDb" --asn -) ;;
    *) cmd=("$build/bench/locate_mmdb_reference" "$work/package/geo-whois-asn-country-ipv$family.mmdb") ;;
  esac
  start=$(date +%s.%N)
  if [ "$cores" = 1 ]; then
    taskset -c 0 "${cmd[@]}" < "$work/addresses$family" > /dev/null || true
  else
    taskset -c 0 "${cmd[@]}" < "$work/addresses$family.half00" > /dev/null &
    taskset -c 1 "${cmd[@]}" < "$work/addresses$family.half01" > /dev/null &
    wait || true
  fi
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", e - s }'
}
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-6s %-6s %10s %12s %10s %12s %12s %8s %8s' family cores "ours (s)" "--asn (s)" "theirs (s)" \
  "ours addr/s" "--asn addr/s" "--asn x" lead
[ -z "$before" ] || printf ' %11s %13s %10s' "before (s)" "before --asn" "before x"
echo
for family in 4 6; do
  for cores in 1 2; do
    [ "$cores" -le "$ncores" ] || continue
    : > "$work/o"; : > "$work/a"; : > "$work/t"; : > "$work/b"; : > "$work/ba"
    for _ in $(seq "$runs"); do
      run ours "$family" "$cores" >> "$work/o"
      run asn "$family" "$cores" >> "$work/a"
      run theirs "$family" "$cores" >> "$work/t"
      if [ -n "$before" ]; then
        run before "$family" "$cores" >> "$work/b"
        run beforeasn "$family" "$cores" >> "$work/ba"
      fi
    done
    o=$(median "$work/o"); a=$(median "$work/a"); t=$(median "$work/t")
    awk -v f="IPv$family" -v c="$cores" -v o="$o" -v a="$a" -v t="$t" -v n="$count" 'BEGIN {
      printf "%-6s %-6s %10.3f %12.3f %10.3f %12.0f %12.0f %8.2f %8.2f", f, c, o, a, t, n / o, n / a, a / o, t / o }'
    if [ -n "$before" ]; then
      b=$(median "$work/b"); ba=$(median "$work/ba")
      awk -v b="$b" -v ba="$ba" 'BEGIN { printf " %11.3f %13.3f %10.2f", b, ba, ba / b }'
    fi
    echo
  done
done
echo "--asn x = ours with --asn / ours without (goal: 1.3 or less)"
echo "lead = theirs / ours without --asn (above 1: ours is faster; goal: 1.2 or more)"
[ -z "$before" ] || echo "before x = BEFORE with --asn / BEFORE without"
