/*
 * Keeps the template tables as plain process-wide arrays indexed by template number.
 * FillDefaultHomePlanets relies on gHomePlanetDefined, so it belongs after the settings lines are
 * read.
 */
#include "settings/templates.h"

#include "settings/generator_settings.h"

namespace zenomap {

std::array<ShipTemplate, kMaxShipTemplates + 1> ShipTemplates;
std::vector<RaceShip> RaceShips;
std::array<PlanetTemplate, kMaxPlanetTemplates + 1> PlanetTemplates = [] {
  // Plain zero-initialisation would leave 0, which does not mean "not given" as -2 does.
  std::array<PlanetTemplate, kMaxPlanetTemplates + 1> empty;
  empty.fill(kPlanetTemplateNotGiven);
  return empty;
}();
std::array<HomePlanetTemplate, kMaxPlanetTemplates + 1> HomePlanetTemplates{};
std::array<bool, kMaxPlanetTemplates + 1> gHomePlanetDefined{};

void ResetTemplateTables() {
  ShipTemplates.fill(ShipTemplate{});
  RaceShips.clear();
  PlanetTemplates.fill(kPlanetTemplateNotGiven);
  HomePlanetTemplates.fill(HomePlanetTemplate{});
  gHomePlanetDefined.fill(false);
}

void FillDefaultHomePlanets() {
  for (int k = 1; k <= kMaxPlanetTemplates; ++k) {
    if (!gHomePlanetDefined[k]) HomePlanetTemplates[k] = gSettings.DefaultHomePlanet;
  }
}

}  // namespace zenomap
