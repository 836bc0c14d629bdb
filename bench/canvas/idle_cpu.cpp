/*
 * Measures the process's CPU use while a shown view sits idle, then while it lays a particle every
 * tick. A full ring is written first, and the view must be seen drawing it. Then two equal phases
 * run the event loop for the given seconds. Each phase takes real wall time, user plus system CPU
 * time from getrusage, and the view's tick, frame and brush counts. Both phases print as a
 * percentage of one core.
 */
#include "bench/canvas/idle_cpu.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "bench/canvas/bench_window.h"
#include "bench/canvas/frame_timing.h"
#include "bench/canvas/stroke_writer.h"

namespace {

struct PhaseResult {
  double wallSeconds;
  double cpuSeconds;  // user + system, all threads of the process (the renderer's too)
  std::int64_t ticks;
  std::int64_t frames;
  std::int64_t particlesLaid;
};

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

PhaseResult MeasurePhase(CCountingView& view, double seconds) {
  // The counters are reset per phase, while the brush count is differenced instead, since it keeps
  // growing.
  view.framesDrawn = 0;
  view.ticksSeen = 0;
  const std::int64_t countBefore = view.brush.count();
  const double cpuBefore = ProcessCpuSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  // Ticks and repaints happen inside the pumped loop. The wall time is measured rather than
  // assumed, so the percentage uses what really elapsed.
  CBenchWindow::PumpEvents(static_cast<int>(seconds * 1000));
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
  return {wall.count(), ProcessCpuSeconds() - cpuBefore, view.ticksSeen, view.framesDrawn,
          view.brush.count() - countBefore};
}

void PrintPhase(const char* what, const PhaseResult& r) {
  // CPU time covers all threads, so the percentage can pass 100. For example, 0.15 s CPU over 5 s
  // wall prints 3.0.
  std::printf("  %-34s %6.2f s wall %7.3f s CPU %6.1f %% %5lld ticks %5lld frames %6lld laid\n",
              what, r.wallSeconds, r.cpuSeconds, 100.0 * r.cpuSeconds / r.wallSeconds,
              static_cast<long long>(r.ticks), static_cast<long long>(r.frames),
              static_cast<long long>(r.particlesLaid));
}

}  // namespace

int RunIdleCpuMeasurement(double seconds) {
  CBenchWindow window(BenchWidth(), BenchHeight());
  CCountingView& view = window.view();
  if (!window.sizedAsAsked()) return 1;
  if (!window.MakeCurrent()) {
    std::fprintf(stderr, "canvas_bench: the view has no GL context\n");
    return 1;
  }
  WriteFreshStrokes(view, 25'000);
  // Let the next ticks show the full ring, so the idle phase starts from a drawn frame.
  view.framesDrawn = 0;
  CBenchWindow::PumpEvents(300);
  if (view.framesDrawn == 0) {
    std::fprintf(stderr, "canvas_bench: the view never drew the new strokes\n");
    return 1;
  }

  const PhaseResult idle = MeasurePhase(view, seconds);
  view.layParticleEveryTick = true;
  // Set only between the phases, so the first phase sees no input.
  const PhaseResult active = MeasurePhase(view, seconds);

  std::printf("Window of %dx%d with a full ring (%d particles), 30 ms tick, "
              "CPU as %% of one core:\n", view.canvasWidth, view.canvasHeight, kRingSize);
  PrintPhase("idle (no input)", idle);
  PrintPhase("active (a particle every tick)", active);
  // The results print before this check, so a run without ticks still shows its figures before
  // failing.
  if (idle.ticks == 0 || active.ticks == 0) {
    std::fprintf(stderr, "canvas_bench: the tick did not run\n");
    return 1;
  }
  return 0;
}
