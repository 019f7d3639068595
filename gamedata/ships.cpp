/*
 * Keeps the ship table, moves it to and from ship.hst and gives access to the fields of single
 * ships. A slot is in use while its Owner is not 0: CreateShip sets it, DeleteShip clears it,
 * reading skips records without it and writing puts zero bytes in their place. The field accessors
 * reach a record through Ship, which stops on an empty slot, while creation and the file code go
 * to ShipStore directly because they must also see empty slots. Waypoints are stored as offsets
 * from the ship, so whatever moves a ship must recompute them. Slot limits and mission names also
 * depend on the host configuration.
 */
#include "gamedata/ships.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/hostconfig.h"
#include "gamedata/lazy_table.h"
#include "gamedata/record_encoding.h"
#include "gamedata/wrap_geometry.h"

namespace zenomap {

namespace {

constexpr const char* kShipFileName = "ship.hst";

// Slots of ship ids 1..999.
using ShipStore = LazyTable<ShipRecord, kShipCount>;

// Shorthands for the layout below, whose order is the byte order of ship.hst. Its 42 two-byte
// fields and the texts of 3 and 20 bytes make 107 bytes a ship; kShipRecordFileSize must match
// this, or the zero records would shift all that follow.
#define SHIP_WORD(member) ZM_FIELD(ShipRecord, member, FieldWord16)
#define SHIP_ENUM(member) ZM_FIELD(ShipRecord, member, FieldEnum16)

// clang-format off
constexpr RecordLayoutEntry kShipLayout[] = {
    SHIP_WORD(ShipId),        SHIP_ENUM(Owner),         ZM_BYTES(ShipRecord, FriendlyCode, 3),
    SHIP_WORD(Warp),          SHIP_WORD(WaypointDX),    SHIP_WORD(WaypointDY),
    SHIP_WORD(X),             SHIP_WORD(Y),             SHIP_WORD(Engine),
    SHIP_WORD(Hull),          SHIP_WORD(BeamType),      SHIP_WORD(Beams),
    SHIP_WORD(FighterBays),   SHIP_WORD(TorpType),      SHIP_WORD(Ammo),
    SHIP_WORD(Launchers),     SHIP_ENUM(Mission),       SHIP_ENUM(Enemy),
    SHIP_WORD(TowTarget),     SHIP_WORD(Damage),        SHIP_WORD(Crew),
    SHIP_WORD(Clans),         ZM_BYTES(ShipRecord, Name, 20),
    SHIP_WORD(CargoN),        SHIP_WORD(CargoT),        SHIP_WORD(CargoD),
    SHIP_WORD(CargoM),        SHIP_WORD(Supplies),      SHIP_WORD(UnloadN),
    SHIP_WORD(UnloadT),       SHIP_WORD(UnloadD),       SHIP_WORD(UnloadM),
    SHIP_WORD(UnloadClans),   SHIP_WORD(UnloadSupplies), SHIP_WORD(UnloadTarget),
    SHIP_WORD(TransferN),     SHIP_WORD(TransferT),     SHIP_WORD(TransferD),
    SHIP_WORD(TransferM),     SHIP_WORD(TransferClans), SHIP_WORD(TransferSupplies),
    SHIP_WORD(TransferTarget), SHIP_WORD(InterceptTarget), SHIP_WORD(Cash),
};
// clang-format on
constexpr uint16_t kShipLayoutEntries = sizeof kShipLayout / sizeof kShipLayout[0];

// The slot of a ship that must exist.
ShipRecord& Ship(uint16_t shipId) {
  ShipRecord& ship = ShipStore::At(shipId);
  // Owner is tested and not ShipId, because a deleted ship still carries its old ShipId.
  ZM_ASSERT(ship.Owner != 0);
  return ship;
}

// The host's NumShips as a table size: at most the 999 slots there are.
ShipCreatedHook shipCreatedHook = nullptr;

// Taken from the configuration at each call, so a changed NumShips counts from the next use. 600
// gives 600 and 1200 gives 999.
uint16_t ShipSlotLimit() { return std::min<uint16_t>(GetHostConfig().NumShips, kShipCount); }

// Limits the value while it still has 32 bits; a bare cast would turn 70000 into 4464. Negative
// values down to -32768 pass, for NormalizeX or NormalizeY to deal with.
int16_t ClampCoordinate(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, kMaxShipCoordinate));
}

