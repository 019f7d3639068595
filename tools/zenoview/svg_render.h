// The SVG picture of a universe: 1000 x 1000 pixels with the map on the
// left, the legend on the right and notes below. Every element that stands
// for a game object carries a class naming it ("planet", "ship",
// "starbase", "homeworld", "natives", "wormhole", "ion-storm", "legend-race")
// and a tooltip (<title>) with its details; every text is escaped for XML.
#pragma once

#include <string>

#include "tools/zenoview/universe_view.h"

constexpr int kPictureSize = 1000;

std::string RenderUniverseSvg(const UniverseView& view);

// The fill colour of a player (1..11); grey for anyone else.
const char* PlayerColour(uint32_t player);
