// The fairness table measured with the generator's map analysis and check
// sums.
#include "tools/zenoview/fairness/fairness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gamedata/planets.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
#include "universe/distances.h"
#include "universe/homeworld_checks.h"
#include "universe/map_analysis.h"
#include "universe/planet_generation.h"

namespace zenomap {

// Measures how evenly a loaded game treats its races. ComputeFairness runs the generator's map
// analysis once into a UniverseUnderConstruction, then builds one row of column values per race
// with a valid homeworld. From the finished rows it derives the extremes of each column, then a
// standing per race that relies on those extremes, and last the share of the map nearest to each
// homeworld. A larger value counts as better in every column, the distance to the nearest rival
// included.
const std::array<const char*, kFairnessColumns> kFairnessColumnNames = {"nearest", "near", "far",     "cash", "T",
                                                                        "D",       "M",    "planets", "bases"};

namespace {

// The universe of the loaded game as the generator's map analysis sees it,
// with the check values wanted whether or not the game was made with their
// checks switched on.
void AnalyseLoadedGame(UniverseUnderConstruction& universe, const GameData& data, const GeneratorSettings& settings) {
  MarkPresentPlanets(universe, data.StarMap, settings);
  // Has to come before Neighbours.Build, which works from the distance table filled here.
  FillDistanceTable(universe, data);
  universe.Neighbours.Build(universe.Distances, SearchReachSquared(settings), settings);
  CountNearFarPlanets(universe, settings);
  // The switches are set in a copy: the caller's settings are const, and MeasureRace goes on using
  // them unaltered.
  GeneratorSettings checksOn = settings;
  checksOn.NativeCashCheck = checksOn.MineCheck = true;
  ComputeCheckValues(universe, data, checksOn);
}

void MeasureNearest(const UniverseUnderConstruction& universe, const GameData& data, FairnessRow& row,
                    const FairnessInput& input) {
  uint32_t nearest = UINT32_MAX;
  for (int other = 1; other <= kPlayerCount; ++other) {
    if (other == row.Race || input.Homeworlds[other] == 0) continue;
    // Squared distances sort like the distances themselves, so one root at the end is enough. With
    // squares of 90000 and 40000 the second wins and the column shows 200. On a tie the lower race
    // number stays, as the comparison is strict.
    const uint32_t d = PlanetDistanceSquared(data, universe.Wrap, row.Homeworld, input.Homeworlds[other]);
    if (d < nearest) {
      nearest = d;
      row.NearestRace = other;
    }
  }
  // With no other homeworld to measure against, the column is 0 and not the root of the starting
  // value.
  row.Values[kNearestHomeworld] = row.NearestRace == 0 ? 0 : std::sqrt(static_cast<double>(nearest));
}

void CountOwned(const GameData& data, FairnessRow& row) {
  int planets = 0, bases = 0;
  const auto race = static_cast<uint32_t>(row.Race);
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!PlanetExists(data, id)) continue;
    if (data.Planets.At(id).Owner == race) ++planets;
    // A base is credited by its own Owner field, not by that of the planet, and it counts only
    // where the planet exists.
    if (data.Starbases.Has(id) && data.Starbases.At(id).Owner == race) ++bases;
  }
  row.Values[kOwnedPlanets] = planets;
  row.Values[kOwnedBases] = bases;
}

FairnessRow MeasureRace(const UniverseUnderConstruction& universe, const GameData& data,
                        const GeneratorSettings& settings, int race, const FairnessInput& input) {
  FairnessRow row;
  row.Race = race;
  // A race without an adjective gets a made-up label, such as "Player 7".
  row.Adjective = input.Adjectives[race].empty() ? "Player " + std::to_string(race) : input.Adjectives[race];
  row.Homeworld = input.Homeworlds[race];
  row.HomeworldName = input.HomeworldNames[race];
  row.X = data.StarMap.At(row.Homeworld).X;
  row.Y = data.StarMap.At(row.Homeworld).Y;
  MeasureNearest(universe, data, row, input);
  // A homeworld not marked as present in the analysis gets 0 for near and far planets instead of
  // whatever its counters hold.
  const bool present = universe.Present[row.Homeworld];
  row.Values[kNearPlanets] = present ? universe.NearCount[row.Homeworld] : 0;
  row.Values[kFarPlanets] = present ? universe.FarCount[row.Homeworld] : 0;
  row.Values[kNativeCash] = NativeCashSum(universe, settings, row.Homeworld);
  const MineralSums minerals = MineSums(universe, settings, row.Homeworld);
  row.Values[kMineT] = minerals.T;
  row.Values[kMineD] = minerals.D;
  row.Values[kMineM] = minerals.M;
  CountOwned(data, row);
  return row;
}

void Summarise(FairnessTable& table) {
  // The test for rows protects the calls to front(), which must not be made on an empty vector.
  // Without rows the columns keep their initial values.
  for (int c = 0; c < kFairnessColumns && !table.Rows.empty(); ++c) {
    FairnessSummary& s = table.Columns[c];
    // Starting from the first row and comparing strictly means that the earliest row keeps both
    // places on a tie.
    s.Min = s.Max = table.Rows.front().Values[c];
    s.MinRace = s.MaxRace = table.Rows.front().Race;
    for (const FairnessRow& row : table.Rows) {
      if (row.Values[c] < s.Min) {
        s.Min = row.Values[c];
        s.MinRace = row.Race;
      }
      if (row.Values[c] > s.Max) {
        s.Max = row.Values[c];
        s.MaxRace = row.Race;
      }
    }
    // The ratio of best to worst: 300 against 200 gives 1.5. A column of zeros counts as even and
    // gives 1, and a zero minimum under a positive maximum gives infinity, so there is no division
    // by zero.
    s.Spread = s.Max == 0 ? 1 : s.Min == 0 ? std::numeric_limits<double>::infinity() : s.Max / s.Min;
  }
}

