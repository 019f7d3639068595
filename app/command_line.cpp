#include "app/command_line.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/data_directory.h"
#include "app/help_text.h"
#include "app/option_scanner.h"
#include "core/files.h"
#include "core/integer_reader.h"
#include "core/messages.h"
#include "settings/run_options.h"

namespace zenomap {

namespace {

// The help text, then the status: 0 when it was asked for, kUsageErrorStatus
// after a scanner error.
[[noreturn]] void StopWithHelp(int status) {
  PrintHelpText();
  EndProcess(status);
}

[[noreturn]] void StopWithVersion() {
  PrintVersionBlock();
  EndProcess(0);
}

// The parameter of -o, -s, -x or -y as a number; stops the run otherwise.
int32_t NumberParameter(const char* parameter, const char* optionText) {
  const std::string text = std::string(parameter).substr(0, kMaxNumberText);
  const std::optional<IntegerRead> number = ReadInteger(text, kLeadingInt32);
  if (!number) FatalError("Value \"%s\" is not valid for option \"%s\"", text.c_str(), optionText);
  return static_cast<int32_t>(number->value);
}

void AddTestHomeworld(const char* parameter) {
  if (Options.TestHomeworldCount >= kMaxTestHomeworlds) FatalError("Too many arguments in -o option.");
  Options.TestHomeworlds[Options.TestHomeworldCount++] = NumberParameter(parameter, "-o");
}

void SelectZorax3() {
  Options.Zorax4 = false;
  setenv("ZORAX_VERSION", "3", 1);
}

// Letters that carry a parameter; false for any other letter.
bool HandleParameterOption(int letter, const char* parameter) {
  switch (letter) {
    case 'f': Options.SettingsFileName = std::string(parameter).substr(0, kMaxOptionText); return true;
    case 'k':
      Options.MaskFileName = std::string(parameter).substr(0, kMaxOptionText);
      Options.MaskRequested = true;
      return true;
    case 'o': AddTestHomeworld(parameter); return true;
    case 's':
      Options.Seed = NumberParameter(parameter, "-s");
      Options.SeedGiven = true;
      return true;
    case 'x': Options.TestSummarySize = NumberParameter(parameter, "-x"); return true;
    case 'y': Options.TestCount = NumberParameter(parameter, "-y"); return true;
  }
  return false;
}

// Letters that switch something; false for any other letter.
bool HandleSwitch(int letter) {
  switch (letter) {
    case '3': SelectZorax3(); return true;
    case 'a': Options.MessagesEnabled = false; return true;
    case 'c': Options.ShowCommandLine = true; return true;
    case 'd': Options.ShowPlayerCounts = true; return true;
    case 'g': Options.ShowSearchStatistics = true; return true;
    case 'i': Options.ShowHomeworldInfo = true; return true;
    case 'l': Options.LogEnabled = false; return true;
    case 'm': Options.MapEnabled = false; return true;
    case 'n': Options.ShowPlanetIds = true; return true;
    case 'p': Options.QuietProgress = true; return true;
    case 'r': Options.RunTimeShown = false; return true;
    case 't': Options.ShowStatistics = true; return true;
    case 'u': Options.ChecksumFixEnabled = false; return true;
    case 'w': Options.WormholesEnabled = false; return true;
    case 'z': Options.TestMode = true; return true;
  }
  return false;
}

}  // namespace

void HandleOption(int letter, const char* parameter) {
  if (letter == 'v') StopWithVersion();
  if (letter == kOptionError) StopWithHelp(kUsageErrorStatus);
  if (parameter != nullptr && HandleParameterOption(letter, parameter)) return;
  if (parameter == nullptr && HandleSwitch(letter)) return;
  StopWithHelp(0);  // -h, -H and any letter without a meaning
}

void TakePositionalArguments(int argc, char* const* argv, int first) {
  for (int index = first; index < argc; ++index) {
    const int position = index - first;
    if (position == 0) GameDirectory = argv[index];
    if (position == 1) RootDirectory = argv[index];
    if (position >= 2) FatalError("Too many arguments. Invalid argument #%d - \"%s\"", index, argv[index]);
  }
  // Without a root directory the installed data stands in for the files
  // that neither directory holds.
  if (argc - first < 2) DataDirectory = FindInstalledDataDirectory();
}

void ParseCommandLine(int argc, char* const* argv) {
  OptionScanner scanner;
  for (int letter; (letter = ScanOption(scanner, argc, argv, kOptionLetters)) != kOptionsEnd;)
    HandleOption(letter, scanner.Parameter);
  TakePositionalArguments(argc, argv, scanner.Index);
}

}  // namespace zenomap
