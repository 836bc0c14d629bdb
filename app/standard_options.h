#pragma once

#include <ostream>

// The two options every Linux program answers, in their double-dash forms only:
// "--help" prints the usage and "--version" the version, both to `out`. The program's
// own single-dash flags are not touched; they stay the framework's.
//
// Runs before anything graphical exists, so the answers work without a display.
// Returns true when an answer was printed: the program should then end with status 0.
bool AnswerStandardOptions(int argc, const char* const* argv, std::ostream& out);
