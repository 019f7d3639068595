// A small hand-made universe for the report tests: 60 planets on a 10 x 6
// grid 100 LY apart (planet k at column (k - 1) % 10, row (k - 1) / 10 from
// (1100, 1100)), no natives, temperature 50, no minerals; races 1..3 play
// with homeworlds 1 and 60 (two corners) and 15 (inside). Search radii: near
// 100 (the four nearest neighbours), far 150 (with the diagonals), cash 100,
// minerals 150.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "universe/search_fixture.h"

namespace zenomap {

class ReportUniverse : public HandUniverse {
 protected:
  void SetUp() override {
    HandUniverse::SetUp();
    for (int race = 4; race <= kPlayerCount; ++race) settings.RaceIsPlaying[race] = false;
    settings.NearSearchRadius = 100;
    settings.FarSearchRadius = 150;
    settings.NativeCashSearchRadius = 100;
    settings.MineSearchRadius = 150;
    for (int k = 1; k <= 60; ++k) Place(k, 1100 + 100 * ((k - 1) % 10), 1100 + 100 * ((k - 1) / 10));
    Analyse();
    for (uint16_t k = 1; k <= 60; ++k) SetTemperature(data->Planets.At(k), 50);
    universe.ChosenHomeworld[1] = 1;
    universe.ChosenHomeworld[2] = 15;
    universe.ChosenHomeworld[3] = 60;
  }

  void SetNatives(uint16_t planet, uint32_t race, uint32_t government, uint32_t people) {
    PlanetRecord& record = data->Planets.At(planet);
    record.NativeRace = race;
    record.NativeGovernment = government;
    zenomap::SetNatives(record, people);
  }
  void SetMineral(uint16_t planet, uint32_t mineral, uint32_t core, uint16_t density) {
    PlanetRecord& record = data->Planets.At(planet);
    record.*kPlanetCoreFields[mineral] = core;
    SetDensity(record, mineral, density);
  }
};

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace zenomap
