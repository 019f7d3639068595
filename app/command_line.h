// The command line "zenomap [options] [GameDirectory [RootDirectory]]":
// read into the run's options (app/run_options.h), or into what to do
// instead of a run (the help text, the version block, an error). Reading it
// changes nothing else; RunZenomap acts on the result.
#pragma once

#include <cstddef>

#include "app/option_scanner.h"
#include "app/run_options.h"
#include "core/status.h"

namespace zenomap {

// The option letters the scanner accepts; ':' marks a letter with a parameter.
constexpr const char* kOptionLetters = "3hHvf:iclps:wmtrnaudgzx:y:o:k:";
// The code of --no-sync, which has no letter.
constexpr int kNoSyncOption = 0x100;
// The long forms of the scanner: --help and --version, as -h and -v, and
// --no-sync.
constexpr LongOption kLongOptions[] = {{"help", 'h'}, {"version", 'v'}, {"no-sync", kNoSyncOption}};
// Parameters of -o, -s, -x and -y are cut to this many characters.
constexpr std::size_t kMaxNumberText = 99;
// The exit status after an unknown option or a missing parameter, so that a
// script can tell a typo from a run.
constexpr int kUsageErrorStatus = 2;

enum class CommandAction {
  Run,      // a run with the options read
  Help,     // the help text, then ExitStatus
  Version,  // the version block, then status 0
  Stop,     // the error in Status, then the stop of a fatal error
};

struct CommandLine {
  CommandAction Action = CommandAction::Run;
  RunOptions Options;
  // With Help: 0 for -h, -H and --help, kUsageErrorStatus after an unknown
  // option or a missing parameter (whose message the scanner wrote to
  // standard error first).
  int ExitStatus = 0;
  // With Stop: a bad number, an eleventh -o or a third positional argument.
  zenomap::Status Status;
};

// Reads the options, then the positional arguments, up to the first that
// asks for something other than a run: the version (-v, --version), the help
// text (-h, -H, --help, an option error) or a stop.
CommandLine ParseCommandLine(int argc, char* const* argv);

// Applies one scanned letter with its parameter (null for letters without
// one) to the command line; false when it ends the reading (Action is then
// no longer Run).
bool HandleOption(CommandLine& command, int letter, const char* parameter);

// Stores the positional arguments argv[first..]: GameDirectory, then
// RootDirectory; a third one stops the run with "Too many arguments.
// Invalid argument #%d - \"%s\"" and its index in argv.
void TakePositionalArguments(CommandLine& command, int argc, char* const* argv, int first);

}  // namespace zenomap
