// The command line of the data tool.
#include <getopt.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/version.h"
#include "gamedata/game_data.h"
#include "tools/zenodata.h"

namespace zenomap {

namespace {

constexpr const char* kUsage =
    "usage: zenodata compile SOURCE_DIR OUTPUT_DIR\n"
    "       zenodata decompile DATA_DIR OUTPUT_DIR\n"
    "       zenodata --help | --version\n";

void PrintHelp() {
  std::fputs(kUsage, stdout);
  std::fputs(
      "\n"
      "compile turns the text sources (hullspec.txt, engspec.txt, beamspec.txt,\n"
      "torpspec.txt, truehull.txt, racenames.txt, planetnames.txt) into the game's\n"
      "data files; decompile turns data files back into text sources. Faults are\n"
      "reported on standard error with the file and line; nothing is written\n"
      "unless every source is sound.\n"
      "\n"
      "  -h, --help     show this help and exit\n"
      "  -V, --version  show the version and exit\n"
      "\n"
      "Exit status: 0 done, 1 a source or data file could not be read or written,\n"
      "2 a wrong command line.\n",
      stdout);
}

int UsageError(const std::string& reason) {
  std::fprintf(stderr, "zenodata: %s\n%sTry 'zenodata --help' for more.\n", reason.c_str(), kUsage);
  return 2;
}

}  // namespace

int RunZenodata(int argc, char** argv) {
  static const option kOptions[] = {
      {"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, 'V'}, {nullptr, 0, nullptr, 0}};
  // Zero, unlike 1, makes glibc's getopt start over completely: it rereads the leading "+" of the
  // option string and drops any place it kept inside a group of short options.
  optind = 0;  // a fresh scan on every call
  opterr = 0;
  // The "+" ends the scan at the first word that is not an option, so whatever follows the command
  // counts as one of its arguments.
  for (int c; (c = getopt_long(argc, argv, "+hV", kOptions, nullptr)) != -1;) {
    switch (c) {
      case 'h': PrintHelp(); return 0;
      case 'V': std::printf("zenodata %u.%u%c\n", kVersionMajor, kVersionMinor, kVersionLetter); return 0;
      default: return UsageError(std::string("unknown option '") + argv[optind - 1] + "'");
    }
  }
  const int rest = argc - optind;
  if (rest == 0) return UsageError("a command is needed");
  const std::string command = argv[optind];
  // The name is checked before the number of arguments, so a lone misspelt command is reported as
  // unknown and not as lacking directories.
  if (command != "compile" && command != "decompile") return UsageError("unknown command '" + command + "'");
  // Exactly three words are left: the command and its two directories. The reads of argv below
  // depend on this test.
  if (rest != 3) return UsageError(command + " needs two directories");
  const char* from = argv[optind + 1];
  const char* to = argv[optind + 2];
  // The tables live on the heap, not on the stack, and are freed on return whether or not the
  // conversion succeeds.
  auto data = std::make_unique<GameData>();
  return (command == "compile" ? CompileGameData(*data, from, to) : DecompileGameData(*data, from, to)) ? 0 : 1;
}

}  // namespace zenomap
