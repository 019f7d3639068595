#include "app/option_scanner.h"

#include <cstring>
#include <string>

#include "core/escape.h"

namespace zenomap {

namespace {

// Shown with its control bytes escaped, as every text from the command line.
std::string ProgramName(char* const* argv) { return EscapeControlBytes(argv[0] != nullptr ? argv[0] : "zenomap"); }

// Starts the next cluster; false when the options are over.
bool EnterCluster(OptionScanner& scanner, int argc, char* const* argv) {
  if (scanner.Index >= argc) return false;
  const char* argument = argv[scanner.Index];
  if (argument == nullptr || argument[0] != '-' || argument[1] == '\0') return false;
  if (std::strcmp(argument, "--") == 0) {
    ++scanner.Index;
    return false;
  }
  scanner.Position = 1;
  return true;
}

// Moves past the letter just taken, to the next argument at a cluster's end.
void StepLetter(OptionScanner& scanner, char* const* argv) {
  // For -lr, taking l moves Position from 1 to 2; taking r reaches the end, so Index goes up and
  // Position returns to 0.
  if (argv[scanner.Index][++scanner.Position] == '\0') {
    ++scanner.Index;
    scanner.Position = 0;
  }
}

// Takes the parameter of the letter at the current position.
int TakeParameter(OptionScanner& scanner, int argc, char* const* argv, char letter) {
  const char* rest = argv[scanner.Index] + scanner.Position + 1;
  ++scanner.Index;
  scanner.Position = 0;
  if (*rest != '\0') {
    scanner.Parameter = rest;
    return letter;
  }
  if (scanner.Index >= argc || argv[scanner.Index] == nullptr) {
    std::fprintf(scanner.Errors, "%s: option -%c requires a parameter\n", ProgramName(argv).c_str(), letter);
    return kOptionError;
  }
  scanner.Parameter = argv[scanner.Index++];
  return letter;
}

// The whole argument "--NAME" at the current index, as its letter.
int TakeLongOption(OptionScanner& scanner, char* const* argv, std::span<const LongOption> longOptions) {
  const char* name = argv[scanner.Index++] + 2;
  scanner.Position = 0;
  for (const LongOption& option : longOptions) {
    if (std::strcmp(option.Name, name) == 0) return option.Letter;
  }
  std::fprintf(scanner.Errors, "%s: unknown option --%s\n", ProgramName(argv).c_str(),
               EscapeControlBytes(name).c_str());
  return kOptionError;
}

}  // namespace

int ScanOption(OptionScanner& scanner, int argc, char* const* argv, const char* optionString,
               std::span<const LongOption> longOptions) {
  scanner.Parameter = nullptr;
  if (scanner.Position == 0) {
    if (!EnterCluster(scanner, argc, argv)) return kOptionsEnd;
    if (argv[scanner.Index][1] == '-') return TakeLongOption(scanner, argv, longOptions);
  }
  const char letter = argv[scanner.Index][scanner.Position];
  const char* entry = letter == ':' ? nullptr : std::strchr(optionString, letter);
  if (entry == nullptr) {
    std::fprintf(scanner.Errors, "%s: unknown option -%s\n", ProgramName(argv).c_str(),
                 EscapeControlBytes(std::string(1, letter)).c_str());
    StepLetter(scanner, argv);
    return kOptionError;
  }
  if (entry[1] == ':') return TakeParameter(scanner, argc, argv, letter);
  StepLetter(scanner, argv);
  return letter;
}

}  // namespace zenomap
