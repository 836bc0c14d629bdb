/*
 * Builds Google Benchmark argument lists: default flags go in front of the program's own arguments
 * unless the command line already names them, and exact flags are taken out in place, with the
 * others keeping their order.
 */
#include "bench/support/default_flags.h"

#include <cstring>
#include <string>

std::vector<char*> WithDefaultFlags(int argc, char** argv, const std::vector<const char*>& defaults) {
  std::vector<char*> args(argv, argv + argc);
  for (const char* flag : defaults) {
    // The name runs through the '=' (for "--benchmark_repetitions=5", "--benchmark_repetitions="),
    // so a given flag counts whatever its value; a flag without '=' is matched whole, as a prefix.
    const std::string name = std::string(flag).substr(0, std::strcspn(flag, "=") + 1);
    bool given = false;
    for (int i = 1; i < argc; ++i) given = given || std::strncmp(argv[i], name.c_str(), name.size()) == 0;
    // Google Benchmark reads but never writes its arguments.
    if (!given) args.insert(args.begin() + 1, const_cast<char*>(flag));
  }
  return args;
}

bool TakeFlag(int& argc, char** argv, const char* flag) {
  bool found = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) == 0) found = true;
    else argv[kept++] = argv[i];
  }
  argc = kept;
  return found;
}
