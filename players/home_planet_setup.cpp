// SetUpHomePlanets: the templates, the temperature and the natives of every
// home planet, then the copy rules.
#include <algorithm>

#include "gamedata/planets.h"
#include "players/home_planets.h"
#include "settings/templates.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

void ApplyHomePlanetTemplate(uint16_t id, const HomePlanetTemplate& t) {
  SetPlanetMines(id, static_cast<uint16_t>(t[HomeMines]));
  SetPlanetFactories(id, static_cast<uint16_t>(t[HomeFactories]));
  SetPlanetDefence(id, static_cast<uint16_t>(t[HomeDefence]));
  SetPlanetColonistHappy(id, static_cast<int16_t>(static_cast<uint16_t>(t[HomeColonistHappy])));
  SetPlanetColonistTax(id, static_cast<uint16_t>(t[HomeColonistTax]));
  SetPlanetCargo(id, CargoColonists, static_cast<uint32_t>(t[HomeClans]) * 100);
  SetPlanetCargo(id, CargoSupplies, static_cast<uint32_t>(t[HomeSupplies]));
  SetPlanetCargo(id, CargoMegacredits, static_cast<uint32_t>(t[HomeMegacredits]));
}

uint32_t TemplatePopulation(Random& random, const GeneratorSettings& settings, uint16_t id, uint32_t race,
                            int32_t clans) {
  int64_t natives = 0;
  if (clans != -1) {
    natives = static_cast<int64_t>(clans) * 100;
  } else {
    const SettingsPair& range = settings.NativeRange;
    natives = static_cast<int64_t>(range[0] + random.Below(range[1] - range[0] + 1)) * 1000;
  }
  if (settings.AdjustPopulations) {
    const double cap = NativePopulationCap(settings, race, GetPlanetTemperature(id));
    natives = static_cast<int64_t>(std::min(static_cast<double>(natives), cap));
  }
  return static_cast<uint32_t>(std::max<int64_t>(natives, 0));
}

// Natives of a template that names race `race` (1..9).
void SettleTemplateNatives(Random& random, const GeneratorSettings& settings, uint16_t id, uint32_t race,
                           const PlanetTemplate& n) {
  SetPlanetNatives(id, TemplatePopulation(random, settings, id, race, n[TemplateNativeClans]));
  if (GetPlanetNatives(id) < 100) return ClearPlanetNatives(id, settings.DefaultNativesHappy);
  SetPlanetNativeRace(id, race);
  const int32_t government = n[TemplateNativeGovernment];
  SetPlanetNativeGovernment(
      id, government != -1 ? static_cast<uint32_t>(government) : PickWeighted(random, settings.NativeGovFrequencies));
  const int32_t happy = n[TemplateNativeHappy];
  SetPlanetNativeHappy(id, happy != -1 ? static_cast<int16_t>(happy) : settings.DefaultNativesHappy);
  const int32_t tax = n[TemplateNativeTax];
  SetPlanetNativeTax(id, tax != -1 ? static_cast<uint16_t>(tax) : 0);
}

void ApplyPlanetTemplate(Random& random, const GeneratorSettings& settings, uint16_t id, const PlanetTemplate& n) {
  int32_t race = n[TemplateNativeRace];
  if (race == -1) race = static_cast<int32_t>(PickWeighted(random, settings.NativeTypeFrequencies));
  if (race > 0) {
    SettleTemplateNatives(random, settings, id, static_cast<uint32_t>(race), n);
  } else if (race == 0) {
    ClearPlanetNatives(id, settings.DefaultNativesHappy);  // also where every weight of the draw is 0
  }
  // Any other value: no PLANETk given, the generated natives stay.
  if (settings.NoAmorphousOnHomePlanets && GetPlanetNativeRace(id) == NativeAmorphous)
    ClearPlanetNatives(id, settings.DefaultNativesHappy);
}

void SetUpHomePlanet(Random& random, const GeneratorSettings& settings, const Templates& templates, int player,
                     int position, uint16_t id) {
  SetPlanetOwner(id, static_cast<uint32_t>(player));
  ApplyHomePlanetTemplate(id, templates.HomePlanets[position]);
  if (settings.BioSupport) SetPlanetTemperature(id, DrawHomePlanetTemperature(random, settings));
  ApplyPlanetTemplate(random, settings, id, templates.Planets[position]);
}

