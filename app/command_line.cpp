#include "app/command_line.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/help_text.h"
#include "app/option_scanner.h"
#include "core/data_directory.h"
#include "core/escape.h"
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
  if (!number) FatalError("Value \"%s\" is not valid for option \"%s\"", EscapeControlBytes(text).c_str(), optionText);
  return static_cast<int32_t>(number->value);
}

void AddTestHomeworld(const char* parameter) {
  if (gRunOptions.TestHomeworldCount >= kMaxTestHomeworlds) FatalError("Too many arguments in -o option.");
  gRunOptions.TestHomeworlds[gRunOptions.TestHomeworldCount++] = NumberParameter(parameter, "-o");
}

void SelectZorax3() {
  gRunOptions.Zorax4 = false;
  setenv("ZORAX_VERSION", "3", 1);
}

// Letters that carry a parameter; false for any other letter.
bool HandleParameterOption(int letter, const char* parameter) {
  switch (letter) {
    case 'f': gRunOptions.SettingsFileName = std::string(parameter).substr(0, kMaxOptionText); return true;
    case 'k':
      gRunOptions.MaskFileName = std::string(parameter).substr(0, kMaxOptionText);
      gRunOptions.MaskRequested = true;
      return true;
    case 'o': AddTestHomeworld(parameter); return true;
    case 's':
      gRunOptions.Seed = NumberParameter(parameter, "-s");
      gRunOptions.SeedGiven = true;
      return true;
    case 'x': gRunOptions.TestSummarySize = NumberParameter(parameter, "-x"); return true;
    case 'y': gRunOptions.TestCount = NumberParameter(parameter, "-y"); return true;
  }
  return false;
}

// Letters that switch something; false for any other letter.
bool HandleSwitch(int letter) {
  switch (letter) {
    case '3': SelectZorax3(); return true;
    case 'a': gRunOptions.MessagesEnabled = false; return true;
    case 'c': gRunOptions.ShowCommandLine = true; return true;
    case 'd': gRunOptions.ShowPlayerCounts = true; return true;
    case 'g': gRunOptions.ShowSearchStatistics = true; return true;
    case 'i': gRunOptions.ShowHomeworldInfo = true; return true;
    case 'l': gRunOptions.LogEnabled = false; return true;
    case 'm': gRunOptions.MapEnabled = false; return true;
    case 'n': gRunOptions.ShowPlanetIds = true; return true;
    case 'p': gRunOptions.QuietProgress = true; return true;
    case 'r': gRunOptions.RunTimeShown = false; return true;
    case 't': gRunOptions.ShowStatistics = true; return true;
    case 'u': gRunOptions.ChecksumFixEnabled = false; return true;
    case 'w': gRunOptions.WormholesEnabled = false; return true;
    case 'z': gRunOptions.TestMode = true; return true;
    case kNoSyncOption: gRunOptions.SyncEnabled = false; return true;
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
    if (position == 0) gGameDirectory = argv[index];
    if (position == 1) gRootDirectory = argv[index];
    if (position >= 2)
      FatalError("Too many arguments. Invalid argument #%d - \"%s\"", index, EscapeControlBytes(argv[index]).c_str());
  }
  // Without a root directory the installed data stands in for the files
  // that neither directory holds.
  if (argc - first < 2) gDataDirectory = FindInstalledDataDirectory();
}

void ParseCommandLine(int argc, char* const* argv) {
  OptionScanner scanner;
  for (int letter; (letter = ScanOption(scanner, argc, argv, kOptionLetters, kLongOptions)) != kOptionsEnd;)
    HandleOption(letter, scanner.Parameter);
  TakePositionalArguments(argc, argv, scanner.Index);
}

}  // namespace zenomap
