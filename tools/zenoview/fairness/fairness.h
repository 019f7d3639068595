// How fair the starts of a game are: for every race with a homeworld the
// values the homeworld checks of the generator compare, measured with the
// generator's own code and settings, and how far the races lie apart in
// each of them.
//
// For a program that scores universes (a seed search, say): build the
// universe, then ComputeFairness with the homeworlds, or ReadGameFairness on
// a game directory, and read FairnessTable::Columns. Every column counts
// "more is better" for the race; its Spread (max / min, 1 when all races are
// equal) is the column's unfairness. The columns that a score should weigh
// are kNearestHomeworld, kNearPlanets, kFarPlanets, kNativeCash and the three
// minerals; kOwnedPlanets and kOwnedBases are set by the settings and differ
// only when a race ran out of free planets. LeastFavoured and each row's
// Standing summarise all columns in one figure.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "settings/generator_settings.h"
#include "tools/zenoview/fairness/game_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

struct GameData;

enum FairnessColumn {
  kNearestHomeworld,  // light years to the nearest other homeworld
  kNearPlanets,       // other planets within NearSearchRadius
  kFarPlanets,        // other planets within FarSearchRadius (the near ones too)
  kNativeCash,        // native megacredits per turn within NativeCashSearchRadius
  kMineT,             // minable tritanium per turn within MineSearchRadius
  kMineD,             // minable duranium
  kMineM,             // minable molybdenum
  kOwnedPlanets,      // planets the race owns
  kOwnedBases,        // starbases the race owns
  kFairnessColumns
};

// Short column names, as the text and the report head them.
extern const std::array<const char*, kFairnessColumns> kFairnessColumnNames;

struct FairnessRow {
  int Race = 0;  // player 1..11
  std::string Adjective;
  uint16_t Homeworld = 0;
  std::string HomeworldName;  // empty without planet names
  int X = 0, Y = 0;
  int NearestRace = 0;  // whose homeworld is nearest; 0 when there is no other
  std::array<double, kFairnessColumns> Values{};
  // The race's values as shares of each column's best value, averaged over
  // the columns whose best value is not 0: 1 for a race that is best in
  // every column.
  double Standing = 1;
  // Its territory: the present planets nearer its homeworld than any other
  // (its homeworld included; a tie goes to the lower race number), measured
  // as the generator measures distances. The shares (0 to 1) are of the
  // whole map's native megacredits per turn and of its minable T, D and M
  // together, as the homeworld checks count them.
  int RegionPlanets = 0;
  double RegionCashShare = 0, RegionMineralShare = 0;
};

struct FairnessSummary {
  double Min = 0, Max = 0;
  // Max / Min; 1 when both are 0, infinity when only Min is 0.
  double Spread = 1;
  int MinRace = 0;  // the lowest-numbered race holding Min
  int MaxRace = 0;  // the lowest-numbered race holding Max
};

// The columns that tell how fair the starts are: the rest are set by the
// settings.
constexpr int kComparedColumns = kMineM + 1;

struct FairnessTable {
  std::vector<FairnessRow> Rows;  // by race number
  std::array<FairnessSummary, kFairnessColumns> Columns{};
  int LeastFavoured = 0;  // the race with the lowest Standing; 0 below two rows
  // The settings the values were measured with.
  int NearSearchRadius = 0, FarSearchRadius = 0, NativeCashSearchRadius = 0, MineSearchRadius = 0;
  int MaxMineTurns = 0, HomeworldsRadius = 0;
  bool Wraps = false;
  GameSettingsOrigin Origin;
  std::vector<std::string> Notes;  // races playing without a homeworld, and similar
};

// The homeworld of each race (1..11; 0 for none), with the names to show.
struct FairnessInput {
  HomeworldIds Homeworlds{};
  std::array<std::string, 12> Adjectives;  // empty: "Player N"
  std::array<std::string, 12> HomeworldNames;
};

// Measures the table from the store's star map and planet table (and its
// starbase table, when read) with the settings as the generator had them: it
// redoes the map analysis in a universe of its own (the present planets, the
// distance table, the neighbour lists, the near and far counts) and computes
// the check values of every planet as the game files now hold them, whatever
// NativeCashCheck and MineCheck say. The homeworlds themselves were changed
// by the set-up after the checks; their own values never count in their
// sums, so the figures are those the checks saw, except where a homeworld or
// a home planet of another race lies within a search radius.
// REQUIRES: data's star map and planet table hold the game.
FairnessTable ComputeFairness(const GameData& data, const FairnessInput& input, const GeneratorSettings& settings);

// Reads the game in gGameDirectory (with gRootDirectory for the map and the
// names) and measures it: ReadGameSettings, xyplan.dat, pdata.hst,
// refdata.hst (the homeworlds), bdata.hst, race.nm and planet.nm when
// present. False after a message naming the file when a required file is
// missing or cannot be read, or when the settings cannot be processed.
// The files are read into data.
// REQUIRES: data's host configuration holds the host defaults
// (SetAllDefaults).
bool ReadGameFairness(GameData& data, FairnessTable& table);

// The table as text, one race a line, then the minimum, maximum and spread
// of each column and the least favoured race; every line ends in "\n".
std::string FormatFairnessText(const FairnessTable& table);

// "Widest spread: minable M, 9.2x: 7 Serenne 51, 6 Orrakine 470": the
// compared column with the largest spread (the first among equals), its
// spread and the races holding its minimum and maximum with their values.
// "Widest spread: none, every race has the same" when all spreads are 1;
// empty below two races.
std::string WidestSpreadText(const FairnessTable& table);

// A share (0 to 1) as a whole percentage, "37%".
std::string FormatShare(double share);

// A value as the table shows it: distances with one decimal, counts and sums
// as whole numbers, spreads with two decimals ("inf" for infinity).
std::string FormatFairnessValue(int column, double value);
std::string FormatSpread(double spread);

}  // namespace zenomap
