// The switches of one run, filled from the command line before anything else
// happens. Process-wide.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zenomap {

constexpr int kMaxTestHomeworlds = 10;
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
};

extern RunOptions gRunOptions;

}  // namespace zenomap
