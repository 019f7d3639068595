/*
 * Copies the parsed switches of a run into the smaller option structs for construction, test mode
 * and the settings check, changing and checking no value on the way.
 */
#include "app/run_options.h"

namespace zenomap {

ConstructionOptions ConstructionOptionsOf(const RunOptions& options) {
  return {.TestMode = options.TestMode,
          .MapEnabled = options.MapEnabled,
          .ChecksumFixEnabled = options.ChecksumFixEnabled,
          .ShowHomeworldInfo = options.ShowHomeworldInfo};
}

TestModeOptions TestModeOptionsOf(const RunOptions& options) {
  TestModeOptions tests;
  tests.TestCount = options.TestCount;
  tests.TestSummarySize = options.TestSummarySize;
  tests.TestHomeworlds = options.TestHomeworlds;
  tests.TestHomeworldCount = options.TestHomeworldCount;
  tests.ShowStatistics = options.ShowStatistics;
  tests.ShowSearchStatistics = options.ShowSearchStatistics;
  tests.QuietProgress = options.QuietProgress;
  tests.Construction = ConstructionOptionsOf(options);
  return tests;
}

SettingsCheckOptions SettingsCheckOptionsOf(const RunOptions& options) {
  // Filled by position, so the order here must match the members of SettingsCheckOptions; two of
  // the bools swapped would still compile.
  return {options.SettingsFileName, options.MaskRequested, options.ChecksumFixEnabled, options.MapEnabled};
}

}  // namespace zenomap
