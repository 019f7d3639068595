// The switches of one run, as the command line gives them
// (ParseCommandLine, app/command_line.h). RunZenomap owns them and hands
// each lower layer the view it reads (ConstructionOptionsOf,
// TestModeOptionsOf, SettingsCheckOptionsOf).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "reports/test_mode_options.h"
#include "settings/check_settings.h"
#include "universe/construction_options.h"

namespace zenomap {

constexpr std::size_t kMaxOptionText = 199;  // -f and -k names are cut to this

struct RunOptions {
  std::string SettingsFileName = "zenomap.src";              // -f
  bool LogEnabled = true;                                    // -l turns off
  bool WormholesEnabled = true;                              // -w turns off
  bool MapEnabled = true;                                    // -m turns off
  bool ChecksumFixEnabled = true;                            // -u turns off
  bool RunTimeShown = true;                                  // -r turns off
  bool MessagesEnabled = true;                               // -a turns off
  bool Zorax4 = true;                                        // -3 turns off
  int32_t TestCount = 50;                                    // -y
  int32_t TestSummarySize = 20;                              // -x
  std::array<int32_t, kMaxTestHomeworlds> TestHomeworlds{};  // -o, repeatable
  int32_t TestHomeworldCount = 0;
  bool MaskRequested = false;  // -k
  std::string MaskFileName;
  bool SeedGiven = false;  // -s
  int32_t Seed = 0;
  bool ShowCommandLine = false;       // -c
  bool ShowHomeworldInfo = false;     // -i
  bool ShowStatistics = false;        // -t
  bool ShowSearchStatistics = false;  // -g
  bool ShowPlanetIds = false;         // -n
  bool ShowPlayerCounts = false;      // -d
  bool TestMode = false;              // -z
  bool QuietProgress = false;         // -p
  bool SyncEnabled = true;            // --no-sync turns off
  // The positional arguments; without a root directory the installed data
  // stands in for the files neither directory holds.
  std::string GameDirectory = ".";
  std::string RootDirectory = ".";
  bool RootDirectoryGiven = false;
};

ConstructionOptions ConstructionOptionsOf(const RunOptions& options);
TestModeOptions TestModeOptionsOf(const RunOptions& options);
SettingsCheckOptions SettingsCheckOptionsOf(const RunOptions& options);

}  // namespace zenomap
