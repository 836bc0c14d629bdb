/*
 * Prints the machine context once, and files each batch of runs under the current round before
 * printing it.
 */
#include "bench/support/summary_reporter.h"

bool CSummaryReporter::ReportContext(const Context& context) {
  if (contextPrinted_) return true;
  contextPrinted_ = true;
  return ConsoleReporter::ReportContext(context);
}

void CSummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  table_.Add(runs, round_);
  ConsoleReporter::ReportRuns(runs);
}
