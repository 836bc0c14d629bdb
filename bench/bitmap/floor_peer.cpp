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

// Faults in the pages that [block, block + bytes) touches with one call instead of one
// fault a page. (A fresh block is a mapping of its own, so whole pages stay inside it.)
void PopulateForWriting(unsigned char* block, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(block) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes + page - 1) / page * page;
  if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

// Copies `in` into the start of the `bytes`-long block `out` and clears the rest, in
// pieces of `chunk` bytes, each first faulted in with one call when `populate` is set.
void CopyAndClear(std::span<const unsigned char> in, unsigned char* out, std::size_t bytes,
                  std::size_t chunk, bool populate) {
  const std::size_t copied = std::min(in.size(), bytes);
  for (std::size_t at = 0; at < bytes; at += chunk) {
    const std::size_t length = std::min(chunk, bytes - at);
    if (populate) PopulateForWriting(out + at, length);
    const std::size_t fromFile = at < copied ? std::min(length, copied - at) : 0;
    if (fromFile > 0) std::memcpy(out + at, in.data() + at, fromFile);
    std::memset(out + at + fromFile, 0, length - fromFile);
  }
  std::uint64_t sum = 0;  // a file larger than the picture is still read once
  for (std::size_t i = copied; i < in.size(); ++i) sum += in[i];
  benchmark::DoNotOptimize(sum);
}

std::size_t CopyIntoOutput(const BenchFile& file, std::size_t chunk, bool populate) {
  CMappedFile mapped;
  if (!mapped.Open(file.path.c_str())) return 0;
  auto* out = static_cast<unsigned char*>(std::malloc(file.outputBytes));
  if (out == nullptr) return 0;
  CopyAndClear(mapped.bytes(), out, file.outputBytes, chunk, populate);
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

// A fresh block, 64 KiB at a time: its pages are faulted in with one call (not a fault
// a page), then written while the kernel's zeroing has left them in the cache, with
// ordinary stores (non-temporal ones would write them out to memory once more).
std::size_t CopyIntoFreshOutput(const BenchFile& file) {
  return CopyIntoOutput(file, 64 * 1024, true);
}
