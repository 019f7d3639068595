// The starbase table: at most one starbase per planet, and the host file
// bdata.hst that holds them.
//
// The slot array (planet ids 1..500) is created on the first use of any
// operation below and freed by the data store's clean-up registry
// (DataStoreExit). A base exists at a planet when its slot holds a record
// whose Owner is not 0. Every getter and setter stops through
// AssertionFailed when the planet id is outside 1..500 or no base exists
// there; the setters' own checks are listed with them.
#pragma once

#include <cstdint>

namespace zenomap {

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

// Tech areas for GetStarbaseTech / SetStarbaseTech.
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

// ---- Table and file ----

// Removes every base (the slots become empty).
void ClearStarbases();

// Puts a new zero record at the planet: BaseId = planetId, Owner = the
// planet's owner (GetPlanetOwner, which stops for an empty planet slot), the
// four tech levels 1. REQUIRES: id 1..500, no base there yet.
void CreateStarbase(uint16_t planetId);

// REQUIRES: a base exists at the planet.
void DeleteStarbase(uint16_t planetId);

// True when the id is 1..500 and a base exists there; never stops.
bool HasStarbase(uint16_t planetId);

// HasStarbase and the planet's Owner (planet table) is not 0. Reading the
// planet's owner stops when the planet slot is empty.
bool StarbaseExists(uint16_t planetId);

// Reads bdata.hst from the game directory. Returns false without a message
// when the file is missing; "Can't read file '%s'" and false after a short
// read. A record whose Owner is not 0 is stored at its position in the
// file; other slots keep what they held. The trailer word is 0 when the
// file ends before it (not an error).
// REQUIRES: countWord and trailerWord given.
bool ReadStarbases(uint16_t* countWord, uint16_t* trailerWord);

// Writes bdata.hst (78004 bytes) to the game directory: the count word, a
// record for each planet id 1..500 (156 zero bytes where no base exists),
// then the trailer word. Returns false after "Cannot write bases file
// without first reading it.\n" when the table was never created, and after
// "Can't write to file '%s'" when a write or the close failed.
bool WriteStarbases(uint16_t countWord, uint16_t trailerWord);

// ---- Fields (REQUIRES: id 1..500, a base exists there) ----

uint16_t GetStarbaseBaseId(uint16_t planetId);
void SetStarbaseBaseId(uint16_t planetId, uint16_t baseId);
uint32_t GetStarbaseOwner(uint16_t planetId);
void SetStarbaseOwner(uint16_t planetId, uint32_t owner);  // 0 removes the base
uint16_t GetStarbaseDefence(uint16_t planetId);
void SetStarbaseDefence(uint16_t planetId, uint16_t defence);  // stops above 200
uint16_t GetStarbaseDamage(uint16_t planetId);
void SetStarbaseDamage(uint16_t planetId, uint16_t damage);  // stops above 150
uint16_t GetStarbaseFighters(uint16_t planetId);
void SetStarbaseFighters(uint16_t planetId, uint16_t fighters);  // stops above 60
uint16_t GetStarbaseTargetShip(uint16_t planetId);
void SetStarbaseTargetShip(uint16_t planetId, uint16_t shipId);  // stops above 999
uint32_t GetStarbaseShipAction(uint16_t planetId);
void SetStarbaseShipAction(uint16_t planetId, uint32_t action);
uint32_t GetStarbaseMission(uint16_t planetId);
void SetStarbaseMission(uint16_t planetId, uint32_t mission);

// By tech area 0..3 (TechArea); the setter stops for a level above 10.
// REQUIRES: area 0..3.
uint16_t GetStarbaseTech(uint16_t planetId, uint32_t area);
void SetStarbaseTech(uint16_t planetId, uint32_t area, uint16_t level);

// Parts in storage; each stops unless the type (slot) is in range:
// engines 1..9, hulls 1..20, beams, launchers and torpedoes 1..10.
uint16_t GetStarbaseEngines(uint16_t planetId, uint32_t engineType);
void SetStarbaseEngines(uint16_t planetId, uint32_t engineType, uint16_t count);
uint16_t GetStarbaseHulls(uint16_t planetId, uint32_t hullSlot);
void SetStarbaseHulls(uint16_t planetId, uint32_t hullSlot, uint16_t count);
uint16_t GetStarbaseBeams(uint16_t planetId, uint32_t beamType);
void SetStarbaseBeams(uint16_t planetId, uint32_t beamType, uint16_t count);
uint16_t GetStarbaseLaunchers(uint16_t planetId, uint32_t torpType);
void SetStarbaseLaunchers(uint16_t planetId, uint32_t torpType, uint16_t count);
uint16_t GetStarbaseTorps(uint16_t planetId, uint32_t torpType);
void SetStarbaseTorps(uint16_t planetId, uint32_t torpType, uint16_t count);

// Copies the six BuildOrder words (BuildOrderPlace order) into order and
// returns true only for a complete order: hull slot and engine type not 0,
// a beam type whenever a beam count is set, a torpedo type whenever a
// launcher count is set. REQUIRES: order given (six words).
bool GetStarbaseBuildOrder(uint16_t planetId, uint16_t* order);
// Stores the six words unchanged. REQUIRES: order given (six words).
void SetStarbaseBuildOrder(uint16_t planetId, const uint16_t* order);
// Sets the order's hull slot to 0 and hands the planet id to the
// order-cancelled hook (when one is set).
void CancelStarbaseBuildOrder(uint16_t planetId);
// The host's auxiliary data (hostfiles/auxdata.h) sets this once its data
// exists, so that a cancelled base leaves its build queue
// (RemoveFromBuildQueue).
using BuildOrderCancelledHook = void (*)(uint16_t planetId);
void SetBuildOrderCancelledHook(BuildOrderCancelledHook hook);

// Display name of the base's mission: 0 "None", 1 "Refuel", 2 "Max Defense",
// 3 "Load Torps onto ships", 4 "Unload Freighters", 5 "Repair Base", 6
// "Force Surrender". The name is copied into the caller's buffer
// (kStarbaseMissionNameSize bytes at least) or, when none is given, into one
// buffer of the store that the next call overwrites; the buffer used is
// returned. Another value has no name: the buffer keeps what it held.
constexpr int kStarbaseMissionNameSize = 24;
const char* GetStarbaseMissionName(uint16_t planetId, char* buffer = nullptr);

}  // namespace zenomap
