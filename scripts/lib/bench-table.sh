# Sourced by scripts/bench: the README table's cells, read from the benchmark programs'
# output. Each function takes the path of one program's saved stdout.

# The row a program printed after its "README row:" line (brush, bitmap, start-up).
readme_row() { sed -n '/^README row:$/{n;p;q}' "$1"; }

# canvas_bench's summary of one size as a phrase: frame times (median and 90th
# percentile) of the bare scene and of the real view, and the paired ratios, of wall time
# and (where the summary has them) of the process's CPU time; the empty ring.
canvas_phrase() {
  awk -v size="$2" '
    function ms(name) { return (name in median) ? sprintf("%.1f ms (p90 %.1f)", median[name], p90[name]) : "n/a" }
    function ratio(what) {
      if (!(what in wall)) return "n/a"
      return (what in cpu) ? sprintf("%.2f wall, %.2f CPU", wall[what], cpu[what]) : sprintf("%.2f", wall[what])
    }
    /^Frame times/ { section = "frames"; next }
    /^Ratios of medians/ { section = ""; next }
    /^Paired CPU-time ratios/ { section = "cpu"; next }
    /^Paired ratios/ { section = "wall"; next }
    section == "frames" && $1 ~ /^BM_/ { median[$1] = $2; p90[$1] = $4 }
    (section == "cpu" || section == "wall") && / \/ / {
      sub(/^ +/, ""); split($0, words, /  +/)
      if (section == "cpu") cpu[words[1]] = words[2] + 0; else wall[words[1]] = words[2] + 0
    }
    END {
      printf "%s: bare scene %s, real view %s; paired ratios: real view / bare scene %s", size,
             ms("BM_SceneImmediate"), ms("BM_FullFrameRealView"), ratio("real view frame / bare scene")
      if ("scene + notice / bare scene" in wall) printf "; the notice alone %s", ratio("scene + notice / bare scene")
      if ("scene + swap / bare scene" in wall) printf "; the swap alone %s", ratio("scene + swap / bare scene")
      printf "; immediate mode / vertex arrays %s; after 1,000,000 / after 10,000 particles %s; ",
             ratio("immediate mode / vertex-array floor"), ratio("after 1M emitted / after 10k emitted")
      printf "empty ring %s", ms("BM_EmptyRing")
    }' "$1"
}

# The idle phase of canvas_bench --idle-cpu: the share of one core and the frames drawn.
idle_phrase() {
  awk '/idle \(no input\)/ {
         for (i = 1; i <= NF; ++i) { if ($i == "%") pct = $(i - 1); if ($i == "frames") frames = $(i - 1) }
         printf "An idle window with a full ring uses %s %% of one core (%s frames drawn in %s s)", pct, frames, $4
       }' "$1"
}
