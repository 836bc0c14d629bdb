#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A median with the range it came from, over repetitions or over paired ratios.
struct Spread {
  double median = -1;  // negative: nothing was measured
  double low = -1;
  double high = -1;
  int count = 0;

  bool measured() const { return count > 0; }
};

Spread SpreadOf(std::vector<double> values);

// The timed runs a benchmark program printed, by benchmark name, for its closing summary.
//
// Google Benchmark hands a reporter each repetition's run and, with repetitions, the
// aggregates after them (mean, median, stddev, cv). The aggregates share the benchmark's
// name and the cv one is a percentage, not a time: a table that files runs by name alone
// ends up with whichever came last. This one keeps the repetitions themselves and takes
// their medians; only when the repetitions were not reported (aggregates only) does it
// fall back to the median aggregate.
class CRunTable {
 public:
  enum class Clock { kCpu, kReal };

  explicit CRunTable(Clock clock) : clock_(clock) {}

  // The runs of one ReportRuns call. `round` tells apart the passes of a program that
  // runs its benchmarks several times over, so that repetitions pair up by round too.
  void Add(const std::vector<benchmark::BenchmarkReporter::Run>& runs, int round = 0);

  // Milliseconds per iteration: median and range over the repetitions of `name`.
  Spread Milliseconds(const std::string& name) const;
  // A user counter (items_per_second, ...) over the repetitions of `name`.
  Spread Counter(const std::string& name, const std::string& counter) const;
  // time(numerator) / time(denominator), one ratio per repetition both ran in the same
  // round under the same repetition index; median and range of those ratios.
  Spread PairedRatio(const std::string& numerator, const std::string& denominator) const;
  // The same for a user counter: counter(numerator) / counter(denominator), paired.
  Spread PairedCounterRatio(const std::string& numerator, const std::string& denominator,
                            const std::string& counter) const;

 private:
  struct Repetition {
    double milliseconds = 0;
    std::map<std::string, double> counters;
  };
  // (round, repetition index) -> the repetition's figures
  using Repetitions = std::map<std::pair<int, std::int64_t>, Repetition>;

  Clock clock_;
  std::map<std::string, Repetitions> repetitions_;
  std::map<std::string, Repetition> medianAggregates_;

  const Repetitions* Find(const std::string& name) const;
  // Ratios of `figure` over the repetitions both benchmarks ran under one (round, index).
  template <typename Figure>
  std::vector<double> PairedRatios(const std::string& numerator, const std::string& denominator,
                                   Figure figure) const;
  double MillisecondsOf(const benchmark::BenchmarkReporter::Run& run) const;
};

// The name a run is filed under: the benchmark's name and arguments, without the
// repetition, time and aggregate decorations.
std::string RunKey(const benchmark::BenchmarkReporter::Run& run);
