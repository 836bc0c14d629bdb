/*
 * Tests AnswerStandardOptions, which is given the full argv and an output stream and returns
 * whether it answered --help or --version by writing to the stream. The cases check the option's
 * position, which of two options wins, that single-dash forms and near-miss spellings are left
 * alone, and what the help text mentions.
 */
#include "app/standard_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Case {
  // Only the arguments are listed; the test puts the program's name in front of them.
  std::vector<const char*> arguments;  // without the program's name
  bool answered;
  std::string firstLine;  // of the answer, when answered
};

// When there is no newline, find returns npos and the whole text is kept; an empty answer gives
// "".
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(StandardOptions, AnswersOnlyTheDoubleDashFormsWhereverTheyStand) {
  const std::vector<Case> cases = {
      {{"--help"}, true, "Usage: vell [FILE]"},
      {{"--version"}, true, "vell " VELL_TEST_VERSION},
      {{"notes.txt", "--help"}, true, "Usage: vell [FILE]"},
      {{"-Register", "--version"}, true, "vell " VELL_TEST_VERSION},
      // The first of the two decides.
      {{"--version", "--help"}, true, "vell " VELL_TEST_VERSION},
      // Single-dash forms are the framework's flags (ignored there), not these options.
      {{"-help"}, false, ""},
      {{"-version"}, false, ""},
      {{"-HELP"}, false, ""},
      // Only the exact words.
      {{"--helpme"}, false, ""},
      {{"--Version"}, false, ""},
      {{"---help"}, false, ""},
      {{}, false, ""},
      {{"notes.txt"}, false, ""},
  };
  for (const Case& c : cases) {
    // "vell" is put in argv[0] because the function reads a complete argv, program name included.
    std::vector<const char*> argv = {"vell"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream out;
    const bool answered = AnswerStandardOptions(static_cast<int>(argv.size()), argv.data(), out);
    std::string label;
    // The label lists the case's arguments in the failure messages, since the cases share a single
    // loop.
    for (const char* a : c.arguments) label += std::string(a) + " ";
    EXPECT_EQ(answered, c.answered) << "arguments: " << label;
    EXPECT_EQ(FirstLine(out.str()), c.firstLine) << "arguments: " << label;
  }
}

TEST(StandardOptions, HelpNamesTheFileArgumentTheFlagsAndBothOptions) {
  const char* argv[] = {"vell", "--help"};
  std::ostringstream out;
  ASSERT_TRUE(AnswerStandardOptions(2, argv, out));
  const std::string help = out.str();
  // The help has to mention the file argument, each single-dash framework flag, both double-dash
  // options and the two data files it names.
  for (const char* expected : {"FILE", "-Register", "-Unregister", "-Embedding", "-Automation",
                               "-p FILE", "-pt FILE", "-dde", "--help", "--version",
                               "Data/Particle.bmp", "Vell.ini"}) {
    EXPECT_NE(help.find(expected), std::string::npos) << "missing: " << expected;
  }
  EXPECT_EQ(help.back(), '\n');
}

}  // namespace
