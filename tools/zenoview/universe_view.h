// What the picture of a universe shows, gathered from the files of a game
// directory through the data store's readers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "players/ion_storms.h"
#include "players/wormholes.h"

// The map rectangle (corners ordered, x1 < x2, y1 < y2) and whether the map
// wraps around at its edges, with the file the values came from.
struct MapFrame {
  int X1 = 1000, Y1 = 1000, X2 = 3000, Y2 = 3000;
  bool Wraps = false;
  std::string Source;  // "zconfig.src", "zenomap.src" or "host defaults"
  std::string Remark;  // how zenomap.src differs from zconfig.src, if it does
};

struct PlanetMark {
  uint16_t Id = 0;
  int X = 0, Y = 0;
  uint32_t Owner = 0;
  uint32_t NativeRace = 0;  // 0 = no natives
  uint32_t Natives = 0;     // natives, not clans
  std::string NativeRaceName;
  bool Homeworld = false;
  bool Starbase = false;
  uint32_t StarbaseOwner = 0;
  std::string Name;  // empty without planet.nm
};

struct ShipMark {
  uint16_t Id = 0;
  uint32_t Owner = 0;
  int X = 0, Y = 0;
  int WaypointX = 0, WaypointY = 0;
  std::string Name;
  std::string HullName;  // empty without hullspec.dat
};

struct RaceEntry {
  std::string Adjective;  // "Player N" without race.nm
  bool Active = false;    // from gen.hst
  int Planets = 0, Bases = 0, Ships = 0;
  uint16_t Homeworld = 0;  // from refdata.hst
};

struct UniverseView {
  std::string GameName;  // the game directory as given
  MapFrame Map;
  std::vector<PlanetMark> Planets;  // every planet inside the map rectangle
  int PlanetsOutside = 0;           // planets in pdata.hst outside it, not drawn
  std::vector<ShipMark> Ships;
  std::vector<WormholeRecord> Wormholes;
  std::vector<IonStorm> Storms;  // the storms of the taken slots
  std::array<RaceEntry, 12> Races;  // players 1..11; element 0 unused
  std::vector<std::string> Notes;   // files not found and similar remarks
};

// Fills the view from GameDirectory and RootDirectory: the map frame (see
// ReadMapFrame), xyplan.dat and pdata.hst (both required), and when present
// ship.hst, bdata.hst, wormhole.txt, grey.hst, refdata.hst, gen.hst, race.nm,
// planet.nm and hullspec.dat. A missing optional file adds a note; a file
// that is present but cannot be read gives false after a message naming it.
// REQUIRES: the data store started with the host defaults (SetAllDefaults).
bool LoadUniverseView(UniverseView& view);

// The map frame the host plays with: the host options of zconfig.src when
// the game directory has one; otherwise AllowWraparoundMap and
// WraparoundRectangle of the %ZENOMAP section of zenomap.src when present;
// otherwise the host defaults. With both files, a difference in the two
// values is described in Remark. Reads zconfig.src through the host
// configuration reader (ReadHostConfig).
MapFrame ReadMapFrame();
