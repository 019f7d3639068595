// CreateStarbases: the homeworld bases and the further bases with their
// defence, fighters, tech levels and free parts.
#include "players/starbases_setup.h"

#include "gamedata/planets.h"
#include "gamedata/starbases.h"

namespace zenomap {

namespace {

// The settings switch each kind of part on or off for the race; the amounts are fixed here and the
// same for every race. Launchers and torpedoes share one switch, so a base given torpedoes also
// has 3 launchers.
void StoreFreeParts(const GeneratorSettings& settings, uint16_t base, int p) {
  if (settings.BaseFreeHulls[p]) {
    SetStarbaseHulls(base, 1, 1);
    SetStarbaseHulls(base, 2, 1);
  }
  if (settings.BaseFreeEngines[p]) {
    SetStarbaseEngines(base, 1, 4);
    SetStarbaseEngines(base, 3, 2);
  }
  if (settings.BaseFreeBeams[p]) SetStarbaseBeams(base, 2, 8);
  if (settings.BaseFreeTorps[p]) {
    SetStarbaseLaunchers(base, 2, 3);
    SetStarbaseTorps(base, 2, 20);
  }
}

void SetStartingTechs(const GeneratorSettings& settings, uint16_t base, int p) {
  SetStarbaseTech(base, TechEngine, static_cast<uint16_t>(settings.StartingEngineTech[p]));
  SetStarbaseTech(base, TechHull, static_cast<uint16_t>(settings.StartingHullTech[p]));
  SetStarbaseTech(base, TechBeam, static_cast<uint16_t>(settings.StartingBeamTech[p]));
  SetStarbaseTech(base, TechTorpedo, static_cast<uint16_t>(settings.StartingTubeTech[p]));
}

void ArmBase(const GeneratorSettings& settings, uint16_t base, int p) {
  SetStarbaseDefence(base, static_cast<uint16_t>(settings.BaseFreeDefence[p]));
  SetStarbaseFighters(base, static_cast<uint16_t>(settings.BaseFreeFighters[p]));
}

void CreateHomeworldBase(const GeneratorSettings& settings, uint16_t base, int p) {
  CreateStarbase(base);
  ArmBase(settings, base, p);
  SetStarbaseMission(base, MissionNone);
  SetStartingTechs(settings, base, p);
  StoreFreeParts(settings, base, p);
}

// Tech level 10 in the area the planet's natives are known for, else 1.
void AdjustTechsToNatives(uint16_t base) {
  // A starbase carries the id of its planet, so the base number also finds the natives. A planet
  // whose natives are none of the four named here gets level 1 in all four areas.
  const uint32_t natives = GetPlanetNativeRace(base);
  SetStarbaseTech(base, TechEngine, natives == NativeGhipsoldal ? 10 : 1);
  SetStarbaseTech(base, TechTorpedo, natives == NativeSiliconoid ? 10 : 1);
  SetStarbaseTech(base, TechHull, natives == NativeHumanoid ? 10 : 1);
  SetStarbaseTech(base, TechBeam, natives == NativeAmphibian ? 10 : 1);
}

// When both AllBasesTheSame and AdjustBasesTechs are set, the race's starting levels win:
// SetStartingTechs runs last and overwrites the same four areas that AdjustTechsToNatives wrote.
// With neither set, no tech level is written here. Free parts are stored only under
// AllBasesTheSame.
void CreateFurtherBase(const GeneratorSettings& settings, uint16_t base, int p) {
  CreateStarbase(base);
  if (settings.AllBasesTheSame) {
    ArmBase(settings, base, p);
    StoreFreeParts(settings, base, p);
  } else {
    SetStarbaseDefence(base, 0);
    SetStarbaseFighters(base, 0);
  }
  SetStarbaseMission(base, MissionNone);
  if (settings.AdjustBasesTechs) AdjustTechsToNatives(base);
  if (settings.AllBasesTheSame) SetStartingTechs(settings, base, p);
}

}  // namespace

void CreateStarbases(const UniverseUnderConstruction& universe, const PlayerPlanets& players,
                     const GeneratorSettings& settings) {
  for (int p = 1; p <= kPlayerCount; ++p) {
    const uint16_t home = universe.ChosenHomeworld[p];
    // A homeworld base needs a playing race with at least one planet and one base in the settings,
    // and a homeworld that is on the map.
    if (settings.RaceIsPlaying[p] && settings.OwnedPlanets[p] != 0 && IsMapPlanet(universe, home) &&
        settings.OwnedBases[p] != 0)
      CreateHomeworldBase(settings, home, p);
  }
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (!settings.RaceIsPlaying[p]) continue;
    for (int k = 1; k <= kMaxHomePlanets; ++k) {
      const uint16_t base = players.Bases[p][k];
      // The homeworld base counts as one of OwnedBases, hence the strict comparison: OwnedBases 3
      // takes places 1 and 2, while 0 or 1 takes none. IsMapPlanet passes over places that hold no
      // map planet.
      if (IsMapPlanet(universe, base) && k < settings.OwnedBases[p]) CreateFurtherBase(settings, base, p);
    }
  }
}

}  // namespace zenomap
