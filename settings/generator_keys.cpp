#include "settings/generator_keys.h"

#include <strings.h>

#include <array>

#include "core/messages.h"

namespace {

// min, max, name, default text, type, start state. The tightened ranges
// (homeworld colonist tax, densities, mines, factories, defence, mine turns)
// keep every later setter within the planet fields it fills.
constexpr std::array<GeneratorKey, kGeneratorKeyCount> kStartTable = {{
    {0, 0, "RaceIsPlaying", "Yes", KeyPlayersYesNo, KeyMissing},
    {0, 32767, "PlanetSurfaceRanges", "0, 0, 0, 0, 250, 50, 40, 25", KeyEightIntegers, KeyMissing},
    {1, 100, "PlanetDensityRanges", "10, 10, 10, 10, 100, 100, 100, 100", KeyEightIntegers, KeyMissing},
    {0, 0, "Password1", "none", KeyText, KeyMissing},
    {0, 0, "Password2", "none", KeyText, KeyMissing},
    {0, 0, "Password3", "none", KeyText, KeyMissing},
    {0, 0, "Password4", "none", KeyText, KeyMissing},
    {0, 0, "Password5", "none", KeyText, KeyMissing},
    {0, 0, "Password6", "none", KeyText, KeyMissing},
    {0, 0, "Password7", "none", KeyText, KeyMissing},
    {0, 0, "Password8", "none", KeyText, KeyMissing},
    {0, 0, "Password9", "none", KeyText, KeyMissing},
    {0, 0, "Password10", "none", KeyText, KeyMissing},
    {0, 0, "Password11", "none", KeyText, KeyMissing},
    {0, 100, "PlanetCoreUsualFrequency", "65, 75, 85, 95", KeyFourIntegers, KeyMissing},
    {0, 32767, "PlanetCoreRangesUsual", "0, 0, 0, 0, 700, 500, 500, 200", KeyEightIntegers, KeyMissing},
    {0, 32767, "PlanetCoreRangesAlternate", "0, 0, 0, 0, 12000, 12000, 12000, 12000", KeyEightIntegers, KeyMissing},
    {0, 1000, "NativesOnPlanetFrequency", "60", KeyInteger, KeyMissing},
    {0, 1000, "NativeTypeFrequencies", "50, 50, 50, 50, 100, 50, 50, 50, 50", KeyNineIntegers, KeyMissing},
    {0, 1000, "NativeGovFrequencies", "25, 50, 50, 50, 75, 50, 50, 50, 25", KeyNineIntegers, KeyMissing},
    {0, 160000, "NativeRange", "250, 10000", KeyTwoIntegers, KeyMissing},
    {0, 100, "OwnedPlanets", "1", KeyPlayers, KeyMissing},
    {0, 100, "OwnedBases", "1", KeyPlayers, KeyMissing},
    {0, 0, "NoAmorphousOnHomePlanets", "No", KeyYesNo, KeyMissing},
    {0, 32767, "HomeworldsRange", "1200,1200,2800,2800", KeyFourIntegers, KeyWhenEnabled},
    {0, 100, "DefaultNativesHappy", "80", KeyInteger, KeyMissing},
    {0, 100, "DefaultColonistHappy", "80", KeyInteger, KeyMissing},
    {0, 32767, "BaseHopsNumber", "0", KeyInteger, KeyMissing},
    {0, 32767, "BaseHopsFactor", "100", KeyInteger, KeyMissing},
    {0, 0, "FreeShipsOnBases", "No", KeyPlayersYesNo, KeyWhenEnabled},
    {0, 0, "AdjustBasesTechs", "Yes", KeyYesNo, KeyMissing},
    {0, 100, "BaseHopsLimit", "0,100", KeyTwoIntegers, KeyMissing},
    {0, 1000, "HomeworldsRadius", "400", KeyInteger, KeyMissing},
    {0, 0, "AllowWraparoundMap", "Yes", KeyYesNo, KeyMissing},
    {0, 1000, "BorderWidth", "0", KeyInteger, KeyMissing},
    {0, 100000, "HomeworldClans", "30000", KeyPlayers, KeyMissing},
    {0, 0, "CrystalsPreferDeserts", "Yes", KeyYesNo, KeyMissing},
    {0, 2147483647, "HomeworldCash", "15000", KeyPlayers, KeyMissing},
    {0, 2147483647, "HomeworldCoreN", "4000", KeyPlayers, KeyMissing},
    {0, 2147483647, "HomeworldCoreT", "2000", KeyPlayers, KeyMissing},
    {0, 2147483647, "HomeworldCoreD", "3500", KeyPlayers, KeyMissing},
    {0, 2147483647, "HomeworldCoreM", "1650", KeyPlayers, KeyMissing},
    {0, 32767, "HomeworldSurfaceN", "2000", KeyPlayers, KeyMissing},
    {0, 32767, "HomeworldSurfaceT", "300", KeyPlayers, KeyMissing},
    {0, 32767, "HomeworldSurfaceD", "350", KeyPlayers, KeyMissing},
    {0, 32767, "HomeworldSurfaceM", "150", KeyPlayers, KeyMissing},
    {1, 10, "StartingEngineTech", "7", KeyPlayers, KeyMissing},
    {0, 0, "AllOwnedPlanetsTheSame", "No", KeyYesNo, KeyMissing},
    {0, 0, "BioSupport", "Yes", KeyYesNo, KeyMissing},
    {0, 100, "NearPlanetsNo", "1,5", KeyTwoIntegers, KeyWhenEnabled},
    {0, 32767, "MineTritanium", "150,2000", KeyTwoIntegers, KeyWhenEnabled},
    {0, 100, "FarPlanetsNo", "5,15", KeyTwoIntegers, KeyWhenEnabled},
    {0, 32767, "MineDuranium", "100,1500", KeyTwoIntegers, KeyWhenEnabled},
    {0, 0, "NearFarPlanetCheck", "Yes", KeyYesNo, KeyMissing},
    {0, 0, "NativeCashCheck", "Yes", KeyYesNo, KeyMissing},
    {0, 32767, "MaxPlanetCounter", "100", KeyInteger, KeyMissing},
    {0, 32767, "NativeCash", "1000,7000", KeyTwoIntegers, KeyWhenEnabled},
    {0, 32767, "MineMolybdenium", "50,1000", KeyTwoIntegers, KeyWhenEnabled},
    {0, 32767, "NativeCashSearchRadius", "165", KeyInteger, KeyWhenEnabled},
    {0, 0, "CreateWormholes", "Yes", KeyYesNo, KeyMissing},
    {0, 100, "WormholeNumber", "25", KeyInteger, KeyWhenEnabled},
    {0, 100, "WormholeUniDirChance", "20", KeyInteger, KeyWhenEnabled},
    {0, 100, "WormholeStartMoveChance", "20", KeyInteger, KeyWhenEnabled},
    {0, 100, "WormholeEndMoveChance", "20", KeyInteger, KeyWhenEnabled},
    {0, 32767, "WormholeStartRange", "1000,1000,3000,3000", KeyFourIntegers, KeyWhenEnabled},
    {0, 32767, "WormholeEndRange", "1000,1000,3000,3000", KeyFourIntegers, KeyWhenEnabled},
    {0, 100, "WormholeInstabilityRange", "0,30", KeyTwoIntegers, KeyWhenEnabled},
    {0, 32767, "WormholeMassRange", "1,32000", KeyTwoIntegers, KeyWhenEnabled},
    {0, 0, "CreateMap", "Yes", KeyYesNo, KeyMissing},
    {0, 1000, "PlanetsMinDistance", "6", KeyInteger, KeyWhenEnabled},
    {0, 0, "MineCheck", "Yes", KeyYesNo, KeyMissing},
    {0, 1000, "MaxMapCounter", "20", KeyInteger, KeyMissing},
    {0, 1000, "MineSearchRadius", "165", KeyInteger, KeyWhenEnabled},
    {1, 100, "MaxMineTurns", "20", KeyInteger, KeyWhenEnabled},
    {0, 1000, "NearSearchRadius", "84", KeyInteger, KeyWhenEnabled},
    {0, 1000, "FarSearchRadius", "165", KeyInteger, KeyWhenEnabled},
    {0, 0, "FreeShips", "No", KeyYesNo, KeyMissing},
    {0, 500, "FreeShipsNumber", "2", KeyPlayers, KeyWhenEnabled},
    {0, 0, "FreeShipsAllTheSame", "Yes", KeyYesNo, KeyWhenEnabled},
    {1, 105, "FreeShipsHull", "17", KeyHullList, KeyWhenEnabled},
    {1, 9, "FreeShipsEngines", "6", KeyInteger, KeyWhenEnabled},
    {1, 10, "FreeShipsBeams", "6", KeyInteger, KeyWhenEnabled},
    {1, 10, "FreeShipsTubes", "6", KeyInteger, KeyWhenEnabled},
    {0, 200, "BaseFreeDefence", "10", KeyPlayers, KeyMissing},
    {0, 60, "BaseFreeFighters", "20", KeyPlayers, KeyMissing},
    {0, 0, "BaseFreeHulls", "Yes", KeyPlayersYesNo, KeyMissing},
    {0, 0, "AllBasesTheSame", "No", KeyYesNo, KeyMissing},
    {1, 10, "StartingHullTech", "1", KeyPlayers, KeyMissing},
    {1, 10, "StartingBeamTech", "1", KeyPlayers, KeyMissing},
    {1, 10, "StartingTubeTech", "1", KeyPlayers, KeyMissing},
    {0, 32767, "FreeShipsAmmo", "20", KeyInteger, KeyWhenEnabled},
    {1, 100, "HomeworldDensityN", "20", KeyPlayers, KeyMissing},
    {1, 100, "HomeworldDensityT", "20", KeyPlayers, KeyMissing},
    {1, 100, "HomeworldDensityD", "15", KeyPlayers, KeyMissing},
    {1, 100, "HomeworldDensityM", "95", KeyPlayers, KeyMissing},
    {0, 2147483647, "MaxHWCounter", "50000", KeyInteger, KeyMissing},
    {0, 0, "NoWormholesNearHomeworlds", "Yes", KeyYesNo, KeyWhenEnabled},
    {0, 1000, "MinWormHomeDistance", "100", KeyInteger, KeyWhenEnabled},
    {0, 32767, "WraparoundRectangle", "1000,1000,3000,3000", KeyFourIntegers, KeyMissing},
    {0, 0, "NoWormholesNearPlanets", "Yes", KeyYesNo, KeyWhenEnabled},
    {0, 1000, "MinWormPlanetDistance", "10", KeyInteger, KeyWhenEnabled},
    {0, 1000, "MinWormholesDistance", "50", KeyInteger, KeyWhenEnabled},
    {0, 2147483647, "MaxWormholesCounter", "10000", KeyInteger, KeyWhenEnabled},
    {0, 1000, "MinWormholeLength", "50", KeyInteger, KeyWhenEnabled},
    {0, 100, "BioSupportLevel", "50", KeyInteger, KeyWhenEnabled},
    {0, 100, "PlanetsTempRange", "0,100", KeyTwoIntegers, KeyWhenEnabled},
    {0, 100, "OwnedPlanetsTempRange", "15,84", KeyTwoIntegers, KeyWhenEnabled},
    {0, 0, "AdjustPopulations", "Yes", KeyYesNo, KeyMissing},
    {0, 0, "CreateIonStorms", "No", KeyYesNo, KeyMissing},
    {0, 1000, "IonStormsVoltageRange", "1,100", KeyTwoIntegers, KeyWhenEnabled},
    {0, 500, "IonStormsRadiusRange", "10,150", KeyTwoIntegers, KeyWhenEnabled},
    {1, 50, "IonStormsNumber", "5", KeyInteger, KeyWhenEnabled},
    {0, 0, "NoIonStormsNearHomeworlds", "Yes", KeyYesNo, KeyWhenEnabled},
    {0, 1000, "MinIonStormsHomeDistance", "150", KeyInteger, KeyWhenEnabled},
    {0, 32767, "IonStormsCenterRange", "1000,1000,3000,3000", KeyFourIntegers, KeyWhenEnabled},
    {0, 32767, "DefaultHomePlanet", "1000,10,100,5,0,0,80,6", KeyEightIntegers, KeyRead},
    {0, 0, "AllPlayerPlanetsTheSame", "No", KeyYesNo, KeyMissing},
    {0, 0, "BaseFreeEngines", "Yes", KeyPlayersYesNo, KeyMissing},
    {0, 0, "BaseFreeBeams", "Yes", KeyPlayersYesNo, KeyMissing},
    {0, 0, "BaseFreeTorps", "Yes", KeyPlayersYesNo, KeyMissing},
    {1, 11, "PlayerRace", "1,2,3,4,5,6,7,8,9,10,11", KeyElevenIntegers, KeyMissing},
    {0, 0, "MapTruehullByPlayerRace", "Yes", KeyYesNo, KeyMissing},
    {0, 0, "CrystalSinTempBehavior", "No", KeyYesNo, KeyMissing},
    {0, 0, "ClimateLimitsPopulation", "Yes", KeyYesNo, KeyMissing},
    {0, 65535, "HomeworldMines", "100", KeyPlayers, KeyMissing},
    {0, 65535, "HomeworldFactories", "150", KeyPlayers, KeyMissing},
    {0, 65535, "HomeworldDefence", "100", KeyPlayers, KeyMissing},
    {0, 2147483647, "HomeworldSupplies", "1000", KeyPlayers, KeyMissing},
    {0, 100, "HomeworldColonistTax", "6", KeyPlayers, KeyMissing},
    {0, 2147483647, "HomeworldColonistHappy", "80", KeyPlayers, KeyMissing},
    {0, 0, "ProvideHomeworlds", "No", KeyYesNo, KeyMissing},
    {0, 500, "Homeworlds", "1,2,3,4,5,6,7,8,9,10,11", KeyElevenIntegers, KeyMissing},
    {0, 32767, "MaxColTempSlope", "1000", KeyInteger, KeyMissing},
    {0, 0, "BindPlanetsToBases", "Yes", KeyYesNo, KeyMissing},
    {1, 500, "PlanetsNumber", "500", KeyInteger, KeyWhenEnabled},
    {0, 0, "FixMapChecksums", "Yes", KeyYesNo, KeyWhenEnabled},
    {0, 0, "MapManipulativeAlgorithm", "No", KeyYesNo, KeyWhenEnabled},
    {0, 0, "InitialPassword", "NOPASSWORD", KeyText, KeyRead},
}};

std::array<GeneratorKey, kGeneratorKeyCount> KeyTable = kStartTable;

}  // namespace

GeneratorKey* GetGeneratorKeyTable() { return KeyTable.data(); }

GeneratorKey* FindGeneratorKey(const char* name) {
  for (GeneratorKey& key : KeyTable) {
    if (strcasecmp(key.name, name) == 0) return &key;
  }
  return nullptr;
}

void MarkGeneratorKeyRead(const char* name) {
  GeneratorKey* key = FindGeneratorKey(name);
  ZM_ASSERT(key != nullptr);
  key->state = KeyRead;
}

void ResetGeneratorKeyStates() { KeyTable = kStartTable; }