// Copies a fixed-width text field with a terminator into the caller's or
// the given static buffer.
const char* CopyField(const char* field, int width, char* buffer, char* own) {
  // The target needs width + 1 bytes. Padding is not removed: a ship named "Eagle" comes back with
  // 15 spaces after it.
  char* target = buffer != nullptr ? buffer : own;
  std::memcpy(target, field, width);
  target[width] = '\0';
  return target;
}

// The field a cargo kind 0..6 addresses.
uint16_t& CargoField(ShipRecord& ship, uint32_t kind) {
  // Kind 4 is the plain number of clans, not people as in GetPlanetCargo.
  switch (kind) {
    case 0: return ship.CargoN;
    case 1: return ship.CargoT;
    case 2: return ship.CargoD;
    case 3: return ship.CargoM;
    case 4: return ship.Clans;
    case 5: return ship.Supplies;
    case 6: return ship.Cash;
  }
  AssertionFailed(__FILE_NAME__, __LINE__);
}

// The unload (or transfer) amount of kinds 0..5; null for kind 6.
uint16_t* OrderField(ShipRecord& ship, uint32_t kind, bool transfer) {
  // The check guards the table lookups below. Kind 6 is valid but the record has no order field
  // for megacredits, so the getters give 0 for it and the setters do nothing.
  ZM_ASSERT(kind <= 6);
  if (kind == 6) return nullptr;
  uint16_t ShipRecord::*const unload[] = {&ShipRecord::UnloadN, &ShipRecord::UnloadT,     &ShipRecord::UnloadD,
                                          &ShipRecord::UnloadM, &ShipRecord::UnloadClans, &ShipRecord::UnloadSupplies};
  uint16_t ShipRecord::*const transfers[] = {&ShipRecord::TransferN,     &ShipRecord::TransferT,
                                             &ShipRecord::TransferD,     &ShipRecord::TransferM,
                                             &ShipRecord::TransferClans, &ShipRecord::TransferSupplies};
  return transfer ? &(ship.*transfers[kind]) : &(ship.*unload[kind]);
}

// An empty slot still takes up its full record, because a ship's place in the file is its id.
bool WriteZeroRecord(FILE* stream) {
  static const unsigned char zeros[kShipRecordFileSize] = {};
  return std::fwrite(zeros, 1, kShipRecordFileSize, stream) == kShipRecordFileSize;
}

// The number of records ship.hst gets: NumShips raised to 500, and all 999
// when a ship above that is in use.
uint16_t ShipRecordsToWrite() {
  // 500 is also the least that ReadShipRecords accepts. With NumShips 300 the file gets 500
  // records, but if ship 750 is in use it gets 999.
  uint16_t count = std::max<uint16_t>(ShipSlotLimit(), kMinShipRecords);
  for (uint16_t id = count + 1; id <= kShipCount; ++id)
    if (ShipStore::At(id).Owner != 0) return kShipCount;
  return count;
}

bool WriteShipRecords(FILE* stream, uint16_t count) {
  for (uint16_t id = 1; id <= count; ++id) {
    const ShipRecord& ship = ShipStore::At(id);
    // A deleted ship keeps its other fields in memory; the zero record keeps them out of the file.
    bool written =
        ship.Owner != 0 ? WriteRecord(kShipLayout, kShipLayoutEntries, &ship, stream) : WriteZeroRecord(stream);
    if (!written) return false;
  }
  return true;
}

// Reads records for positions 1..999 until the file ends; false when it
// ends before 500 records.
bool ReadShipRecords(FILE* stream) {
  for (uint16_t position = 1; position <= kShipCount; ++position) {
    // Reading into a scratch record keeps a record cut off by the end of the file out of the
    // table, and lets an empty one leave the slot as it was.
    ShipRecord scratch{};
    // Failing at position 501 means 500 whole records were read, which is enough; failing at
    // position 500 means only 499.
    if (!ReadRecord(kShipLayout, kShipLayoutEntries, &scratch, stream)) return position > kMinShipRecords;
    // The position decides the slot; the ShipId in the record is stored but not consulted.
    if (scratch.Owner != 0) ShipStore::At(position) = scratch;
  }
  return true;
}

}  // namespace

// ---- Table and file ----

