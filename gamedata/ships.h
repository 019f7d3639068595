// The ship table: up to 999 ships with position, waypoint, equipment, cargo
// and orders, and the host file ship.hst that holds them.
//
// The table (GameData::Ships, ship ids 1..999) is created zero-filled on its
// first use. A slot is in use when its Owner is not 0, whatever its other
// fields hold. Ships.At(id) hands out the record of a ship in use (it stops
// through AssertionFailed for an id outside 1..999 or a free slot); its
// fields are set directly, except where a rule holds: the checked setters
// below.
#pragma once

#include <cstdint>

#include "core/status.h"
#include "gamedata/planets.h"  // CargoKind
#include "gamedata/table.h"

namespace zenomap {

struct GameData;
struct HostConfig;
struct WrapGeometry;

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

// The fields of a cargo kind (gamedata/planets.h): 0..3 CargoN..CargoM,
// 4 Clans, 5 Supplies, 6 Cash; unload and transfer orders have kinds 0..5.
inline constexpr uint16_t ShipRecord::*kShipCargoFields[7] = {
    &ShipRecord::CargoN, &ShipRecord::CargoT,   &ShipRecord::CargoD, &ShipRecord::CargoM,
    &ShipRecord::Clans,  &ShipRecord::Supplies, &ShipRecord::Cash};
inline constexpr uint16_t ShipRecord::*kShipUnloadFields[6] = {&ShipRecord::UnloadN,     &ShipRecord::UnloadT,
                                                               &ShipRecord::UnloadD,     &ShipRecord::UnloadM,
                                                               &ShipRecord::UnloadClans, &ShipRecord::UnloadSupplies};
inline constexpr uint16_t ShipRecord::*kShipTransferFields[6] = {
    &ShipRecord::TransferN, &ShipRecord::TransferT,     &ShipRecord::TransferD,
    &ShipRecord::TransferM, &ShipRecord::TransferClans, &ShipRecord::TransferSupplies};

// Buffer sizes of the texts handed back (with the terminator).
constexpr int kShipFriendlyCodeSize = 4;
constexpr int kShipNameSize = 21;
constexpr int kShipMissionNameSize = 32;

// Ship X and Y never exceed this before wrap-around normalisation.
constexpr int16_t kMaxShipCoordinate = 10000;

inline bool ShipSlotInUse(const ShipRecord& ship) { return ship.Owner != 0; }
using ShipTable = Table<ShipRecord, kShipCount, ShipSlotInUse>;

// ---- Table and file ----

// Takes the lowest free id from 1 up to the host option NumShips (at most
// 999), sets its slot to zero with ShipId = id and Owner = owner and returns
// the id. Returns 0, printing nothing, when NumShips is 0 or every id up to
// it is in use.
uint16_t CreateShip(GameData& data, uint32_t owner);

// Wraps the position into the map (NormalizeX, NormalizeY) and keeps the
// waypoint where it was: a coordinate that moves gets its offset recomputed
// as NormalizeDX (NormalizeDY) of old waypoint minus new position; an
// unchanged coordinate keeps its offset.
void NormaliseShipPosition(ShipRecord& ship, const WrapGeometry& wrap);

// Reads ship.hst from the game directory. A missing file fails without a
// message, one that cannot be opened stops the status (core/files.h). The
// count word goes to countWord (a short read of it adds "Can't
// read file '%s'" and fails, but the records are still read). Records are
// read for positions 1..999 until the file ends; an end before 500 records
// adds "Can't read file '%s'" and fails. A record whose Owner is not 0 is
// copied into the slot of its position; other slots keep what they held.
Status ReadShips(ShipTable& ships, uint16_t& countWord);

// Writes ship.hst to the game directory: the count word, then N records for
// ids 1..N (107 zero bytes for a free slot). N is NumShips raised to 500 if
// smaller (at most 999), and 999 when any id above it is in use: 53502 bytes
// for 500 records, 106895 for 999. Fails with "Cannot write ships file
// without first reading it.\n" when the table was never used, and with
// "Can't write to file '%s'" when a write or the close failed. A file that
// cannot be opened stops the status (OpenForWrite).
Status WriteShips(const GameData& data, uint16_t countWord);

// ---- Checked setters (REQUIRES: the value in the range named) ----

// Defined by a macro whose parameter is named value; the names here say what
// each takes.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)

void SetWarp(ShipRecord& ship, uint16_t warp);               // 0..9
void SetEngine(ShipRecord& ship, uint16_t engine);           // 1..9
void SetHull(ShipRecord& ship, uint16_t hull);               // 1..105
void SetBeamType(ShipRecord& ship, uint16_t beamType);       // 1..10
void SetBeams(ShipRecord& ship, uint16_t beams);             // 0..20
void SetFighterBays(ShipRecord& ship, uint16_t bays);        // 0..20
void SetTorpType(ShipRecord& ship, uint16_t torpType);       // 0..10
void SetLaunchers(ShipRecord& ship, uint16_t launchers);     // 0..20
void SetTowTarget(ShipRecord& ship, uint16_t target);        // ship id 0..999
void SetInterceptTarget(ShipRecord& ship, uint16_t target);  // ship id 0..999
void SetTransferTarget(ShipRecord& ship, uint16_t target);   // ship id 0..999
void SetUnloadTarget(ShipRecord& ship, uint16_t planetId);   // planet id 0..500
void SetDamage(ShipRecord& ship, uint16_t damage);           // 0..150
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

// The beams a ship carries: 0 when BeamType is 0; likewise the launchers
// when TorpType is 0.
inline uint16_t BeamsOf(const ShipRecord& ship) { return ship.BeamType == 0 ? 0 : ship.Beams; }
inline uint16_t LaunchersOf(const ShipRecord& ship) { return ship.TorpType == 0 ? 0 : ship.Launchers; }

// Position. The setters lower a value above 10000 to 10000 (values below
// the 16-bit range are raised to -32768), store its NormalizeX (NormalizeY)
// and recompute the waypoint offset so that the waypoint stays where it was:
// offset = NormalizeDX(old waypoint X - new X).
void SetShipX(ShipRecord& ship, const WrapGeometry& wrap, int32_t x);
void SetShipY(ShipRecord& ship, const WrapGeometry& wrap, int32_t y);

// Waypoint offsets, stored as NormalizeDX (NormalizeDY) of the offset, the
// shortest signed distance across a wrap-around map.
void SetWaypointDX(ShipRecord& ship, const WrapGeometry& wrap, int16_t dx);
void SetWaypointDY(ShipRecord& ship, const WrapGeometry& wrap, int16_t dy);

// Waypoint as a position: X + WaypointDX as an unsigned 16-bit sum. The
// setters store the given value minus X as the offset, not normalised.
inline uint16_t WaypointXOf(const ShipRecord& ship) { return static_cast<uint16_t>(ship.X + ship.WaypointDX); }
inline uint16_t WaypointYOf(const ShipRecord& ship) { return static_cast<uint16_t>(ship.Y + ship.WaypointDY); }
inline void SetWaypointX(ShipRecord& ship, int16_t x) { ship.WaypointDX = static_cast<int16_t>(x - ship.X); }
inline void SetWaypointY(ShipRecord& ship, int16_t y) { ship.WaypointDY = static_cast<int16_t>(y - ship.Y); }

// The three code bytes are set to spaces and the code copied over them, so a
// shorter code stays padded. REQUIRES: code given, at most 3 characters.
void SetFriendlyCode(ShipRecord& ship, const char* code);
// The three bytes and a terminator, in the caller's buffer; returns it.
inline const char* FriendlyCodeOf(const ShipRecord& ship, char (&buffer)[kShipFriendlyCodeSize]) {
  return CopyTextField(ship.FriendlyCode, buffer);
}

// Takes the first 20 characters of the name (a shorter one ends at its
// terminator) and fills the rest of the 20 places with spaces.
// REQUIRES: name given.
inline void SetShipName(ShipRecord& ship, const char* name) { StoreTextField(ship.Name, name); }
// The 20 characters and a terminator, in the caller's buffer; returns it.
inline const char* ShipNameOf(const ShipRecord& ship, char (&buffer)[kShipNameSize]) {
  return CopyTextField(ship.Name, buffer);
}

// Display name of the ship's mission: 0 "NoMission", 1 "Exploration", ...
// 15 "Beam up Supp"; 9 is the special mission of the owner's race
// (PlayerRace of the host configuration: "Super Refit", "Hissssss!", ...).
// A mission from ExtMissionsStartAt through ExtMissionsStartAt + 49 is named
// "Ext. %2d I:%d T:%d" (mission, InterceptTarget, TowTarget), ahead of the
// table. A mission without a name gives the empty text. The name goes into
// the caller's buffer, which is returned.
const char* MissionNameOf(const ShipRecord& ship, const HostConfig& host, char (&buffer)[kShipMissionNameSize]);

}  // namespace zenomap
