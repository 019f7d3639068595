// The fairness table measured with the generator's map analysis and check
// sums.
#include "tools/zenoview/fairness/fairness.h"

#include <algorithm>
#include <cmath>

#include "gamedata/planets.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
#include "settings/generator_settings.h"
#include "universe/distances.h"
#include "universe/homeworld_checks.h"
#include "universe/map_analysis.h"
#include "universe/neighbour_lists.h"
#include "universe/planet_generation.h"

const std::array<const char*, kFairnessColumns> kFairnessColumnNames = {
    "nearest", "near", "far", "cash", "T", "D", "M", "planets", "bases"};

namespace {

// The check values are wanted whether or not the game was made with their
// checks switched on.
class CheckSwitchesOn {
 public:
  CheckSwitchesOn() : cash_(Settings.NativeCashCheck), mine_(Settings.MineCheck) {
    Settings.NativeCashCheck = Settings.MineCheck = true;
  }
  ~CheckSwitchesOn() {
    Settings.NativeCashCheck = cash_;
    Settings.MineCheck = mine_;
  }
  CheckSwitchesOn(const CheckSwitchesOn&) = delete;
  CheckSwitchesOn& operator=(const CheckSwitchesOn&) = delete;

 private:
  bool cash_, mine_;
};

void AnalyseLoadedGame() {
  MarkPresentPlanets();
  FillDistanceTable();
  BuildNeighbourLists(SearchReachSquared());
  CountNearFarPlanets();
  CheckSwitchesOn on;
  ComputeCheckValues();
}

void MeasureNearest(FairnessRow& row, const FairnessInput& input) {
  uint32_t nearest = UINT32_MAX;
  for (int other = 1; other <= 11; ++other) {
    if (other == row.Race || input.Homeworlds[other] == 0) continue;
    const uint32_t d = PlanetDistanceSquared(row.Homeworld, input.Homeworlds[other]);
    if (d < nearest) {
      nearest = d;
      row.NearestRace = other;
    }
  }
  row.Values[kNearestHomeworld] = row.NearestRace == 0 ? 0 : std::sqrt(static_cast<double>(nearest));
}

void CountOwned(FairnessRow& row) {
  int planets = 0, bases = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!PlanetExists(id)) continue;
    if (GetPlanetOwner(id) == static_cast<uint32_t>(row.Race)) ++planets;
    if (HasStarbase(id) && GetStarbaseOwner(id) == static_cast<uint32_t>(row.Race)) ++bases;
  }
  row.Values[kOwnedPlanets] = planets;
  row.Values[kOwnedBases] = bases;
}

FairnessRow MeasureRace(int race, const FairnessInput& input) {
  FairnessRow row;
  row.Race = race;
  row.Adjective = input.Adjectives[race].empty() ? "Player " + std::to_string(race) : input.Adjectives[race];
  row.Homeworld = input.Homeworlds[race];
  row.HomeworldName = input.HomeworldNames[race];
  row.X = GetStarMapX(row.Homeworld);
  row.Y = GetStarMapY(row.Homeworld);
  MeasureNearest(row, input);
  const bool present = PlanetPresent[row.Homeworld];
  row.Values[kNearPlanets] = present ? NearCount[row.Homeworld] : 0;
  row.Values[kFarPlanets] = present ? FarCount[row.Homeworld] : 0;
  row.Values[kNativeCash] = NativeCashSum(row.Homeworld);
  const MineralSums minerals = MineSums(row.Homeworld);
  row.Values[kMineT] = minerals.T;
  row.Values[kMineD] = minerals.D;
  row.Values[kMineM] = minerals.M;
  CountOwned(row);
  return row;
}

void Summarise(FairnessTable& table) {
  for (int c = 0; c < kFairnessColumns && !table.Rows.empty(); ++c) {
    FairnessSummary& s = table.Columns[c];
    s.Min = s.Max = table.Rows.front().Values[c];
    s.MinRace = table.Rows.front().Race;
    for (const FairnessRow& row : table.Rows) {
      if (row.Values[c] < s.Min) {
        s.Min = row.Values[c];
        s.MinRace = row.Race;
      }
      s.Max = std::max(s.Max, row.Values[c]);
    }
    s.Spread = s.Max == 0 ? 1 : s.Min == 0 ? std::numeric_limits<double>::infinity() : s.Max / s.Min;
  }
}

void RankRaces(FairnessTable& table) {
  double lowest = 2;
  for (FairnessRow& row : table.Rows) {
    double sum = 0;
    int columns = 0;
    for (int c = 0; c < kFairnessColumns; ++c) {
      if (table.Columns[c].Max <= 0) continue;
      sum += row.Values[c] / table.Columns[c].Max;
      ++columns;
    }
    row.Standing = columns == 0 ? 1 : sum / columns;
    if (row.Standing < lowest) {
      lowest = row.Standing;
      table.LeastFavoured = row.Race;
    }
  }
  if (table.Rows.size() < 2) table.LeastFavoured = 0;
}

void CopySettings(FairnessTable& table) {
  table.NearSearchRadius = Settings.NearSearchRadius;
  table.FarSearchRadius = Settings.FarSearchRadius;
  table.NativeCashSearchRadius = Settings.NativeCashSearchRadius;
  table.MineSearchRadius = Settings.MineSearchRadius;
  table.MaxMineTurns = Settings.MaxMineTurns;
  table.HomeworldsRadius = Settings.HomeworldsRadius;
  table.Wraps = Settings.AllowWraparoundMap;
}

}  // namespace

FairnessTable ComputeFairness(const FairnessInput& input) {
  AnalyseLoadedGame();
  FairnessTable table;
  CopySettings(table);
  for (int race = 1; race <= 11; ++race) {
    const uint16_t homeworld = input.Homeworlds[race];
    if (homeworld >= 1 && homeworld <= kPlanetCount)
      table.Rows.push_back(MeasureRace(race, input));
    else if (homeworld > kPlanetCount)
      table.Notes.push_back("race " + std::to_string(race) + ": homeworld " + std::to_string(homeworld) +
                            " is no planet id");
    else if (Settings.RaceIsPlaying[race] && Settings.OwnedPlanets[race] == 0)
      table.Notes.push_back("race " + std::to_string(race) + " plays without a homeworld");
  }
  Summarise(table);
  RankRaces(table);
  return table;
}
