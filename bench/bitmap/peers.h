#pragma once

#include <cstddef>
#include <string>

#include "bench_files.h"

// One decoder under test: reads `file` into 3-byte pixels and returns the number of
// output bytes (0 when it cannot read the file).
using DecodeFunction = std::size_t (*)(const BenchFile& file);

std::size_t DecodeWithVell(const BenchFile& file);
std::size_t DecodeWithStb(const BenchFile& file);
// Qt's QImage: load, then convert to RGB888. Built only with the window (VELL_GUI).
std::size_t DecodeWithQt(const BenchFile& file);

// The floor: what any decoder of the file must at least do, done the reader's way. The
// file is mapped as the reader maps it, an output block of the picture's size comes from
// malloc as the reader's does, and one pass copies the file's bytes into it (clearing the
// rest of the block when the file is smaller, reading the rest of the file when larger),
// with the stores that are fastest for the kind of block (see output_blocks.h). A fresh
// block is faulted in with one call rather than a fault per page.
std::size_t CopyIntoReusedOutput(const BenchFile& file);
std::size_t CopyIntoFreshOutput(const BenchFile& file);
