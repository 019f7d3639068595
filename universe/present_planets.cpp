// ChoosePresentPlanets: which planet slots take part in a new map.
#include "core/messages.h"
#include "core/status.h"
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

Status NoPlanetDrawn() {
  Status status;
  status.Fail("No planet could be drawn for the map in %d draws. Check PlanetsNumber.", kMaxPlanetDraws);
  return status;
}

// Below(500) + 1 until the planet's presence is the wanted one; 0 when
// kMaxPlanetDraws draws found none.
uint16_t DrawPlanet(Random& random, const PlanetFlags& present, bool wanted) {
  for (int32_t draw = 0; draw < kMaxPlanetDraws; ++draw) {
    uint16_t id = static_cast<uint16_t>(random.Below(kPlanetCount) + 1);
    if (present[id] == wanted) return id;
  }
  return 0;
}

bool IsExchangeable(const PlanetFlags& present, const GeneratorSettings& settings, uint16_t id) {
  return present[id] && !IsProvidedHomeworld(settings, id);
}

// A present planet that is nobody's provided homeworld, to make room for
// one; 0 after the status failed.
uint16_t DrawExchangeablePlanet(const UniverseUnderConstruction& universe, Random& random,
                                const GeneratorSettings& settings, Status& status) {
  bool any = false;
  for (uint16_t id = 1; id <= kPlanetCount && !any; ++id) any = IsExchangeable(universe.Present, settings, id);
  if (!any) {
    status.Fail(
        "PlanetsNumber %d is too small to hold every provided homeworld. Raise PlanetsNumber "
        "or set ProvideHomeworlds to No.",
        universe.PlanetsNumber);
    return 0;
  }
  for (int32_t draw = 0; draw < kMaxPlanetDraws; ++draw) {
    uint16_t id = static_cast<uint16_t>(random.Below(kPlanetCount) + 1);
    if (IsExchangeable(universe.Present, settings, id)) return id;
  }
  status = NoPlanetDrawn();
  return 0;
}

// Each playing race's provided homeworld that is missing takes the place of
// a drawn present planet; the number of present planets stays the same.
Status ExchangeProvidedHomeworlds(UniverseUnderConstruction& universe, Random& random,
                                  const GeneratorSettings& settings) {
  Status status;
  for (int race = 1; race <= kPlayerCount; ++race) {
    int32_t home = settings.Homeworlds[race];
    if (!settings.RaceIsPlaying[race] || home == 0) continue;
    ZM_ASSERT(home > 0 && home <= kPlanetCount);
    if (universe.Present[home]) continue;
    const uint16_t removed = DrawExchangeablePlanet(universe, random, settings, status);
    if (removed == 0) return status;
    universe.Present[home] = true;
    universe.Present[removed] = false;
  }
  return status;
}

}  // namespace

bool IsProvidedHomeworld(const GeneratorSettings& settings, uint16_t id) {
  for (int race = 1; race <= kPlayerCount; ++race)
    if (settings.RaceIsPlaying[race] && settings.Homeworlds[race] == id) return true;
  return false;
}

Status ChoosePresentPlanets(UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings) {
  PlanetFlags& present = universe.Present;
  const int32_t wanted = universe.PlanetsNumber;
  if (wanted >= kPlanetCount) {
    present.fill(true);
    present[0] = false;
    return {};
  }
  bool removing = wanted >= kPlanetCount / 2;
  present.fill(removing);
  present[0] = false;
  int32_t changes = removing ? kPlanetCount - wanted : wanted;
  for (int32_t k = 0; k < changes; ++k) {
    const uint16_t id = DrawPlanet(random, present, removing);
    if (id == 0) return NoPlanetDrawn();
    present[id] = !removing;
  }
  if (settings.ProvideHomeworlds)
    if (Status exchanged = ExchangeProvidedHomeworlds(universe, random, settings); exchanged.Failed()) return exchanged;
  ZM_ASSERT(CountPresent(present) == (wanted > 0 ? wanted : 0));
  return {};
}

}  // namespace zenomap
