// SetUpHomePlanets: the templates, the temperature and the natives of every
// home planet, then the copy rules.
#include <algorithm>

#include "gamedata/game_data.h"
#include "players/home_planets.h"
#include "random/ranmar.h"
#include "settings/templates.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

// Template values go in with plain casts, while the cargo setters take counts of people: HomeClans
// 250 is stored as 250 * 100 = 25000 colonists. The happiness passes through 16 bits first and is
// then read as signed, so a negative value survives: -5 becomes 65531 and then -5 again.
void ApplyHomePlanetTemplate(PlanetRecord& planet, const HomePlanetTemplate& t) {
  planet.Mines = static_cast<uint16_t>(t[HomeMines]);
  planet.Factories = static_cast<uint16_t>(t[HomeFactories]);
  planet.Defence = static_cast<uint16_t>(t[HomeDefence]);
  SetColonistHappy(planet, static_cast<int16_t>(static_cast<uint16_t>(t[HomeColonistHappy])));
  SetColonistTax(planet, static_cast<uint16_t>(t[HomeColonistTax]));
  SetCargo(planet, CargoColonists, static_cast<uint32_t>(t[HomeClans]) * 100);
  SetCargo(planet, CargoSupplies, static_cast<uint32_t>(t[HomeSupplies]));
  SetCargo(planet, CargoMegacredits, static_cast<uint32_t>(t[HomeMegacredits]));
}

// The race comes as an argument because planet.NativeRace is set only after this call. The planet
// must already have its final temperature, since the cap depends on it. A clans value of -1 means
// the template gives none, and the population is drawn from NativeRange in thousands with both
// ends included: a range of 20..80 gives 20 + Below(61), so 20000 to 80000.
uint32_t TemplatePopulation(Random& random, const GeneratorSettings& settings, const PlanetRecord& planet,
                            uint32_t race, int32_t clans) {
  int64_t natives = 0;
  if (clans != -1) {
    natives = static_cast<int64_t>(clans) * 100;
  } else {
    const SettingsPair& range = settings.NativeRange;
    natives = static_cast<int64_t>(range[0] + random.Below(range[1] - range[0] + 1)) * 1000;
  }
  if (settings.AdjustPopulations) {
    // The comparison is made in double, and the cast back drops any fraction: a cap of 45678.9
    // leaves 45678 natives. A cap below zero is raised to 0 at the return.
    const double cap = NativePopulationCap(settings, race, TemperatureOf(planet));
    natives = static_cast<int64_t>(std::min(static_cast<double>(natives), cap));
  }
  return static_cast<uint32_t>(std::max<int64_t>(natives, 0));
}

// Natives of a template that names race `race` (1..9).
// No natives, their happiness that of the settings, clamped.
void ClearNatives(PlanetRecord& planet, const GeneratorSettings& settings) {
  ClearPlanetNatives(planet, ClampPlanetHappiness(settings.DefaultNativesHappy));
}

// In a template field -1 means "not given", whereas 0 is a real value: a missing government is
// drawn by weight, a missing happiness comes from the settings and a missing tax is 0.
void SettleTemplateNatives(Random& random, const GeneratorSettings& settings, PlanetRecord& planet, uint32_t race,
                           const PlanetTemplate& n) {
  SetNatives(planet, TemplatePopulation(random, settings, planet, race, n[TemplateNativeClans]));
  // Fewer than 100 natives, less than one clan, count as none. Leaving here also skips the
  // government draw, so such a planet uses fewer random numbers.
  if (NativesOf(planet) < 100) return ClearNatives(planet, settings);
  planet.NativeRace = race;
  const int32_t government = n[TemplateNativeGovernment];
  planet.NativeGovernment =
      government != -1 ? static_cast<uint32_t>(government) : PickWeighted(random, settings.NativeGovFrequencies);
  const int32_t happy = n[TemplateNativeHappy];
  SetNativeHappy(planet, happy != -1 ? static_cast<int16_t>(happy) : settings.DefaultNativesHappy);
  const int32_t tax = n[TemplateNativeTax];
  SetNativeTax(planet, tax != -1 ? static_cast<uint16_t>(tax) : 0);
}

// A race of -1 is replaced by a weighted draw before the cases are told apart, so a drawn 0 clears
// the natives just as a given 0 does. The amorphous rule comes last so that it covers given, drawn
// and kept natives alike.
void ApplyPlanetTemplate(Random& random, const GeneratorSettings& settings, PlanetRecord& planet,
                         const PlanetTemplate& n) {
  int32_t race = n[TemplateNativeRace];
  if (race == -1) race = static_cast<int32_t>(PickWeighted(random, settings.NativeTypeFrequencies));
  if (race > 0) {
    SettleTemplateNatives(random, settings, planet, static_cast<uint32_t>(race), n);
  } else if (race == 0) {
    ClearNatives(planet, settings);  // also where every weight of the draw is 0
  }
  // Any other value: no PLANETk given, the generated natives stay.
  if (settings.NoAmorphousOnHomePlanets && planet.NativeRace == NativeAmorphous) ClearNatives(planet, settings);
}

