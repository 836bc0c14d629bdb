#pragma once

#include <benchmark/benchmark.h>

#include "bench/support/run_table.h"

// The console output of Google Benchmark, plain (it usually ends up in a log), that also
// files every run it prints in a CRunTable for the program's closing summary. A program
// that runs its benchmarks in several rounds sets the round before each; the machine's
// description is printed once.
class CSummaryReporter : public benchmark::ConsoleReporter {
 public:
  explicit CSummaryReporter(CRunTable::Clock clock)
      : ConsoleReporter(OO_Tabular), table_(clock) {}

  void SetRound(int round) { round_ = round; }
  const CRunTable& table() const { return table_; }

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

 private:
  CRunTable table_;
  int round_ = 0;
  bool contextPrinted_ = false;
};
