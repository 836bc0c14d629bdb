/*
 * Files Google Benchmark runs for a closing summary. Add turns each run that did not fail into
 * milliseconds per iteration plus its user counters, filed under RunKey: iteration runs by (round,
 * repetition index), median aggregates apart. The queries gather one figure over a benchmark's
 * repetitions, or pair two benchmarks' repetitions by that index, and reduce the values with
 * SpreadOf. Median aggregates are read only for a name that has no repetitions.
 */
#include "bench/support/run_table.h"

#include <algorithm>

namespace {

double MillisecondsPerUnit(benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond: return 1e-6;
    case benchmark::kMicrosecond: return 1e-3;
    case benchmark::kMillisecond: return 1;
    case benchmark::kSecond: return 1e3;
  }
  return 1;
}

}  // namespace

// Empty input gives the default Spread (median -1, count 0), which measured() reports as nothing
// measured. Low and high are the extremes, not percentiles: {4, 1, 3, 2} sorts to {1, 2, 3, 4},
// median (2 + 3) / 2 = 2.5, low 1, high 4.
Spread SpreadOf(std::vector<double> values) {
  Spread spread;
  if (values.empty()) return spread;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  spread.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  spread.low = values.front();
  spread.high = values.back();
  spread.count = static_cast<int>(n);
  return spread;
}

std::string RunKey(const benchmark::BenchmarkReporter::Run& run) {
  std::string key = run.run_name.function_name;
  if (!run.run_name.args.empty()) key += "/" + run.run_name.args;
  return key;
}

double CRunTable::MillisecondsOf(const benchmark::BenchmarkReporter::Run& run) const {
  const double perIteration =
      clock_ == Clock::kCpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
  return perIteration * MillisecondsPerUnit(run.time_unit);
}

void CRunTable::Add(const std::vector<benchmark::BenchmarkReporter::Run>& runs, int round) {
  for (const auto& run : runs) {
    // Failed runs are skipped, so they neither count nor pair.
    if (run.error_occurred) continue;
    Repetition figures;
    figures.milliseconds = MillisecondsOf(run);
    for (const auto& [name, counter] : run.counters) figures.counters[name] = counter.value;
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration) {
      // A second run under the same name, round and index overwrites the first.
      repetitions_[RunKey(run)][{round, run.repetition_index}] = figures;
    } else if (run.aggregate_name == "median") {
      // Mean, stddev and cv aggregates are dropped; only the median is kept, as the fallback.
      medianAggregates_[RunKey(run)] = figures;
    }
  }
}

const CRunTable::Repetitions* CRunTable::Find(const std::string& name) const {
  const auto found = repetitions_.find(name);
  return found == repetitions_.end() ? nullptr : &found->second;
}

Spread CRunTable::Milliseconds(const std::string& name) const {
  std::vector<double> values;
  if (const Repetitions* runs = Find(name)) {
    for (const auto& [index, figures] : *runs) values.push_back(figures.milliseconds);
  } else if (const auto median = medianAggregates_.find(name); median != medianAggregates_.end()) {
    values.push_back(median->second.milliseconds);
  }
  return SpreadOf(values);
}

Spread CRunTable::Counter(const std::string& name, const std::string& counter) const {
  std::vector<double> values;
  const auto take = [&](const Repetition& figures) {
    if (const auto found = figures.counters.find(counter); found != figures.counters.end())
      values.push_back(found->second);
  };
  if (const Repetitions* runs = Find(name)) {
    for (const auto& [index, figures] : *runs) take(figures);
  } else if (const auto median = medianAggregates_.find(name); median != medianAggregates_.end()) {
    take(median->second);
  }
  return SpreadOf(values);
}

template <typename Figure>
std::vector<double> CRunTable::PairedRatios(const std::string& numerator,
                                            const std::string& denominator, Figure figure) const {
  const Repetitions* top = Find(numerator);
  const Repetitions* bottom = Find(denominator);
  std::vector<double> ratios;
  if (top == nullptr || bottom == nullptr) return ratios;
  for (const auto& [index, figures] : *top) {
    const auto pair = bottom->find(index);
    if (pair == bottom->end()) continue;
    const double a = figure(figures), b = figure(pair->second);
    // A missing counter reads as -1 and a zero denominator cannot divide, so such pairs are left
    // out, as are repetitions with no partner under the same (round, index).
    if (a >= 0 && b > 0) ratios.push_back(a / b);
  }
  return ratios;
}

Spread CRunTable::PairedRatio(const std::string& numerator, const std::string& denominator) const {
  std::vector<double> ratios = PairedRatios(
      numerator, denominator, [](const Repetition& figures) { return figures.milliseconds; });
  // The fallback applies only when neither side has repetitions; when just one side has them the
  // result stays empty.
  if (ratios.empty() && Find(numerator) == nullptr && Find(denominator) == nullptr) {
    // Aggregates only: the ratio of the medians is all there is.
    const Spread a = Milliseconds(numerator), b = Milliseconds(denominator);
    if (a.measured() && b.measured() && b.median > 0) ratios.push_back(a.median / b.median);
  }
  return SpreadOf(ratios);
}

Spread CRunTable::PairedCounterRatio(const std::string& numerator, const std::string& denominator,
                                     const std::string& counter) const {
  // Counter ratios have no aggregate fallback: without repetitions on both sides the Spread comes
  // back unmeasured.
  return SpreadOf(PairedRatios(numerator, denominator, [&](const Repetition& figures) {
    const auto found = figures.counters.find(counter);
    return found == figures.counters.end() ? -1.0 : found->second;
  }));
}
