// The generator's settings: one field per key of the %ZENOMAP section of
// zenomap.src, named by the key. Process-wide; filled by
// ReadGeneratorSettings (settings/generator_reader.h) after the host
// configuration has set the few keys the two files share.
//
// Conventions for every field:
// - Per-player values are indexed by player 1..11; index 0 is unused.
// - Yes/no keys are bool.
// - Integers are int32_t and hold the whole value read (the key table's
//   range bounds every value; nothing is cut to 16 bits).
// - Lists of a fixed count are std::array of that count, in file order.
// - Texts keep their first 10 characters and their letter case.
// - The start value of every field is its key's default text, except
//   Password1..11 ("none", lower case) and FreeShipsHull (empty list).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gamedata/gameheader.h"  // kPlayerCount, shared with the game header

constexpr int kMaxHullList = 20;        // FreeShipsHull holds at most this many
constexpr std::size_t kMaxSettingText = 10;  // text keys keep this many characters

using PlayerValues = std::array<int32_t, kPlayerCount + 1>;  // [1..11]
using PlayerSwitches = std::array<bool, kPlayerCount + 1>;   // [1..11]

// Rectangles (HomeworldsRange, WormholeStartRange, WormholeEndRange,
// WraparoundRectangle, IonStormsCenterRange) are {x1, y1, x2, y2}.
using SettingsRectangle = std::array<int32_t, 4>;
// Pairs are {lower, upper}.
using SettingsPair = std::array<int32_t, 2>;
// Mineral lists of eight are {N, T, D, M minimum, N, T, D, M maximum}.
using MineralRanges = std::array<int32_t, 8>;
// One value per native race 1..9, at index race - 1.
using NativeRaceValues = std::array<int32_t, 9>;

// The same value for players 1..11 (index 0 stays 0).
constexpr PlayerValues AllPlayerValues(int32_t value) {
  PlayerValues values{};
  for (int p = 1; p <= kPlayerCount; ++p) values[p] = value;
  return values;
}
constexpr PlayerSwitches AllPlayerSwitches(bool value) {
  PlayerSwitches values{};
  for (int p = 1; p <= kPlayerCount; ++p) values[p] = value;
  return values;
}

struct GeneratorSettings {
  // Races taking part.
  PlayerSwitches RaceIsPlaying = AllPlayerSwitches(true);

  // Planet surface minerals, densities and cores (4.5).
  MineralRanges PlanetSurfaceRanges = {0, 0, 0, 0, 250, 50, 40, 25};
  MineralRanges PlanetDensityRanges = {10, 10, 10, 10, 100, 100, 100, 100};

  // Player passwords for the game header; "none" keeps the header's own.
  std::string Password1 = "none";
  std::string Password2 = "none";
  std::string Password3 = "none";
  std::string Password4 = "none";
  std::string Password5 = "none";
  std::string Password6 = "none";
  std::string Password7 = "none";
  std::string Password8 = "none";
  std::string Password9 = "none";
  std::string Password10 = "none";
  std::string Password11 = "none";

  // Planet cores: chance per mineral of the usual range (percent), the usual
  // and the alternate ranges.
  std::array<int32_t, 4> PlanetCoreUsualFrequency = {65, 75, 85, 95};
  MineralRanges PlanetCoreRangesUsual = {0, 0, 0, 0, 700, 500, 500, 200};
  MineralRanges PlanetCoreRangesAlternate = {0, 0, 0, 0, 12000, 12000, 12000, 12000};

  // Natives.
  int32_t NativesOnPlanetFrequency = 60;
  NativeRaceValues NativeTypeFrequencies = {50, 50, 50, 50, 100, 50, 50, 50, 50};
  NativeRaceValues NativeGovFrequencies = {25, 50, 50, 50, 75, 50, 50, 50, 25};
  SettingsPair NativeRange = {250, 10000};

