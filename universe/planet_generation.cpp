// GeneratePlanets: one random fill of every present planet, draw by draw.
#include "universe/planet_generation.h"

#include <cmath>

#include "core/messages.h"
#include "gamedata/planets.h"
#include "random/ranmar.h"

namespace {

int32_t DrawBetween(int32_t low, int32_t high) { return low + RandomBelow(high - low + 1); }

// With BioSupport, temperatures in the middle of PlanetsTempRange are
// favoured: a draw t is kept when u <= 100 - L + L sin(pi (t - min) / (max - min)).
uint16_t DrawTemperature() {
  if (!Settings.BioSupport) return static_cast<uint16_t>(RandomBelow(101));
  const int32_t low = Settings.PlanetsTempRange[0], high = Settings.PlanetsTempRange[1];
  const int32_t level = Settings.BioSupportLevel;
  for (int32_t draw = 0; draw < kMaxTemperatureDraws; ++draw) {
    int32_t t = DrawBetween(low, high);
    int32_t u = RandomBelow(101);
    if (high == low) return static_cast<uint16_t>(t);  // the quotient is undefined: first draw
    if (u <= 100 - level + level * std::sin(3.14159 * (t - low) / (high - low)))
      return static_cast<uint16_t>(t);
  }
  FatalError("No planet temperature was accepted in %d draws. Lower BioSupportLevel or widen "
             "PlanetsTempRange.",
             kMaxTemperatureDraws);
}

// Surface, core and density of one mineral, in this order.
void DrawMineral(uint16_t planet, uint32_t mineral) {
  const MineralRanges& surface = Settings.PlanetSurfaceRanges;
  SetPlanetCargo(planet, mineral, static_cast<uint32_t>(DrawBetween(surface[mineral], surface[mineral + 4])));
  const MineralRanges& core = RandomBelow(100) < Settings.PlanetCoreUsualFrequency[mineral]
                                  ? Settings.PlanetCoreRangesUsual
                                  : Settings.PlanetCoreRangesAlternate;
  SetPlanetCore(planet, mineral, static_cast<uint32_t>(DrawBetween(core[mineral], core[mineral + 4])));
  const MineralRanges& density = Settings.PlanetDensityRanges;
  SetPlanetDensity(planet, mineral, static_cast<uint16_t>(DrawBetween(density[mineral], density[mineral + 4])));
}

// The friendly code of a draw 0..999: three decimal digits with leading
// zeros, as "%03lu" writes them ("007"), without the cost of a formatter.
void SetDrawnFriendlyCode(uint16_t planet, int32_t draw) {
  ZM_ASSERT(draw >= 0 && draw <= 999);
  const char code[4] = {static_cast<char>('0' + draw / 100), static_cast<char>('0' + draw / 10 % 10),
                        static_cast<char>('0' + draw % 10), '\0'};
  SetPlanetFriendlyCode(planet, code);
}

void ClearNatives(uint16_t planet) {
  SetPlanetNatives(planet, 0);
  SetPlanetNativeRace(planet, 0);
  SetPlanetNativeGovernment(planet, 0);
  SetPlanetNativeTax(planet, 0);
  SetPlanetNativeHappy(planet, Settings.DefaultNativesHappy);
}

void DrawNatives(uint16_t planet) {
  if (RandomBelow(100) >= Settings.NativesOnPlanetFrequency) return ClearNatives(planet);
  uint32_t race = PickWeighted(Settings.NativeTypeFrequencies);
  if (race == 0) return ClearNatives(planet);
  SetPlanetNativeRace(planet, race);
  int64_t natives = static_cast<int64_t>(DrawBetween(Settings.NativeRange[0], Settings.NativeRange[1])) * 1000;
  if (Settings.AdjustPopulations) {
    int32_t cap = NativePopulationCap(race, GetPlanetTemperature(planet));
    if (static_cast<double>(cap) < static_cast<double>(natives)) natives = cap;
  }
  SetPlanetNatives(planet, static_cast<uint32_t>(natives));
  if (natives == 0) return SetPlanetNativeRace(planet, 0);
  uint32_t government = PickWeighted(Settings.NativeGovFrequencies);
  if (government == 0) return ClearNatives(planet);
  SetPlanetNativeGovernment(planet, government);
}

void GeneratePlanet(uint16_t planet) {
  SetPlanetOwner(planet, 0);
  SetPlanetCargo(planet, CargoColonists, 0);
  SetPlanetCargo(planet, CargoSupplies, 0);
  SetPlanetCargo(planet, CargoMegacredits, 0);
  SetDrawnFriendlyCode(planet, RandomBelow(1000));
  SetPlanetMines(planet, 0);
  SetPlanetFactories(planet, 0);
  SetPlanetDefence(planet, 0);
  SetPlanetTemperature(planet, DrawTemperature());
  for (uint32_t mineral = CargoNeutronium; mineral <= CargoMolybdenum; ++mineral) DrawMineral(planet, mineral);
  SetPlanetColonistTax(planet, 0);
  SetPlanetNativeTax(planet, 0);
  SetPlanetColonistHappy(planet, Settings.DefaultColonistHappy);
  SetPlanetNativeHappy(planet, Settings.DefaultNativesHappy);
  DrawNatives(planet);
}

}  // namespace

uint32_t PickWeighted(const NativeRaceValues& weights) {
  int32_t total = 0;
  for (int32_t weight : weights) total += weight;
  int32_t draw = RandomBelow(total);
  int32_t running = 0;
  for (uint32_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running > draw) return i + 1;
  }
  return 0;
}

int32_t NativePopulationCap(uint32_t nativeRace, uint16_t temperature) {
  if (!Settings.ClimateLimitsPopulation) return 15600000;
  if (nativeRace == 9 && Settings.CrystalsPreferDeserts)
    return static_cast<int32_t>(static_cast<float>(temperature * 100000.0));
  return static_cast<int32_t>(static_cast<float>(std::sin(temperature * 3.14159 / 100) * 15600000));
}

void GeneratePlanets() {
  std::array<bool, kPlanetCount + 1> generated{};
  for (uint16_t planet = 1; planet <= kPlanetCount; ++planet) {
    generated[planet] = PlanetPresent[planet] && PlanetExists(planet);
    if (generated[planet]) GeneratePlanet(planet);
  }
  ComputeCheckValuesOf(generated);
}
