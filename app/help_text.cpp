/*
 * Prints the program's texts about itself through PrintInfo. The version block includes the title
 * line, which a normal run also prints alone at its start.
 */
#include "app/help_text.h"

#include "core/messages.h"
#include "core/version.h"

namespace zenomap {

namespace {

// This table is text only: the accepted letters are in kOptionLetters and their effects in
// app/command_line.cpp, so a new option needs a change in each place.
constexpr const char* kHelpLines[] = {
    "Usage: zenomap [options] [GameDirectory [RootDirectory]]",
    "options:",
    " -h        -- Print help and exit.",
    " -v        -- Print version and exit.",
    " -c        -- Print command line strings.",
    " -l        -- Don't create log file.",
    " -w        -- Don't create wormholes.",
    " -m        -- Don't create map.",
    " -u        -- Don't fix map checksums.",
    " -i        -- Display homeworld near-far planets, native cash or minerals info.",
    " -t        -- Display post mastering statistics.",
    " -g        -- Display Homeworlds finding algorithm statistics.",
    " -n        -- Display each player planet(s) IDs.",
    " -d        -- Display each player planets, bases and ships number.",
    " -r        -- Don't show total run time.",
    " -a        -- Don't write message to players.",
    " -s seed   -- Use seed in random generator.",
    " -f name   -- Use file name as config file.",
    " -z        -- Test mode ON. Tests provided map or configuration.",
    " -y number -- Number of tests in test mode. Default is 50.",
    " -x number -- Number of planets displayed in test mode summary. Default is 20.",
    " -o ID     -- ID of one of the Homeworlds in test mode.",
    " -3        -- ZORAX3 support. Create universe for ZORAX3 game.",
    " -k name.pgm -- Use name.pgm file as map creation mask.",
};

}  // namespace

void PrintHelpText() {
  // The line is passed as an argument and not as the format, so a percent sign in a help line
  // would print as it stands.
  for (const char* line : kHelpLines) PrintInfo("%s", line);
}

void PrintTitleLine() {
  PrintInfo("ZENOMAP - Kelvora Tessel Scenario Master v%u.%u%c", kVersionMajor, kVersionMinor, kVersionLetter);
}

void PrintVersionBlock() {
  // The first line in the form every program of the project shows.
  PrintInfo("zenomap %u.%u%c", kVersionMajor, kVersionMinor, kVersionLetter);
  PrintInfo("ZORAX Development Kit Version %u.%u", 4u, 4u);
  PrintTitleLine();
  // The compiler supplies this text through a predefined macro.
  PrintInfo("GCC version: %s", __VERSION__);
  // Both macros are set when this source file is compiled, so rebuilding only other files leaves
  // the shown time unchanged.
  PrintInfo("Compilation date & time: %s %s", __DATE__, __TIME__);
}

}  // namespace zenomap