void RankRaces(FairnessTable& table) {
  // Standings never exceed 1, because each is a mean of values divided by their column's maximum.
  // Starting at 2 lets the first row always take the place.
  double lowest = 2;
  for (FairnessRow& row : table.Rows) {
    double sum = 0;
    int columns = 0;
    for (int c = 0; c < kFairnessColumns; ++c) {
      // A column in which nobody has anything says nothing about the races and would divide by
      // zero, so it is left out of the mean.
      if (table.Columns[c].Max <= 0) continue;
      // Puts columns of different units on one scale. A race with 50 where the best has 100, and
      // with the best value in a second column, stands at (0.5 + 1) / 2 = 0.75.
      sum += row.Values[c] / table.Columns[c].Max;
      ++columns;
    }
    row.Standing = columns == 0 ? 1 : sum / columns;
    if (row.Standing < lowest) {
      lowest = row.Standing;
      table.LeastFavoured = row.Race;
    }
  }
  // A single race has nobody to be compared with; 0 stands for no least favoured race.
  if (table.Rows.size() < 2) table.LeastFavoured = 0;
}

// Every present planet goes to the race whose homeworld is nearest, by the
// generator's distances (across the seam of a map that wraps around).
void MeasureTerritories(const UniverseUnderConstruction& universe, const GameData& data, FairnessTable& table) {
  // Indexed by row and not by race number, since races without a row leave gaps in the numbering.
  std::vector<double> cash(table.Rows.size()), minerals(table.Rows.size());
  double allCash = 0, allMinerals = 0;
  for (uint16_t planet = 1; planet <= kPlanetCount && !table.Rows.empty(); ++planet) {
    if (!universe.Present[planet] || !PlanetExists(data, planet)) continue;
    std::size_t owner = 0;
    uint32_t nearest = UINT32_MAX;
    for (std::size_t k = 0; k < table.Rows.size(); ++k) {
      const uint32_t d = PlanetDistanceSquared(data, universe.Wrap, planet, table.Rows[k].Homeworld);
      // A planet equally far from two homeworlds goes to the earlier row, so it is counted once.
      if (d < nearest) {
        nearest = d;
        owner = k;
      }
    }
    const double planetCash = universe.NativeCashValue[planet];
    const double planetMinerals =
        double(universe.MinableT[planet]) + double(universe.MinableD[planet]) + double(universe.MinableM[planet]);
    ++table.Rows[owner].RegionPlanets;
    cash[owner] += planetCash;
    minerals[owner] += planetMinerals;
    allCash += planetCash;
    allMinerals += planetMinerals;
  }
  for (std::size_t k = 0; k < table.Rows.size(); ++k) {
    // Shares are fractions of what was handed out above: 250 of 1000 is 0.25. They add up to 1
    // over the rows, apart from rounding, unless the total is zero, in which case each share is 0.
    table.Rows[k].RegionCashShare = allCash > 0 ? cash[k] / allCash : 0;
    table.Rows[k].RegionMineralShare = allMinerals > 0 ? minerals[k] / allMinerals : 0;
  }
}

// Stores the radii and limits with the results, so the table can be read without the settings it
// was measured under.
void CopySettings(FairnessTable& table, const GeneratorSettings& settings) {
  table.NearSearchRadius = settings.NearSearchRadius;
  table.FarSearchRadius = settings.FarSearchRadius;
  table.NativeCashSearchRadius = settings.NativeCashSearchRadius;
  table.MineSearchRadius = settings.MineSearchRadius;
  table.MaxMineTurns = settings.MaxMineTurns;
  table.HomeworldsRadius = settings.HomeworldsRadius;
  table.Wraps = settings.AllowWraparoundMap;
}

}  // namespace

FairnessTable ComputeFairness(const GameData& data, const FairnessInput& input, const GeneratorSettings& settings) {
  UniverseUnderConstruction universe(settings);
  AnalyseLoadedGame(universe, data, settings);
  FairnessTable table;
  CopySettings(table, settings);
  for (int race = 1; race <= kPlayerCount; ++race) {
    const uint16_t homeworld = input.Homeworlds[race];
    // The range is checked before MeasureRace, which uses the homeworld as an index. An id above
    // kPlanetCount becomes a note, and a zero gets one if the race plays and settings.OwnedPlanets
    // is 0 for it.
    if (homeworld >= 1 && homeworld <= kPlanetCount)
      table.Rows.push_back(MeasureRace(universe, data, settings, race, input));
    else if (homeworld > kPlanetCount)
      table.Notes.push_back("race " + std::to_string(race) + ": homeworld " + std::to_string(homeworld) +
                            " is no planet id");
    else if (settings.RaceIsPlaying[race] && settings.OwnedPlanets[race] == 0)
      table.Notes.push_back("race " + std::to_string(race) + " plays without a homeworld");
  }
  // Needs all rows in place, and has to precede RankRaces, which divides by the column maxima
  // found here.
  Summarise(table);
  RankRaces(table);
  MeasureTerritories(universe, data, table);
  return table;
}

}  // namespace zenomap
