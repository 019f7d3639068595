// ChoosePresentPlanets: which planet slots take part in a new map.
#include "core/messages.h"
#include "random/ranmar.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

// Draws that may be made for one planet before the run gives up. A draw hits
// an eligible planet with a chance of at least 1 in 500 (eligibility is
// checked first), so the bound is never reached by chance.
constexpr int32_t kMaxPlanetDraws = 100000;

int32_t CountPresent(const PlanetFlags& present) {
  int32_t count = 0;
  for (int id = 1; id <= kPlanetCount; ++id) count += present[id] ? 1 : 0;
  return count;
}

// Below(500) + 1 until the planet's presence is the wanted one.
uint16_t DrawPlanet(Random& random, const PlanetFlags& present, bool wanted) {
  for (int32_t draw = 0; draw < kMaxPlanetDraws; ++draw) {
    uint16_t id = static_cast<uint16_t>(random.Below(kPlanetCount) + 1);
    if (present[id] == wanted) return id;
  }
  FatalError("No planet could be drawn for the map in %d draws. Check PlanetsNumber.", kMaxPlanetDraws);
}

bool IsExchangeable(const PlanetFlags& present, const GeneratorSettings& settings, uint16_t id) {
  return present[id] && !IsProvidedHomeworld(settings, id);
}

// A present planet that is nobody's provided homeworld, to make room for one.
uint16_t DrawExchangeablePlanet(const UniverseUnderConstruction& universe, Random& random,
                                const GeneratorSettings& settings) {
  bool any = false;
  for (uint16_t id = 1; id <= kPlanetCount && !any; ++id) any = IsExchangeable(universe.Present, settings, id);
  if (!any)
    FatalError(
        "PlanetsNumber %d is too small to hold every provided homeworld. Raise PlanetsNumber "
        "or set ProvideHomeworlds to No.",
        universe.PlanetsNumber);
  for (int32_t draw = 0; draw < kMaxPlanetDraws; ++draw) {
    uint16_t id = static_cast<uint16_t>(random.Below(kPlanetCount) + 1);
    if (IsExchangeable(universe.Present, settings, id)) return id;
  }
  FatalError("No planet could be drawn for the map in %d draws. Check PlanetsNumber.", kMaxPlanetDraws);
}

// Each playing race's provided homeworld that is missing takes the place of
// a drawn present planet; the number of present planets stays the same.
void ExchangeProvidedHomeworlds(UniverseUnderConstruction& universe, Random& random,
                                const GeneratorSettings& settings) {
  for (int race = 1; race <= kPlayerCount; ++race) {
    int32_t home = settings.Homeworlds[race];
    if (!settings.RaceIsPlaying[race] || home == 0) continue;
    ZM_ASSERT(home > 0 && home <= kPlanetCount);
    if (universe.Present[home]) continue;
    uint16_t removed = DrawExchangeablePlanet(universe, random, settings);
    universe.Present[home] = true;
    universe.Present[removed] = false;
  }
}

}  // namespace

bool IsProvidedHomeworld(const GeneratorSettings& settings, uint16_t id) {
  for (int race = 1; race <= kPlayerCount; ++race)
    if (settings.RaceIsPlaying[race] && settings.Homeworlds[race] == id) return true;
  return false;
}

void ChoosePresentPlanets(UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings) {
  PlanetFlags& present = universe.Present;
  const int32_t wanted = universe.PlanetsNumber;
  if (wanted >= kPlanetCount) {
    present.fill(true);
    present[0] = false;
    return;
  }
  bool removing = wanted >= kPlanetCount / 2;
  present.fill(removing);
  present[0] = false;
  int32_t changes = removing ? kPlanetCount - wanted : wanted;
  for (int32_t k = 0; k < changes; ++k) {
    uint16_t id = DrawPlanet(random, present, removing);
    present[id] = !removing;
  }
  if (settings.ProvideHomeworlds) ExchangeProvidedHomeworlds(universe, random, settings);
  ZM_ASSERT(CountPresent(present) == (wanted > 0 ? wanted : 0));
}

}  // namespace zenomap
