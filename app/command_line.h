// The command line "zenomap [options] [GameDirectory [RootDirectory]]":
// fills gRunOptions (settings/run_options.h), gGameDirectory and gRootDirectory
// (core/files.h).
#pragma once

#include <cstddef>

#include "app/option_scanner.h"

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

// Reads the options into gRunOptions, then the positional arguments into the
// two directories. Stops the process: with the help text, status 0 for -h,
// -H and --help, kUsageErrorStatus after an unknown option or a missing
// parameter (the scanner's message went to standard error first); with the
// version block (status 0) for -v and --version; through FatalError for a bad number, an eleventh
// -o and a third positional argument.
void ParseCommandLine(int argc, char* const* argv);

// Applies one scanned letter with its parameter (null for letters without
// one) to gRunOptions. Stops the process as ParseCommandLine does.
void HandleOption(int letter, const char* parameter);

// Stores the positional arguments argv[first..]: gGameDirectory, then
// gRootDirectory; a third one stops the run with "Too many arguments.
// Invalid argument #%d - \"%s\"" and its index in argv. Without a
// RootDirectory argument, gDataDirectory becomes the installed data directory
// (core/data_directory.h).
void TakePositionalArguments(int argc, char* const* argv, int first);

}  // namespace zenomap
