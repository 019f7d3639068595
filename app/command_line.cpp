/*
 * Turns argv into a CommandLine by taking one scanned letter at a time. ParseCommandLine asks
 * ScanOption for the next letter and HandleOption applies it, either to the run options or as a
 * change of Action. A handler's false means that Action has left Run, and reading stops there. The
 * positional arguments are taken only when the options end without such a stop. Errors are kept in
 * Status, so the caller decides when they are shown.
 */
#include "app/command_line.h"

#include <cstdint>
#include <optional>
#include <string>

#include "app/option_scanner.h"
#include "core/escape.h"
#include "core/integer_reader.h"

namespace zenomap {

namespace {

// The result is false in every case, so that a handler can set the action and end the reading in
// one return statement.
bool EndWith(CommandLine& command, CommandAction action, int exitStatus = 0) {
  command.Action = action;
  command.ExitStatus = exitStatus;
  return false;
}

// The parameter of -o, -s, -x or -y as a number; none after failing the
// command line's status.
std::optional<int32_t> NumberParameter(CommandLine& command, const char* parameter, const char* optionText) {
  // The cut comes before the reading, so the number and the error message both work from the same
  // shortened text.
  const std::string text = std::string(parameter).substr(0, kMaxNumberText);
  const std::optional<IntegerRead> number = ReadInteger(text, kLeadingInt32);
  if (number) return static_cast<int32_t>(number->value);
  command.Status.Fail("Value \"%s\" is not valid for option \"%s\"", EscapeControlBytes(text).c_str(), optionText);
  command.Action = CommandAction::Stop;
  return std::nullopt;
}

// On a bad number the field keeps its earlier value, and the false passed on ends the reading with
// Stop already set.
bool StoreNumber(CommandLine& command, const char* parameter, const char* optionText, int32_t& field) {
  const std::optional<int32_t> number = NumberParameter(command, parameter, optionText);
  if (number) field = *number;
  return number.has_value();
}

bool AddTestHomeworld(CommandLine& command, const char* parameter) {
  RunOptions& options = command.Options;
  // The check must precede the store below, since the count is also the index of the next free
  // slot.
  if (options.TestHomeworldCount >= kMaxTestHomeworlds) {
    command.Status.Fail("Too many arguments in -o option.");
    return EndWith(command, CommandAction::Stop);
  }
  // The old count picks the slot before it goes up: the first -o fills slot 0 and leaves a count
  // of 1. A bad number still uses up its slot, but the run is stopped then.
  return StoreNumber(command, parameter, "-o", options.TestHomeworlds[options.TestHomeworldCount++]);
}

// Letters that carry a parameter; none for any other letter.
std::optional<bool> HandleParameterOption(CommandLine& command, int letter, const char* parameter) {
  RunOptions& options = command.Options;
  switch (letter) {
    case 'f': options.SettingsFileName = std::string(parameter).substr(0, kMaxOptionText); return true;
    case 'k':
      options.MaskFileName = std::string(parameter).substr(0, kMaxOptionText);
      options.MaskRequested = true;
      return true;
    case 'o': return AddTestHomeworld(command, parameter);
    // The flag is what tells a given seed from none, so -s 0 counts as a seed and the time is not
    // used instead.
    case 's': options.SeedGiven = true; return StoreNumber(command, parameter, "-s", options.Seed);
    case 'x': return StoreNumber(command, parameter, "-x", options.TestSummarySize);
    case 'y': return StoreNumber(command, parameter, "-y", options.TestCount);
  }
  return std::nullopt;
}

// Letters that switch something; false for any other letter.
bool HandleSwitch(RunOptions& options, int letter) {
  switch (letter) {
    case '3': options.Zorax4 = false; return true;
    case 'a': options.MessagesEnabled = false; return true;
    case 'c': options.ShowCommandLine = true; return true;
    case 'd': options.ShowPlayerCounts = true; return true;
    case 'g': options.ShowSearchStatistics = true; return true;
    case 'i': options.ShowHomeworldInfo = true; return true;
    case 'l': options.LogEnabled = false; return true;
    case 'm': options.MapEnabled = false; return true;
    case 'n': options.ShowPlanetIds = true; return true;
    case 'p': options.QuietProgress = true; return true;
    case 'r': options.RunTimeShown = false; return true;
    case 't': options.ShowStatistics = true; return true;
    case 'u': options.ChecksumFixEnabled = false; return true;
    case 'w': options.WormholesEnabled = false; return true;
    case 'z': options.TestMode = true; return true;
    // This code lies above the range of a byte, so no letter typed in a cluster can be mistaken
    // for it.
    case kNoSyncOption: options.SyncEnabled = false; return true;
  }
  return false;
}

}  // namespace

bool HandleOption(CommandLine& command, int letter, const char* parameter) {
  if (letter == 'v') return EndWith(command, CommandAction::Version);
  if (letter == kOptionError) return EndWith(command, CommandAction::Help, kUsageErrorStatus);
  if (parameter != nullptr) {
    // The condition tests whether the letter was known, not whether it succeeded: a stored false,
    // as after "-s abc", is returned here and does not fall through to the help text, which would
    // replace Stop.
    if (const std::optional<bool> handled = HandleParameterOption(command, letter, parameter)) return *handled;
  }
  if (parameter == nullptr && HandleSwitch(command.Options, letter)) return true;
  return EndWith(command, CommandAction::Help);  // -h, -H and any letter without a meaning
}

void TakePositionalArguments(CommandLine& command, int argc, char* const* argv, int first) {
  for (int index = first; index < argc; ++index) {
    // Position counts from the first positional argument, while the error names the place in argv:
    // with "zenomap -l a b c", first is 2 and c is reported as #4.
    const int position = index - first;
    if (position == 0) command.Options.GameDirectory = argv[index];
    if (position == 1) {
      command.Options.RootDirectory = argv[index];
      command.Options.RootDirectoryGiven = true;
    }
    if (position >= 2) {
      command.Status.Fail("Too many arguments. Invalid argument #%d - \"%s\"", index,
                          EscapeControlBytes(argv[index]).c_str());
      command.Action = CommandAction::Stop;
      return;
    }
  }
}

CommandLine ParseCommandLine(int argc, char* const* argv) {
  CommandLine command;
  OptionScanner scanner;
  // Each pass overwrites scanner.Parameter, so it is handed on before the next scan. The first
  // ending option wins: after -v, a later unknown letter is never looked at.
  for (int letter; (letter = ScanOption(scanner, argc, argv, kOptionLetters, kLongOptions)) != kOptionsEnd;) {
    if (!HandleOption(command, letter, scanner.Parameter)) return command;
  }
  TakePositionalArguments(command, argc, argv, scanner.Index);
  return command;
}

}  // namespace zenomap
