/*
 * Keeps the bench size and window as file-level state, set by the main before any benchmark runs,
 * along with the frame timing every benchmark shares. PrepareRing refills the ring and reports its
 * load. TimeFrames then runs an untimed warm-up frame and the timed frames through TimeOneFrame,
 * feeding each frame time to the summary.
 */
#include "bench/canvas/frame_timing.h"

#include <GL/gl.h>

#include <chrono>
#include <ctime>
#include <vector>

#include "bench/canvas/bench_window.h"
#include "bench/canvas/frame_samples.h"
#include "bench/canvas/stroke_writer.h"

namespace {

CBenchWindow* benchWindow = nullptr;
int benchWidth = kDefaultBenchWidth;
int benchHeight = kDefaultBenchHeight;

// Short repetitions (their number is a command-line default, see the main), run
// interleaved in random order: every benchmark then sees the same mix of machine load,
// so their medians compare fairly on a shared machine.
constexpr int kFramesPerRepetition = 4;
// The warm-up keeps any cost that falls only on the first draw after a new ring out of the
// samples.
constexpr int kWarmUpFrames = 1;

}  // namespace

void SetBenchSize(int width, int height) {
  benchWidth = width;
  benchHeight = height;
}
int BenchWidth() { return benchWidth; }
int BenchHeight() { return benchHeight; }
std::string BenchSizeText() {
  return std::to_string(benchWidth) + "x" + std::to_string(benchHeight);
}

void SetBenchWindow(CBenchWindow* window) { benchWindow = window; }
CBenchWindow* BenchWindow() { return benchWindow; }

bool PrepareRing(benchmark::State& state, const char* name, std::int64_t emitted) {
  // Skipping rather than aborting lets the other benchmarks still run.
  if (!benchWindow || !benchWindow->MakeCurrent()) {
    state.SkipWithError("no GL context");
    return false;
  }
  const RingLoad load = WriteFreshStrokes(benchWindow->view(), emitted);
  state.counters["emitted"] = static_cast<double>(benchWindow->view().brush.count());
  state.counters["particles"] = static_cast<double>(load.particles);
  state.counters["mean_size"] = load.meanSize;
  state.counters["quad_Mpx"] = load.quadPixels / 1e6;
  RecordQuadPixels(name, load.quadPixels);
  return true;
}

// Manual time makes the reported time the hand-measured frame times rather than the loop's own,
// with four iterations per repetition.
void FrameSettings(benchmark::internal::Benchmark* b) {
  b->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(kFramesPerRepetition)
      ->ReportAggregatesOnly(true);
}

double TimeOneFrame(const std::function<void()>& drawFrame, double* cpuSeconds) {
  const auto processCpu = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
  };
  const double cpuStart = cpuSeconds ? processCpu() : 0;
  const auto start = std::chrono::steady_clock::now();
  drawFrame();
  glFinish();
  // The wall clock stops after glFinish. The CPU clock is read outside that interval, so its reads
  // add no wall time.
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (cpuSeconds) *cpuSeconds = processCpu() - cpuStart;
  return elapsed.count();
}

void TimeFrames(benchmark::State& state, const char* name, const std::function<void()>& drawFrame) {
  for (int i = 0; i < kWarmUpFrames; ++i) TimeOneFrame(drawFrame);
  std::vector<double> frameMs;
  for (auto _ : state) {
    const double seconds = TimeOneFrame(drawFrame);
    state.SetIterationTime(seconds);
    // Each frame time is kept twice: locally for this repetition's median counter, and
    // process-wide for the summary pooled over all repetitions.
    frameMs.push_back(seconds * 1000);
    RecordFrameMs(name, seconds * 1000);
  }
  state.counters["median_ms"] = MedianOf(frameMs);
}
