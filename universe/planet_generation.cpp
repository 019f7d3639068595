// GeneratePlanets: one random fill of every present planet, draw by draw.
#include "universe/planet_generation.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "core/messages.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"

namespace zenomap {

namespace {

int32_t DrawBetween(DrawRun& draws, int32_t low, int32_t high) { return low + draws.Below(high - low + 1); }

constexpr int32_t kTemperatures = 101;  // 0..100

// The most draws of one planet after its temperature: four for each mineral,
// four for the natives; and of one temperature try.
constexpr int32_t kDrawsAfterTemperature = 4 * 4 + 4;
constexpr int32_t kTemperatureTryDraws = 2;
// The friendly code, the first temperature try and the rest.
constexpr int32_t kFirstPlanetDraws = 1 + kTemperatureTryDraws + kDrawsAfterTemperature;
static_assert(kFirstPlanetDraws <= kMostAhead);

// A closed range lo..hi drawn as lo + Below(hi - lo + 1).
struct DrawRange {
  int32_t low = 0, count = 1;
  int32_t Draw(DrawRun& draws) const { return low + draws.Below(count); }
  // The least and the most a draw can give (Below gives a value in
  // (n, 0] for n <= 0).
  int32_t Least() const { return count >= 1 ? low : low + count + 1; }
  int32_t Most() const { return count >= 1 ? low + count - 1 : low; }
};
DrawRange RangeOf(int32_t low, int32_t high) { return {low, high - low + 1}; }

// The ranges of one mineral.
struct MineralDraws {
  DrawRange surface, coreUsual, coreAlternate, density;
  int32_t usualFrequency = 0;
};

// A weighted pick worked out for one set of weights: with weights of the
// settings' range the result of every draw is looked up.
struct WeightedPick {
  static constexpr int32_t kMaxTotal = 9 * 1000;
  int32_t total = 0;
  bool lookUp = false;
  std::array<uint8_t, kMaxTotal> result;  // for draws 0..total-1
};

// What one generation reads over and over, worked out once at its start from
// the same expressions, so every value is the one the rule gives.
struct GenerationRules {
  explicit GenerationRules(const GeneratorSettings& s) : settings(s) {}
  const GeneratorSettings& settings;
  // With BioSupport and a range of at most 101 temperatures: the highest u
  // (0..100, or -1 for none) accepted with temperature low + i.
  bool temperatureTable = false;
  std::array<int32_t, kTemperatures> acceptedUpTo{};
  WeightedPick race, government;
  // NativePopulationCap by temperature, filled on first use: [1] for the
  // siliconoids (whom CrystalsPreferDeserts may favour), [0] for the others.
  std::array<std::array<int32_t, kTemperatures>, 2> cap{};
  std::array<std::array<bool, kTemperatures>, 2> capKnown{};
  int16_t colonistHappy = 0, nativeHappy = 0;  // as the setters store them
  std::array<MineralDraws, 4> minerals;
};

int32_t SumOf(const NativeRaceValues& weights) {
  int32_t total = 0;
  for (int32_t weight : weights) total += weight;
  return total;
}

// The weighted pick of PickWeighted for its draw.
uint32_t PickOfDraw(const NativeRaceValues& weights, int32_t draw) {
  int32_t running = 0;
  for (uint32_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running > draw) return i + 1;
  }
  return 0;
}

// The result of the walk of PickOfDraw for every draw below the total.
void PreparePick(WeightedPick& pick, const NativeRaceValues& weights) {
  pick.total = SumOf(weights);
  pick.lookUp = pick.total > 0 && pick.total <= WeightedPick::kMaxTotal;
  for (int32_t weight : weights) pick.lookUp = pick.lookUp && weight >= 0;
  if (!pick.lookUp) return;
  int32_t from = 0;
  for (uint32_t i = 0; i < weights.size(); ++i) {
    std::fill(pick.result.begin() + from, pick.result.begin() + from + weights[i], static_cast<uint8_t>(i + 1));
    from += weights[i];
  }
}

uint32_t Pick(const WeightedPick& pick, const NativeRaceValues& weights, DrawRun& draws) {
  const int32_t draw = draws.Below(pick.total);
  return pick.lookUp ? pick.result[draw] : PickOfDraw(weights, draw);
}

// With BioSupport, temperatures in the middle of PlanetsTempRange are
// favoured: a draw t is kept when u <= 100 - L + L sin(pi (t - min) / (max - min)).
double AcceptedUpTo(int32_t t, int32_t low, int32_t high, int32_t level) {
  return 100 - level + level * std::sin(3.14159 * (t - low) / (high - low));
}

// The highest u of 0..100 with u <= bound, -1 when there is none.
int32_t HighestAccepted(double bound) {
  if (!(bound >= 0)) return -1;
  return bound >= 100 ? 100 : static_cast<int32_t>(std::floor(bound));
}

void PrepareRules(GenerationRules& rules) {
  const GeneratorSettings& s = rules.settings;
  const int32_t low = s.PlanetsTempRange[0], high = s.PlanetsTempRange[1];
  rules.temperatureTable = s.BioSupport && low < high && high - low < kTemperatures;
  if (rules.temperatureTable)
    for (int32_t t = low; t <= high; ++t)
      rules.acceptedUpTo[t - low] = HighestAccepted(AcceptedUpTo(t, low, high, s.BioSupportLevel));
  PreparePick(rules.race, s.NativeTypeFrequencies);
  PreparePick(rules.government, s.NativeGovFrequencies);
  rules.colonistHappy = ClampPlanetHappiness(s.DefaultColonistHappy);
  rules.nativeHappy = ClampPlanetHappiness(s.DefaultNativesHappy);
  for (uint32_t k = 0; k < 4; ++k) {
    MineralDraws& m = rules.minerals[k];
    m.surface = RangeOf(s.PlanetSurfaceRanges[k], s.PlanetSurfaceRanges[k + 4]);
    m.coreUsual = RangeOf(s.PlanetCoreRangesUsual[k], s.PlanetCoreRangesUsual[k + 4]);
    m.coreAlternate = RangeOf(s.PlanetCoreRangesAlternate[k], s.PlanetCoreRangesAlternate[k + 4]);
    m.density = RangeOf(s.PlanetDensityRanges[k], s.PlanetDensityRanges[k + 4]);
    m.usualFrequency = s.PlanetCoreUsualFrequency[k];
    // The density is stored as SetPlanetDensity stores it, only 1..100.
    ZM_ASSERT(m.density.Least() >= 1 && m.density.Most() <= 100);
  }
}

bool TemperatureAccepted(const GenerationRules& rules, int32_t t, int32_t u) {
  const int32_t low = rules.settings.PlanetsTempRange[0], high = rules.settings.PlanetsTempRange[1];
  if (rules.temperatureTable) return u <= rules.acceptedUpTo[t - low];
  return u <= AcceptedUpTo(t, low, high, rules.settings.BioSupportLevel);
}

// None when kMaxTemperatureDraws tries were refused.
// REQUIRES: kTemperatureTryDraws and kDrawsAfterTemperature reserved.
std::optional<uint16_t> DrawTemperature(const GenerationRules& rules, DrawRun& draws) {
  if (!rules.settings.BioSupport) return static_cast<uint16_t>(draws.Below(101));
  const int32_t low = rules.settings.PlanetsTempRange[0], high = rules.settings.PlanetsTempRange[1];
  for (int32_t draw = 0; draw < kMaxTemperatureDraws; ++draw) {
    if (draw > 0) draws.Reserve(kTemperatureTryDraws + kDrawsAfterTemperature);
    int32_t t = DrawBetween(draws, low, high);
    int32_t u = draws.Below(101);
    if (high == low) return static_cast<uint16_t>(t);  // the quotient is undefined: first draw
    if (TemperatureAccepted(rules, t, u)) return static_cast<uint16_t>(t);
  }
  return std::nullopt;
}

int32_t PopulationCap(GenerationRules& rules, uint32_t race, uint16_t temperature) {
  if (temperature >= kTemperatures) return NativePopulationCap(rules.settings, race, temperature);
  const int deserts = race == NativeSiliconoid ? 1 : 0;
  if (!rules.capKnown[deserts][temperature]) {
    rules.cap[deserts][temperature] = NativePopulationCap(rules.settings, race, temperature);
    rules.capKnown[deserts][temperature] = true;
  }
  return rules.cap[deserts][temperature];
}

// Surface, core and density of one mineral, in this order, stored as their
// setters store them (the density range was checked to give only 1..100).
template <uint32_t kMineral>
void DrawMineral(PlanetRecord& planet, const MineralDraws& ranges, DrawRun& draws) {
  planet.*kPlanetSurfaceFields[kMineral] = static_cast<uint32_t>(ranges.surface.Draw(draws));
  const DrawRange& core = draws.Below(100) < ranges.usualFrequency ? ranges.coreUsual : ranges.coreAlternate;
  planet.*kPlanetCoreFields[kMineral] = static_cast<uint32_t>(core.Draw(draws));
  planet.*kPlanetDensityFields[kMineral] = static_cast<uint16_t>(ranges.density.Draw(draws));
}

// "%03lu" of every draw 0..999: three decimal digits with leading zeros.
constexpr std::array<std::array<char, 3>, 1000> kFriendlyCodes = [] {
  std::array<std::array<char, 3>, 1000> codes{};
  for (int n = 0; n < 1000; ++n)
    codes[n] = {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                static_cast<char>('0' + n % 10)};
  return codes;
}();

// REQUIRES: draw 0..999 (a draw of Below(1000)).
void SetDrawnFriendlyCode(PlanetRecord& planet, int32_t draw) {
  std::memcpy(planet.FriendlyCode, kFriendlyCodes[draw].data(), sizeof planet.FriendlyCode);
}

void DrawNatives(PlanetRecord& planet, GenerationRules& rules, DrawRun& draws) {
  const GeneratorSettings& s = rules.settings;
  if (draws.Below(100) >= s.NativesOnPlanetFrequency) return ClearPlanetNatives(planet, rules.nativeHappy);
  uint32_t race = Pick(rules.race, s.NativeTypeFrequencies, draws);
  if (race == 0) return ClearPlanetNatives(planet, rules.nativeHappy);
  planet.NativeRace = race;
  int64_t natives = static_cast<int64_t>(DrawBetween(draws, s.NativeRange[0], s.NativeRange[1])) * 1000;
  if (s.AdjustPopulations) {
    const uint16_t temperature = static_cast<uint16_t>(100 - planet.Temperature);  // as GetPlanetTemperature
    // Both are exact in double precision, so the comparison is that of the
    // integers.
    int32_t cap = PopulationCap(rules, race, temperature);
    if (cap < natives) natives = cap;
  }
  planet.NativeClans = static_cast<uint32_t>(natives) / 100;  // as SetPlanetNatives
  if (natives == 0) {
    planet.NativeRace = 0;
    return;
  }
  uint32_t government = Pick(rules.government, s.NativeGovFrequencies, draws);
  if (government == 0) return ClearPlanetNatives(planet, rules.nativeHappy);
  planet.NativeGovernment = government;
}

// The fields in the order of their draws, written straight into the record in
// the forms the setters would store. False, with the record half drawn, when
// no temperature was accepted.
bool GeneratePlanet(PlanetRecord& planet, GenerationRules& rules, DrawRun& draws) {
  draws.Reserve(kFirstPlanetDraws);
  planet.Owner = 0;
  planet.Clans = planet.Supplies = planet.Cash = 0;
  SetDrawnFriendlyCode(planet, draws.Below(1000));
  planet.Mines = planet.Factories = planet.Defence = 0;
  const std::optional<uint16_t> temperature = DrawTemperature(rules, draws);
  if (!temperature) return false;
  planet.Temperature = static_cast<uint16_t>(100 - *temperature);  // as SetPlanetTemperature
  DrawMineral<CargoNeutronium>(planet, rules.minerals[CargoNeutronium], draws);
  DrawMineral<CargoTritanium>(planet, rules.minerals[CargoTritanium], draws);
  DrawMineral<CargoDuranium>(planet, rules.minerals[CargoDuranium], draws);
  DrawMineral<CargoMolybdenum>(planet, rules.minerals[CargoMolybdenum], draws);
  planet.ColonistTax = 0;
  planet.NativeTax = 0;
  planet.ColonistHappy = rules.colonistHappy;
  planet.NativeHappy = rules.nativeHappy;
  DrawNatives(planet, rules, draws);
  return true;
}

Status NoTemperatureAccepted() {
  Status status;
  status.Fail(
      "No planet temperature was accepted in %d draws. Lower BioSupportLevel or widen "
      "PlanetsTempRange.",
      kMaxTemperatureDraws);
  return status;
}

}  // namespace

