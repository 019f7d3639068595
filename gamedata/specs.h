// The ship components of the game (hulls, engines, beam weapons, torpedo
// systems) and each player's list of buildable hulls, read from hullspec.dat,
// engspec.dat, beamspec.dat, torpspec.dat and truehull.dat.
//
// Each is a table of GameData (Hulls, Engines, Beams, Torps, TrueHulls),
// created zero-filled on its first use; At(id) hands out a record by id
// (hulls 1..105, engines 1..9, beams and torpedo systems 1..10, true-hull
// lists by player 1..11) and stops through AssertionFailed for another id.
//
// Names are fixed-width fields padded with spaces, without terminator: 30
// characters for hulls, 20 for engines, beams and torpedo systems. They are
// read with CopyTextField into a caller's buffer (31 or 21 bytes) and set
// with StoreTextField, which keeps the first 30 (20) characters of the text
// and pads with spaces (gamedata/table.h).
#pragma once

#include <cstdint>

#include "core/status.h"
#include "gamedata/table.h"

namespace zenomap {

struct GameData;

constexpr int kHullCount = 105;
constexpr int kEngineCount = 9;
constexpr int kBeamCount = 10;
constexpr int kTorpCount = 10;
constexpr int kTrueHullPlayers = 11;
constexpr int kTrueHullSlots = 20;
constexpr int kHullNameLength = 30;       // buffer of 31 bytes
constexpr int kComponentNameLength = 20;  // engines, beams, torpedoes: 21 bytes
constexpr int kWarpFactors = 9;

// hullspec.dat: 105 records of 60 bytes, 6300 bytes.
struct HullSpec {
  char Name[kHullNameLength];
  uint16_t Picture;
  uint16_t Unused;  // carried unchanged between read and write
  uint16_t CostT;
  uint16_t CostD;
  uint16_t CostM;
  uint16_t FuelTank;
  uint16_t Crew;
  uint16_t EngineCount;
  uint16_t Mass;
  uint16_t TechLevel;
  uint16_t Cargo;
  uint16_t FighterBays;
  uint16_t MaxLaunchers;
  uint16_t MaxBeams;
  uint16_t CostMc;
};

// engspec.dat: 9 records of 66 bytes, 594 bytes.
struct EngineSpec {
  char Name[kComponentNameLength];
  uint16_t CostMc;
  uint16_t CostT;
  uint16_t CostD;
  uint16_t CostM;
  uint16_t TechLevel;
  uint32_t FuelUse[kWarpFactors];  // warp 1..9
};

// beamspec.dat: 10 records of 36 bytes, 360 bytes.
struct BeamSpec {
  char Name[kComponentNameLength];
  uint16_t CostMc;
  uint16_t CostT;
  uint16_t CostD;
  uint16_t CostM;
  uint16_t Mass;
  uint16_t TechLevel;
  uint16_t Kill;
  uint16_t Damage;
};

// torpspec.dat: 10 records of 38 bytes, 380 bytes.
struct TorpSpec {
  char Name[kComponentNameLength];
  uint16_t TorpCost;      // megacredits per torpedo
  uint16_t LauncherCost;  // megacredits per launcher
  uint16_t CostT;
  uint16_t CostD;
  uint16_t CostM;
  uint16_t Mass;
  uint16_t TechLevel;
  uint16_t Kill;
  uint16_t Damage;
};

// truehull.dat: 11 rows of 20 words, 440 bytes; a player's hull list, the
// hull id (0 for none) by slot 1..20 at index slot - 1.
struct TrueHullRow {
  uint16_t Hulls[kTrueHullSlots];
};

using HullTable = Table<HullSpec, kHullCount>;
using EngineTable = Table<EngineSpec, kEngineCount>;
using BeamTable = Table<BeamSpec, kBeamCount>;
using TorpTable = Table<TorpSpec, kTorpCount>;
using TrueHullTable = Table<TrueHullRow, kTrueHullPlayers>;

// ---- Checked values ----

// Fuel use at a warp factor: 0 for warp 0 whatever is stored; the setter
// ignores warp 0. REQUIRES: warp 0..9.
uint32_t FuelUseOf(const EngineSpec& engine, uint16_t warp);
void SetFuelUse(EngineSpec& engine, uint16_t warp, uint32_t value);

// The hull id in a player's slot. REQUIRES: player 1..11, slot 1..20, and
// for the setter hull 0..105.
uint16_t TrueHullOf(const TrueHullTable& lists, uint16_t player, uint16_t slot);
void SetTrueHull(TrueHullTable& lists, uint16_t player, uint16_t slot, uint16_t hull);

// ---- Files ----
//
// Readers look for the file as OpenGlobalFile does (game directory, root
// directory, installed data directory). A file found nowhere fails without a
// message; one that is there but cannot be opened stops the status. A
// file that ends before its last record fails after "Can't read
// HULLSPEC.DAT file" (hulls) or "Can't read file '%s'" (the others, naming
// the path); the records before the short one keep their new values. Bytes
// after the last record are ignored.
Status ReadHullSpecs(GameData& data);
Status ReadEngineSpecs(GameData& data);
Status ReadBeamSpecs(GameData& data);
Status ReadTorpSpecs(GameData& data);
Status ReadTrueHull(GameData& data);

// Writers write every record in id order to the file in the root directory.
// A failed write or close fails with "Can't write file '%s'" naming the
// path. A file that cannot be opened stops the status (OpenForWrite).
Status WriteHullSpecs(const HullTable& hulls);
Status WriteEngineSpecs(const EngineTable& engines);
Status WriteBeamSpecs(const BeamTable& beams);
Status WriteTorpSpecs(const TorpTable& torps);
Status WriteTrueHull(const TrueHullTable& lists);

}  // namespace zenomap
