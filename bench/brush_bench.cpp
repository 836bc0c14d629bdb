// PenMove throughput against the floor: a plain loop writing the same number of
// 24-byte particles into a ring of the same size. Each benchmark runs in repetitions,
// interleaved in random order, and the run ends with medians over the repetitions and
// the floor's rate against a long move's, paired repetition by repetition.
//   brush_bench [--markdown] [Google Benchmark flags]
// --markdown ends the output with the README's table row.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/default_flags.h"
#include "bench/support/summary_reporter.h"
#include "brush/ink_brush.h"

namespace {

// Short moves of 1..5 units, as a slow hand gives; the pen stays down.
void BM_PenMoveShort(benchmark::State& state) {
  auto brush = std::make_unique<InkBrush>();
  brush->PenMove(0, 0, 1280, 720);
  brush->PenDown();
  int x = 0;
  int step = 0;
  for (auto _ : state) {
    const int d = 1 + (step++ % 5);
    x = (x > 600) ? 0 : x + d;
    brush->PenMove(x, 300, 1280, 720);
  }
  state.SetItemsProcessed(brush->count());
  benchmark::DoNotOptimize(brush->ringData());
}
BENCHMARK(BM_PenMoveShort);

// Long moves of 1000 units back and forth across a large view.
void BM_PenMoveLong(benchmark::State& state) {
  auto brush = std::make_unique<InkBrush>();
  brush->PenMove(0, 0, 1280, 720);
  brush->PenDown();
  bool right = true;
  for (auto _ : state) {
    brush->PenMove(right ? 1000 : 0, 0, 1280, 720);
    right = !right;
  }
  state.SetItemsProcessed(brush->count());
  benchmark::DoNotOptimize(brush->ringData());
}
BENCHMARK(BM_PenMoveLong);

// The floor: 1001 particles (one long move's worth) written straight into a ring.
void BM_RingWriteFloor(benchmark::State& state) {
  auto ring = std::make_unique<InkParticle[]>(kRingSize);
  std::int64_t count = 0;
  float size = 2.0f;
  for (auto _ : state) {
    int slot = static_cast<int>(count % kRingSize);
    for (int i = 0; i < 1001; ++i) {
      ring[slot] = InkParticle{static_cast<float>(i), 1.0f, size, 0.2f, 0.2f, 0.2f};
      if (++slot == kRingSize) slot = 0;
    }
    count += 1001;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(count);
  benchmark::DoNotOptimize(ring.get());
}
BENCHMARK(BM_RingWriteFloor);

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// "27 ns a move [26-29]" from milliseconds per iteration.
std::string PerMove(const Spread& ms) {
  if (!ms.measured()) return "n/a";
  const bool micro = ms.median >= 1e-3;
  const double scale = micro ? 1e3 : 1e6;
  const char* format = micro ? "%.2f" : "%.1f";
  return Format(format, ms.median * scale) + (micro ? " us" : " ns") + " a move [" +
         Format(format, ms.low * scale) + "-" + Format(format, ms.high * scale) + "]";
}

// "255 M particles/s [250-260]".
std::string Rate(const Spread& perSecond) {
  if (!perSecond.measured()) return "n/a";
  return Format("%.0f", perSecond.median / 1e6) + " M particles/s [" +
         Format("%.0f", perSecond.low / 1e6) + "-" + Format("%.0f", perSecond.high / 1e6) + "]";
}

void PrintSummary(const CRunTable& table, bool markdown) {
  const auto rate = [&](const char* name) { return table.Counter(name, "items_per_second"); };
  const Spread floorOverLong =
      table.PairedCounterRatio("BM_RingWriteFloor", "BM_PenMoveLong", "items_per_second");
  const int repetitions = rate("BM_RingWriteFloor").count;
  std::printf("\nMedians [lowest-highest] over %d repetitions, CPU time\n", repetitions);
  const std::string shortMoves = PerMove(table.Milliseconds("BM_PenMoveShort")) + ", " +
                                 Rate(rate("BM_PenMoveShort"));
  const std::string longMoves = PerMove(table.Milliseconds("BM_PenMoveLong")) + ", " +
                                Rate(rate("BM_PenMoveLong"));
  const std::string floor = Rate(rate("BM_RingWriteFloor"));
  std::printf("  short moves (1-5 units):   %s\n", shortMoves.c_str());
  std::printf("  long moves (1000 units):   %s\n", longMoves.c_str());
  std::printf("  floor (a loop writing the ring): %s\n", floor.c_str());
  std::printf("Paired ratio (same repetition)\n  floor rate / long-move rate: %s\n",
              floorOverLong.measured()
                  ? (Format("%.2f", floorOverLong.median) + " [" + Format("%.2f", floorOverLong.low) +
                     "-" + Format("%.2f", floorOverLong.high) + "]").c_str()
                  : "n/a");
  if (!markdown) return;
  std::printf("\nREADME row:\n| brush (`bench/brush_bench`) | `PenMove`, particles laid per second "
              "(CPU time), against a floor (a plain loop writing the ring) | short moves (1-5 "
              "units): %s; long moves (1000 units): %s; floor: %s; the floor lays particles %s "
              "times as fast as a long move (medians of %d repetitions, ratio paired) |\n",
              shortMoves.c_str(), longMoves.c_str(), floor.c_str(),
              Format("%.2f", floorOverLong.median).c_str(), repetitions);
}

}  // namespace

int main(int argc, char** argv) {
  const bool markdown = TakeFlag(argc, argv, "--markdown");
  std::vector<char*> args = WithDefaultFlags(
      argc, argv, {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
  int argCount = static_cast<int>(args.size());
  benchmark::Initialize(&argCount, args.data());
  if (benchmark::ReportUnrecognizedArguments(argCount, args.data())) return 2;
  CSummaryReporter reporter(CRunTable::Clock::kCpu);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter.table(), markdown);
  benchmark::Shutdown();
  return 0;
}