uint32_t PickWeighted(Random& random, const NativeRaceValues& weights) {
  return PickOfDraw(weights, random.Below(SumOf(weights)));
}

int32_t NativePopulationCap(const GeneratorSettings& settings, uint32_t nativeRace, uint16_t temperature) {
  if (!settings.ClimateLimitsPopulation) return 15600000;
  if (nativeRace == NativeSiliconoid && settings.CrystalsPreferDeserts)
    return static_cast<int32_t>(static_cast<float>(temperature * 100000.0));
  return static_cast<int32_t>(static_cast<float>(std::sin(temperature * 3.14159 / 100) * 15600000));
}

Status GeneratePlanets(UniverseUnderConstruction& universe, GameData& data, Random& random,
                       const GeneratorSettings& settings) {
  GenerationRules rules(settings);
  PrepareRules(rules);
  PlanetFlags generated;
  MarkExistingPlanets(data, generated);  // so every planet generated has its slot in use
  const std::span<PlanetRecord, kPlanetCount> records = data.Planets.Records();
  DrawRun draws(random);
  for (uint16_t planet = 1; planet <= kPlanetCount; ++planet) {
    generated[planet] = generated[planet] && universe.Present[planet];
    if (generated[planet] && !GeneratePlanet(records[planet - 1], rules, draws)) return NoTemperatureAccepted();
  }
  ComputeCheckValuesOf(universe, data.Planets, settings, generated);
  return {};
}

}  // namespace zenomap