  // Owned planets and starbases per player.
  PlayerValues OwnedPlanets = AllPlayerValues(1);
  PlayerValues OwnedBases = AllPlayerValues(1);
  bool NoAmorphousOnHomePlanets = false;
  SettingsRectangle HomeworldsRange = {1200, 1200, 2800, 2800};
  int32_t DefaultNativesHappy = 80;
  int32_t DefaultColonistHappy = 80;
  int32_t BaseHopsNumber = 0;
  int32_t BaseHopsFactor = 100;
  PlayerSwitches FreeShipsOnBases = AllPlayerSwitches(false);
  bool AdjustBasesTechs = true;
  SettingsPair BaseHopsLimit = {0, 100};
  int32_t HomeworldsRadius = 400;

  // Map geometry (AllowWraparoundMap, WraparoundRectangle also come from
  // zconfig.src).
  bool AllowWraparoundMap = true;
  int32_t BorderWidth = 0;

  // Homeworld start values per player.
  PlayerValues HomeworldClans = AllPlayerValues(30000);
  bool CrystalsPreferDeserts = true;
  PlayerValues HomeworldCash = AllPlayerValues(15000);
  PlayerValues HomeworldCoreN = AllPlayerValues(4000);
  PlayerValues HomeworldCoreT = AllPlayerValues(2000);
  PlayerValues HomeworldCoreD = AllPlayerValues(3500);
  PlayerValues HomeworldCoreM = AllPlayerValues(1650);
  PlayerValues HomeworldSurfaceN = AllPlayerValues(2000);
  PlayerValues HomeworldSurfaceT = AllPlayerValues(300);
  PlayerValues HomeworldSurfaceD = AllPlayerValues(350);
  PlayerValues HomeworldSurfaceM = AllPlayerValues(150);
  PlayerValues StartingEngineTech = AllPlayerValues(7);
  bool AllOwnedPlanetsTheSame = false;
  bool BioSupport = true;

  // Homeworld fairness checks: near/far planet counts, minerals, native cash.
  SettingsPair NearPlanetsNo = {1, 5};
  SettingsPair MineTritanium = {150, 2000};
  SettingsPair FarPlanetsNo = {5, 15};
  SettingsPair MineDuranium = {100, 1500};
  bool NearFarPlanetCheck = true;
  bool NativeCashCheck = true;
  int32_t MaxPlanetCounter = 100;
  SettingsPair NativeCash = {1000, 7000};
  SettingsPair MineMolybdenium = {50, 1000};
  int32_t NativeCashSearchRadius = 165;

  // Wormholes.
  bool CreateWormholes = true;
  int32_t WormholeNumber = 25;
  int32_t WormholeUniDirChance = 20;
  int32_t WormholeStartMoveChance = 20;
  int32_t WormholeEndMoveChance = 20;
  SettingsRectangle WormholeStartRange = {1000, 1000, 3000, 3000};
  SettingsRectangle WormholeEndRange = {1000, 1000, 3000, 3000};
  SettingsPair WormholeInstabilityRange = {0, 30};
  SettingsPair WormholeMassRange = {1, 32000};

  // Star map and search counters.
  bool CreateMap = true;
  int32_t PlanetsMinDistance = 6;
  bool MineCheck = true;
  int32_t MaxMapCounter = 20;
  int32_t MineSearchRadius = 165;
  int32_t MaxMineTurns = 20;
  int32_t NearSearchRadius = 84;
  int32_t FarSearchRadius = 165;

  // Free ships. FreeShipsHull holds FreeShipsHullCount hull types at
  // [0..count-1]; it starts empty (CheckSettings may put in hull 17).
  bool FreeShips = false;
  PlayerValues FreeShipsNumber = AllPlayerValues(2);
  bool FreeShipsAllTheSame = true;
  std::array<int32_t, kMaxHullList> FreeShipsHull = {};
  int32_t FreeShipsHullCount = 0;
  int32_t FreeShipsEngines = 6;
  int32_t FreeShipsBeams = 6;
  int32_t FreeShipsTubes = 6;

  // Starbases: free defence, fighters, parts and tech levels per player.
  PlayerValues BaseFreeDefence = AllPlayerValues(10);
  PlayerValues BaseFreeFighters = AllPlayerValues(20);
  PlayerSwitches BaseFreeHulls = AllPlayerSwitches(true);
  bool AllBasesTheSame = false;
  PlayerValues StartingHullTech = AllPlayerValues(1);
  PlayerValues StartingBeamTech = AllPlayerValues(1);
  PlayerValues StartingTubeTech = AllPlayerValues(1);
  int32_t FreeShipsAmmo = 20;

