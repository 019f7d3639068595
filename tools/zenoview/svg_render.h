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

// What colours the planets of the resources layer.
enum class Resource { None, MineT, MineD, MineM, NativeCash, Temperature };
constexpr Resource kResources[] = {Resource::MineT, Resource::MineD, Resource::MineM, Resource::NativeCash,
                                   Resource::Temperature};

// What a handout shows: Start, what the race knows at its first turn (its
// own homeworld, planets, bases and ships, the star map with the planet ids
// and its radius rings; no wormholes, ion storms, other races or standing);
// Full, everything a handout can show.
enum class Reveal { Start, Full };

struct PictureOptions {
  bool Drift = false;        // where the wormhole ends drift to
  bool Territories = false;  // each race's region, nearer its homeworld than any other
  bool Rivals = false;       // a line from each homeworld to its nearest other one
  Resource Resources = Resource::None;
  Reveal Reveals = Reveal::Start;
  // The handout of one race (1..11): centred on its homeworld, its own
  // planets strong, everyone else's drawn as nobody's, only its fairness
  // row. 0: the whole universe.
  int Player = 0;
  // For the HTML report: every layer is drawn (the drift layer hidden) and
  // the map sits in a group the page can zoom and pan.
  bool Interactive = false;
};

// The words of the command line for each resource ("T", "D", "M", "cash",
// "temperature") and its description ("minable T per turn").
const char* ResourceWord(Resource resource);
const char* ResourceMeaning(Resource resource);
// The resource of the word; false for an unknown one.
bool ReadResourceWord(const std::string& word, Resource& resource);

// Width of the picture in its own units; the height follows the content.
constexpr int kPictureWidth = 1200;

std::string RenderUniverseSvg(const UniverseView& view, const PictureOptions& options = {});

// For the HTML report: the map panel alone (with its axis labels and scale
// bar) and the legend beside it, each an <svg> element of its own, so that
// the page can lay them out.
std::string RenderMapSvg(const UniverseView& view, const PictureOptions& options);
std::string RenderLegendSvg(const UniverseView& view, const PictureOptions& options);

// What a race knows of the universe at its first turn: its own planets,
// bases and ships, every planet's place and id, no wormholes, no ion storms,
// no other race and no fairness figures.
UniverseView RevealedAtStart(const UniverseView& view, int player);

// The height of the picture RenderUniverseSvg made, read from its viewBox.
int PictureHeight(const std::string& svg);

// The fill colour of a player (1..11); grey for anyone else.
const char* PlayerColour(uint32_t player);

}  // namespace zenomap
