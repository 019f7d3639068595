// SetUpHomePlanets: the templates, the temperature and the natives of every
// home planet, then the copy rules.
#include <algorithm>

#include "gamedata/planets.h"
#include "players/home_planets.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "universe/planet_generation.h"
#include "universe/planet_present.h"

namespace {

bool IsUsable(uint16_t id) { return id != 0 && id <= kPlanetCount && PlanetExists(id) && PlanetPresent[id]; }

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

uint32_t TemplatePopulation(uint16_t id, uint32_t race, int32_t clans) {
  int64_t natives = 0;
  if (clans != -1) {
    natives = static_cast<int64_t>(clans) * 100;
  } else {
    const SettingsPair& range = Settings.NativeRange;
    natives = static_cast<int64_t>(range[0] + RandomBelow(range[1] - range[0] + 1)) * 1000;
  }
  if (Settings.AdjustPopulations) {
    const double cap = NativePopulationCap(race, GetPlanetTemperature(id));
    natives = static_cast<int64_t>(std::min(static_cast<double>(natives), cap));
  }
  return static_cast<uint32_t>(std::max<int64_t>(natives, 0));
}

// Natives of a template that names race `race` (1..9).
void SettleTemplateNatives(uint16_t id, uint32_t race, const PlanetTemplate& n) {
  SetPlanetNatives(id, TemplatePopulation(id, race, n[TemplateNativeClans]));
  if (GetPlanetNatives(id) < 100) return ClearPlanetNatives(id, Settings.DefaultNativesHappy);
  SetPlanetNativeRace(id, race);
  const int32_t government = n[TemplateNativeGovernment];
  SetPlanetNativeGovernment(
      id, government != -1 ? static_cast<uint32_t>(government) : PickWeighted(Settings.NativeGovFrequencies));
  const int32_t happy = n[TemplateNativeHappy];
  SetPlanetNativeHappy(id, happy != -1 ? static_cast<int16_t>(happy) : Settings.DefaultNativesHappy);
  const int32_t tax = n[TemplateNativeTax];
  SetPlanetNativeTax(id, tax != -1 ? static_cast<uint16_t>(tax) : 0);
}

void ApplyPlanetTemplate(uint16_t id, const PlanetTemplate& n) {
  int32_t race = n[TemplateNativeRace];
  if (race == -1) race = static_cast<int32_t>(PickWeighted(Settings.NativeTypeFrequencies));
  if (race > 0) {
    SettleTemplateNatives(id, static_cast<uint32_t>(race), n);
  } else if (race == 0) {
    ClearPlanetNatives(id, Settings.DefaultNativesHappy);  // also where every weight of the draw is 0
  }
  // Any other value: no PLANETk given, the generated natives stay.
  if (Settings.NoAmorphousOnHomePlanets && GetPlanetNativeRace(id) == 5)
    ClearPlanetNatives(id, Settings.DefaultNativesHappy);
}

void SetUpHomePlanet(int player, int position, uint16_t id) {
  SetPlanetOwner(id, static_cast<uint32_t>(player));
  ApplyHomePlanetTemplate(id, HomePlanetTemplates[position]);
  if (Settings.BioSupport) SetPlanetTemperature(id, DrawHomePlanetTemperature());
  ApplyPlanetTemplate(id, PlanetTemplates[position]);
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

CopySources ChooseCopySources() {
  CopySources src{};
  if (Settings.AllOwnedPlanetsTheSame) {
    for (int k = 1; k <= kMaxHomePlanets; ++k)
      CopyFromFirst(src, [k](auto visit) {
        for (int p = 1; p <= kPlayerCount; ++p) visit(HomePlanets[p][k]);
      });
  }
  if (Settings.AllPlayerPlanetsTheSame) {
    for (int p = 1; p <= kPlayerCount; ++p)
      CopyFromFirst(src, [p](auto visit) {
        for (int k = 1; k <= kMaxHomePlanets; ++k) visit(HomePlanets[p][k]);
      });
    if (Settings.AllOwnedPlanetsTheSame)
      CopyFromFirst(src, [](auto visit) {
        for (int p = 1; p <= kPlayerCount; ++p)
          for (int k = 1; k <= kMaxHomePlanets; ++k) visit(HomePlanets[p][k]);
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

void ApplyCopyRules() {
  const CopySources src = ChooseCopySources();
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (src[id] != 0 && PlanetExists(src[id]) && PlanetExists(id)) CopyPlanet(src[id], id);
  }
}

}  // namespace

void SetUpHomePlanets() {
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (!Settings.RaceIsPlaying[p]) continue;
    for (int k = 1; k <= kMaxHomePlanets; ++k) {
      if (IsUsable(HomePlanets[p][k])) SetUpHomePlanet(p, k, HomePlanets[p][k]);
    }
  }
  ApplyCopyRules();
}