// The temperature must be drawn before the planet template is applied, because TemplatePopulation
// reads it for the population cap. Without BioSupport the planet keeps the temperature it has, and
// nothing is drawn for it.
void SetUpHomePlanet(Random& random, const GeneratorSettings& settings, const Templates& templates, int player,
                     int position, PlanetRecord& planet) {
  planet.Owner = static_cast<uint32_t>(player);
  ApplyHomePlanetTemplate(planet, templates.HomePlanets[position]);
  if (settings.BioSupport) SetTemperature(planet, DrawHomePlanetTemperature(random, settings));
  ApplyPlanetTemplate(random, settings, planet, templates.Planets[position]);
}

using CopySources = std::array<uint16_t, kPlanetCount + 1>;

// Every later planet of the sequence becomes a copy of the first one.
template <typename Visit>
void CopyFromFirst(CopySources& src, Visit forEachPlanet) {
  // The ids 0, 12, 0, 40, 7 give src[40] = src[7] = 12. Empty places are passed over, and src[12]
  // is left as it was.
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

// src[id] is the planet that id is copied from, 0 for none. Take race 1 with planets 10, 11 and
// race 2 with 20, 21. AllOwnedPlanetsTheSame groups by position: 20 copies 10, 21 copies 11.
// AllPlayerPlanetsTheSame groups by race: 11 copies 10, 21 copies 20.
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
    // With both rules on, the passes above would leave 21 copying 20, itself a copy of 10. This
    // pass overwrites them so that 11, 20 and 21 all copy 10 directly.
    if (settings.AllOwnedPlanetsTheSame)
      CopyFromFirst(src, [&home](auto visit) {
        for (int p = 1; p <= kPlayerCount; ++p)
          for (int k = 1; k <= kMaxHomePlanets; ++k) visit(home[p][k]);
      });
  }
  return src;
}

// Everything but the owner, the id and the friendly code, through the
// checked setters and conversions, as a game master's copy would go.
void CopyPlanet(const PlanetRecord& from, PlanetRecord& to) {
  SetTemperature(to, TemperatureOf(from));
  for (uint32_t m = CargoNeutronium; m <= CargoMolybdenum; ++m) SetCargo(to, m, CargoOf(from, m));
  for (uint32_t m = 0; m < 4; ++m) to.*kPlanetCoreFields[m] = from.*kPlanetCoreFields[m];
  for (uint32_t m = 0; m < 4; ++m) SetDensity(to, m, from.*kPlanetDensityFields[m]);
  SetNatives(to, NativesOf(from));
  to.NativeGovernment = from.NativeGovernment;
  to.NativeRace = from.NativeRace;
  SetNativeTax(to, from.NativeTax);
  SetNativeHappy(to, from.NativeHappy);
  to.Mines = from.Mines;
  to.Factories = from.Factories;
  to.Defence = from.Defence;
  SetColonistHappy(to, from.ColonistHappy);
  SetColonistTax(to, from.ColonistTax);
  SetCargo(to, CargoColonists, CargoOf(from, CargoColonists));
  SetCargo(to, CargoSupplies, CargoOf(from, CargoSupplies));
  SetCargo(to, CargoMegacredits, CargoOf(from, CargoMegacredits));
}

// A source is never itself a copy, as each id stands only once in the lists, so the order of the
// ids does not affect the result.
void ApplyCopyRules(GameData& data, const HomePlanetLists& home, const GeneratorSettings& settings) {
  const CopySources src = ChooseCopySources(home, settings);
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (src[id] != 0 && PlanetExists(data, src[id]) && PlanetExists(data, id))
      CopyPlanet(data.Planets.At(src[id]), data.Planets.At(id));
  }
}

}  // namespace

// Copying waits until all planets are set up, or a source could be copied before it has its own
// values. Planets that are overwritten later still make their draws, so the copy rules do not
// shift the random sequence; changing the order of the loops would.
void SetUpHomePlanets(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                      Random& random, const GeneratorSettings& settings, const Templates& templates) {
  for (int p = 1; p <= kPlayerCount; ++p) {
    if (!settings.RaceIsPlaying[p]) continue;
    for (int k = 1; k <= kMaxHomePlanets; ++k) {
      const uint16_t id = players.Home[p][k];
      if (IsMapPlanet(universe, data, id)) SetUpHomePlanet(random, settings, templates, p, k, data.Planets.At(id));
    }
  }
  ApplyCopyRules(data, players.Home, settings);
}

}  // namespace zenomap
