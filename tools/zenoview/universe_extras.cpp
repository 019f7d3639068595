// Loaders of the wormholes, ion storms and homeworlds of the picture.
#include "core/status.h"
#include "tools/zenoview/fairness/game_files.h"
#include "tools/zenoview/universe_loaders.h"

namespace zenomap {

// Adds wormholes, ion storms and homeworlds to the view, each from a file that may be missing,
// which gives a note and true. A file that is found but not read gives false. LoadHomeworlds marks
// entries of view.Planets, so the planets must be collected first.
bool LoadWormholes(UniverseView& view) {
  if (!GameFileFound("wormhole.txt")) {
    view.Notes.push_back("no wormhole.txt: no wormholes");
    return true;
  }
  return PrintedOk(ReadWormholeFile(view.Wormholes));
}

bool LoadIonStorms(UniverseView& view) {
  if (!GameFileFound("grey.hst")) {
    view.Notes.push_back("no grey.hst: no ion storms");
    return true;
  }
  IonStormTable storms;
  if (!PrintedOk(ReadIonStormFile(storms))) return false;
  // Slots count from 1. Empty ones are skipped, so a position in view.Storms is not a slot number.
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    if (storms[slot].Taken) view.Storms.push_back(storms[slot]);
  }
  return true;
}

bool LoadHomeworlds(UniverseView& view) {
  if (!GameFileFound("refdata.hst")) {
    view.Notes.push_back("no refdata.hst: homeworlds not marked");
    return true;
  }
  std::array<uint16_t, 12> homeworlds{};
  if (!PrintedOk(ReadReferenceFile(homeworlds))) return false;
  // Set only after a good read; the fairness table and the handouts depend on it.
  view.HomeworldsKnown = true;
  for (int player = 1; player <= 11; ++player) {
    view.Races[player].Homeworld = homeworlds[player];
    for (PlanetMark& planet : view.Planets) {
      // A homeworld of 0 means the race has none and marks nothing.
      if (homeworlds[player] != 0 && planet.Id == homeworlds[player]) planet.Homeworld = true;
    }
  }
  return true;
}

}  // namespace zenomap
