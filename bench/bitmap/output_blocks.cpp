#include "output_blocks.h"

#include <malloc.h>
#include <sys/resource.h>

#include <climits>

void UseOutputBlocks(OutputBlocks blocks) {
  constexpr int kGlibcDefaultThreshold = 128 * 1024;
  if (blocks == OutputBlocks::kReused) {
    mallopt(M_MMAP_MAX, 0);              // every block from the heap
    mallopt(M_TRIM_THRESHOLD, INT_MAX);  // and the heap never shrinks
  } else {
    // A fixed threshold also stops glibc from raising it after the first free, which
    // would quietly move blocks under 32 MiB to the (reused) heap.
    mallopt(M_MMAP_THRESHOLD, kGlibcDefaultThreshold);
    mallopt(M_MMAP_MAX, 65536);
    mallopt(M_TRIM_THRESHOLD, kGlibcDefaultThreshold);
    malloc_trim(0);
  }
}

long MinorPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}
