// The starbase table: at most one starbase per planet, and the host file
// bdata.hst that holds them.
//
// The slot array (GameData::Starbases, planet ids 1..500) is created
// zero-filled on its first use. A base exists at a planet when its slot
// holds a record whose Owner is not 0. Starbases.At(id) hands out the base
// at a planet (it stops through AssertionFailed for an id outside 1..500 or
// a planet without a base); its fields are set directly, except where a
// rule holds: the checked setters below.
#pragma once

#include <cstdint>

#include "core/messages.h"
#include "core/status.h"
#include "gamedata/table.h"

namespace zenomap {

struct GameData;

constexpr uint16_t kStarbaseCount = 500;

// Positions in a build order (six words).
enum BuildOrderPlace : int {
  BuildOrderHullSlot = 0,  // 1..20 of the owner's hull list, 0 = no order
  BuildOrderEngineType = 1,
  BuildOrderBeamType = 2,
  BuildOrderBeamCount = 3,
  BuildOrderTorpType = 4,
  BuildOrderLauncherCount = 5,
};
constexpr int kBuildOrderSize = 6;

// One starbase, fields in file order.
// clang-format off
struct StarbaseRecord {
  uint16_t BaseId;  // id of the planet the base belongs to
  uint32_t Owner;   // player 1..11; 0 = no base
  uint16_t Defence;  // 0..200
  uint16_t Damage;   // 0..150
  uint16_t EngineTech, HullTech, BeamTech, TorpTech;  // 0..10, tech areas 0..3
  uint16_t EngineStorage[9];     // engine types 1..9
  uint16_t HullStorage[20];      // hull slots 1..20
  uint16_t BeamStorage[10];      // beam types 1..10
  uint16_t LauncherStorage[10];  // torpedo types 1..10
  uint16_t TorpStorage[10];      // torpedo types 1..10
  uint16_t Fighters;    // 0..60
  uint16_t TargetShip;  // ship id 0..999
  uint32_t ShipAction;
  uint32_t Mission;
  uint16_t BuildOrder[kBuildOrderSize];
  uint16_t TrailingWord;  // carried with the record, never interpreted
};
// clang-format on

constexpr uint16_t kStarbaseRecordFileSize = 156;
constexpr long kStarbaseFileSize = 2 + 500L * kStarbaseRecordFileSize + 2;  // 78004

// Tech areas for TechOf and SetTech.
enum TechArea : uint32_t {
  TechEngine = 0,
  TechHull = 1,
  TechBeam = 2,
  TechTorpedo = 3,
};

// Starbase missions.
enum StarbaseMission : uint32_t {
  MissionNone = 0,
  MissionRefuel = 1,
  MissionMaxDefense = 2,
  MissionLoadTorps = 3,
  MissionUnloadFreighters = 4,
  MissionRepairBase = 5,
  MissionForceSurrender = 6,
};

inline bool StarbaseSlotInUse(const StarbaseRecord& base) { return base.Owner != 0; }
using StarbaseTable = Table<StarbaseRecord, kStarbaseCount, StarbaseSlotInUse>;

// ---- Table and file ----

// Puts a new zero record at the planet: BaseId = planetId, Owner = the
// planet's owner (Planets.At, which stops for an empty planet slot), the
// four tech levels 1. REQUIRES: id 1..500, no base there yet.
void CreateStarbase(GameData& data, uint16_t planetId);

// Starbases.Has(planetId) and the planet's Owner (planet table) is not 0. Reading
// the planet's owner stops when the planet slot is empty.
bool StarbaseExists(const GameData& data, uint16_t planetId);

// Reads bdata.hst from the game directory. A missing file fails without a
// message, one that cannot be opened stops the status (core/files.h); a
// short read adds "Can't read file '%s'" and fails. A record
// whose Owner is not 0 is stored at its position in the file; other slots
// keep what they held. The trailer word is 0 when the file ends before it
// (not an error).
Status ReadStarbases(StarbaseTable& bases, uint16_t& countWord, uint16_t& trailerWord);

// Writes bdata.hst (78004 bytes) to the game directory: the count word, a
// record for each planet id 1..500 (156 zero bytes where no base exists),
// then the trailer word. Fails with "Cannot write bases file without first
// reading it.\n" when the table was never used, and with "Can't write to
// file '%s'" when a write or the close failed. A file that cannot be opened
// stops the status (OpenForWrite).
Status WriteStarbases(const StarbaseTable& bases, uint16_t countWord, uint16_t trailerWord);

// ---- Checked setters (REQUIRES: the value in the range named) ----

void SetDefence(StarbaseRecord& base, uint16_t defence);    // 0..200
void SetDamage(StarbaseRecord& base, uint16_t damage);      // 0..150
void SetFighters(StarbaseRecord& base, uint16_t fighters);  // 0..60
void SetTargetShip(StarbaseRecord& base, uint16_t shipId);  // 0..999

// By tech area 0..3 (TechArea); the setter stops for a level above 10.
// REQUIRES: area 0..3.
uint16_t TechOf(const StarbaseRecord& base, uint32_t area);
void SetTech(StarbaseRecord& base, uint32_t area, uint16_t level);

// A storage word by its 1-based type or slot: EngineStorage (engine types
// 1..9), HullStorage (hull slots 1..20), BeamStorage (beam types 1..10),
// LauncherStorage and TorpStorage (torpedo types 1..10).
// REQUIRES: type 1..N.
template <std::size_t N>
uint16_t& StorageSlot(uint16_t (&storage)[N], uint32_t type) {
  ZM_ASSERT(type >= 1 && type <= N);
  return storage[type - 1];
}
template <std::size_t N>
uint16_t StorageSlot(const uint16_t (&storage)[N], uint32_t type) {
  ZM_ASSERT(type >= 1 && type <= N);
  return storage[type - 1];
}

// True only for a complete build order: hull slot and engine type not 0, a
// beam type whenever a beam count is set, a torpedo type whenever a launcher
// count is set.
bool IsCompleteBuildOrder(const StarbaseRecord& base);

// Display name of a base mission: 0 "None", 1 "Refuel", 2 "Max Defense",
// 3 "Load Torps onto ships", 4 "Unload Freighters", 5 "Repair Base", 6
// "Force Surrender"; null for another value (it has no name).
const char* StarbaseMissionNameOf(uint32_t mission);

}  // namespace zenomap
