// Decode cost of the bitmap reader against Qt's QImage and stb_image on the same files,
// and against the floor (the file mapped as the reader maps it, copied once into an
// output block of the picture's size).
//
// Two figures per decoder: steady, with output blocks reused from one decode to the
// next, and cold, with a fresh block each time, whose first-touch page faults can cost
// more than the decoding itself. All decoders run back to back within a round, the
// rounds repeat (--rounds=N, default 5), and the summary gives medians over the rounds
// with their range and ratios paired round by round. Times are CPU time of the whole
// process: Qt converts large pictures on several threads, and CPU time holds still on
// a machine shared with other work.
//
//   dib_bench [--rounds=N] [--markdown] [Google Benchmark flags]
// --markdown ends the output with the README's table row.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>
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

void RunDecoder(benchmark::State& state, DecodeFunction decode, const BenchFile& file,
                OutputBlocks blocks) {
  UseOutputBlocks(blocks);
  // Untimed: loads what a first call loads (Qt's image plugins) and, for reused blocks,
  // grows the heap to this decoder's blocks.
  if (decode(file) != file.outputBytes) {
    state.SkipWithError("cannot decode this file");
    return;
  }
  const long faultsBefore = MinorPageFaults();
  for (auto _ : state) decode(file);
  state.counters["faults"] = benchmark::Counter(
      static_cast<double>(MinorPageFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.outputBytes));
}

void RegisterAll(const std::vector<BenchFile>& files) {
  for (const BenchFile& file : files) {
    // About 100 MB of output per benchmark: two decodes of a 4096 x 4096 picture.
    const auto iterations = static_cast<benchmark::IterationCount>(
        std::max<std::size_t>(2, 100'000'000 / file.outputBytes));
    for (const auto& [blocks, kind] :
         {std::pair{OutputBlocks::kReused, "reused"}, std::pair{OutputBlocks::kFresh, "fresh"}}) {
      for (const std::string& peer : PeerNames()) {
        benchmark::RegisterBenchmark(DecodeBenchmarkName(file, kind, peer).c_str(), RunDecoder,
                                     DecoderNamed(peer, blocks), file, blocks)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(iterations);
      }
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
