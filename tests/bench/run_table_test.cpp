// The benchmark summaries: figures from the repetitions the program printed, never from
// whichever aggregate Google Benchmark reported last under the same name.
#include "bench/support/run_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BenchRun = benchmark::BenchmarkReporter::Run;

BenchRun Repetition(const std::string& name, double ms, int index, int iterations = 1) {
  BenchRun run;
  run.run_name.function_name = name;
  run.run_type = BenchRun::RT_Iteration;
  run.repetition_index = index;
  run.iterations = iterations;
  run.time_unit = benchmark::kMillisecond;
  run.real_accumulated_time = ms * iterations / 1e3;  // seconds over all iterations
  run.cpu_accumulated_time = ms * iterations / 1e3;
  return run;
}

// An aggregate as Google Benchmark builds it: same function name, one iteration count.
BenchRun Aggregate(const std::string& name, const std::string& aggregate, double value) {
  BenchRun run = Repetition(name, value, BenchRun::no_repetition_index);
  run.run_type = BenchRun::RT_Aggregate;
  run.aggregate_name = aggregate;
  run.aggregate_unit = aggregate == "cv" ? benchmark::kPercentage : benchmark::kTime;
  return run;
}

// One ReportRuns call of a benchmark with three repetitions: the repetitions, then the
// mean, median, stddev and cv aggregates, in Google Benchmark's order.
std::vector<BenchRun> ThreeRepetitionsWithAggregates(const std::string& name, double a, double b,
                                                double c) {
  const double mean = (a + b + c) / 3;
  return {Repetition(name, a, 0),       Repetition(name, b, 1),
          Repetition(name, c, 2),       Aggregate(name, "mean", mean),
          Aggregate(name, "median", b), Aggregate(name, "stddev", 0.4),
          Aggregate(name, "cv", 0.19)};
}

TEST(RunTable, TimesAreTheRepetitionsMedianAndRangeNotTheLastAggregate) {
  CRunTable table(CRunTable::Clock::kCpu);
  table.Add(ThreeRepetitionsWithAggregates("24bpp/vell", 3.0, 2.6, 2.0));
  const Spread vell = table.Milliseconds("24bpp/vell");
  EXPECT_DOUBLE_EQ(vell.median, 2.6);
  EXPECT_DOUBLE_EQ(vell.low, 2.0);
  EXPECT_DOUBLE_EQ(vell.high, 3.0);
  EXPECT_EQ(vell.count, 3);
}

TEST(RunTable, WithAggregatesOnlyTheMedianAggregateIsTaken) {
  CRunTable table(CRunTable::Clock::kCpu);
  std::vector<BenchRun> runs = ThreeRepetitionsWithAggregates("8bpp/stb", 9.0, 14.0, 10.0);
  runs.erase(runs.begin(), runs.begin() + 3);  // --benchmark_report_aggregates_only
  table.Add(runs);
  const Spread stb = table.Milliseconds("8bpp/stb");
  EXPECT_DOUBLE_EQ(stb.median, 14.0);
  EXPECT_EQ(stb.count, 1);
}

TEST(RunTable, RatiosPairRepetitionsOfTheSameRoundAndIndex) {
  CRunTable table(CRunTable::Clock::kCpu);
  // Round 0: qt/vell = 2 and 0.5; round 1: 2 (index 0 again, a different pair).
  table.Add({Repetition("qt", 10, 0), Repetition("qt", 20, 1)}, 0);
  table.Add({Repetition("vell", 5, 0), Repetition("vell", 40, 1)}, 0);
  table.Add({Repetition("qt", 30, 0)}, 1);
  table.Add({Repetition("vell", 15, 0)}, 1);
  const Spread ratio = table.PairedRatio("qt", "vell");
  EXPECT_DOUBLE_EQ(ratio.median, 2.0);  // the ratio of the medians would be 20/15
  EXPECT_DOUBLE_EQ(ratio.low, 0.5);
  EXPECT_DOUBLE_EQ(ratio.high, 2.0);
  EXPECT_EQ(ratio.count, 3);
  // A repetition without a partner pairs with nothing.
  table.Add({Repetition("qt", 7, 0)}, 2);
  EXPECT_EQ(table.PairedRatio("qt", "vell").count, 3);
  EXPECT_FALSE(table.PairedRatio("qt", "stb").measured());
}

TEST(RunTable, TakesTheChosenClockInMillisecondsAndSkipsFailedRuns) {
  CRunTable cpu(CRunTable::Clock::kCpu), real(CRunTable::Clock::kReal);
  BenchRun run = Repetition("frame", 0, 0, 4);
  run.time_unit = benchmark::kMicrosecond;
  run.cpu_accumulated_time = 4 * 250e-6;   // 250 us a frame of CPU
  run.real_accumulated_time = 4 * 900e-6;  // 900 us a frame of wall time
  BenchRun failed = Repetition("frame", 99, 1);
  failed.error_occurred = true;
  for (CRunTable* table : {&cpu, &real}) table->Add({run, failed});
  EXPECT_DOUBLE_EQ(cpu.Milliseconds("frame").median, 0.25);
  EXPECT_DOUBLE_EQ(real.Milliseconds("frame").median, 0.9);
  EXPECT_EQ(cpu.Milliseconds("frame").count, 1);
}

TEST(RunTable, CountersComeFromTheRepetitions) {
  CRunTable table(CRunTable::Clock::kCpu);
  std::vector<BenchRun> runs = ThreeRepetitionsWithAggregates("moves", 1, 1, 1);
  const double rates[] = {300e6, 100e6, 200e6};
  for (int i = 0; i < 3; ++i) runs[i].counters["items_per_second"] = rates[i];
  runs[6].counters["items_per_second"] = 0.5;  // the cv aggregate of the rate
  table.Add(runs);
  EXPECT_DOUBLE_EQ(table.Counter("moves", "items_per_second").median, 200e6);
  EXPECT_FALSE(table.Counter("moves", "bytes_per_second").measured());
}

TEST(RunTable, CounterRatiosPairRepetitionsToo) {
  CRunTable table(CRunTable::Clock::kCpu);
  std::vector<BenchRun> floor = {Repetition("floor", 1, 0), Repetition("floor", 1, 1),
                                 Repetition("floor", 1, 2)};
  std::vector<BenchRun> moves = {Repetition("moves", 1, 0), Repetition("moves", 1, 1),
                                 Repetition("moves", 1, 2)};
  const double floorRates[] = {900, 600, 300}, moveRates[] = {300, 600, 200};
  for (int i = 0; i < 3; ++i) {
    floor[i].counters["items_per_second"] = floorRates[i];
    moves[i].counters["items_per_second"] = moveRates[i];
  }
  table.Add(floor);
  table.Add(moves);
  const Spread ratio = table.PairedCounterRatio("floor", "moves", "items_per_second");
  EXPECT_DOUBLE_EQ(ratio.median, 1.5);  // pairs 3, 1, 1.5; the medians' ratio is 600/300
  EXPECT_DOUBLE_EQ(ratio.low, 1.0);
  EXPECT_DOUBLE_EQ(ratio.high, 3.0);
  EXPECT_FALSE(table.PairedCounterRatio("floor", "moves", "bytes_per_second").measured());
}

TEST(RunTable, SpreadOfAnEvenCountIsTheMeanOfTheMiddlePair) {
  const Spread spread = SpreadOf({4, 1, 3, 2});
  EXPECT_DOUBLE_EQ(spread.median, 2.5);
  EXPECT_FALSE(SpreadOf({}).measured());
}

}  // namespace
