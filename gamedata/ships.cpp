/*
 * Moves the ship table in and out of ship.hst, hands out free ship slots, and changes single ship
 * fields under range and map-wrap rules. A ship's id is its position in the file, and a record
 * with owner 0 stands for an unused slot, so unused ids below the written count still take up a
 * zeroed record. Reading and writing share one field table, which fixes the order of the bytes.
 * Waypoints are stored relative to the ship, so code here that changes a position recomputes the
 * offset as well. Mission names are worked out from the ship and the host configuration on each
 * call.
 */
#include "gamedata/ships.h"

#include <algorithm>
#include <cstdio>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

constexpr const char* kShipFileName = "ship.hst";

// Both kinds take two bytes in the file but differ in memory: SHIP_WORD members are 16 bits wide,
// SHIP_ENUM members 32. Choosing the wrong one would make the reader overwrite the next member or
// leave half of this one unset. The table below comes to 42 such fields plus 3 and 20 raw bytes,
// 107 in all.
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

// The host's NumShips as a table size: at most the 999 slots there are.
uint16_t ShipSlotLimit(const HostConfig& host) { return std::min<uint16_t>(host.NumShips, kShipCount); }

// Clamping comes before the narrowing, as a plain cast would turn 40000 into -25536 and throw the
// ship to the other side.
int16_t ClampCoordinate(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, kMaxShipCoordinate));
}

// Stands in for an unused slot and keeps later ships at their positions. It has to be as long as a
// record written through kShipLayout; its owner of 0 makes ReadShipRecords pass over it.
bool WriteZeroRecord(FILE* stream) {
  static const unsigned char zeros[kShipRecordFileSize] = {};
  return std::fwrite(zeros, 1, kShipRecordFileSize, stream) == kShipRecordFileSize;
}

// The number of records ship.hst gets: NumShips raised to 500, and all 999
// when a ship above that is in use.
uint16_t ShipRecordsToWrite(const GameData& data) {
  // With NumShips at 300 and nothing in use above 500, the file gets 500 records; a ship with id
  // 501 raises that to 999, so no ship is dropped.
  uint16_t count = std::max<uint16_t>(ShipSlotLimit(data.Host), kMinShipRecords);
  for (uint16_t id = count + 1; id <= kShipCount; ++id)
    if (data.Ships.Has(id)) return kShipCount;
  return count;
}

bool WriteShipRecords(const ShipTable& ships, FILE* stream, uint16_t count) {
  for (uint16_t id = 1; id <= count; ++id) {
    bool written =
        ships.Has(id) ? WriteRecord(kShipLayout, kShipLayoutEntries, &ships.At(id), stream) : WriteZeroRecord(stream);
    if (!written) return false;
  }
  return true;
}

// Reads records for positions 1..999 until the file ends; false when it
// ends before 500 records.
bool ReadShipRecords(ShipTable& ships, FILE* stream) {
  for (uint16_t position = 1; position <= kShipCount; ++position) {
    ShipRecord scratch{};
    // Failing at position 501 means that 500 whole records came in, which is enough; failing at
    // 500 is not. Reading into scratch keeps a record cut off in the middle out of the table.
    if (!ReadRecord(kShipLayout, kShipLayoutEntries, &scratch, stream)) return position > kMinShipRecords;
    // The slot follows the record's position, whatever ShipId it carries. A record without an
    // owner leaves the slot as it was instead of clearing it.
    if (scratch.Owner != 0) ships.Slot(position) = scratch;
  }
  return true;
}

// A setter that stops unless the value is within low..high.
#define SHIP_CHECKED_SETTER(Name, member, low, high) \
  void Set##Name(ShipRecord& ship, uint16_t value) { \
    ZM_ASSERT(value >= (low) && value <= (high));    \
    ship.member = value;                             \
  }

}  // namespace

// ---- Table and file ----

