// CreateStarbases: the homeworld bases and the further bases with their
// defence, fighters, tech levels and free parts.
#include "players/starbases_setup.h"

#include "gamedata/planets.h"
#include "gamedata/starbases.h"
#include "settings/generator_settings.h"
#include "universe/homeworld_search.h"
#include "universe/planet_present.h"

namespace {

bool IsUsable(uint16_t id) { return id != 0 && id <= kPlanetCount && PlanetPresent[id] && PlanetExists(id); }

void StoreFreeParts(uint16_t base, int p) {
  if (Settings.BaseFreeHulls[p]) {
    SetStarbaseHulls(base, 1, 1);
    SetStarbaseHulls(base, 2, 1);
  }
  if (Settings.BaseFreeEngines[p]) {
    SetStarbaseEngines(base, 1, 4);
    SetStarbaseEngines(base, 3, 2);
  }
  if (Settings.BaseFreeBeams[p]) SetStarbaseBeams(base, 2, 8);
  if (Settings.BaseFreeTorps[p]) {
    SetStarbaseLaunchers(base, 2, 3);
    SetStarbaseTorps(base, 2, 20);
  }
}

void SetStartingTechs(uint16_t base, int p) {
  SetStarbaseTech(base, TechEngine, static_cast<uint16_t>(Settings.StartingEngineTech[p]));
  SetStarbaseTech(base, TechHull, static_cast<uint16_t>(Settings.StartingHullTech[p]));
  SetStarbaseTech(base, TechBeam, static_cast<uint16_t>(Settings.StartingBeamTech[p]));
  SetStarbaseTech(base, TechTorpedo, static_cast<uint16_t>(Settings.StartingTubeTech[p]));
}

void ArmBase(uint16_t base, int p) {
  SetStarbaseDefence(base, static_cast<uint16_t>(Settings.BaseFreeDefence[p]));
  SetStarbaseFighters(base, static_cast<uint16_t>(Settings.BaseFreeFighters[p]));
}

void CreateHomeworldBase(int p) {
  const uint16_t base = ChosenHomeworld[p];
  CreateStarbase(base);
  ArmBase(base, p);
  SetStarbaseMission(base, MissionNone);
  SetStartingTechs(base, p);
  StoreFreeParts(base, p);
}

// Tech level 10 in the area the planet's natives are known for, else 1.
void AdjustTechsToNatives(uint16_t base) {
  const uint32_t natives = GetPlanetNativeRace(base);
  SetStarbaseTech(base, TechEngine, natives == 8 ? 10 : 1);
  SetStarbaseTech(base, TechTorpedo, natives == 9 ? 10 : 1);
  SetStarbaseTech(base, TechHull, natives == 1 ? 10 : 1);
  SetStarbaseTech(base, TechBeam, natives == 7 ? 10 : 1);
}

void CreateFurtherBase(uint16_t base, int p) {
  CreateStarbase(base);
  if (Settings.AllBasesTheSame) {
    ArmBase(base, p);
    StoreFreeParts(base, p);
  } else {
    SetStarbaseDefence(base, 0);
    SetStarbaseFighters(base, 0);
  }
  SetStarbaseMission(base, MissionNone);
  if (Settings.AdjustBasesTechs) AdjustTechsToNatives(base);
  if (Settings.AllBasesTheSame) SetStartingTechs(base, p);
}

}  // namespace

void CreateStarbases() {
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (Settings.RaceIsPlaying[p] && Settings.OwnedPlanets[p] != 0 && IsUsable(ChosenHomeworld[p]) &&
        Settings.OwnedBases[p] != 0)
      CreateHomeworldBase(p);
  }
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (!Settings.RaceIsPlaying[p]) continue;
    for (int k = 1; k <= kMaxHomePlanets; ++k) {
      if (IsUsable(BasePlanets[p][k]) && k < Settings.OwnedBases[p]) CreateFurtherBase(BasePlanets[p][k], p);
    }
  }
}
