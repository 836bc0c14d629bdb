#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include <sys/mman.h>
#include <unistd.h>

#include "bitmap/mapped_file.h"
#include "peers.h"

namespace {

// Faults in the whole pages of the block in one call instead of one fault per page.
void PopulateForWriting(unsigned char* block, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / page * page;
  if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

// Copies `in` into the start of the `bytes`-long block `out` and clears the rest, in
// pieces of `chunk` bytes.
void CopyAndClear(std::span<const unsigned char> in, unsigned char* out, std::size_t bytes,
                  std::size_t chunk) {
  const std::size_t copied = std::min(in.size(), bytes);
  for (std::size_t at = 0; at < copied; at += chunk)
    std::memcpy(out + at, in.data() + at, std::min(chunk, copied - at));
  for (std::size_t at = copied; at < bytes; at += chunk)
    std::memset(out + at, 0, std::min(chunk, bytes - at));
  std::uint64_t sum = 0;  // a file larger than the picture is still read once
  for (std::size_t i = copied; i < in.size(); ++i) sum += in[i];
  benchmark::DoNotOptimize(sum);
}

std::size_t CopyIntoOutput(const BenchFile& file, std::size_t chunk, bool populate) {
  CMappedFile mapped;
  if (!mapped.Open(file.path.c_str())) return 0;
  auto* out = static_cast<unsigned char*>(std::malloc(file.outputBytes));
  if (out == nullptr) return 0;
  if (populate) PopulateForWriting(out, file.outputBytes);
  CopyAndClear(mapped.bytes(), out, file.outputBytes, chunk);
  benchmark::DoNotOptimize(out);  // the block escapes: the copy cannot be left out
  benchmark::ClobberMemory();
  std::free(out);
  return file.outputBytes;
}

}  // namespace

// A reused block lies in memory, not in the cache: one call for the whole block lets
// glibc use non-temporal stores, which skip reading each line before writing it.
std::size_t CopyIntoReusedOutput(const BenchFile& file) {
  return CopyIntoOutput(file, file.outputBytes, false);
}

// A fresh block: its pages are faulted in with one call, the least a fresh block costs,
// and each page, just zeroed by the kernel and still in the cache, is written with
// ordinary stores a page at a time, where non-temporal ones would write it out again.
std::size_t CopyIntoFreshOutput(const BenchFile& file) { return CopyIntoOutput(file, 4096, true); }