uint16_t CreateShip(GameData& data, uint32_t owner) {
  // Takes the lowest free id within NumShips, and gives 0 when all are taken. The owner passed in
  // must not be 0, or the slot would still count as free for the next call.
  uint16_t limit = ShipSlotLimit(data.Host);
  for (uint16_t id = 1; id <= limit; ++id) {
    ShipRecord& slot = data.Ships.Slot(id);
    if (slot.Owner != 0) continue;
    // Wipes whatever an earlier ship left in the slot before the new id and owner go in.
    slot = ShipRecord{};
    slot.ShipId = id;
    slot.Owner = owner;
    return id;
  }
  return 0;
}

void NormaliseShipPosition(ShipRecord& ship, const WrapGeometry& wrap) {
  int16_t x = NormalizeX(wrap, ship.X);
  if (x != ship.X) {
    // The absolute waypoint has to be taken while X still holds the old value. If X 3010 with
    // offset 20 is normalised to 1010, the target stays 3030 and the difference of 2020 goes to
    // NormalizeDX to be brought into the wrap's range. A ship whose X needs no change keeps its
    // offset untouched.
    int16_t waypointX = static_cast<int16_t>(ship.X + ship.WaypointDX);
    ship.X = x;
    ship.WaypointDX = NormalizeDX(wrap, static_cast<int16_t>(waypointX - x));
  }
  int16_t y = NormalizeY(wrap, ship.Y);
  if (y != ship.Y) {
    int16_t waypointY = static_cast<int16_t>(ship.Y + ship.WaypointDY);
    ship.Y = y;
    ship.WaypointDY = NormalizeDY(wrap, static_cast<int16_t>(waypointY - y));
  }
}

Status ReadShips(ShipTable& ships, uint16_t& countWord) {
  Status status;
  ships.Records();  // used even when the file is missing
  FileHandle stream(OpenForRead(kShipFileName, InGameDir | Optional, status));
  if (stream == nullptr) {
    status.MarkFailed();
    return status;
  }
  // The word is only passed back to the caller; it does not limit the reading, which goes on to
  // the end of the file or position 999.
  if (!ReadWords16(&countWord, 1, stream.get())) status.Fail("Can't read file '%s'", kShipFileName);
  if (!ReadShipRecords(ships, stream.get())) status.Fail("Can't read file '%s'", kShipFileName);
  // NumShips would follow the number of records only with a host
  // configuration taken from hconfig.hst, which this system never reads.
  return status;
}

Status WriteShips(const GameData& data, uint16_t countWord) {
  Status status;
  if (!data.Ships.Exists()) {
    status.Fail("Cannot write ships file without first reading it.\n");
    return status;
  }
  FileHandle stream(OpenForWrite(kShipFileName, InGameDir, status));
  if (!stream) return status;
  if (!WriteWords16(&countWord, 1, stream.get())) status.Fail("Can't write to file '%s'", kShipFileName);
  // The number of records comes from the table and NumShips, not from countWord, which is written
  // just as the caller gave it.
  if (!WriteShipRecords(data.Ships, stream.get(), ShipRecordsToWrite(data)))
    status.Fail("Can't write to file '%s'", kShipFileName);
  // A full disk may show only when the buffered rest goes out.
  if (!CloseWrittenFile(stream) && status.Ok()) status.Fail("Can't write to file '%s'", kShipFileName);
  return status;
}

// ---- Checked setters ----

SHIP_CHECKED_SETTER(Warp, Warp, 0, 9)
SHIP_CHECKED_SETTER(Engine, Engine, 1, 9)
SHIP_CHECKED_SETTER(Hull, Hull, 1, 105)
SHIP_CHECKED_SETTER(BeamType, BeamType, 1, 10)
SHIP_CHECKED_SETTER(Beams, Beams, 0, kMaxShipArms)
SHIP_CHECKED_SETTER(FighterBays, FighterBays, 0, kMaxShipArms)
SHIP_CHECKED_SETTER(TorpType, TorpType, 0, 10)
SHIP_CHECKED_SETTER(Launchers, Launchers, 0, kMaxShipArms)
SHIP_CHECKED_SETTER(TowTarget, TowTarget, 0, kShipCount)
SHIP_CHECKED_SETTER(InterceptTarget, InterceptTarget, 0, kShipCount)
SHIP_CHECKED_SETTER(TransferTarget, TransferTarget, 0, kShipCount)
SHIP_CHECKED_SETTER(UnloadTarget, UnloadTarget, 0, 500)
SHIP_CHECKED_SETTER(Damage, Damage, 0, 150)

