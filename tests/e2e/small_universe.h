// A small universe whose reports are known in advance: 60 planets on a
// 10 x 6 grid, 100 LY apart, planet k at column (k - 1) % 10 and row
// (k - 1) / 10 from (1100, 1100); the other 440 planets lie off the map.
// The settings make every planet alike whatever the seed: no natives,
// temperature 50, no surface minerals, the same core and density of each
// mineral everywhere (minable per turn over 20 turns: T 50, D 30, M 20).
// Three races play. Runs use -m, so the map in xyplan.dat is the one read.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "process_runner.h"

namespace zenomap {

namespace small_universe {

inline void WriteWord(std::ofstream& out, uint16_t value) {
  const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  out.write(bytes, 2);
}

// xyplan.dat: 500 records of X, Y and a zero word.
inline void WriteGridMap(const std::string& game) {
  std::ofstream out(game + "/xyplan.dat", std::ios::binary);
  for (int id = 1; id <= 500; ++id) {
    const bool onMap = id <= 60;
    WriteWord(out, onMap ? static_cast<uint16_t>(1100 + 100 * ((id - 1) % 10)) : 0);
    WriteWord(out, onMap ? static_cast<uint16_t>(1100 + 100 * ((id - 1) / 10)) : 0);
    WriteWord(out, 0);
  }
}

constexpr const char* kAlikePlanets =
    "RaceIsPlaying = Yes,Yes,Yes,No,No,No,No,No,No,No,No\n"
    "PlanetSurfaceRanges = 0,0,0,0,0,0,0,0\n"
    "PlanetDensityRanges = 50,40,30,20,50,40,30,20\n"
    "PlanetCoreRangesUsual = 800,1000,600,400,800,1000,600,400\n"
    "PlanetCoreRangesAlternate = 800,1000,600,400,800,1000,600,400\n"
    "NativesOnPlanetFrequency = 0\n"
    "PlanetsTempRange = 50,50\n"
    "NearSearchRadius = 100\n"
    "FarSearchRadius = 150\n"
    "NativeCashSearchRadius = 100\n"
    "MineSearchRadius = 150\n"
    "HomeworldsRadius = 100\n"
    "NativeCash = 0,7000\n"
    "MineTritanium = 0,10000\n"
    "MineDuranium = 0,10000\n"
    "MineMolybdenium = 0,10000\n";

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines from the first one equal to `first` on, `count` of them (fewer
// when the text ends before).
inline std::vector<std::string> LinesFrom(const std::string& text, const std::string& first, std::size_t count) {
  const std::vector<std::string> all = Lines(text);
  std::vector<std::string> block;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k] != first) continue;
    for (std::size_t j = k; j < all.size() && block.size() < count; ++j) block.push_back(all[j]);
    break;
  }
  return block;
}

inline std::size_t CountLine(const std::string& text, const std::string& line) {
  std::size_t count = 0;
  for (const std::string& each : Lines(text)) count += each == line ? 1 : 0;
  return count;
}

// A fresh game directory with the grid map and a settings file of the alike
// planets followed by the given lines; zenomap runs in it with the bundled
// data as root directory.
class SmallUniverse : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(base_.path().empty()); }

  std::string MakeGame(const std::string& settingsLines) {
    std::string game = base_.string() + "/game" + std::to_string(++games_);
    std::filesystem::create_directory(game);
    std::ofstream(game + "/zenomap.src") << "%ZENOMAP\n" << kAlikePlanets << settingsLines;
    WriteGridMap(game);
    return game;
  }

  ProcessResult Run(const std::vector<std::string>& options, const std::string& game) const {
    std::vector<std::string> arguments = {ZENOMAP_EXE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(game);
    arguments.push_back(ZENOMAP_DATA_DIR);
    return RunProcess(arguments, base_.string());
  }

  TemporaryDirectory base_;
  int games_ = 0;
};

}  // namespace small_universe

}  // namespace zenomap
