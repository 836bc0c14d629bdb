/*
 * Turns the counters recorded in a CRunTable by the decode benchmark into its closing report. For
 * each kind of output block it prints a table with vell's time and throughput, each peer's time
 * and ratio, and per-peer verdicts; it can also build a one-line Markdown summary. Every value is
 * looked up by benchmark name (the file's label, "/", then the block kind) and by counter name
 * ("<peer> ms", "vell faults", the ratio names). The names built here must therefore match those
 * RunDecoders sets, or the cells read "n/a".
 */
#include "decode_summary.h"

#include <algorithm>
#include <cstdio>

namespace {

// name is the benchmark name's suffix, the same string RegisterAll uses; heading is printed above
// that kind's table.
struct BlockKind {
  const char* name;
  const char* heading;
};

constexpr BlockKind kBlockKinds[] = {
    {"reused", "Steady: output blocks reused, already faulted in (the decoding work alone)"},
    {"fresh", "Cold: a fresh output block each time (first-touch page faults included)"},
};

// The output lands in a 64-byte buffer, so snprintf cuts anything longer.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// "12.3 [11.9-13.0]", or "n/a" when nothing was measured.
std::string Cell(const Spread& spread, const char* format) {
  if (!spread.measured()) return "n/a";
  return Format(format, spread.median) + " [" + Format(format, spread.low) + "-" +
         Format(format, spread.high) + "]";
}

// "24bpp 4096x4096" -> "24bpp"; "32bpp bitfields 2048x2048" -> "32bpp bitfields".
std::string ShortLabel(const std::string& label) {
  // A label with no space comes back whole.
  const auto lastSpace = label.rfind(' ');
  return lastSpace == std::string::npos ? label : label.substr(0, lastSpace);
}

// The lowest and highest median ratio over the files. The starting values let the first Take set
// both, and measured stays false until a positive median has been taken. notRead lists files the
// peer could not read while vell could.
struct RatioRange {
  double low = 1e300, high = -1;
  std::vector<std::string> notRead;

  void Take(const Spread& ratio) {
    low = std::min(low, ratio.median);
    high = std::max(high, ratio.median);
  }
  bool measured() const { return high > 0; }
  std::string Text(const char* format) const {
    return measured() ? Format(format, low) + "-" + Format(format, high) : "n/a";
  }
};

Spread TimeOf(const CRunTable& table, const BenchFile& file, const BlockKind& kind,
              const std::string& peer) {
  return table.Counter(DecodeBenchmarkName(file, kind.name), peer + " ms");
}

Spread RatioOf(const CRunTable& table, const BenchFile& file, const BlockKind& kind,
               const std::string& peer) {
  return table.Counter(DecodeBenchmarkName(file, kind.name), DecodeRatioName(peer));
}

// True when the peer has a time for any file in either kind of block. A peer that was not built or
// never ran gets no verdict lines and no Markdown clause.
bool PeerRan(const std::vector<BenchFile>& files, const CRunTable& table, const std::string& peer) {
  for (const BenchFile& file : files)
    for (const BlockKind& kind : kBlockKinds)
      if (TimeOf(table, file, kind, peer).measured()) return true;
  return false;
}

// Per peer, the files on which vell is faster in every round (each round's median of
// the paired decodes), faster by the median over the rounds only, or slower by it; for
// the floor, where it stays under vell.
void PrintVerdicts(const std::vector<BenchFile>& files, const CRunTable& table,
                   const BlockKind& kind) {
  for (const std::string& peer : PeerNames()) {
    if (peer == "vell" || !PeerRan(files, table, peer)) continue;
    std::string everyRound, medianOnly, slower;
    for (const BenchFile& file : files) {
      const Spread ratio = RatioOf(table, file, kind, peer);
      if (!ratio.measured()) continue;
      std::string label = " ";  // (not " " + ...: GCC 12 warns wrongly about that)
      label += ShortLabel(file.label);
      // peer / vell > 1: vell is faster; vell / floor > 1: the floor is under vell.
      (ratio.low > 1 ? everyRound : ratio.median > 1 ? medianOnly : slower) += label;
    }
    // Lines with no files are left out.
    const auto line = [](const std::string& what, const std::string& labels) {
      if (!labels.empty()) std::printf("  %-40s%s\n", what.c_str(), labels.c_str());
    };
    if (peer == "floor") {
      line("floor under vell in every round:", everyRound);
      line("floor under vell by the median only:", medianOnly);
      line("FLOOR NOT UNDER VELL:", slower);
    } else {
      line("vell faster than " + peer + " in every round:", everyRound);
      line("vell faster than " + peer + " by the median only:", medianOnly);
      line("vell NOT FASTER than " + peer + ":", slower);
    }
  }
}

}  // namespace

// vell comes first because RunDecoders takes index 0 as vell's times for every ratio. Qt is listed
// only when built with VELL_BENCH_QT, and the floor comes last.
std::vector<std::string> PeerNames() {
  return {"vell",
#ifdef VELL_BENCH_QT
          "qt",
#endif
          "stb", "floor"};
}

std::string DecodeBenchmarkName(const BenchFile& file, const std::string& blocks) {
  return file.label + "/" + blocks;
}

