#!/usr/bin/env bash
# End to end: quorvane-locate - over 200,000 random addresses against a C program reading the
# data set's binary edition with libmaxminddb (fetched here with npm into a temporary folder;
# nothing else uses it). Checks that both give the same codes, then prints the median wall
# time of each over several alternating runs, and their ratio.
#
# bench/locate/run-locate.sh [COUNT] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${1:-200000}
runs=${2:-7}
build=build
cmake --build "$build" --target quorvane-locate locate_mmdb_reference gps_db >/dev/null

version=$(sed -n 's/^version=//p' data/ip-country/SOURCE)
work=$(mktemp -d /tmp/quorvane-locate-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@ip-location-db/geo-whois-asn-country-mmdb@$version" >/dev/null &&
  tar xzf ./*.tgz)
mmdb=$work/package/geo-whois-asn-country-ipv4.mmdb
[ -f "$mmdb" ] || { echo "run-locate: no binary edition in the package" >&2; exit 1; }

awk -v n="$count" 'BEGIN { srand(20260617); for (i = 0; i < n; i++)
  printf "%d.%d.%d.%d\n", int(rand() * 256), int(rand() * 256), int(rand() * 256), int(rand() * 256) }' \
  > "$work/addresses"

ours=("$build/quorvane-locate" -)
theirs=("$build/bench/locate_mmdb_reference" "$mmdb")
"${ours[@]}" < "$work/addresses" | cut -f1,2 > "$work/ours.txt" || true
"${theirs[@]}" < "$work/addresses" > "$work/theirs.txt" || true
if ! cmp -s "$work/ours.txt" "$work/theirs.txt"; then
  echo "run-locate: answers differ ($(diff "$work/ours.txt" "$work/theirs.txt" | grep -c '^<') lines):" >&2
  diff "$work/ours.txt" "$work/theirs.txt" | head -10 >&2
  exit 1
fi
found=$(awk -F'\t' '$2 != ""' "$work/ours.txt" | wc -l)
echo "identical answers for $count addresses ($found found), data version $version"

measure() {  # prints "seconds maxKiB"
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" < "$work/addresses" > /dev/null || true
  tail -n 1 "$work/time"  # after a "non-zero status" line: exit 1 means some address was not found
}
: > "$work/ours.times"; : > "$work/theirs.times"
for _ in $(seq "$runs"); do
  measure "${ours[@]}" >> "$work/ours.times"
  measure "${theirs[@]}" >> "$work/theirs.times"
done
median() { sort -n -k"$2" "$1" | awk -v k="$2" '{ v[NR] = $k } END { print v[int((NR + 1) / 2)] }'; }
o=$(median "$work/ours.times" 1); t=$(median "$work/theirs.times" 1)
om=$(median "$work/ours.times" 2); tm=$(median "$work/theirs.times" 2)
printf 'quorvane-locate -        median %6.3f s  %7d KiB max RSS\n' "$o" "$om"
printf 'libmaxminddb C program   median %6.3f s  %7d KiB max RSS\n' "$t" "$tm"
awk -v o="$o" -v t="$t" 'BEGIN { if (o > 0) printf "ratio (theirs / ours): %.2f\n", t / o }'
