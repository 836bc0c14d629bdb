#pragma once

// Where the decoders' large output blocks come from, for the two figures of the decode
// benchmark. Every decoder under test, and the floor, allocates its output with malloc.
//
// Fresh: glibc maps every large block anew and unmaps it on free, so each decode writes
// into untouched pages and pays one page fault (and the kernel's zeroing) per 4 KiB on
// top of the decoding: what a program pays for the first picture it opens.
// Reused: malloc never maps and never gives memory back, so a freed block is handed out
// again to the next decode, already faulted in: the decoding work alone.
enum class OutputBlocks { kReused, kFresh };

void UseOutputBlocks(OutputBlocks blocks);

// Minor page faults of this process so far.
long MinorPageFaults();