void ClearShips() { std::memset(ShipStore::Ensure(), 0, kShipCount * sizeof(ShipRecord)); }

// The range is tested first, so ids outside 1..999 give false without reaching the table.
bool ShipExists(uint16_t shipId) { return shipId >= 1 && shipId <= kShipCount && ShipStore::At(shipId).Owner != 0; }

// There is one hook at a time: a new one replaces the old, and null turns the call off.
void SetShipCreatedHook(ShipCreatedHook hook) { shipCreatedHook = hook; }

// Takes the lowest empty slot within ShipSlotLimit, so ids of deleted ships are used again;
// returns 0 when none is left. REQUIRES: owner not 0, since a slot with owner 0 still counts as
// empty.
uint16_t CreateShip(uint32_t owner) {
  uint16_t limit = ShipSlotLimit();
  for (uint16_t id = 1; id <= limit; ++id) {
    ShipRecord& slot = ShipStore::At(id);
    if (slot.Owner != 0) continue;
    // Wipes what a deleted ship left in the slot.
    slot = ShipRecord{};
    slot.ShipId = id;
    slot.Owner = owner;
    // Called last, when id and owner are set, so that the hook can use the field accessors on the
    // new ship.
    if (shipCreatedHook != nullptr) shipCreatedHook(id);
    return id;
  }
  return 0;
}

// Clearing Owner is enough to free the slot. Deleting the same ship a second time stops in Ship.
void DeleteShip(uint16_t shipId) { Ship(shipId).Owner = 0; }

void NormaliseShipPosition(uint16_t shipId) {
  ShipRecord& ship = Ship(shipId);
  int16_t x = NormalizeX(ship.X);
  if (x != ship.X) {
    // The absolute waypoint must be taken before X changes. If NormalizeX moves a ship from 3010
    // to 1010 and its offset was 20, the waypoint is 3030 and the new offset, 2020, goes to
    // NormalizeDX. A ship whose X is already normal keeps its offset untouched.
    int16_t waypointX = static_cast<int16_t>(ship.X + ship.WaypointDX);
    ship.X = x;
    ship.WaypointDX = NormalizeDX(static_cast<int16_t>(waypointX - x));
  }
  int16_t y = NormalizeY(ship.Y);
  if (y != ship.Y) {
    int16_t waypointY = static_cast<int16_t>(ship.Y + ship.WaypointDY);
    ship.Y = y;
    ship.WaypointDY = NormalizeDY(static_cast<int16_t>(waypointY - y));
  }
}

bool ReadShips(uint16_t* countWord) {
  ZM_ASSERT(countWord != nullptr);
  // Comes before the open, so that a missing ship.hst still leaves a table which WriteShips will
  // accept.
  ShipStore::Ensure();
  FileHandle stream(OpenForRead(kShipFileName, InGameDir | Optional));
  if (stream == nullptr) return false;
  bool ok = true;
  // A failure here does not end the function: the records are still tried, so the same message can
  // appear twice.
  if (!ReadWords16(countWord, 1, stream.get())) {
    PrintError("Can't read file '%s'", kShipFileName);
    ok = false;
  }
  // Records read before the failure stay in the table, so false does not mean that the ships are
  // unchanged.
  if (!ReadShipRecords(stream.get())) {
    PrintError("Can't read file '%s'", kShipFileName);
    ok = false;
  }
  // NumShips would follow the number of records only with a host
  // configuration taken from hconfig.hst, which this system never reads.
  return ok;
}

bool WriteShips(uint16_t countWord) {
  // Tested before the open, so an existing ship.hst is not replaced when there is no table.
  if (!ShipStore::Exists()) {
    PrintError("Cannot write ships file without first reading it.\n");
    return false;
  }
  FileHandle stream(OpenForWrite(kShipFileName, InGameDir));
  bool ok = true;
  if (!WriteWords16(&countWord, 1, stream.get())) {
    PrintError("Can't write to file '%s'", kShipFileName);
    ok = false;
  }
  if (!WriteShipRecords(stream.get(), ShipRecordsToWrite())) {
    PrintError("Can't write to file '%s'", kShipFileName);
    ok = false;
  }
  // A full disk may show only when the buffered rest goes out.
  if (!CloseWrittenFile(stream) && ok) {
    // Printed only if no earlier write failed, as that was already reported. The close itself runs
    // in both cases, because it stands first in the condition.
    PrintError("Can't write to file '%s'", kShipFileName);
    ok = false;
  }
  return ok;
}

