// Decode cost of the bitmap reader against Qt's QImage and stb_image on the same files,
// and against the floor (the file mapped as the reader maps it, copied once into an
// output block of the picture's size).
//
// Two figures per decoder: steady, with output blocks reused from one decode to the
// next, and cold, with a fresh block each time, whose first-touch page faults can cost
// more than the decoding itself. Each iteration runs every decoder once, in turn, so a
// ratio compares decodes run back to back; the rounds repeat the whole set (--rounds=N,
// default 5), and the summary gives medians over the rounds with their range. Times are
// CPU time of the whole process: Qt converts large pictures on several threads, and CPU
// time holds still better on a machine shared with other work.
//
//   dib_bench [--rounds=N] [--markdown] [Google Benchmark flags]
// --markdown ends the output with the README's table row.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/summary_reporter.h"
#include "bench_files.h"
#include "bitmap/dib_error_reporter.h"
#include "decode_summary.h"
#include "output_blocks.h"
#include "peers.h"

namespace {

constexpr int kDefaultRounds = 5;

DecodeFunction DecoderNamed(const std::string& peer, OutputBlocks blocks) {
  if (peer == "vell") return DecodeWithVell;
#ifdef VELL_BENCH_QT
  if (peer == "qt") return DecodeWithQt;
#endif
  if (peer == "stb") return DecodeWithStb;
  return blocks == OutputBlocks::kReused ? CopyIntoReusedOutput : CopyIntoFreshOutput;
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One iteration decodes the file once with every decoder, in an order that turns by one
// each iteration; each decode is timed on its own, so every ratio compares two decodes a
// fraction of a second apart, under the same load. The iteration's time is the sum.
void RunDecoders(benchmark::State& state, const BenchFile& file, OutputBlocks blocks) {
  UseOutputBlocks(blocks);
  const std::vector<std::string> peers = PeerNames();
  std::vector<DecodeFunction> decoders;
  for (const std::string& peer : peers) {
    decoders.push_back(DecoderNamed(peer, blocks));
    // Untimed: loads what a first call loads (Qt's image plugins) and, for reused
    // blocks, grows the heap to the decoders' blocks. A decoder that cannot read the
    // file (stb_image and RLE8) stays out.
    if (decoders.back()(file) != file.outputBytes) decoders.back() = nullptr;
  }
  std::vector<std::vector<double>> seconds(peers.size());
  std::vector<long> faults(peers.size(), 0);
  std::size_t turn = 0;
  for (auto _ : state) {
    double total = 0;
    for (std::size_t k = 0; k < peers.size(); ++k) {
      const std::size_t i = (k + turn) % peers.size();
      if (decoders[i] == nullptr) continue;
      const long faultsBefore = MinorPageFaults();
      const double before = ProcessCpuSeconds();
      decoders[i](file);
      seconds[i].push_back(ProcessCpuSeconds() - before);
      faults[i] += MinorPageFaults() - faultsBefore;
      total += seconds[i].back();
    }
    ++turn;
    state.SetIterationTime(total);
  }
  // Per decoder: mean milliseconds and page faults a decode; per peer, the median of
  // its decode's ratio to vell's in the same iteration.
  for (std::size_t i = 0; i < peers.size(); ++i) {
    if (seconds[i].empty()) continue;
    double sum = 0;
    for (double s : seconds[i]) sum += s;
    state.counters[peers[i] + " ms"] = 1e3 * sum / static_cast<double>(seconds[i].size());
    state.counters[peers[i] + " faults"] =
        static_cast<double>(faults[i]) / static_cast<double>(seconds[i].size());
    if (i == 0 || seconds[0].size() != seconds[i].size()) continue;
    std::vector<double> ratios;
    for (std::size_t n = 0; n < seconds[i].size(); ++n) {
      ratios.push_back(peers[i] == "floor" ? seconds[0][n] / seconds[i][n]
                                           : seconds[i][n] / seconds[0][n]);
    }
    state.counters[DecodeRatioName(peers[i])] = SpreadOf(ratios).median;
  }
}

void RegisterAll(const std::vector<BenchFile>& files) {
  for (const BenchFile& file : files) {
    // About 200 MB of output per decoder: four decodes of a 4096 x 4096 picture.
    const auto iterations = static_cast<benchmark::IterationCount>(
        std::max<std::size_t>(4, 200'000'000 / file.outputBytes));
    for (const auto& [blocks, kind] :
         {std::pair{OutputBlocks::kReused, "reused"}, std::pair{OutputBlocks::kFresh, "fresh"}}) {
      benchmark::RegisterBenchmark(DecodeBenchmarkName(file, kind).c_str(), RunDecoders, file,
                                   blocks)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(iterations);
    }
  }
}

// Takes --rounds=N and --markdown out of the arguments; false on a malformed value.
bool TakeOwnFlags(int& argc, char** argv, int& rounds, bool& markdown) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strncmp(arg, "--rounds=", 9) == 0) {
      char* end = nullptr;
      const long value = std::strtol(arg + 9, &end, 10);
      if (*end != '\0' || value < 1 || value > 100) return false;
      rounds = static_cast<int>(value);
    } else if (std::strcmp(arg, "--markdown") == 0) {
      markdown = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = kDefaultRounds;
  bool markdown = false;
  if (!TakeOwnFlags(argc, argv, rounds, markdown)) {
    std::fprintf(stderr, "dib_bench: --rounds=N wants a whole number from 1 to 100\n");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  const auto folder = std::filesystem::temp_directory_path() /
                      ("vell_dib_bench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::vector<BenchFile> files = WriteBenchFiles(folder.string());
  SetDibErrorReporter([](const char* message) { std::fprintf(stderr, "reader: %s\n", message); });
  RegisterAll(files);
  CSummaryReporter reporter(CRunTable::Clock::kCpu);
  for (int round = 0; round < rounds; ++round) {
    reporter.SetRound(round);
    std::printf("\nround %d of %d\n", round + 1, rounds);
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks(&reporter);
  }
  PrintDecodeSummary(files, reporter.table(), rounds);
  if (markdown) std::printf("\nREADME row:\n%s\n", DecodeMarkdownRow(files, reporter.table(), rounds).c_str());
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}
