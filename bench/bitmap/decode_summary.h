#pragma once

#include <string>
#include <vector>

#include "bench/support/run_table.h"
#include "bench_files.h"

// The decoders, in the order they run within a round; "floor" is the floor.
std::vector<std::string> PeerNames();

// The benchmark name of `peer` decoding `file` with output blocks `blocks` ("reused" or
// "fresh").
std::string DecodeBenchmarkName(const BenchFile& file, const std::string& blocks,
                                const std::string& peer);

// The closing summary on stdout: per kind of output block, each decoder's median time
// with its range over the rounds, the paired ratios, and the verdicts.
void PrintDecodeSummary(const std::vector<BenchFile>& files, const CRunTable& table, int rounds);

// The README's table row for the bitmap reader, in Markdown.
std::string DecodeMarkdownRow(const std::vector<BenchFile>& files, const CRunTable& table,
                              int rounds);
