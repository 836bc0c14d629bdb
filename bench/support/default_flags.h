#pragma once

#include <vector>

// The program's arguments with `defaults` (full Google Benchmark flags such as
// "--benchmark_repetitions=5") put in front of them, each unless the command line
// already gives that flag: what the command line says wins.
std::vector<char*> WithDefaultFlags(int argc, char** argv, const std::vector<const char*>& defaults);

// Takes `flag` (an exact argument such as "--markdown") out of the arguments; true when
// it was there.
bool TakeFlag(int& argc, char** argv, const char* flag);
