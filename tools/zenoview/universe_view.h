// What the picture of a universe shows, gathered from the files of a game
// directory through the data store's readers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "players/ion_storms.h"
#include "players/wormholes.h"
#include "tools/zenoview/fairness/fairness.h"

namespace zenomap {

struct GameData;
struct HostConfig;

// The map rectangle (corners ordered, x1 < x2, y1 < y2) and whether the map
// wraps around at its edges, as the generator applied them, with the file
// each value came from.
struct MapFrame {
  int X1 = 1000, Y1 = 1000, X2 = 3000, Y2 = 3000;
  bool Wraps = false;
  int BorderWidth = 0;                       // the generator's gap between opposite edges
  std::string WrapSource = "host defaults";  // "zenomap.src", "zconfig.src", ...
  std::string RectangleSource = "host defaults";
  std::string Remark;  // how the host's zconfig.src differs, if it does
};

struct PlanetMark {
  uint16_t Id = 0;
  int X = 0, Y = 0;
  uint32_t Owner = 0;
  uint32_t NativeRace = 0;  // 0 = no natives
  uint32_t Natives = 0;     // natives, not clans
  uint32_t NativeGovernment = 0;
  uint32_t NativeCash = 0;  // megacredits per turn, as the homeworld checks count them
  std::string NativeRaceName;
  int Temperature = 0;
  std::array<uint32_t, 4> Surface{};  // N, T, D, M
  std::array<uint32_t, 4> Core{};
  std::array<uint16_t, 4> Density{};
  std::array<uint32_t, 4> Minable{};  // per turn over MaxMineTurns, as the homeworld checks count it; N unused
  uint32_t Clans = 0, Megacredits = 0, Supplies = 0;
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
  // Takes part in the game as far as the files tell.
  bool Present() const { return Active || Homeworld != 0 || Planets + Bases + Ships > 0; }
};

struct UniverseView {
  std::string GameName;  // the game directory's own name ("demo-game")
  MapFrame Map;
  std::vector<PlanetMark> Planets;  // every planet inside the map rectangle
  int PlanetsOutside = 0;           // planets in pdata.hst outside it, not drawn
  std::vector<ShipMark> Ships;
  std::vector<WormholeRecord> Wormholes;
  std::vector<IonStorm> Storms;     // the storms of the taken slots
  std::array<RaceEntry, 12> Races;  // players 1..11; element 0 unused
  std::vector<std::string> Notes;   // files not found and similar remarks
  // From zenomap.src, when it could be read: the rings and the fairness.
  bool SettingsKnown = false;
  int HomeworldsRadius = 0;
  int NearSearchRadius = 0, FarSearchRadius = 0;
  bool HomeworldsKnown = false;  // refdata.hst read
  std::string SettingsProblem;   // why zenomap.src or zconfig.src cannot be processed
  bool FairnessKnown = false;    // refdata.hst read and the settings sound
  FairnessTable Fairness;
  int RevealedTo = 0;  // the race whose start this view holds only (RevealedAtStart), or 0
};

// Fills the view from gGameDirectory and gRootDirectory: the settings
// (ReadGameSettings) and the map frame, xyplan.dat and pdata.hst (both
// required), and when present ship.hst, bdata.hst, wormhole.txt, grey.hst,
// refdata.hst, gen.hst, race.nm, planet.nm and hullspec.dat; then the
// fairness table of the homeworlds. A missing optional file adds a note; a
// file that is present but cannot be read gives false after a message
// naming it. Settings that cannot be processed add a note, set
// SettingsProblem and leave the rings and the fairness out.
// The files are read into data, the settings into its host options.
// REQUIRES: data's host options at their defaults (SetAllDefaults).
bool LoadUniverseView(GameData& data, UniverseView& view);

// A GameData for one game, at the host defaults, that knows which installed
// data directory an earlier game of this process named already (its note
// is given once per process).
std::unique_ptr<GameData> StartGameData(const std::string& notedDataDirectory);

// Fills the view from the game directory (with the root directory for what
// it lacks) through a GameData of its own (StartGameData); the view's
// GameName is the directory's own name. An empty root directory is "." and
// then the installed data directory, as zenomap looks without a
// RootDirectory argument (core/data_directory.h). False after a message
// naming the file that could not be read. notedDataDirectory is carried in
// and out, for the next game.
bool LoadGameDirectory(const std::string& gameDirectory, const std::string& rootDirectory, UniverseView& view,
                       std::string& notedDataDirectory);

// The map frame as the generator applied it: with zenomap.src read, its
// AllowWraparoundMap and WraparoundRectangle (each from zenomap.src when it
// sets it, else from zconfig.src, else the generator's default); without,
// the host's values (zconfig.src, else the host defaults). When zconfig.src
// plays the map otherwise, Remark says how.
// host is the configuration ReadGameSettings read game with.
MapFrame MapFrameOfGame(const HostConfig& host, const GameSettings& game);

}  // namespace zenomap
