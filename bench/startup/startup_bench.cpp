// startup_bench: the program's start-up against a bare Qt 6 window (a menu bar and a GL
// child window, built in this tree): wall time to the first presented frame, the CPU
// time spent until then and the peak memory (resident set). A preloaded probe ends each
// process at its first buffer swap; nothing of it is in the program.
//
//   source scripts/lib/xvfb.sh; start_xvfb --force
//   build/release/bench/startup/startup_bench [--runs=N] [--warm-up=N] [--markdown]
//       [--program=PATH] [--bare=PATH] [--bare-draws]
//
// Runs alternate between the two (which goes first alternates too) after the warm-up
// runs, each process with a fresh, empty configuration folder and the source tree as its
// current directory (where Data/ is). --program and --bare measure other builds, such as
// an older program. --bare-draws has the bare window blend one textured quad into its
// frame, so that both sides pay for the renderer compiling its drawing code.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kFirstFrameExit = 97;  // the probe's exit status
constexpr int kTimeoutSeconds = 60;

struct Options {
  int runs = 10;
  int warmUps = 2;
  bool markdown = false;
  std::string program = VELL_PROGRAM;
  std::string bare = VELL_BARE_WINDOW;
  bool bareDraws = false;
};

struct Run {
  double wallMs;
  double cpuMs;  // user + system of the process
  double peakMiB;
  std::string frameSize;  // "WxH" of the first frame, as the probe saw it
};

pid_t runningChild = 0;

void KillChild(int) {
  if (runningChild > 0) kill(runningChild, SIGKILL);
}

// A whole number from "--name=N", or -1 when the text after the '=' is not one.
int IntValue(const char* arg, const char* name) {
  const char* text = arg + std::strlen(name);
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return (end != text && *end == '\0' && value >= 0 && value <= 1000) ? static_cast<int>(value) : -1;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const auto is = [&](const char* name) { return std::strncmp(arg, name, std::strlen(name)) == 0; };
    if (std::strcmp(arg, "--markdown") == 0) {
      options.markdown = true;
    } else if (is("--runs=")) {
      options.runs = IntValue(arg, "--runs=");
      if (options.runs < 1) return false;
    } else if (is("--warm-up=")) {
      options.warmUps = IntValue(arg, "--warm-up=");
      if (options.warmUps < 0) return false;
    } else if (is("--program=")) {
      options.program = arg + std::strlen("--program=");
    } else if (std::strcmp(arg, "--bare-draws") == 0) {
      options.bareDraws = true;
    } else if (is("--bare=")) {
      options.bare = arg + std::strlen("--bare=");
    } else {
      return false;
    }
  }
  return true;
}

// One start of `path` to its first presented frame. False (with a message) when the
// process ended otherwise.
bool StartOnce(const std::string& path, const char* argument, Run& run) {
  char configTemplate[] = "/tmp/vell-startup-XXXXXX";
  if (!mkdtemp(configTemplate)) {
    std::perror("startup_bench: mkdtemp");
    return false;
  }
  const std::string sizeFile = std::string(configTemplate) + "/first-frame-size";
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    setenv("XDG_CONFIG_HOME", configTemplate, 1);
    setenv("LD_PRELOAD", VELL_FIRST_FRAME_PROBE, 1);
    setenv("VELL_FIRST_FRAME_SIZE_FILE", sizeFile.c_str(), 1);
    if (chdir(VELL_SOURCE_DIR) != 0) _exit(126);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) {
      _exit(126);
    }
    execl(path.c_str(), path.c_str(), argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (child < 0) {
    std::perror("startup_bench: fork");
    return false;
  }
  runningChild = child;
  alarm(kTimeoutSeconds);
  int status = 0;
  rusage usage{};
  const pid_t reaped = wait4(child, &status, 0, &usage);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  alarm(0);
  runningChild = 0;
  std::string frameSize;
  if (FILE* file = std::fopen(sizeFile.c_str(), "r")) {
    char text[32] = {};
    if (std::fscanf(file, "%31s", text) == 1) frameSize = text;
    std::fclose(file);
  }
  std::filesystem::remove_all(configTemplate);
  if (reaped != child || !WIFEXITED(status) || WEXITSTATUS(status) != kFirstFrameExit) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
      std::fprintf(stderr, "startup_bench: %s could not be started\n", path.c_str());
    } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      std::fprintf(stderr, "startup_bench: %s presented no GL frame in %d s (no OpenGL on "
                   "this display?)\n", path.c_str(), kTimeoutSeconds);
    } else {
      std::fprintf(stderr, "startup_bench: %s ended without presenting a frame (%s %d)\n",
                   path.c_str(), WIFSIGNALED(status) ? "signal" : "status",
                   WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
    }
    return false;
  }
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  run = {wall.count(), ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss / 1024.0,
         frameSize.empty() ? std::string("unknown") : frameSize};
  return true;
}

// The value below which `fraction` of the values lie (nearest rank).
double Percentile(std::vector<double> values, double fraction) {
  const size_t rank = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + rank, values.end());
  return values[rank];
}

