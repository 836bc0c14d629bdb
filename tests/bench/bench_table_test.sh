#!/usr/bin/env bash
# The README table's cells as scripts/bench reads them from the benchmark programs'
# saved output: the right sections (paired ratios of wall and of CPU time, not the
# ratios of medians), the right columns (median and 90th percentile, not the 10th), only
# the row a program printed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/lib/bench-table.sh"
failures=0

expect() {  # expect WHAT TEXT PART
  if [[ "$2" != *"$3"* ]]; then
    echo "FAIL: $1: expected \"$3\" in: $2"
    failures=$((failures + 1))
  fi
}

canvas="$(canvas_phrase "$here/fixtures/canvas-summary.log" 1920x1080)"
expect "canvas frame times" "$canvas" "1920x1080: bare scene 17.7 ms (p90 21.4), real view 18.7 ms (p90 24.4)"
expect "canvas paired ratio" "$canvas" "paired ratios: real view / bare scene 1.04 wall, 1.01 CPU"
expect "canvas notice ratio" "$canvas" "; the notice alone 1.02 wall, 1.01 CPU;"
expect "canvas floor ratio" "$canvas" "immediate mode / vertex arrays 1.03 wall, 1.01 CPU"
expect "canvas emission ratio" "$canvas" "after 1,000,000 / after 10,000 particles 1.00 wall, 1.00 CPU"
[[ "$canvas" != *"swap alone"* ]] || { echo "FAIL: a swap ratio the summary does not have: $canvas"; failures=$((failures + 1)); }
expect "canvas empty ring" "$canvas" "empty ring 4.6 ms (p90 5.3)"

# Without the paired benchmarks (a filter left them out) the ratios are missing, not
# taken from the ratios of medians.
unpaired="$(canvas_phrase "$here/fixtures/canvas-unpaired.log" 1920x1080)"
expect "canvas without pairs" "$unpaired" "paired ratios: real view / bare scene n/a;"
expect "canvas without pairs" "$unpaired" "immediate mode / vertex arrays n/a"

idle="$(idle_phrase "$here/fixtures/idle-cpu.log")"
expect "idle CPU" "$idle" "uses 0.2 % of one core (0 frames drawn in 5.00 s)"

row="$(readme_row "$here/fixtures/readme-row.log")"
expect "README row" "$row" '| brush (`bench/brush_bench`) | `PenMove` | short moves: 50.4 ns a move |'
[[ "$row" != *"not part of the row"* ]] || { echo "FAIL: README row: more than one line: $row"; failures=$((failures + 1)); }

# A program that printed no row gives nothing, not some other line.
empty="$(readme_row "$here/fixtures/idle-cpu.log")"
[[ -z "$empty" ]] || { echo "FAIL: README row from a log without one: $empty"; failures=$((failures + 1)); }

[[ $failures -eq 0 ]] && echo "bench table: all cells read as expected"
exit $((failures > 0))
