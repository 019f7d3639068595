// ChoosePresentPlanets: which planet slots take part in a new map.
#include "core/messages.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/star_map_create.h"

namespace {

// Draws that may be made for one planet before the run gives up. A draw hits
// an eligible planet with a chance of at least 1 in 500 (eligibility is
// checked first), so the bound is never reached by chance.
constexpr int32_t kMaxPlanetDraws = 100000;

int32_t CountPresent() {
  int32_t count = 0;
  for (int id = 1; id <= kPlanetCount; ++id) count += PlanetPresent[id] ? 1 : 0;
  return count;
}

// RandomBelow(500) + 1 until the planet's presence is the wanted one.
uint16_t DrawPlanet(bool present) {
  for (int32_t draw = 0; draw < kMaxPlanetDraws; ++draw) {
    uint16_t id = static_cast<uint16_t>(RandomBelow(kPlanetCount) + 1);
    if (PlanetPresent[id] == present) return id;
  }
  FatalError("No planet could be drawn for the map in %d draws. Check PlanetsNumber.", kMaxPlanetDraws);
}

bool IsProvidedHomeworld(uint16_t id) {
  for (int race = 1; race <= kPlayerCount; ++race)
    if (Settings.RaceIsPlaying[race] && Settings.Homeworlds[race] == id) return true;
  return false;
}

bool IsExchangeable(uint16_t id) { return PlanetPresent[id] && !IsProvidedHomeworld(id); }

// A present planet that is nobody's provided homeworld, to make room for one.
uint16_t DrawExchangeablePlanet() {
  bool any = false;
  for (uint16_t id = 1; id <= kPlanetCount && !any; ++id) any = IsExchangeable(id);
  if (!any)
    FatalError("PlanetsNumber %d is too small to hold every provided homeworld. Raise PlanetsNumber "
               "or set ProvideHomeworlds to No.",
               Settings.PlanetsNumber);
  for (int32_t draw = 0; draw < kMaxPlanetDraws; ++draw) {
    uint16_t id = static_cast<uint16_t>(RandomBelow(kPlanetCount) + 1);
    if (IsExchangeable(id)) return id;
  }
  FatalError("No planet could be drawn for the map in %d draws. Check PlanetsNumber.", kMaxPlanetDraws);
}

// Each playing race's provided homeworld that is missing takes the place of
// a drawn present planet; the number of present planets stays the same.
void ExchangeProvidedHomeworlds() {
  for (int race = 1; race <= kPlayerCount; ++race) {
    int32_t home = Settings.Homeworlds[race];
    if (!Settings.RaceIsPlaying[race] || home == 0) continue;
    ZM_ASSERT(home > 0 && home <= kPlanetCount);
    if (PlanetPresent[home]) continue;
    uint16_t removed = DrawExchangeablePlanet();
    PlanetPresent[home] = true;
    PlanetPresent[removed] = false;
  }
}

}  // namespace

void ChoosePresentPlanets() {
  int32_t wanted = Settings.PlanetsNumber;
  if (wanted >= kPlanetCount) {
    PlanetPresent.fill(true);
    PlanetPresent[0] = false;
    return;
  }
  bool removing = wanted >= kPlanetCount / 2;
  PlanetPresent.fill(removing);
  PlanetPresent[0] = false;
  int32_t changes = removing ? kPlanetCount - wanted : wanted;
  for (int32_t k = 0; k < changes; ++k) {
    uint16_t id = DrawPlanet(removing);
    PlanetPresent[id] = !removing;
  }
  if (Settings.ProvideHomeworlds) ExchangeProvidedHomeworlds();
  ZM_ASSERT(CountPresent() == (wanted > 0 ? wanted : 0));
}