double Median(const std::vector<double>& values) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

template <typename Field>
std::vector<double> Column(const std::vector<Run>& runs, Field field) {
  std::vector<double> values;
  for (const Run& run : runs) values.push_back(run.*field);
  return values;
}

void PrintRow(const char* what, const std::vector<Run>& runs) {
  const auto cell = [&](double Run::*field) {
    const std::vector<double> v = Column(runs, field);
    std::printf(" %8.1f (%7.1f-%7.1f)", Median(v), Percentile(v, 0.1), Percentile(v, 0.9));
  };
  std::printf("  %-12s", what);
  cell(&Run::wallMs);
  cell(&Run::cpuMs);
  cell(&Run::peakMiB);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: startup_bench [--runs=N] [--warm-up=N] [--markdown] [--program=PATH] "
                 "[--bare=PATH] [--bare-draws]\n  (runs 1..1000, default 10; warm-up runs default 2)\n");
    return 2;
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "startup_bench: no display; start one first "
                         "(source scripts/lib/xvfb.sh; start_xvfb --force)\n");
    return 2;
  }
  std::signal(SIGALRM, KillChild);

  // The program takes no argument; the bare window may be asked to draw.
  const char* bareArgument = options.bareDraws ? "--textured-quad" : nullptr;
  const auto start = [&](bool program, Run& run) {
    return program ? StartOnce(options.program, nullptr, run)
                   : StartOnce(options.bare, bareArgument, run);
  };
  Run run{};
  for (int i = 0; i < options.warmUps; ++i) {
    if (!start(true, run) || !start(false, run)) return 1;
  }
  std::vector<Run> program, bare;
  std::vector<double> wallRatios, cpuRatios;
  for (int i = 0; i < options.runs; ++i) {
    Run p{}, b{};
    const bool programFirst = i % 2 == 0;
    if (!start(programFirst, programFirst ? p : b)) return 1;
    if (!start(!programFirst, programFirst ? b : p)) return 1;
    program.push_back(p);
    bare.push_back(b);
    wallRatios.push_back(p.wallMs / b.wallMs);
    cpuRatios.push_back(p.cpuMs / b.cpuMs);
  }

  const double programWall = Median(Column(program, &Run::wallMs));
  const double bareWall = Median(Column(bare, &Run::wallMs));
  const double programCpu = Median(Column(program, &Run::cpuMs));
  const double bareCpu = Median(Column(bare, &Run::cpuMs));
  const double programPeak = Median(Column(program, &Run::peakMiB));
  const double barePeak = Median(Column(bare, &Run::peakMiB));

  std::printf("Start-up to the first presented frame, %d runs each after %d warm-up runs, "
              "alternating\n  program:     %s\n  bare window: %s%s\n", options.runs,
              options.warmUps, options.program.c_str(), options.bare.c_str(),
              options.bareDraws ? " --textured-quad" : "");
  std::printf("  %-12s %26s %26s %26s\n", "", "wall ms (10%-90%)", "CPU ms (10%-90%)",
              "peak MiB (10%-90%)");
  PrintRow("program", program);
  PrintRow("bare window", bare);
  // Both windows open at three quarters of the screen; a frame of another size would
  // make the comparison one of sizes.
  const std::string programFrame = program.back().frameSize;
  const std::string bareFrame = bare.back().frameSize;
  std::printf("First frames: program %s, bare window %s%s\n", programFrame.c_str(),
              bareFrame.c_str(),
              programFrame == bareFrame ? "" : " (not the same size: not like for like)");
  std::printf("Ratios, program / bare window\n");
  std::printf("  wall   %.3f  (median of paired runs %.3f; %+.1f ms)\n", programWall / bareWall,
              Median(wallRatios), programWall - bareWall);
  std::printf("  CPU    %.3f  (median of paired runs %.3f; %+.1f ms)\n", programCpu / bareCpu,
              Median(cpuRatios), programCpu - bareCpu);
  std::printf("  memory %.3f  (%+.1f MiB)\n", programPeak / barePeak, programPeak - barePeak);
  if (options.markdown) {
    std::printf("\nREADME row:\n| start-up (`bench/startup`) | time to the first presented frame "
                "(wall and CPU) and peak memory of the program against a bare Qt 6 window "
                "(menu bar + GL child window%s), %d alternating runs each | first frames "
                "%s; wall %.0f ms vs %.0f ms (%.2fx, paired %.2fx); CPU %.0f ms vs %.0f ms "
                "(%.2fx); peak memory %.1f MiB vs %.1f MiB (%+.1f MiB) |\n",
                options.bareDraws ? " blending one textured quad" : "", options.runs,
                programFrame == bareFrame ? programFrame.c_str() : "of different sizes",
                programWall, bareWall, programWall / bareWall, Median(wallRatios),
                programCpu, bareCpu, programCpu / bareCpu, programPeak, barePeak,
                programPeak - barePeak);
  }
  return 0;
}