// ---- Fields ----

uint16_t GetShipId(uint16_t shipId) { return Ship(shipId).ShipId; }
// Changes only the stored number; the ship is still found under its slot's id.
void SetShipId(uint16_t shipId, uint16_t value) { Ship(shipId).ShipId = value; }
uint32_t GetShipOwner(uint16_t shipId) { return Ship(shipId).Owner; }
// An owner of 0 empties the slot, just as DeleteShip does.
void SetShipOwner(uint16_t shipId, uint32_t owner) { Ship(shipId).Owner = owner; }

void SetShipFriendlyCode(uint16_t shipId, const char* code) {
  ShipRecord& ship = Ship(shipId);
  ZM_ASSERT(code != nullptr);
  std::size_t length = std::strlen(code);
  ZM_ASSERT(length <= 3);
  // The spaces go in first to pad a shorter code: "ab" is stored as "ab" and one space.
  std::memset(ship.FriendlyCode, ' ', 3);
  std::memcpy(ship.FriendlyCode, code, length);
}

const char* GetShipFriendlyCode(uint16_t shipId, char* buffer) {
  static char own[kShipFriendlyCodeSize];
  return CopyField(Ship(shipId).FriendlyCode, 3, buffer, own);
}

uint16_t GetShipWarp(uint16_t shipId) { return Ship(shipId).Warp; }
void SetShipWarp(uint16_t shipId, uint16_t warp) {
  ShipRecord& ship = Ship(shipId);
  ZM_ASSERT(warp <= 9);
  ship.Warp = warp;
}

int16_t GetShipX(uint16_t shipId) { return Ship(shipId).X; }
int16_t GetShipY(uint16_t shipId) { return Ship(shipId).Y; }

void SetShipX(uint16_t shipId, int32_t x) {
  ShipRecord& ship = Ship(shipId);
  // The ship moves but its destination stays. With X 1000 and offset 50 the waypoint is 1050;
  // after a move to 1020 the offset becomes 30. The sum must be formed before X is overwritten.
  int16_t waypointX = static_cast<int16_t>(ship.X + ship.WaypointDX);
  ship.X = NormalizeX(ClampCoordinate(x));
  ship.WaypointDX = NormalizeDX(static_cast<int16_t>(waypointX - ship.X));
}

void SetShipY(uint16_t shipId, int32_t y) {
  ShipRecord& ship = Ship(shipId);
  int16_t waypointY = static_cast<int16_t>(ship.Y + ship.WaypointDY);
  ship.Y = NormalizeY(ClampCoordinate(y));
  ship.WaypointDY = NormalizeDY(static_cast<int16_t>(waypointY - ship.Y));
}

int16_t GetShipWaypointDX(uint16_t shipId) { return Ship(shipId).WaypointDX; }
int16_t GetShipWaypointDY(uint16_t shipId) { return Ship(shipId).WaypointDY; }
void SetShipWaypointDX(uint16_t shipId, int16_t dx) { Ship(shipId).WaypointDX = NormalizeDX(dx); }
void SetShipWaypointDY(uint16_t shipId, int16_t dy) { Ship(shipId).WaypointDY = NormalizeDY(dy); }

// The sum is returned unsigned, so a waypoint of -5 appears as 65531.
uint16_t GetShipWaypointX(uint16_t shipId) {
  const ShipRecord& ship = Ship(shipId);
  return static_cast<uint16_t>(ship.X + ship.WaypointDX);
}
uint16_t GetShipWaypointY(uint16_t shipId) {
  const ShipRecord& ship = Ship(shipId);
  return static_cast<uint16_t>(ship.Y + ship.WaypointDY);
}
void SetShipWaypointX(uint16_t shipId, int16_t x) {
  ShipRecord& ship = Ship(shipId);
  // The plain difference is stored, without the NormalizeDX that SetShipWaypointDX applies, so
  // GetShipWaypointX gives back the same 16 bits that were set.
  ship.WaypointDX = static_cast<int16_t>(x - ship.X);
}
void SetShipWaypointY(uint16_t shipId, int16_t y) {
  ShipRecord& ship = Ship(shipId);
  ship.WaypointDY = static_cast<int16_t>(y - ship.Y);
}