  // Homeworld mineral densities per player, and the search's attempt limit.
  PlayerValues HomeworldDensityN = AllPlayerValues(20);
  PlayerValues HomeworldDensityT = AllPlayerValues(20);
  PlayerValues HomeworldDensityD = AllPlayerValues(15);
  PlayerValues HomeworldDensityM = AllPlayerValues(95);
  int32_t MaxHWCounter = 50000;

  // Wormhole placement limits (WraparoundRectangle sits among them).
  bool NoWormholesNearHomeworlds = true;
  int32_t MinWormHomeDistance = 100;
  SettingsRectangle WraparoundRectangle = {1000, 1000, 3000, 3000};
  bool NoWormholesNearPlanets = true;
  int32_t MinWormPlanetDistance = 10;
  int32_t MinWormholesDistance = 50;
  int32_t MaxWormholesCounter = 10000;
  int32_t MinWormholeLength = 50;

  // Climate and populations.
  int32_t BioSupportLevel = 50;
  SettingsPair PlanetsTempRange = {0, 100};
  SettingsPair OwnedPlanetsTempRange = {15, 84};
  bool AdjustPopulations = true;

  // Ion storms.
  bool CreateIonStorms = false;
  SettingsPair IonStormsVoltageRange = {1, 100};
  SettingsPair IonStormsRadiusRange = {10, 150};
  int32_t IonStormsNumber = 5;
  bool NoIonStormsNearHomeworlds = true;
  int32_t MinIonStormsHomeDistance = 150;
  SettingsRectangle IonStormsCenterRange = {1000, 1000, 3000, 3000};

  // Further owned planets: the home planet template used where no
  // HOMEPLANETn is given (clans, mines, factories, defence posts,
  // megacredits, supplies, colonist happiness, colonist tax).
  std::array<int32_t, 8> DefaultHomePlanet = {1000, 10, 100, 5, 0, 0, 80, 6};
  bool AllPlayerPlanetsTheSame = false;
  PlayerSwitches BaseFreeEngines = AllPlayerSwitches(true);
  PlayerSwitches BaseFreeBeams = AllPlayerSwitches(true);
  PlayerSwitches BaseFreeTorps = AllPlayerSwitches(true);

  // Race of each player slot and the keys shared with zconfig.src.
  PlayerValues PlayerRace = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  bool MapTruehullByPlayerRace = true;
  bool CrystalSinTempBehavior = false;
  bool ClimateLimitsPopulation = true;

  // Further homeworld start values per player.
  PlayerValues HomeworldMines = AllPlayerValues(100);
  PlayerValues HomeworldFactories = AllPlayerValues(150);
  PlayerValues HomeworldDefence = AllPlayerValues(100);
  PlayerValues HomeworldSupplies = AllPlayerValues(1000);
  PlayerValues HomeworldColonistTax = AllPlayerValues(6);
  PlayerValues HomeworldColonistHappy = AllPlayerValues(80);

  // Homeworlds given by planet id instead of searched.
  bool ProvideHomeworlds = false;
  PlayerValues Homeworlds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  int32_t MaxColTempSlope = 1000;  // also from zconfig.src; no step uses it
  bool BindPlanetsToBases = true;

  // Star map creation.
  int32_t PlanetsNumber = 500;
  bool FixMapChecksums = true;
  bool MapManipulativeAlgorithm = false;

  // The password every player gets in a new game header (first 10
  // characters; never reported when absent).
  std::string InitialPassword = "NOPASSWORD";

  bool operator==(const GeneratorSettings&) const = default;
};

// The one instance of the run. Its start values are the defaults above.
extern GeneratorSettings Settings;

// Returns the text of Password1..Password11 for player 1..11.
// REQUIRES: player in 1..11 (else AssertionFailed).
const std::string& GetPlayerPassword(const GeneratorSettings& settings, int player);
