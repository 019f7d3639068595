// The data store of a game as one value: every table the generator fills
// and the host files hold, the host configuration and what is derived from
// it. The owner of a run (or of a tool's game) makes one and hands it to
// whatever reads (const GameData&) or writes (GameData&) the tables.
//
// Not copyable: a copy would fork the tables (and the header's password
// masks) without anyone noticing.
#pragma once

#include <cstdint>
#include <string>

#include "gamedata/gameheader.h"
#include "gamedata/hostconfig.h"
#include "gamedata/minefields.h"
#include "gamedata/planetnames.h"
#include "gamedata/planets.h"
#include "gamedata/racenames.h"
#include "gamedata/ships.h"
#include "gamedata/specs.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
#include "gamedata/wrap_geometry.h"

namespace zenomap {

struct GameData {
  // The host options; zero-filled until the reader of zconfig.src (settings)
  // gives them their defaults. Wrap follows them (LoadWrapGeometry).
  HostConfig Host{};
  WrapGeometry Wrap;
  // The count word of ship.hst: 500, or the host's NumShips for a ZORAX4
  // game with zconfig.src.
  int32_t ShipLimit = kMinShipRecords;

  PlanetTable Planets;
  ShipTable Ships;
  StarbaseTable Starbases;
  MinefieldTable Minefields;
  GameHeader Header;
  StarMapTable StarMap;
  PlanetNameTable PlanetNames;
  RaceNameTable RaceNames;
  HullTable Hulls;
  TrueHullTable TrueHulls;
  EngineTable Engines;
  BeamTable Beams;
  TorpTable Torps;

  // The installed data directory already named on the console (global data
  // files are read afresh for every universe attempt, the note is given once).
  std::string DataDirectoryNoted;

  GameData() = default;
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;
};

}  // namespace zenomap
