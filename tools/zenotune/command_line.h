// The tuner's command line: a sweep of settings values, or a search for the
// fairest start among consecutive seeds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/zenotune/fairest.h"
#include "tools/zenotune/sweep.h"

namespace zenomap {

constexpr int kUsageStatus = 2;

struct Command {
  bool Fairest = false;  // --fairest: a search of seeds, else a sweep
  RunSettings Run;
  std::string ZenomapName;
  std::vector<std::string> Directories;  // the game and root directory as given
  // A sweep.
  std::vector<std::string> AxisArguments;
  std::optional<double> Target;
  std::string SvgPath, PngPath;
  int PngWidth = 0;
  // A fairest-start search.
  FairestSearch Search;
  std::string GalleryPath;  // --html: the gallery of the fairest seeds
};

// Reads the command line; -1 to go on, else the exit status (after the help
// or the version, or after a complaint on standard error with status 2).
int ReadCommandLine(int argc, char** argv, Command& command);

// Prints "zenotune: message" and the hint to --help on standard error;
// returns 2.
int UsageError(const std::string& message);
// Prints "zenotune: message" on standard error; returns 1.
int Error(const std::string& message);

}  // namespace zenomap
