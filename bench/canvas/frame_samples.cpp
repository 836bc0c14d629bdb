/*
 * Gathers per-benchmark frame times, covered quad pixels and per-pair wall and CPU ratios into
 * process-wide maps as the benchmarks run, then prints them once in PrintFrameSummary. The maps
 * are keyed by benchmark name or comparison text, so every repetition of one benchmark appends to
 * the same vector. The summary prints a table of medians and 10%/90% percentiles, then ratios of
 * medians for the fixed kRatios pairs where both benchmarks ran, and last the paired CPU and wall
 * ratios.
 */
#include "bench/canvas/frame_samples.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "bench/canvas/frame_timing.h"

namespace {

// Function-local statics, built on first use and shared by every caller in the process.
std::map<std::string, std::vector<double>>& Samples() {
  static std::map<std::string, std::vector<double>> samples;
  return samples;
}

std::map<std::string, double>& QuadPixels() {
  static std::map<std::string, double> quadPixels;
  return quadPixels;
}

std::map<std::string, std::vector<double>>& PairRatios() {
  static std::map<std::string, std::vector<double>> ratios;
  return ratios;
}

struct Ratio {
  const char* what;
  const char* numerator;
  const char* denominator;
};

constexpr Ratio kRatios[] = {
    {"immediate mode / vertex-array floor", "BM_SceneImmediate", "BM_SceneVertexArrays"},
    {"real view frame / bare scene", "BM_FullFrameRealView", "BM_SceneImmediate"},
    {"after 1M emitted / after 10k emitted", "BM_FrameAfter1M", "BM_FrameAfter10k"},
    {"empty ring / full ring", "BM_EmptyRing", "BM_SceneImmediate"},
};

// The value below which `fraction` of the values lie (nearest rank).
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return -1;
  // The rank rounds the fraction times the last index. For 11 values, 0.1 gives 1.5, truncated to
  // 1 (the second smallest), and 0.9 gives 9.5, truncated to 9.
  const size_t rank = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + rank, values.end());
  return values[rank];
}

}  // namespace

void RecordQuadPixels(const std::string& benchmark, double quadPixels) {
  // This overwrites, so the value from the benchmark's last PrepareRing is the one kept.
  QuadPixels()[benchmark] = quadPixels;
}

void RecordPairRatio(const std::string& comparison, double ratio) {
  PairRatios()[comparison].push_back(ratio);
}

namespace {

std::map<std::string, std::vector<double>>& PairCpuRatios() {
  static std::map<std::string, std::vector<double>> ratios;
  return ratios;
}

}  // namespace

void RecordPairCpuRatio(const std::string& comparison, double ratio) {
  PairCpuRatios()[comparison].push_back(ratio);
}

void RecordFrameMs(const std::string& benchmark, double ms) { Samples()[benchmark].push_back(ms); }

// For an even count, the lower middle is the largest value nth_element left before `middle`. For
// {4,1,3,2}, index 2 gets 3 and the largest of the first two is 2, giving 2.5.
double MedianOf(std::vector<double> values) {
  if (values.empty()) return -1;
  const size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + middle, values.end());
  if (values.size() % 2 == 1) return values[middle];
  const double upper = values[middle];
  return (upper + *std::max_element(values.begin(), values.begin() + middle)) / 2;
}

double MedianFrameMs(const std::string& benchmark) {
  const auto found = Samples().find(benchmark);
  return found == Samples().end() ? -1 : MedianOf(found->second);
}

void PrintFrameSummary() {
  const std::string size = BenchSizeText();
  std::printf("\nFrame times over all repetitions, %s (ms)\n", size.c_str());
  std::printf("  %-24s %8s %8s %8s %7s\n", "", "median", "10%", "90%", "frames");
  for (const auto& [name, frames] : Samples()) {
    std::printf("  %-24s %8.2f %8.2f %8.2f %7zu\n", name.c_str(), MedianOf(frames),
                Percentile(frames, 0.1), Percentile(frames, 0.9), frames.size());
  }
  std::printf("Ratios of medians, %s\n", size.c_str());
  for (const Ratio& ratio : kRatios) {
    const double top = MedianFrameMs(ratio.numerator);
    const double bottom = MedianFrameMs(ratio.denominator);
    // The ratio is skipped when either benchmark never ran (-1) or the denominator is zero.
    if (top < 0 || bottom <= 0) continue;
    std::printf("  %-40s %6.3f  (difference %+.2f ms)", ratio.what, top / bottom, top - bottom);
    // Rings written by different strokes cover different areas; per covered pixel the
    // ratio shows what the drawn range itself costs.
    const double topPixels = QuadPixels()[ratio.numerator];
    const double bottomPixels = QuadPixels()[ratio.denominator];
    // operator[] yields 0 for a name with no recorded pixels, so only pairs with known, unequal
    // coverage get this figure. For example, 6 ms over 3 Mpx against 4 ms over 4 Mpx gives 2.000.
    if (topPixels > 0 && bottomPixels > 0 && topPixels != bottomPixels) {
      std::printf("  per quad pixel %.3f", (top / topPixels) / (bottom / bottomPixels));
    }
    std::printf("\n");
  }
  // Both paired sections hinge on the wall map. The CPU map can hold fewer pairs, since a CPU
  // ratio goes in only when the second frame's CPU time is positive.
  if (PairRatios().empty()) return;
  // Before the wall-time ratios, which end the summary (scripts read them from there).
  std::printf("Paired CPU-time ratios, %s (the process's CPU time on each frame, all its "
              "threads)\n", size.c_str());
  for (const auto& [comparison, ratios] : PairCpuRatios()) {
    std::printf("  %-40s %6.3f  (10%% %.3f, 90%% %.3f, %zu pairs)\n", comparison.c_str(),
                MedianOf(ratios), Percentile(ratios, 0.1), Percentile(ratios, 0.9), ratios.size());
  }
  std::printf("Paired ratios, %s (frames drawn back to back, median of the pairs' ratios)\n",
              size.c_str());
  for (const auto& [comparison, ratios] : PairRatios()) {
    std::printf("  %-40s %6.3f  (10%% %.3f, 90%% %.3f, %zu pairs)\n", comparison.c_str(),
                MedianOf(ratios), Percentile(ratios, 0.1), Percentile(ratios, 0.9), ratios.size());
  }
}
