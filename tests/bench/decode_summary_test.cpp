// The bitmap benchmark's summary and README row, from a fake set of runs shaped as the
// benchmark reports them: per file and kind of output block, one run a round with the
// decoders' times and paired ratios as counters, and with --benchmark_repetitions the
// aggregates (mean, median, stddev, cv) under the same name.
#include "decode_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using BenchRun = benchmark::BenchmarkReporter::Run;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

const BenchFile kRgb24{"24bpp 4096x4096", "/nonexistent/rgb24.bmp", 4096 * 4096 * 3};
const BenchFile kRle8{"RLE8 4096x4096", "/nonexistent/rle8.bmp", 4096 * 4096 * 3};

BenchRun Round(const std::string& name, const std::map<std::string, double>& counters,
               BenchRun::RunType type = BenchRun::RT_Iteration, const std::string& aggregate = "") {
  BenchRun run;
  run.run_name.function_name = name;
  run.run_type = type;
  run.aggregate_name = aggregate;
  run.repetition_index = type == BenchRun::RT_Iteration ? 0 : BenchRun::no_repetition_index;
  run.time_unit = benchmark::kMillisecond;
  run.cpu_accumulated_time = run.real_accumulated_time = 0.5;
  for (const auto& [counter, value] : counters) run.counters[counter] = value;
  return run;
}

// Three rounds of both files; the RLE8 file is one stb_image cannot read. Each round
// also carries the aggregates a repetition flag adds: the last of them, cv, holds
// percentages that a summary filing runs by name alone would show.
CRunTable ThreeRounds() {
  CRunTable table(CRunTable::Clock::kCpu);
  const double vellMs[] = {20, 30, 25}, qtMs[] = {100, 90, 140}, qtRatio[] = {4.0, 3.0, 5.0},
               stbMs[] = {120, 110, 130}, stbRatio[] = {6.0, 0.9, 5.5},
               floorMs[] = {10, 12, 11}, floorRatio[] = {2.0, 2.5, 2.2};
  const std::map<std::string, double> cv = {{"vell ms", 0.4}, {"qt/vell", 0.3}, {"qt ms", 0.2},
                                            {"vell/floor", 0.1}, {"stb/vell", 0.5}};
  for (int round = 0; round < 3; ++round) {
    for (const char* blocks : {"reused", "fresh"}) {
      const double cold = std::string(blocks) == "fresh" ? 2 : 1;
      const std::string rgb = DecodeBenchmarkName(kRgb24, blocks);
      table.Add({Round(rgb, {{"vell ms", cold * vellMs[round]}, {"qt ms", qtMs[round]},
                             {"qt/vell", qtRatio[round]}, {"stb ms", stbMs[round]},
                             {"stb/vell", stbRatio[round]}, {"floor ms", floorMs[round]},
                             {"vell/floor", floorRatio[round]}, {"vell faults", 25 * cold}}),
                 Round(rgb, cv, BenchRun::RT_Aggregate, "mean"),
                 Round(rgb, cv, BenchRun::RT_Aggregate, "cv")},
                round);
      const std::string rle = DecodeBenchmarkName(kRle8, blocks);
      table.Add({Round(rle, {{"vell ms", 40}, {"qt ms", 80}, {"qt/vell", 2.0}, {"floor ms", 50},
                             {"vell/floor", 0.8}})},
                round);
    }
  }
  return table;
}

TEST(DecodeSummary, RowGivesMediansOverRoundsAndTheRangeOfTheFilesRatios) {
  const std::string row = DecodeMarkdownRow({kRgb24, kRle8}, ThreeRounds(), 3);
  // Steady 24bpp: median of 20, 30, 25 ms; cold: twice that.
  EXPECT_THAT(row, HasSubstr("steady (output blocks reused): 24bpp 25 ms (2013 MB/s), RLE8 40 ms"));
  EXPECT_THAT(row, HasSubstr("cold (a fresh output block, page faults included): 24bpp 50 ms, RLE8 40 ms"));
  // Qt: 24bpp's ratios 4, 3, 5 give 4; RLE8's give 2.
  EXPECT_THAT(row, HasSubstr("takes 2.00-4.00 times as long"));
  EXPECT_THAT(row, HasSubstr("stb_image takes 5.50-5.50 times as long (cannot read RLE8)"));
  EXPECT_THAT(row, HasSubstr("0.80-2.20 times the floor's time"));
  EXPECT_THAT(row, Not(HasSubstr("0.4")));  // nothing from the cv aggregates
}

TEST(DecodeSummary, VerdictsSayInEveryRoundByTheMedianOnlyOrNot) {
  testing::internal::CaptureStdout();
  PrintDecodeSummary({kRgb24, kRle8}, ThreeRounds(), 3);
  const std::string summary = testing::internal::GetCapturedStdout();
  EXPECT_THAT(summary, HasSubstr("25.0 [20.0-30.0]"));  // steady vell on 24bpp
  EXPECT_THAT(summary, HasSubstr("4.00 [3.00-5.00]"));  // its Qt ratio
  EXPECT_THAT(summary, ContainsRegex("vell faster than qt in every round: +24bpp RLE8\n"));
  // stb/vell: 6.0, 0.9, 5.5: faster by the median, not in the second round.
  EXPECT_THAT(summary, ContainsRegex("vell faster than stb by the median only: +24bpp\n"));
  EXPECT_THAT(summary, ContainsRegex("floor under vell in every round: +24bpp\n"));
  EXPECT_THAT(summary, ContainsRegex("FLOOR NOT UNDER VELL: +RLE8\n"));
}

}  // namespace
