// The program's own scanner of option letters. It walks the argument vector
// from the second entry, takes letters from clusters such as -lrw, hands out
// parameters (-s123 or -s 123) and stops at the first argument that is not
// an option, leaving it for the positional arguments.
#pragma once

#include <cstdio>
#include <span>

namespace zenomap {

// ScanOption's result once the options are over.
constexpr int kOptionsEnd = -1;
// ScanOption's result for an unknown letter or a missing parameter, after the
// scanner's message went to the error stream.
constexpr int kOptionError = '?';

// A long form ("--help") that stands for one of the letters.
struct LongOption {
  const char* Name;  // without the leading "--"
  int Letter;
};

struct OptionScanner {
  int Index = 1;                    // the next argument to look at
  int Position = 0;                 // letter inside the current cluster; 0: none
  const char* Parameter = nullptr;  // parameter of the last letter, if it takes one
  FILE* Errors = stderr;            // where the scanner's messages go
};

// Returns the next option letter, kOptionError or kOptionsEnd. The option
// string lists the accepted letters; a letter followed by ':' takes a
// parameter. An argument that is exactly "--" is skipped and ends the
// options; "-" and any argument not starting with '-' end them and stay in
// place (scanner.Index then names the first positional argument).
// An argument "--NAME" is one whole option: the letter of the long form
// named NAME, or an unknown option.
// Messages: "%s: unknown option -%c\n",
// "%s: option -%c requires a parameter\n" with argv[0] and the letter, and
// "%s: unknown option --%s\n" with argv[0] and NAME.
int ScanOption(OptionScanner& scanner, int argc, char* const* argv, const char* optionString,
               std::span<const LongOption> longOptions = {});

}  // namespace zenomap
