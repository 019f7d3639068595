// The ship table: up to 999 ships with position, waypoint, equipment, cargo
// and orders, and the host file ship.hst that holds them.
//
// The table (ship ids 1..999) is created zero-filled on the first use of any
// operation below and freed by the data store's clean-up registry
// (DataStoreExit); a later use creates a fresh, empty table. A slot is in use
// when its Owner is not 0, whatever its other fields hold.
//
// Every getter and setter stops through AssertionFailed when the ship id is
// outside 1..999 or the slot is free; the setters' own checks are listed with
// them. Fields without a listed check have plain getters and setters.
#pragma once

#include <cstdint>

#include "gamedata/planets.h"  // CargoKind

namespace zenomap {

constexpr uint16_t kShipCount = 999;
constexpr uint16_t kShipRecordFileSize = 107;
constexpr uint16_t kMinShipRecords = 500;                          // ship.hst never holds fewer
constexpr long kShipFileSize500 = 2 + 500L * kShipRecordFileSize;  // 53502
constexpr long kShipFileSize999 = 2 + 999L * kShipRecordFileSize;  // 106895
// The most beams, torpedo launchers and fighter bays a ship record holds.
constexpr uint16_t kMaxShipArms = 20;

// One ship, fields in file order. Enumerations are 32-bit here and 16-bit in
// the file.
// clang-format off
struct ShipRecord {
  uint16_t ShipId;
  uint32_t Owner;          // player 1..11; 0 = slot free
  char FriendlyCode[3];    // no terminator
  uint16_t Warp;           // 0..9
  int16_t WaypointDX;      // waypoint X minus X
  int16_t WaypointDY;      // waypoint Y minus Y
  int16_t X;
  int16_t Y;
  uint16_t Engine;         // 1..9
  uint16_t Hull;           // 1..105
  uint16_t BeamType;       // 1..10, 0 = none
  uint16_t Beams;          // 0..20
  uint16_t FighterBays;    // 0..20
  uint16_t TorpType;       // 0..10, 0 = none
  uint16_t Ammo;           // torpedoes or fighters
  uint16_t Launchers;      // 0..20
  uint32_t Mission;
  uint32_t Enemy;          // player named as primary enemy
  uint16_t TowTarget;      // ship id 0..999
  uint16_t Damage;         // 0..150
  uint16_t Crew;
  uint16_t Clans;
  char Name[20];           // padded with spaces, no terminator
  uint16_t CargoN, CargoT, CargoD, CargoM;  // CargoN is the fuel
  uint16_t Supplies;
  uint16_t UnloadN, UnloadT, UnloadD, UnloadM, UnloadClans, UnloadSupplies;
  uint16_t UnloadTarget;   // planet id 0..500
  uint16_t TransferN, TransferT, TransferD, TransferM, TransferClans, TransferSupplies;
  uint16_t TransferTarget;   // ship id 0..999
  uint16_t InterceptTarget;  // ship id 0..999
  uint16_t Cash;
};
// clang-format on

// Buffer sizes of the texts handed back (with the terminator).
constexpr int kShipFriendlyCodeSize = 4;
constexpr int kShipNameSize = 21;
constexpr int kShipMissionNameSize = 32;

// Ship X and Y never exceed this before wrap-around normalisation.
constexpr int16_t kMaxShipCoordinate = 10000;

// ---- Table and file ----

// Creates the table if absent and sets every slot to zero.
void ClearShips();

// True when the id is 1..999 and the slot is in use; never stops.
bool ShipExists(uint16_t shipId);

// Takes the lowest free id from 1 up to the host option NumShips (at most
// 999), sets its slot to zero with ShipId = id and Owner = owner, hands the id to
// the ship-created hook (when one is set) and returns the id. Returns 0, printing nothing, when NumShips is 0 or every
// id up to it is in use. REQUIRES: the host configuration block exists.
uint16_t CreateShip(uint32_t owner);
// The host's auxiliary data (hostfiles/auxdata.h) sets this once its data
// exists, so that a new ship's control words are reset (ResetShipAux).
using ShipCreatedHook = void (*)(uint16_t shipId);
void SetShipCreatedHook(ShipCreatedHook hook);

// Sets Owner to 0, freeing the slot (the other fields stay).
// REQUIRES: id 1..999, slot in use.
void DeleteShip(uint16_t shipId);

// Wraps the position into the map (NormalizeX, NormalizeY) and keeps the
// waypoint where it was: a coordinate that moves gets its offset recomputed
// as NormalizeDX (NormalizeDY) of old waypoint minus new position; an
// unchanged coordinate keeps its offset. REQUIRES: id 1..999, slot in use.
void NormaliseShipPosition(uint16_t shipId);

// Reads ship.hst from the game directory. Returns false without a message
// when the file is missing. The count word goes to *countWord (a short read
// of it prints "Can't read file '%s'" and gives false, but the records are
// still read). Records are read for positions 1..999 until the file ends; an
// end before 500 records prints "Can't read file '%s'" and gives false. A
// record whose Owner is not 0 is copied into the slot of its position; other
// slots keep what they held. REQUIRES: countWord given.
bool ReadShips(uint16_t* countWord);

// Writes ship.hst to the game directory: the count word, then N records for
// ids 1..N (107 zero bytes for a free slot). N is NumShips raised to 500 if
// smaller (at most 999), and 999 when any id above it is in use: 53502 bytes
// for 500 records, 106895 for 999. Returns false after "Cannot write ships
// file without first reading it.\n" when the table was never created, and
// after "Can't write to file '%s'" when a write or the close failed. A
// failed open stops the run (OpenForWrite).
bool WriteShips(uint16_t countWord);

// ---- Fields (REQUIRES: id 1..999, slot in use) ----

uint16_t GetShipId(uint16_t shipId);
void SetShipId(uint16_t shipId, uint16_t value);
uint32_t GetShipOwner(uint16_t shipId);
void SetShipOwner(uint16_t shipId, uint32_t owner);

// The three code bytes are set to spaces and the code copied over them, so a
// shorter code stays padded. REQUIRES: code given, at most 3 characters.
void SetShipFriendlyCode(uint16_t shipId, const char* code);
// The three bytes and a terminator, in the caller's buffer
// (kShipFriendlyCodeSize bytes) or, when none is given, in a buffer of the
// store that the next call overwrites. Returns the buffer used.
const char* GetShipFriendlyCode(uint16_t shipId, char* buffer = nullptr);

uint16_t GetShipWarp(uint16_t shipId);
void SetShipWarp(uint16_t shipId, uint16_t warp);  // stops above 9

// Position. The setters lower a value above 10000 to 10000 (values below
// the 16-bit range are raised to -32768), store its NormalizeX (NormalizeY)
// and recompute the waypoint offset so that the waypoint stays where it was:
// offset = NormalizeDX(old waypoint X - new X).
int16_t GetShipX(uint16_t shipId);
int16_t GetShipY(uint16_t shipId);
void SetShipX(uint16_t shipId, int32_t x);
void SetShipY(uint16_t shipId, int32_t y);

// Waypoint offsets; the setters store NormalizeDX (NormalizeDY) of the
// offset, the shortest signed distance across a wrap-around map.
int16_t GetShipWaypointDX(uint16_t shipId);
int16_t GetShipWaypointDY(uint16_t shipId);
void SetShipWaypointDX(uint16_t shipId, int16_t dx);
void SetShipWaypointDY(uint16_t shipId, int16_t dy);

// Waypoint as a position: X + WaypointDX as an unsigned 16-bit sum. The
// setters store the given value minus X as the offset, not normalised.
uint16_t GetShipWaypointX(uint16_t shipId);
uint16_t GetShipWaypointY(uint16_t shipId);
void SetShipWaypointX(uint16_t shipId, int16_t x);
void SetShipWaypointY(uint16_t shipId, int16_t y);

// The setters are defined by a macro whose parameter is named value; the
// names here say what each takes.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
// Equipment.
uint16_t GetShipEngine(uint16_t shipId);
void SetShipEngine(uint16_t shipId, uint16_t engine);  // stops unless 1..9
uint16_t GetShipHull(uint16_t shipId);
void SetShipHull(uint16_t shipId, uint16_t hull);  // stops unless 1..105
uint16_t GetShipBeamType(uint16_t shipId);
void SetShipBeamType(uint16_t shipId, uint16_t beamType);  // stops unless 1..10
uint16_t GetShipBeams(uint16_t shipId);                    // 0 when BeamType is 0
void SetShipBeams(uint16_t shipId, uint16_t beams);        // stops above 20
uint16_t GetShipFighterBays(uint16_t shipId);
void SetShipFighterBays(uint16_t shipId, uint16_t bays);  // stops above 20
uint16_t GetShipTorpType(uint16_t shipId);
void SetShipTorpType(uint16_t shipId, uint16_t torpType);    // stops above 10
uint16_t GetShipLaunchers(uint16_t shipId);                  // 0 when TorpType is 0
void SetShipLaunchers(uint16_t shipId, uint16_t launchers);  // stops above 20
uint16_t GetShipAmmo(uint16_t shipId);
void SetShipAmmo(uint16_t shipId, uint16_t ammo);

// Orders and state.
uint32_t GetShipMission(uint16_t shipId);
void SetShipMission(uint16_t shipId, uint32_t mission);
uint32_t GetShipEnemy(uint16_t shipId);
void SetShipEnemy(uint16_t shipId, uint32_t enemy);
uint16_t GetShipTowTarget(uint16_t shipId);
void SetShipTowTarget(uint16_t shipId, uint16_t target);  // stops above 999
uint16_t GetShipInterceptTarget(uint16_t shipId);
void SetShipInterceptTarget(uint16_t shipId, uint16_t target);  // stops above 999
uint16_t GetShipTransferTarget(uint16_t shipId);
void SetShipTransferTarget(uint16_t shipId, uint16_t target);  // stops above 999
uint16_t GetShipUnloadTarget(uint16_t shipId);
void SetShipUnloadTarget(uint16_t shipId, uint16_t planetId);  // stops above 500
uint16_t GetShipDamage(uint16_t shipId);
void SetShipDamage(uint16_t shipId, uint16_t damage);  // stops above 150
uint16_t GetShipCrew(uint16_t shipId);
void SetShipCrew(uint16_t shipId, uint16_t crew);
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

// Cargo by CargoKind (gamedata/planets.h): 0..3 CargoN..CargoM, 4 Clans,
// 5 Supplies, 6 Cash. REQUIRES: kind 0..6.
uint16_t GetShipCargo(uint16_t shipId, uint32_t kind);
void SetShipCargo(uint16_t shipId, uint32_t kind, uint16_t amount);

// Unload and transfer amounts by CargoKind 0..5; for kind 6 the getter gives
// 0 and the setter does nothing. REQUIRES: kind 0..6.
uint16_t GetShipUnload(uint16_t shipId, uint32_t kind);
void SetShipUnload(uint16_t shipId, uint32_t kind, uint16_t amount);
uint16_t GetShipTransfer(uint16_t shipId, uint32_t kind);
void SetShipTransfer(uint16_t shipId, uint32_t kind, uint16_t amount);

// Takes the first 20 characters of the name (a shorter one ends at its
// terminator) and fills the rest of the 20 places with spaces.
// REQUIRES: name given.
void SetShipName(uint16_t shipId, const char* name);
// The 20 characters and a terminator, in the caller's buffer (kShipNameSize
// bytes) or in a buffer of the store that the next call overwrites.
const char* GetShipName(uint16_t shipId, char* buffer = nullptr);

// Display name of the ship's mission: 0 "NoMission", 1 "Exploration", ...
// 15 "Beam up Supp"; 9 is the special mission of the owner's race
// (PlayerRace of the host configuration: "Super Refit", "Hissssss!", ...).
// A mission from ExtMissionsStartAt through ExtMissionsStartAt + 49 is named
// "Ext. %2d I:%d T:%d" (mission, InterceptTarget, TowTarget), ahead of the
// table. A mission without a name gives the empty text. The name goes into
// the caller's buffer (kShipMissionNameSize bytes) or a buffer of the store
// that the next call overwrites; the buffer used is returned.
const char* GetShipMissionName(uint16_t shipId, char* buffer = nullptr);

}  // namespace zenomap
