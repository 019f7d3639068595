/*
 * Copies the default home planet into slots 1 to 99 not marked defined, leaving the flags
 * unchanged.
 */
#include "settings/templates.h"

#include "settings/generator_settings.h"

namespace zenomap {

void FillDefaultHomePlanets(Templates& templates, const GeneratorSettings& settings) {
  for (int k = 1; k <= kMaxPlanetTemplates; ++k) {
    if (!templates.HomePlanetDefined[k]) templates.HomePlanets[k] = settings.DefaultHomePlanet;
  }
}

}  // namespace zenomap
