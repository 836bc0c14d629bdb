/*
 * Prints the usage or the version when the arguments ask for one, before the application starts.
 * Each argument is compared in full and with case, and the first of "--help" or "--version" found
 * wins. So "--version --help" prints only the version, and "--help=x" matches neither.
 */
#include "app/standard_options.h"

#include <string_view>

#ifndef VELL_VERSION
#error "VELL_VERSION is set by the build from the project's version"
#endif

namespace {

// The usage text, printed as it stands by "--help".
constexpr std::string_view kUsage =
    "Usage: vell [FILE]\n"
    "       vell -FLAG ...\n"
    "Write with a soft ink brush on paper (the user interface is in Simplified Chinese).\n"
    "\n"
    "The brush sprite is read from Data/Particle.bmp in the working directory; the\n"
    "desktop entry starts vell in /usr/share/vell, where the package puts that file.\n"
    "\n"
    "  FILE              open FILE as the document (its content is not read; Save\n"
    "                    writes an empty file)\n"
    "  -Register, -Regserver, -RegisterPerUser, -RegserverPerUser\n"
    "                    end at once; nothing is registered\n"
    "  -Unregister, -Unregserver, -UnregisterPerUser, -UnregserverPerUser\n"
    "                    remove the settings file (and its folder when empty), then end\n"
    "  -Embedding        with -Unregister: end without the confirmation message;\n"
    "                    otherwise start as without the flag\n"
    "  -Automation       start as without the flag\n"
    "  -p FILE           open FILE in a hidden window, print nothing, end\n"
    "  -pt FILE PRINTER DRIVER PORT\n"
    "                    the same as -p\n"
    "  -dde              start as without arguments\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Flag names compare without case, except p, pt and dde; other flags are ignored.\n"
    "Settings: $XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Vell.ini\n"
    "(~/.config when XDG_CONFIG_HOME is not set). See vell(1).\n";

}  // namespace

bool AnswerStandardOptions(int argc, const char* const* argv, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      out << kUsage;
      // Flushed here so that a failed write already shows in the stream's state when the caller
      // checks it for the exit status.
      out.flush();
      return true;
    }
    if (argument == "--version") {
      // VELL_VERSION must expand to a string literal, since it is joined to its neighbours at
      // compile time.
      out << "vell " VELL_VERSION "\n";
      out.flush();
      return true;
    }
  }
  // Nothing was answered, so the caller goes on to start the program with the arguments untouched.
  return false;
}