std::string DecodeRatioName(const std::string& peer) {
  // Each ratio is turned so that above 1 is the expected outcome: a peer taking longer than vell,
  // or vell taking longer than the floor.
  return peer == "floor" ? "vell/floor" : peer + "/vell";
}

void PrintDecodeSummary(const std::vector<BenchFile>& files, const CRunTable& table, int rounds) {
  std::printf("\nCPU ms a decode (all threads of the process), median [lowest-highest] over %d "
              "rounds;\nratios: each round's median of decodes run back to back, their median "
              "[lowest-highest] over the rounds\n", rounds);
  // One table for each kind of block, reused first, then fresh, as kBlockKinds lists them.
  for (const BlockKind& kind : kBlockKinds) {
    std::printf("\n%s\n", kind.heading);
    std::printf("  %-26s %-20s %6s", "file", "vell ms", "MB/s");
    for (const std::string& peer : PeerNames())
      if (peer != "vell") std::printf(" %-20s", (peer + " ms").c_str());
    for (const std::string& peer : PeerNames())
      if (peer != "vell") std::printf(" %-20s", DecodeRatioName(peer).c_str());
    std::printf(" %s\n", "faults/decode (vell)");
    for (const BenchFile& file : files) {
      const Spread vell = TimeOf(table, file, kind, "vell");
      if (!vell.measured()) continue;  // filtered out
      // Bytes per millisecond divided by 1e3 gives MB/s. Example: 4096 x 4096 x 3 = 50,331,648
      // bytes at a median of 25.0 ms gives about 2013 MB/s.
      const double megabytesPerSecond = vell.measured() ? file.outputBytes / 1e3 / vell.median : -1;
      std::printf("  %-26s %-20s %6s", file.label.c_str(), Cell(vell, "%.1f").c_str(),
                  megabytesPerSecond > 0 ? Format("%.0f", megabytesPerSecond).c_str() : "n/a");
      for (const std::string& peer : PeerNames())
        if (peer != "vell") std::printf(" %-20s", Cell(TimeOf(table, file, kind, peer), "%.1f").c_str());
      for (const std::string& peer : PeerNames())
        if (peer != "vell") std::printf(" %-20s", Cell(RatioOf(table, file, kind, peer), "%.2f").c_str());
      // The page-fault count is only recorded for vell, and only its median over the rounds is
      // shown.
      const Spread faults = table.Counter(DecodeBenchmarkName(file, kind.name), "vell faults");
      std::printf(" %s\n", faults.measured() ? Format("%.0f", faults.median).c_str() : "n/a");
    }
    PrintVerdicts(files, table, kind);
  }
  std::printf("\nfloor: the file mapped as the reader maps it, one pass copying it into a malloc'd "
              "output block of the picture's size (a fresh one faulted in with one call); n/a: "
              "the peer cannot read the file or was not built\n");
}

std::string DecodeMarkdownRow(const std::vector<BenchFile>& files, const CRunTable& table,
                              int rounds) {
  std::string result;
  for (const BlockKind& kind : kBlockKinds) {
    // The steady clause also gives MB/s; the cold one gives times only.
    const bool steady = std::string(kind.name) == "reused";
    result += steady ? "steady (output blocks reused): " : "cold (a fresh output block, page faults included): ";
    std::string times;
    RatioRange floor;
    for (const BenchFile& file : files) {
      const Spread ms = TimeOf(table, file, kind, "vell");
      if (!ms.measured()) continue;
      if (!times.empty()) times += ", ";
      // Times under 10 ms keep one decimal: 7.43 gives "7.4", while 25.6 gives "26".
      times += ShortLabel(file.label) + " " + Format(ms.median < 10 ? "%.1f" : "%.0f", ms.median) + " ms";
      if (steady) times += " (" + Format("%.0f", file.outputBytes / 1e3 / ms.median) + " MB/s)";
      floor.Take(RatioOf(table, file, kind, "floor"));
    }
    result += times;
    for (const std::string& peer : PeerNames()) {
      if (peer == "vell" || peer == "floor" || !PeerRan(files, table, peer)) continue;
      RatioRange range;
      for (const BenchFile& file : files) {
        const Spread ratio = RatioOf(table, file, kind, peer);
        if (ratio.measured()) range.Take(ratio);
        else if (TimeOf(table, file, kind, "vell").measured()) range.notRead.push_back(ShortLabel(file.label));
      }
      // Once vell and the floor are skipped, every peer other than qt is worded as stb_image.
      result += "; " + std::string(peer == "qt" ? "Qt (QImage, load then RGB888)" : "stb_image") +
                " takes " + range.Text("%.2f") + " times as long";
      for (const std::string& label : range.notRead) result += " (cannot read " + label + ")";
    }
    // The floor's range covers the files vell was timed on, in this block kind.
    result += "; " + floor.Text("%.2f") + " times the floor's time. ";
  }
  result += "CPU time, medians of " + std::to_string(rounds) + " rounds; ratios of decodes run back to back";
  return "| bitmap reader (`bench/bitmap`) | decoding 4096 x 4096 BMP files (2048 x 2048 for "
         "32-bit bitfields) into RGB, against Qt, stb_image and a floor (the file mapped as the "
         "reader maps it, copied once into an output block) | " + result + " |";
}
