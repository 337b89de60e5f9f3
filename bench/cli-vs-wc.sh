#!/usr/bin/env bash
# The command line against `wc -l` on the same bytes: for the maximal area
# and for the stock ROM 2.4 world, the CPU and wall time of `wc -l` and of
# `info`, `convert` (to the same dialect) and `check`, with the peak
# resident size, each as a ratio to `wc -l` and to the size of the input.
#
#   bench/cli-vs-wc.sh [BUILD_DIR] [REPEATS]
#
# BUILD_DIR (default: build) holds the bramblegate-cli to measure; give the
# build folder of another commit to compare. The maximal area is written by
# bramblegate-write-max-area from BUILD_DIR, or from ./build when BUILD_DIR
# has none (an older commit). Each figure is the mean of REPEATS runs
# (default 5) on a warm file cache; the machine is shared, so compare
# figures of one run and repeat when they disagree.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
repeats=${2:-5}
cli=$build/src/cli/bramblegate-cli
corpus=${BRG_CORPUS_DIR:-$here/../shared/corpus}
world=$corpus/rom24/genealogy-rom24b6/area.lst

[ -x "$cli" ] || { echo "no $cli: build it first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package 'time')" >&2; exit 2; }

writer=$build/bench/bramblegate-write-max-area
[ -x "$writer" ] || writer=$here/build/bench/bramblegate-write-max-area
[ -x "$writer" ] || { echo "no bramblegate-write-max-area: build the benchmarks" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/brg-cli-vs-wc.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$writer" "$work/maximal.are"

# Mean CPU seconds (user + system), wall seconds and the peak resident size
# in KiB of REPEATS runs of a command; its output is thrown away.
measure() {
  local n=$1
  shift
  /usr/bin/time -f "%U %S %e %M" -o "$work/time" \
    bash -c 'n=$1; shift; for ((i = 0; i < n; i++)); do "$@" >/dev/null 2>&1 || true; done' _ "$n" "$@"
  awk -v n="$n" '{ printf "%.4f %.4f %d\n", ($1 + $2) / n, $3 / n, $4 }' "$work/time"
}

# One line: name, CPU, wall, peak, and the ratios.
report() {
  local name=$1 cpu=$2 wall=$3 peak=$4 wc_cpu=$5 wc_wall=$6 bytes=$7
  awk -v name="$name" -v cpu="$cpu" -v wall="$wall" -v peak="$peak" -v wc="$wc_cpu" -v wcw="$wc_wall" \
    -v bytes="$bytes" 'BEGIN {
      printf "  %-9s CPU %8.1f ms (%5.1f x wc)  wall %8.1f ms (%5.1f x wc)  peak %7.1f MiB (%4.2f x file)\n",
        name, cpu * 1000, cpu / wc, wall * 1000, wall / wcw, peak / 1024, peak * 1024 / bytes }'
}

# Runs the set on one input: the files `wc -l` reads and the argument the
# command line is given.
run_set() {
  local title=$1 dialect=$2 input=$3
  shift 3
  local files=("$@")
  local bytes
  bytes=$(cat "${files[@]}" | wc -c)
  echo "$title: ${#files[@]} file(s), $bytes bytes"
  # wc -l is so quick that it is repeated ten times as often.
  read -r wc_cpu wc_wall wc_peak < <(measure $((repeats * 10)) wc -l "${files[@]}")
  report "wc -l" "$wc_cpu" "$wc_wall" "$wc_peak" "$wc_cpu" "$wc_wall" "$bytes"
  local out=$work/out
  rm -rf "$out"
  mkdir -p "$out"
  local convert_args
  if [ "${input##*.}" = lst ]; then
    convert_args=(convert --from "$dialect" --to "$dialect" --force --out-dir "$out" "$input")
  else
    convert_args=(convert --from "$dialect" --to "$dialect" --force -o "$out/converted.are" "$input")
  fi
  local name
  for name in info convert check; do
    local args
    case $name in
      info) args=(info --dialect "$dialect" "$input") ;;
      convert) args=("${convert_args[@]}") ;;
      check) args=(check --dialect "$dialect" "$input") ;;
    esac
    read -r cpu wall peak < <(measure "$repeats" "$cli" "${args[@]}")
    report "$name" "$cpu" "$wall" "$peak" "$wc_cpu" "$wc_wall" "$bytes"
  done
}

echo "bramblegate-cli: $cli ($(git -C "$here" log -1 --format=%h 2>/dev/null || echo '?') sources here)"
run_set "maximal area (ROM 2.4)" ROM24 "$work/maximal.are" "$work/maximal.are"
if [ -f "$world" ]; then
  mapfile -t entries < <(sed -e 's/\r$//' "$world" | grep -v '^\$' | grep -v '^$')
  files=()
  for entry in "${entries[@]}"; do
    [ -f "$(dirname "$world")/$entry" ] && files+=("$(dirname "$world")/$entry")
  done
  run_set "stock ROM 2.4 world" ROM24 "$world" "${files[@]}"
else
  echo "stock ROM 2.4 world: $world not found, skipped"
fi