// A setter that stops unless the value is within low..high.
#define SHIP_CHECKED_SETTER(Name, member, low, high)    \
  void SetShip##Name(uint16_t shipId, uint16_t value) { \
    ShipRecord& ship = Ship(shipId);                    \
    ZM_ASSERT(value >= (low) && value <= (high));       \
    ship.member = value;                                \
  }
// A getter and setter for a field that takes any value of its type; an empty slot still stops in
// Ship.
#define SHIP_PLAIN(Name, member, Type)                                \
  Type GetShip##Name(uint16_t shipId) { return Ship(shipId).member; } \
  void SetShip##Name(uint16_t shipId, Type value) { Ship(shipId).member = value; }

uint16_t GetShipEngine(uint16_t shipId) { return Ship(shipId).Engine; }
// A new ship has 0 in Engine, Hull and BeamType, a value their setters refuse; once set, they
// cannot go back to 0 this way.
SHIP_CHECKED_SETTER(Engine, Engine, 1, 9)
uint16_t GetShipHull(uint16_t shipId) { return Ship(shipId).Hull; }
SHIP_CHECKED_SETTER(Hull, Hull, 1, 105)
uint16_t GetShipBeamType(uint16_t shipId) { return Ship(shipId).BeamType; }
SHIP_CHECKED_SETTER(BeamType, BeamType, 1, 10)
uint16_t GetShipBeams(uint16_t shipId) {
  const ShipRecord& ship = Ship(shipId);
  // Without a beam type the ship counts as having no beams, whatever number is stored. The stored
  // number is kept and shows again once a type is set.
  return ship.BeamType == 0 ? 0 : ship.Beams;
}
SHIP_CHECKED_SETTER(Beams, Beams, 0, kMaxShipArms)
uint16_t GetShipFighterBays(uint16_t shipId) { return Ship(shipId).FighterBays; }
SHIP_CHECKED_SETTER(FighterBays, FighterBays, 0, kMaxShipArms)
uint16_t GetShipTorpType(uint16_t shipId) { return Ship(shipId).TorpType; }
SHIP_CHECKED_SETTER(TorpType, TorpType, 0, 10)
uint16_t GetShipLaunchers(uint16_t shipId) {
  const ShipRecord& ship = Ship(shipId);
  // The same rule as for beams, but SetShipTorpType does accept 0, which hides the launchers
  // without losing their number.
  return ship.TorpType == 0 ? 0 : ship.Launchers;
}
SHIP_CHECKED_SETTER(Launchers, Launchers, 0, kMaxShipArms)
SHIP_PLAIN(Ammo, Ammo, uint16_t)

SHIP_PLAIN(Mission, Mission, uint32_t)
SHIP_PLAIN(Enemy, Enemy, uint32_t)
uint16_t GetShipTowTarget(uint16_t shipId) { return Ship(shipId).TowTarget; }
SHIP_CHECKED_SETTER(TowTarget, TowTarget, 0, kShipCount)
uint16_t GetShipInterceptTarget(uint16_t shipId) { return Ship(shipId).InterceptTarget; }
SHIP_CHECKED_SETTER(InterceptTarget, InterceptTarget, 0, kShipCount)
uint16_t GetShipTransferTarget(uint16_t shipId) { return Ship(shipId).TransferTarget; }
SHIP_CHECKED_SETTER(TransferTarget, TransferTarget, 0, kShipCount)
uint16_t GetShipUnloadTarget(uint16_t shipId) { return Ship(shipId).UnloadTarget; }
// The limit is the highest planet id, while the other three targets go up to kShipCount.
SHIP_CHECKED_SETTER(UnloadTarget, UnloadTarget, 0, 500)
uint16_t GetShipDamage(uint16_t shipId) { return Ship(shipId).Damage; }
SHIP_CHECKED_SETTER(Damage, Damage, 0, 150)
SHIP_PLAIN(Crew, Crew, uint16_t)

uint16_t GetShipCargo(uint16_t shipId, uint32_t kind) { return CargoField(Ship(shipId), kind); }
void SetShipCargo(uint16_t shipId, uint32_t kind, uint16_t amount) { CargoField(Ship(shipId), kind) = amount; }

