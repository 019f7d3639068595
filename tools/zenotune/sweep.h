// A tuning sweep: every value (or pair of values) of the swept keys tried by
// one test-mode run of the real zenomap, in a private copy of the game
// directory, several runs side by side.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/zenotune/run_outcome.h"
#include "tools/zenotune/sweep_axis.h"

namespace zenomap {

// What every run of a sweep shares.
struct RunSettings {
  std::filesystem::path Zenomap;             // the program, as an absolute path
  std::filesystem::path GameDirectory;       // as messages name it
  std::filesystem::path Inputs;              // what zenomap reads of it, copied once; copied for every run
  std::string RootDirectory;                 // passed as given; empty: none
  std::string SettingsName = "zenomap.src";  // as found in the game directory
  int Jobs = 1;
  int32_t Tests = 50;       // -y
  int32_t Seed = 1;         // -s, the same for every run
  bool KeepMap = false;     // -m
  std::string SummarySize;  // -x as given; empty: not given
  bool Statistics = false;  // -t
};

struct Sweep {
  std::vector<SweepAxis> Axes;  // one or two
  std::string SettingsText;     // the game's settings file
  bool ConstructionTests = false;

  std::size_t CellCount() const;
  // The values of a cell; cell = first-axis index x second-axis count +
  // second-axis index.
  std::vector<std::size_t> CellIndexes(std::size_t cell) const;
  // The settings file of a cell's run.
  std::string CellSettings(std::size_t cell) const;
};

// Whether zenomap runs construction tests on these settings: a map is
// created (CreateMap, unless -m) or ProvideHomeworlds is on. They need -t.
bool RunsConstructionTests(const std::string& settingsText, bool keepMap);

// The command line of a run in the game directory copy.
std::vector<std::string> ZenomapArguments(const RunSettings& settings, bool constructionTests, const std::string& copy);

// Runs every cell; the outcomes are in cell order whatever the number of
// jobs. progress(done, count) is called after each run.
std::vector<RunOutcome> RunSweep(const RunSettings& settings, const Sweep& sweep,
                                 const std::function<void(std::size_t, std::size_t)>& progress);

// The settings file of a game directory as zenomap looks for it
// (zenomap.src, else ZENOMAP.SRC); false with the reason when there is none.
bool FindSettingsFile(const std::filesystem::path& game, std::string& name, std::string& text, std::string& error);

}  // namespace zenomap
