// GeneratePlanets: one random fill of every present planet, draw by draw.
#include "universe/planet_generation.h"

#include <array>
#include <cmath>

#include "core/messages.h"
#include "gamedata/planets.h"
#include "random/ranmar.h"

namespace {

int32_t DrawBetween(int32_t low, int32_t high) { return low + RandomBelow(high - low + 1); }

constexpr int32_t kTemperatures = 101;  // 0..100

// What one generation reads over and over, worked out once at its start from
// the same expressions, so every value is the one the rule gives.
struct GenerationRules {
  // With BioSupport and a range of at most 101 temperatures: the bound u
  // must not exceed for temperature low + i.
  bool temperatureTable = false;
  std::array<double, kTemperatures> acceptedUpTo{};
  int32_t raceWeights = 0, governmentWeights = 0;
  // NativePopulationCap by temperature, filled on first use: [1] for native
  // race 9 (which CrystalsPreferDeserts may favour), [0] for the others.
  std::array<std::array<int32_t, kTemperatures>, 2> cap{};
  std::array<std::array<bool, kTemperatures>, 2> capKnown{};
};

int32_t SumOf(const NativeRaceValues& weights) {
  int32_t total = 0;
  for (int32_t weight : weights) total += weight;
  return total;
}

// With BioSupport, temperatures in the middle of PlanetsTempRange are
// favoured: a draw t is kept when u <= 100 - L + L sin(pi (t - min) / (max - min)).
double AcceptedUpTo(int32_t t, int32_t low, int32_t high, int32_t level) {
  return 100 - level + level * std::sin(3.14159 * (t - low) / (high - low));
}

void PrepareRules(GenerationRules& rules) {
  const int32_t low = Settings.PlanetsTempRange[0], high = Settings.PlanetsTempRange[1];
  rules.temperatureTable = Settings.BioSupport && low < high && high - low < kTemperatures;
  if (rules.temperatureTable)
    for (int32_t t = low; t <= high; ++t)
      rules.acceptedUpTo[t - low] = AcceptedUpTo(t, low, high, Settings.BioSupportLevel);
  rules.raceWeights = SumOf(Settings.NativeTypeFrequencies);
  rules.governmentWeights = SumOf(Settings.NativeGovFrequencies);
}

bool TemperatureAccepted(const GenerationRules& rules, int32_t t, int32_t u) {
  const int32_t low = Settings.PlanetsTempRange[0], high = Settings.PlanetsTempRange[1];
  if (rules.temperatureTable) return u <= rules.acceptedUpTo[t - low];
  return u <= AcceptedUpTo(t, low, high, Settings.BioSupportLevel);
}

uint16_t DrawTemperature(const GenerationRules& rules) {
  if (!Settings.BioSupport) return static_cast<uint16_t>(RandomBelow(101));
  const int32_t low = Settings.PlanetsTempRange[0], high = Settings.PlanetsTempRange[1];
  for (int32_t draw = 0; draw < kMaxTemperatureDraws; ++draw) {
    int32_t t = DrawBetween(low, high);
    int32_t u = RandomBelow(101);
    if (high == low) return static_cast<uint16_t>(t);  // the quotient is undefined: first draw
    if (TemperatureAccepted(rules, t, u)) return static_cast<uint16_t>(t);
  }
  FatalError("No planet temperature was accepted in %d draws. Lower BioSupportLevel or widen "
             "PlanetsTempRange.",
             kMaxTemperatureDraws);
}

int32_t PopulationCap(GenerationRules& rules, uint32_t race, uint16_t temperature) {
  if (temperature >= kTemperatures) return NativePopulationCap(race, temperature);
  const int deserts = race == 9 ? 1 : 0;
  if (!rules.capKnown[deserts][temperature]) {
    rules.cap[deserts][temperature] = NativePopulationCap(race, temperature);
    rules.capKnown[deserts][temperature] = true;
  }
  return rules.cap[deserts][temperature];
}

// The weighted pick of PickWeighted with the weights' sum already known.
uint32_t PickWithTotal(const NativeRaceValues& weights, int32_t total) {
  int32_t draw = RandomBelow(total);
  int32_t running = 0;
  for (uint32_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running > draw) return i + 1;
  }
  return 0;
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

void DrawNatives(uint16_t planet, GenerationRules& rules) {
  if (RandomBelow(100) >= Settings.NativesOnPlanetFrequency) return ClearNatives(planet);
  uint32_t race = PickWithTotal(Settings.NativeTypeFrequencies, rules.raceWeights);
  if (race == 0) return ClearNatives(planet);
  SetPlanetNativeRace(planet, race);
  int64_t natives = static_cast<int64_t>(DrawBetween(Settings.NativeRange[0], Settings.NativeRange[1])) * 1000;
  if (Settings.AdjustPopulations) {
    int32_t cap = PopulationCap(rules, race, GetPlanetTemperature(planet));
    if (static_cast<double>(cap) < static_cast<double>(natives)) natives = cap;
  }
  SetPlanetNatives(planet, static_cast<uint32_t>(natives));
  if (natives == 0) return SetPlanetNativeRace(planet, 0);
  uint32_t government = PickWithTotal(Settings.NativeGovFrequencies, rules.governmentWeights);
  if (government == 0) return ClearNatives(planet);
  SetPlanetNativeGovernment(planet, government);
}

void GeneratePlanet(uint16_t planet, GenerationRules& rules) {
  SetPlanetOwner(planet, 0);
  SetPlanetCargo(planet, CargoColonists, 0);
  SetPlanetCargo(planet, CargoSupplies, 0);
  SetPlanetCargo(planet, CargoMegacredits, 0);
  SetDrawnFriendlyCode(planet, RandomBelow(1000));
  SetPlanetMines(planet, 0);
  SetPlanetFactories(planet, 0);
  SetPlanetDefence(planet, 0);
  SetPlanetTemperature(planet, DrawTemperature(rules));
  for (uint32_t mineral = CargoNeutronium; mineral <= CargoMolybdenum; ++mineral) DrawMineral(planet, mineral);
  SetPlanetColonistTax(planet, 0);
  SetPlanetNativeTax(planet, 0);
  SetPlanetColonistHappy(planet, Settings.DefaultColonistHappy);
  SetPlanetNativeHappy(planet, Settings.DefaultNativesHappy);
  DrawNatives(planet, rules);
}

}  // namespace

uint32_t PickWeighted(const NativeRaceValues& weights) { return PickWithTotal(weights, SumOf(weights)); }

int32_t NativePopulationCap(uint32_t nativeRace, uint16_t temperature) {
  if (!Settings.ClimateLimitsPopulation) return 15600000;
  if (nativeRace == 9 && Settings.CrystalsPreferDeserts)
    return static_cast<int32_t>(static_cast<float>(temperature * 100000.0));
  return static_cast<int32_t>(static_cast<float>(std::sin(temperature * 3.14159 / 100) * 15600000));
}

void GeneratePlanets() {
  GenerationRules rules;
  PrepareRules(rules);
  std::array<bool, kPlanetCount + 1> generated{};
  for (uint16_t planet = 1; planet <= kPlanetCount; ++planet) {
    generated[planet] = PlanetPresent[planet] && PlanetExists(planet);
    if (generated[planet]) GeneratePlanet(planet, rules);
  }
  ComputeCheckValuesOf(generated);
}