uint16_t GetShipUnload(uint16_t shipId, uint32_t kind) {
  const uint16_t* field = OrderField(Ship(shipId), kind, false);
  return field != nullptr ? *field : 0;
}
void SetShipUnload(uint16_t shipId, uint32_t kind, uint16_t amount) {
  if (uint16_t* field = OrderField(Ship(shipId), kind, false)) *field = amount;
}
uint16_t GetShipTransfer(uint16_t shipId, uint32_t kind) {
  const uint16_t* field = OrderField(Ship(shipId), kind, true);
  return field != nullptr ? *field : 0;
}
void SetShipTransfer(uint16_t shipId, uint32_t kind, uint16_t amount) {
  if (uint16_t* field = OrderField(Ship(shipId), kind, true)) *field = amount;
}

void SetShipName(uint16_t shipId, const char* name) {
  ShipRecord& ship = Ship(shipId);
  ZM_ASSERT(name != nullptr);
  // A longer name is cut at 20 characters. The field has no terminator, and a shorter name is
  // filled up with spaces.
  std::size_t length = strnlen(name, sizeof ship.Name);
  std::memset(ship.Name, ' ', sizeof ship.Name);
  std::memcpy(ship.Name, name, length);
}

const char* GetShipName(uint16_t shipId, char* buffer) {
  // Each getter has its own buffer: the result outlives a call of GetShipFriendlyCode, but not the
  // next GetShipName without a buffer.
  static char own[kShipNameSize];
  return CopyField(Ship(shipId).Name, 20, buffer, own);
}

// ---- Mission names ----

namespace {

// Indexed by mission number 0..15. Entry 9 is null because TableMissionName answers that mission
// from the race table before it looks here.
constexpr const char* kMissionNames[] = {
    "NoMission",  "Exploration", "Mine Sweep", "Lay Mines",    "KILL!!!", "Sensor Sweep",
    "Colonize",   "Tow",         "Intercept",  nullptr,        "Cloak",   "Beam up Fuel",
    "Beam up Du", "Beam up Tr",  "Beam up Mo", "Beam up Supp",
};
constexpr uint32_t kRaceMission = 9;

// The special mission of races 1..11, by the race's number.
constexpr const char* kRaceMissionNames[] = {
    "Super Refit", "Hissssss!",  "Super Spy",    "Pillage",     "Rob Ship",     "Repair Self",
    "Web Mines",   "Dark Sense", "Bld Fighters", "Grnd Attack", "Bld Fighters",
};

// The race a player plays in the host configuration; 0 when unknown.
uint16_t RaceOfPlayer(uint32_t player) {
  // Keeps the index inside the 11 entries of PlayerRace; the 0 then leads to an empty mission
  // name.
  if (player < 1 || player > 11) return 0;
  return GetHostConfig().PlayerRace[player - 1];
}

const char* TableMissionName(const ShipRecord& ship) {
  if (ship.Mission == kRaceMission) {
    // The name follows the race being played, not the player's number: if player 3 plays race 7,
    // mission 9 reads "Web Mines".
    uint16_t race = RaceOfPlayer(ship.Owner);
    return race >= 1 && race <= 11 ? kRaceMissionNames[race - 1] : "";
  }
  if (ship.Mission < sizeof kMissionNames / sizeof kMissionNames[0]) return kMissionNames[ship.Mission];
  return "";
}

}  // namespace

const char* GetShipMissionName(uint16_t shipId, char* buffer) {
  static char own[kShipMissionNameSize];
  const ShipRecord& ship = Ship(shipId);
  char* target = buffer != nullptr ? buffer : own;
  uint32_t first = GetHostConfig().ExtMissionsStartAt;
  // Tested before the name table, so the extended range wins where the two overlap. It covers 50
  // numbers: a start of 20 gives 20..69.
  if (ship.Mission >= first && ship.Mission <= first + 49) {
    // Mission 25 with intercept target 7 and no tow target gives "Ext. 25 I:7 T:0". The size limit
    // also applies to a caller's buffer, which must therefore have kShipMissionNameSize bytes.
    std::snprintf(target, kShipMissionNameSize, "Ext. %2u I:%u T:%u", ship.Mission,
                  static_cast<unsigned>(ship.InterceptTarget), static_cast<unsigned>(ship.TowTarget));
  } else {
    std::snprintf(target, kShipMissionNameSize, "%s", TableMissionName(ship));
  }
  return target;
}

}  // namespace zenomap
