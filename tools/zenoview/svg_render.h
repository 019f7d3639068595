// The SVG picture of a universe: the map panel on the left with its
// coordinate grid, the legend on the right, the notes and the fairness
// table below. The document has a viewBox and no fixed size, so it scales to
// whatever holds it.
//
// The map is drawn in layers, each a <g class="layer" id="layer-NAME">:
// grid, storms, rings, wormholes, drift, planets, ships, names. Every
// element that stands for a game object carries a class naming it
// ("planet", "ship", "starbase", "homeworld", "natives", "wormhole",
// "ion-storm", "legend-race") and a tooltip (<title>) with its details;
// every text is escaped for XML.
#pragma once

#include <string>

#include "tools/zenoview/universe_view.h"

namespace zenomap {

struct PictureOptions {
  bool Drift = false;  // where the wormhole ends drift to
  // The handout of one race (1..11): centred on its homeworld, its own
  // planets strong, everyone else's drawn as nobody's, only its fairness
  // row. 0: the whole universe.
  int Player = 0;
  // For the HTML report: every layer is drawn (the drift layer hidden) and
  // the map sits in a group the page can zoom and pan.
  bool Interactive = false;
};

// Width of the picture in its own units; the height follows the content.
constexpr int kPictureWidth = 1200;

std::string RenderUniverseSvg(const UniverseView& view, const PictureOptions& options = {});

// The height of the picture RenderUniverseSvg made, read from its viewBox.
int PictureHeight(const std::string& svg);

// The fill colour of a player (1..11); grey for anyone else.
const char* PlayerColour(uint32_t player);

}  // namespace zenomap