using CopySources = std::array<uint16_t, kPlanetCount + 1>;

// Every later planet of the sequence becomes a copy of the first one.
template <typename Visit>
void CopyFromFirst(CopySources& src, Visit forEachPlanet) {
  uint16_t reference = 0;
  forEachPlanet([&](uint16_t id) {
    if (id == 0) return;
    if (reference == 0) {
      reference = id;
    } else {
      src[id] = reference;
    }
  });
}

CopySources ChooseCopySources(const HomePlanetLists& home, const GeneratorSettings& settings) {
  CopySources src{};
  if (settings.AllOwnedPlanetsTheSame) {
    for (int k = 1; k <= kMaxHomePlanets; ++k)
      CopyFromFirst(src, [&home, k](auto visit) {
        for (int p = 1; p <= kPlayerCount; ++p) visit(home[p][k]);
      });
  }
  if (settings.AllPlayerPlanetsTheSame) {
    for (int p = 1; p <= kPlayerCount; ++p)
      CopyFromFirst(src, [&home, p](auto visit) {
        for (int k = 1; k <= kMaxHomePlanets; ++k) visit(home[p][k]);
      });
    if (settings.AllOwnedPlanetsTheSame)
      CopyFromFirst(src, [&home](auto visit) {
        for (int p = 1; p <= kPlayerCount; ++p)
          for (int k = 1; k <= kMaxHomePlanets; ++k) visit(home[p][k]);
      });
  }
  return src;
}

void CopyPlanet(uint16_t from, uint16_t to) {
  SetPlanetTemperature(to, GetPlanetTemperature(from));
  for (uint32_t m = CargoNeutronium; m <= CargoMolybdenum; ++m) SetPlanetCargo(to, m, GetPlanetCargo(from, m));
  for (uint32_t m = 0; m < 4; ++m) SetPlanetCore(to, m, GetPlanetCore(from, m));
  for (uint32_t m = 0; m < 4; ++m) SetPlanetDensity(to, m, GetPlanetDensity(from, m));
  SetPlanetNatives(to, GetPlanetNatives(from));
  SetPlanetNativeGovernment(to, GetPlanetNativeGovernment(from));
  SetPlanetNativeRace(to, GetPlanetNativeRace(from));
  SetPlanetNativeTax(to, GetPlanetNativeTax(from));
  SetPlanetNativeHappy(to, GetPlanetNativeHappy(from));
  SetPlanetMines(to, GetPlanetMines(from));
  SetPlanetFactories(to, GetPlanetFactories(from));
  SetPlanetDefence(to, GetPlanetDefence(from));
  SetPlanetColonistHappy(to, GetPlanetColonistHappy(from));
  SetPlanetColonistTax(to, GetPlanetColonistTax(from));
  SetPlanetCargo(to, CargoColonists, GetPlanetCargo(from, CargoColonists));
  SetPlanetCargo(to, CargoSupplies, GetPlanetCargo(from, CargoSupplies));
  SetPlanetCargo(to, CargoMegacredits, GetPlanetCargo(from, CargoMegacredits));
}

void ApplyCopyRules(const HomePlanetLists& home, const GeneratorSettings& settings) {
  const CopySources src = ChooseCopySources(home, settings);
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (src[id] != 0 && PlanetExists(src[id]) && PlanetExists(id)) CopyPlanet(src[id], id);
  }
}

}  // namespace

void SetUpHomePlanets(const UniverseUnderConstruction& universe, const PlayerPlanets& players, Random& random,
                      const GeneratorSettings& settings, const Templates& templates) {
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (!settings.RaceIsPlaying[p]) continue;
    for (int k = 1; k <= kMaxHomePlanets; ++k) {
      const uint16_t id = players.Home[p][k];
      if (IsMapPlanet(universe, id)) SetUpHomePlanet(random, settings, templates, p, k, id);
    }
  }
  ApplyCopyRules(players.Home, settings);
}

}  // namespace zenomap