#undef SHIP_CHECKED_SETTER

void SetShipX(ShipRecord& ship, const WrapGeometry& wrap, int32_t x) {
  // Remembers the absolute waypoint before the move, so the ship keeps heading for the same point:
  // from X 1000 with offset 50, a move to 1020 leaves an offset of 30 when nothing wraps.
  int16_t waypointX = static_cast<int16_t>(ship.X + ship.WaypointDX);
  ship.X = NormalizeX(wrap, ClampCoordinate(x));
  ship.WaypointDX = NormalizeDX(wrap, static_cast<int16_t>(waypointX - ship.X));
}

void SetShipY(ShipRecord& ship, const WrapGeometry& wrap, int32_t y) {
  int16_t waypointY = static_cast<int16_t>(ship.Y + ship.WaypointDY);
  ship.Y = NormalizeY(wrap, ClampCoordinate(y));
  ship.WaypointDY = NormalizeDY(wrap, static_cast<int16_t>(waypointY - ship.Y));
}

void SetWaypointDX(ShipRecord& ship, const WrapGeometry& wrap, int16_t dx) { ship.WaypointDX = NormalizeDX(wrap, dx); }
void SetWaypointDY(ShipRecord& ship, const WrapGeometry& wrap, int16_t dy) { ship.WaypointDY = NormalizeDY(wrap, dy); }

void SetFriendlyCode(ShipRecord& ship, const char* code) { StoreCodeField(ship.FriendlyCode, code); }

// ---- Mission names ----

namespace {

// Indexed by mission number, 0 to 15. The nullptr at 9 is the race mission, which TableMissionName
// answers before it looks here.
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
uint16_t RaceOfPlayer(const HostConfig& host, uint32_t player) {
  // Owner 0 ends up here too, which keeps player - 1 from running below the array.
  if (player < 1 || player > 11) return 0;
  return host.PlayerRace[player - 1];
}

const char* TableMissionName(const ShipRecord& ship, const HostConfig& host) {
  if (ship.Mission == kRaceMission) {
    // The name depends on the race being played, not on the player number: if player 3 plays race
    // 7, the result is "Web Mines". An unknown race gives an empty name.
    uint16_t race = RaceOfPlayer(host, ship.Owner);
    return race >= 1 && race <= 11 ? kRaceMissionNames[race - 1] : "";
  }
  if (ship.Mission < sizeof kMissionNames / sizeof kMissionNames[0]) return kMissionNames[ship.Mission];
  return "";
}

}  // namespace

const char* MissionNameOf(const ShipRecord& ship, const HostConfig& host, char (&buffer)[kShipMissionNameSize]) {
  uint32_t first = host.ExtMissionsStartAt;
  // Covers 50 mission numbers, such as 20 to 69 for a start of 20. This test comes first, so where
  // the range overlaps the built-in missions the extended form wins.
  if (ship.Mission >= first && ship.Mission <= first + 49) {
    std::snprintf(buffer, kShipMissionNameSize, "Ext. %2u I:%u T:%u", ship.Mission,
                  static_cast<unsigned>(ship.InterceptTarget), static_cast<unsigned>(ship.TowTarget));
  } else {
    // Table names are copied as well, so the returned pointer is the caller's buffer in both cases
    // and lasts only as long as that does. Longer text is cut to fit.
    std::snprintf(buffer, kShipMissionNameSize, "%s", TableMissionName(ship, host));
  }
  return buffer;
}

}  // namespace zenomap
