// One flag per planet id 1..500 (slot 0 unused): which planets take part in
// the universe, which are still homeworld candidates.
#pragma once

#include <array>

#include "gamedata/planets.h"

namespace zenomap {

using PlanetFlags = std::array<bool, kPlanetCount + 1>;

}  // namespace zenomap
