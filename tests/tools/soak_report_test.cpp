// The soak run's verdict from its figures: it passes only when the input reached the
// program, memory stayed flat after the warm-up and the painting's CPU time stayed flat.
#include "tools/soak/soak_report.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A healthy 100 s run with a 10 s warm-up: a probe every 2 s at 50 MiB, 4 ms of CPU and
// 5 ms of wall clock a frame. Its quarters after the warm-up are [10, 32.5) and
// [77.5, 100].
SoakFigures HealthyRun() {
  SoakFigures f;
  f.presses = 40;
  f.moves = 4000;
  f.releases = 40;
  f.digitKeys = 30;
  f.paints = 2500;
  f.particlesLaid = 60000;
  f.warmupSeconds = 10;
  for (int s = 0; s <= 100; s += 2) {
    f.rssKiB.push_back({double(s), 51200});
    f.probeFrameMs.push_back({double(s), 5});
    f.probeCpuMs.push_back({double(s), 4});
  }
  return f;
}

// Adds `delta` to the samples taken at or after `from` seconds (before `to`).
void Shift(std::vector<SoakSample>& samples, double from, double delta, double to = 1e9) {
  for (SoakSample& s : samples) {
    if (s.seconds >= from && s.seconds < to) s.value += delta;
  }
}

TEST(SoakVerdict, JudgesInputMemoryAndFrameTimes) {
  const struct {
    const char* what;
    std::function<void(SoakFigures&)> change;
    bool inputReached, memoryFlat, framesFlat;
  } cases[] = {
      {"a healthy run", [](SoakFigures&) {}, true, true, true},
      {"no particle laid", [](SoakFigures& f) { f.particlesLaid = 0; }, false, true, true},
      {"no frame painted", [](SoakFigures& f) { f.paints = 0; }, false, true, true},
      {"no event sent",
       [](SoakFigures& f) { f.presses = f.moves = f.releases = f.digitKeys = 0; }, false, true,
       true},
      {"memory up 5 MiB in the last quarter",
       [](SoakFigures& f) { Shift(f.rssKiB, 78, 5120); }, true, false, true},
      {"memory up 4 MiB in the last quarter, within the limit",
       [](SoakFigures& f) { Shift(f.rssKiB, 78, 4096); }, true, true, true},
      {"one spike, at the last probe",
       [](SoakFigures& f) { Shift(f.rssKiB, 100, 100000); }, true, true, true},
      {"memory high only during the warm-up",
       [](SoakFigures& f) { Shift(f.rssKiB, 0, 100000, 10); }, true, true, true},
      {"frame CPU up past 1.25 times plus 1 ms",
       [](SoakFigures& f) { Shift(f.probeCpuMs, 78, 2.1); }, true, true, false},
      {"frame CPU up within 1.25 times plus 1 ms",
       [](SoakFigures& f) { Shift(f.probeCpuMs, 78, 1.9); }, true, true, true},
      {"only the wall clock grows (a busy machine)",
       [](SoakFigures& f) { Shift(f.probeFrameMs, 78, 20); }, true, true, true},
      {"no probes at all",
       [](SoakFigures& f) {
         f.rssKiB.clear();
         f.probeFrameMs.clear();
         f.probeCpuMs.clear();
       },
       true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SoakFigures figures = HealthyRun();
    c.change(figures);
    const SoakVerdict verdict = JudgeSoak(figures, SoakLimits{});
    EXPECT_EQ(verdict.inputReached, c.inputReached);
    EXPECT_EQ(verdict.memoryFlat, c.memoryFlat);
    EXPECT_EQ(verdict.framesFlat, c.framesFlat);
    EXPECT_EQ(SoakPassed(verdict), c.inputReached && c.memoryFlat && c.framesFlat);
  }
}

}  // namespace
