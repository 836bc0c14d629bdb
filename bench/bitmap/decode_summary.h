#pragma once

#include <string>
#include <vector>

#include "bench/support/run_table.h"
#include "bench_files.h"

// The decoders, in the order they run within a round; "floor" is the floor.
std::vector<std::string> PeerNames();

// The benchmark that decodes `file` with every decoder, output blocks `blocks` ("reused"
// or "fresh"). Its counters: "<peer> ms" and "<peer> faults" a decode, and per peer the
// median ratio of decodes run back to back, named by DecodeRatioName.
std::string DecodeBenchmarkName(const BenchFile& file, const std::string& blocks);
// "qt/vell", "stb/vell"; for the floor "vell/floor".
std::string DecodeRatioName(const std::string& peer);

// The closing summary on stdout: per kind of output block, each decoder's median time
// with its range over the rounds, the ratios (each round's median of the paired decodes;
// their median and range over the rounds), and the verdicts.
void PrintDecodeSummary(const std::vector<BenchFile>& files, const CRunTable& table, int rounds);

// The README's table row for the bitmap reader, in Markdown.
std::string DecodeMarkdownRow(const std::vector<BenchFile>& files, const CRunTable& table,
                              int rounds);
