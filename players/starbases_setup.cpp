// CreateStarbases: the homeworld bases and the further bases with their
// defence, fighters, tech levels and free parts.
#include "players/starbases_setup.h"

namespace zenomap {

namespace {

// Each flag sets fixed amounts by assignment, not by adding; a flag that is off leaves its slots
// as they were in the base.
void StoreFreeParts(const GeneratorSettings& settings, StarbaseRecord& base, int p) {
  if (settings.BaseFreeHulls[p]) {
    StorageSlot(base.HullStorage, 1) = 1;
    StorageSlot(base.HullStorage, 2) = 1;
  }
  if (settings.BaseFreeEngines[p]) {
    StorageSlot(base.EngineStorage, 1) = 4;
    StorageSlot(base.EngineStorage, 3) = 2;
  }
  if (settings.BaseFreeBeams[p]) StorageSlot(base.BeamStorage, 2) = 8;
  if (settings.BaseFreeTorps[p]) {
    StorageSlot(base.LauncherStorage, 2) = 3;
    StorageSlot(base.TorpStorage, 2) = 20;
  }
}

void SetStartingTechs(const GeneratorSettings& settings, StarbaseRecord& base, int p) {
  SetTech(base, TechEngine, static_cast<uint16_t>(settings.StartingEngineTech[p]));
  SetTech(base, TechHull, static_cast<uint16_t>(settings.StartingHullTech[p]));
  SetTech(base, TechBeam, static_cast<uint16_t>(settings.StartingBeamTech[p]));
  SetTech(base, TechTorpedo, static_cast<uint16_t>(settings.StartingTubeTech[p]));
}

void ArmBase(const GeneratorSettings& settings, StarbaseRecord& base, int p) {
  SetDefence(base, static_cast<uint16_t>(settings.BaseFreeDefence[p]));
  SetFighters(base, static_cast<uint16_t>(settings.BaseFreeFighters[p]));
}

// A homeworld base gets the player's defence, fighters, starting techs and free parts whatever
// AllBasesTheSame says.
void CreateHomeworldBase(GameData& data, const GeneratorSettings& settings, uint16_t planet, int p) {
  CreateStarbase(data, planet);
  StarbaseRecord& base = data.Starbases.At(planet);
  ArmBase(settings, base, p);
  base.Mission = MissionNone;
  SetStartingTechs(settings, base, p);
  StoreFreeParts(settings, base, p);
}

// Tech level 10 in the area the planet's natives are known for, else 1.
void AdjustTechsToNatives(StarbaseRecord& base, uint32_t natives) {
  // All four levels are written, so natives of another kind give 1 everywhere, while Siliconoid
  // natives give torpedo 10 and the other three 1.
  SetTech(base, TechEngine, natives == NativeGhipsoldal ? 10 : 1);
  SetTech(base, TechTorpedo, natives == NativeSiliconoid ? 10 : 1);
  SetTech(base, TechHull, natives == NativeHumanoid ? 10 : 1);
  SetTech(base, TechBeam, natives == NativeAmphibian ? 10 : 1);
}

void CreateFurtherBase(GameData& data, const GeneratorSettings& settings, uint16_t planet, int p) {
  CreateStarbase(data, planet);
  StarbaseRecord& base = data.Starbases.At(planet);
  // Without AllBasesTheSame the base gets no defence, no fighters and none of the free parts.
  if (settings.AllBasesTheSame) {
    ArmBase(settings, base, p);
    StoreFreeParts(settings, base, p);
  } else {
    SetDefence(base, 0);
    SetFighters(base, 0);
  }
  base.Mission = MissionNone;
  if (settings.AdjustBasesTechs) AdjustTechsToNatives(base, data.Planets.At(planet).NativeRace);
  // Runs after the adjustment to the natives and writes the same four levels, so with both
  // settings on the starting techs win.
  if (settings.AllBasesTheSame) SetStartingTechs(settings, base, p);
}

}  // namespace

// Works in two passes over the players, so the homeworld bases of all races exist before the first
// further base is created. Planet ids that are not map planets are passed over in both.
void CreateStarbases(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                     const GeneratorSettings& settings) {
  for (int p = 1; p <= kPlayerCount; ++p) {
    const uint16_t home = universe.ChosenHomeworld[p];
    if (settings.RaceIsPlaying[p] && settings.OwnedPlanets[p] != 0 && IsMapPlanet(universe, data, home) &&
        settings.OwnedBases[p] != 0)
      CreateHomeworldBase(data, settings, home, p);
  }
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (!settings.RaceIsPlaying[p]) continue;
    for (int k = 1; k <= kMaxHomePlanets; ++k) {
      const uint16_t base = players.Bases[p][k];
      // The homeworld base counts towards OwnedBases, so k must stay below it: with OwnedBases 3
      // the places 1 and 2 get a base, with 1 none does.
      if (IsMapPlanet(universe, data, base) && k < settings.OwnedBases[p]) CreateFurtherBase(data, settings, base, p);
    }
  }
}

}  // namespace zenomap
