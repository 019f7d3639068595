/*
 * Keeps the starbases in a lazily created array with one slot per planet and moves that array to
 * and from the host file. A slot's Owner alone decides whether a base exists, and the field
 * accessors pass through Base(), which enforces that. The file has no planet index: a record's
 * position gives its planet, so empty slots are written too. A layout built at compile time drives
 * both reading and writing. ReadStarbases or another operation that creates the table has to run
 * before WriteStarbases, which refuses otherwise.
 */
#include "gamedata/starbases.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <span>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/lazy_table.h"
#include "gamedata/planets.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

constexpr const char* kStarbaseFile = "bdata.hst";

// One slot per planet; a slot whose Owner is 0 holds no base.
using StarbaseStore = LazyTable<StarbaseRecord, kStarbaseCount>;

// clang-format off
constexpr std::array<RecordLayoutEntry, 8> kHeadEntries = {
    ZM_FIELD(StarbaseRecord, BaseId, FieldWord16),
    ZM_FIELD(StarbaseRecord, Owner, FieldEnum16),
    ZM_FIELD(StarbaseRecord, Defence, FieldWord16),
    ZM_FIELD(StarbaseRecord, Damage, FieldWord16),
    ZM_FIELD(StarbaseRecord, EngineTech, FieldWord16),
    ZM_FIELD(StarbaseRecord, HullTech, FieldWord16),
    ZM_FIELD(StarbaseRecord, BeamTech, FieldWord16),
    ZM_FIELD(StarbaseRecord, TorpTech, FieldWord16),
};
constexpr std::array<RecordLayoutEntry, 4> kMiddleEntries = {
    ZM_FIELD(StarbaseRecord, Fighters, FieldWord16),
    ZM_FIELD(StarbaseRecord, TargetShip, FieldWord16),
    ZM_FIELD(StarbaseRecord, ShipAction, FieldEnum16),
    ZM_FIELD(StarbaseRecord, Mission, FieldEnum16),
};
// clang-format on

// The storage arrays and the build order are runs of 16-bit words; the
// layout lists each word as its own entry.
template <std::size_t N>
constexpr void AddWords(std::array<RecordLayoutEntry, N>& layout, std::size_t& next, uint32_t offset, int count) {
  // Each word lies 2 bytes after the one before: for a run starting at offset 40, the third entry
  // gets offset 44. next is shared with the caller, so the following run continues where this one
  // ends.
  for (int i = 0; i < count; ++i)
    layout[next++] = RecordLayoutEntry{offset + 2u * static_cast<uint32_t>(i), 0, FieldWord16};
}

template <std::size_t N, std::size_t M>
constexpr void AddEntries(std::array<RecordLayoutEntry, N>& layout, std::size_t& next,
                          const std::array<RecordLayoutEntry, M>& entries) {
  for (const RecordLayoutEntry& entry : entries) layout[next++] = entry;
}

// The terms follow the order of the calls in MakeStarbaseLayout and add up to 78. At two file
// bytes per entry that gives 156, the value of kStarbaseRecordFileSize; a change to one needs the
// other.
constexpr std::size_t kStarbaseLayoutEntries = 8 + 9 + 20 + 10 + 10 + 10 + 4 + 6 + 1;

// The order of these calls is the order of the fields in the file. Adding more than 78 entries
// would index past the array and fail to compile, because the result initializes a constexpr;
// adding fewer would leave blank entries at the end without an error.
constexpr std::array<RecordLayoutEntry, kStarbaseLayoutEntries> MakeStarbaseLayout() {
  std::array<RecordLayoutEntry, kStarbaseLayoutEntries> layout{};
  std::size_t next = 0;
  AddEntries(layout, next, kHeadEntries);
  AddWords(layout, next, offsetof(StarbaseRecord, EngineStorage), 9);
  AddWords(layout, next, offsetof(StarbaseRecord, HullStorage), 20);
  AddWords(layout, next, offsetof(StarbaseRecord, BeamStorage), 10);
  AddWords(layout, next, offsetof(StarbaseRecord, LauncherStorage), 10);
  AddWords(layout, next, offsetof(StarbaseRecord, TorpStorage), 10);
  AddEntries(layout, next, kMiddleEntries);
  AddWords(layout, next, offsetof(StarbaseRecord, BuildOrder), kBuildOrderSize);
  AddWords(layout, next, offsetof(StarbaseRecord, TrailingWord), 1);
  return layout;
}

constexpr std::array<RecordLayoutEntry, kStarbaseLayoutEntries> kStarbaseLayout = MakeStarbaseLayout();

// Indexed by the mission number, so the order must match StarbaseMission. The longest name has 21
// characters and fits the 24-byte buffer with its terminator.
constexpr std::array<const char*, 7> kMissionNames = {
    "None", "Refuel", "Max Defense", "Load Torps onto ships", "Unload Freighters", "Repair Base", "Force Surrender"};
char missionNameBuffer[kStarbaseMissionNameSize];

std::span<StarbaseRecord, kStarbaseCount> StarbaseTable() {
  return std::span<StarbaseRecord, kStarbaseCount>(StarbaseStore::Ensure(), kStarbaseCount);
}

bool BaseIn(const StarbaseRecord& slot) { return slot.Owner != 0; }

// The base at a planet; stops for a bad id or a planet without a base.
StarbaseRecord& Base(uint16_t planetId) {
  StarbaseRecord& slot = StarbaseStore::At(planetId);
  ZM_ASSERT(BaseIn(slot));
  return slot;
}

// A storage word by 1-based type; stops unless the type is 1..count.
uint16_t& StorageWord(uint16_t* storage, uint32_t count, uint32_t type) {
  ZM_ASSERT(type >= 1 && type <= count);
  return storage[type - 1];
}

// Turns a tech area into a reference to its field, so getter and setter share one mapping. The
// list order must match TechArea: area 2 gives BeamTech. As area is unsigned, the upper bound is
// the only check needed.
uint16_t& TechField(StarbaseRecord& base, uint32_t area) {
  ZM_ASSERT(area <= TechTorpedo);
  std::array<uint16_t*, 4> fields = {&base.EngineTech, &base.HullTech, &base.BeamTech, &base.TorpTech};
  return *fields[area];
}

bool WriteStarbaseRecords(FILE* stream) {
  // Stands in for an empty slot, so that later records keep their positions. Planet 3, for
  // example, starts at byte 2 + 2 * 156 = 314. It also keeps leftover fields of a slot whose Owner
  // was set to 0 out of the file.
  static const unsigned char zeros[kStarbaseRecordFileSize] = {};
  for (const StarbaseRecord& slot : StarbaseTable()) {
    bool written = BaseIn(slot) ? WriteRecord(kStarbaseLayout.data(), kStarbaseLayoutEntries, &slot, stream)
                                : std::fwrite(zeros, 1, sizeof zeros, stream) == sizeof zeros;
    if (!written) return false;
  }
  return true;
}

bool ReadStarbaseRecords(FILE* stream) {
  for (StarbaseRecord& slot : StarbaseTable()) {
    // Read into a scratch record first, so neither a short read nor an empty record disturbs the
    // slot. Reading thus merges into the table; call ClearStarbases first if bases absent from the
    // file must vanish.
    StarbaseRecord scratch{};
    if (!ReadRecord(kStarbaseLayout.data(), kStarbaseLayoutEntries, &scratch, stream)) return false;
    if (scratch.Owner != 0) slot = scratch;
  }
  return true;
}

BuildOrderCancelledHook buildOrderCancelledHook = nullptr;

}  // namespace

// ---- Table and file ----

void ClearStarbases() {
  for (StarbaseRecord& slot : StarbaseTable()) slot = StarbaseRecord{};
}

void CreateStarbase(uint16_t planetId) {
  StarbaseRecord& slot = StarbaseStore::At(planetId);
  ZM_ASSERT(!BaseIn(slot));
  // A slot emptied through SetStarbaseOwner(id, 0) still holds its other fields, so they are
  // cleared before the new base is set up.
  slot = StarbaseRecord{};
  slot.BaseId = planetId;
  // If the planet's owner is 0, the slot still counts as empty and Base() will stop for it.
  slot.Owner = GetPlanetOwner(planetId);
  slot.EngineTech = slot.HullTech = slot.BeamTech = slot.TorpTech = 1;
}

void DeleteStarbase(uint16_t planetId) { Base(planetId) = StarbaseRecord{}; }

bool HasStarbase(uint16_t planetId) {
  // Tested before At(), which would stop for an id out of range instead of giving false.
  if (planetId < 1 || planetId > kStarbaseCount) return false;
  return BaseIn(StarbaseStore::At(planetId));
}

// HasStarbase comes first so that the planet table is not asked about an id out of range or a
// planet without a base.
bool StarbaseExists(uint16_t planetId) { return HasStarbase(planetId) && GetPlanetOwner(planetId) != 0; }

bool ReadStarbases(uint16_t* countWord, uint16_t* trailerWord) {
  ZM_ASSERT(countWord != nullptr && trailerWord != nullptr);
  // Done before the file is opened, so even a missing file leaves a table behind and a later
  // WriteStarbases is accepted.
  StarbaseStore::Ensure();
  FileHandle stream(OpenForRead(kStarbaseFile, InGameDir | Optional));
  if (!stream) return false;
  bool ok = true;
  // A failure here does not end the function. The records are still tried, so an empty file prints
  // the message twice, once for the count word and once for the records.
  if (!ReadWords16(countWord, 1, stream.get())) {
    PrintError("Can't read file '%s'", kStarbaseFile);
    ok = false;
  }
  if (!ReadStarbaseRecords(stream.get())) {
    PrintError("Can't read file '%s'", kStarbaseFile);
    ok = false;
  }
  *trailerWord = 0;
  if (!ReadWords16(trailerWord, 1, stream.get())) *trailerWord = 0;  // an old file without one
  return ok;
}

bool WriteStarbases(uint16_t countWord, uint16_t trailerWord) {
  // Exists() is asked rather than Ensure(), which would create an empty table and let a host file
  // be overwritten with no bases.
  if (!StarbaseStore::Exists()) {
    PrintError("Cannot write bases file without first reading it.\n");
    return false;
  }
  FileHandle stream(OpenForWrite(kStarbaseFile, InGameDir));
  bool countWritten = WriteWords16(&countWord, 1, stream.get());
  bool ok = countWritten;
  if (!countWritten) PrintError("Can't write to file '%s'", kStarbaseFile);
  // The records are tried even after the count word failed. The ok tests here and at the close
  // keep it to one message per call.
  if (!WriteStarbaseRecords(stream.get())) {
    if (ok) PrintError("Can't write to file '%s'", kStarbaseFile);
    ok = false;
  } else if (countWritten && !WriteWords16(&trailerWord, 1, stream.get())) {
    PrintError("Can't write to file '%s'", kStarbaseFile);
    ok = false;
  }
  // A full disk may show only when the buffered bytes are flushed.
  if (!CloseWrittenFile(stream) && ok) {
    PrintError("Can't write to file '%s'", kStarbaseFile);
    ok = false;
  }
  return ok;
}

// ---- Fields ----

uint16_t GetStarbaseBaseId(uint16_t planetId) { return Base(planetId).BaseId; }
// Changes the stored word only. The base stays in the slot of planetId, and lookups do not consult
// BaseId.
void SetStarbaseBaseId(uint16_t planetId, uint16_t baseId) { Base(planetId).BaseId = baseId; }
uint32_t GetStarbaseOwner(uint16_t planetId) { return Base(planetId).Owner; }
// With owner 0 the slot becomes empty at once, so the next accessor call for this planet stops.
void SetStarbaseOwner(uint16_t planetId, uint32_t owner) { Base(planetId).Owner = owner; }

uint16_t GetStarbaseDefence(uint16_t planetId) { return Base(planetId).Defence; }
void SetStarbaseDefence(uint16_t planetId, uint16_t defence) {
  // The base is looked up before the value is checked, so a missing base is what stops the call
  // when both are wrong.
  StarbaseRecord& base = Base(planetId);
  ZM_ASSERT(defence <= 200);
  base.Defence = defence;
}

uint16_t GetStarbaseDamage(uint16_t planetId) { return Base(planetId).Damage; }
void SetStarbaseDamage(uint16_t planetId, uint16_t damage) {
  StarbaseRecord& base = Base(planetId);
  ZM_ASSERT(damage <= 150);
  base.Damage = damage;
}

uint16_t GetStarbaseFighters(uint16_t planetId) { return Base(planetId).Fighters; }
void SetStarbaseFighters(uint16_t planetId, uint16_t fighters) {
  StarbaseRecord& base = Base(planetId);
  ZM_ASSERT(fighters <= 60);
  base.Fighters = fighters;
}

uint16_t GetStarbaseTargetShip(uint16_t planetId) { return Base(planetId).TargetShip; }
void SetStarbaseTargetShip(uint16_t planetId, uint16_t shipId) {
  StarbaseRecord& base = Base(planetId);
  ZM_ASSERT(shipId <= 999);
  base.TargetShip = shipId;
}

uint32_t GetStarbaseShipAction(uint16_t planetId) { return Base(planetId).ShipAction; }
void SetStarbaseShipAction(uint16_t planetId, uint32_t action) { Base(planetId).ShipAction = action; }
uint32_t GetStarbaseMission(uint16_t planetId) { return Base(planetId).Mission; }
void SetStarbaseMission(uint16_t planetId, uint32_t mission) { Base(planetId).Mission = mission; }

uint16_t GetStarbaseTech(uint16_t planetId, uint32_t area) { return TechField(Base(planetId), area); }
void SetStarbaseTech(uint16_t planetId, uint32_t area, uint16_t level) {
  // The reference is taken first, which checks planet and area; the level is checked before
  // anything is stored.
  uint16_t& field = TechField(Base(planetId), area);
  ZM_ASSERT(level <= 10);
  field = level;
}

uint16_t GetStarbaseEngines(uint16_t planetId, uint32_t engineType) {
  // The literal 9 must equal the length of EngineStorage, because StorageWord receives a bare
  // pointer and cannot see the array's size. The same holds for the 20 and 10 passed below.
  return StorageWord(Base(planetId).EngineStorage, 9, engineType);
}
void SetStarbaseEngines(uint16_t planetId, uint32_t engineType, uint16_t count) {
  StorageWord(Base(planetId).EngineStorage, 9, engineType) = count;
}
uint16_t GetStarbaseHulls(uint16_t planetId, uint32_t hullSlot) {
  return StorageWord(Base(planetId).HullStorage, 20, hullSlot);
}
void SetStarbaseHulls(uint16_t planetId, uint32_t hullSlot, uint16_t count) {
  StorageWord(Base(planetId).HullStorage, 20, hullSlot) = count;
}
uint16_t GetStarbaseBeams(uint16_t planetId, uint32_t beamType) {
  return StorageWord(Base(planetId).BeamStorage, 10, beamType);
}
void SetStarbaseBeams(uint16_t planetId, uint32_t beamType, uint16_t count) {
  StorageWord(Base(planetId).BeamStorage, 10, beamType) = count;
}
uint16_t GetStarbaseLaunchers(uint16_t planetId, uint32_t torpType) {
  // Launchers and torpedoes share the torpedo type numbers but are counted in separate arrays.
  return StorageWord(Base(planetId).LauncherStorage, 10, torpType);
}
void SetStarbaseLaunchers(uint16_t planetId, uint32_t torpType, uint16_t count) {
  StorageWord(Base(planetId).LauncherStorage, 10, torpType) = count;
}
uint16_t GetStarbaseTorps(uint16_t planetId, uint32_t torpType) {
  return StorageWord(Base(planetId).TorpStorage, 10, torpType);
}
void SetStarbaseTorps(uint16_t planetId, uint32_t torpType, uint16_t count) {
  StorageWord(Base(planetId).TorpStorage, 10, torpType) = count;
}

bool GetStarbaseBuildOrder(uint16_t planetId, uint16_t* order) {
  const StarbaseRecord& base = Base(planetId);
  ZM_ASSERT(order != nullptr);
  // Copied before the tests, so the caller gets the six words even when the result is false.
  std::memcpy(order, base.BuildOrder, sizeof base.BuildOrder);
  if (order[BuildOrderHullSlot] == 0 || order[BuildOrderEngineType] == 0) return false;
  // A type without a count is harmless; a count without a type is not. With hull slot 3 and engine
  // type 5, beam type 0 and count 0 pass, while beam type 0 and count 2 give false.
  if (order[BuildOrderBeamCount] != 0 && order[BuildOrderBeamType] == 0) return false;
  return order[BuildOrderLauncherCount] == 0 || order[BuildOrderTorpType] != 0;
}

void SetStarbaseBuildOrder(uint16_t planetId, const uint16_t* order) {
  StarbaseRecord& base = Base(planetId);
  ZM_ASSERT(order != nullptr);
  std::memcpy(base.BuildOrder, order, sizeof base.BuildOrder);
}

void SetBuildOrderCancelledHook(BuildOrderCancelledHook hook) { buildOrderCancelledHook = hook; }

void CancelStarbaseBuildOrder(uint16_t planetId) {
  // The other five words stay as they were. The zero hull slot is enough for GetStarbaseBuildOrder
  // to report no complete order.
  Base(planetId).BuildOrder[BuildOrderHullSlot] = 0;
  // A base without a queued order is fine.
  if (buildOrderCancelledHook != nullptr) buildOrderCancelledHook(planetId);
}

const char* GetStarbaseMissionName(uint16_t planetId, char* buffer) {
  uint32_t mission = Base(planetId).Mission;
  char* target = buffer != nullptr ? buffer : missionNameBuffer;
  // mission is unsigned, so this one comparison keeps the index inside the name table. The size
  // passed is fixed, so a caller's buffer must have at least that many bytes.
  if (mission < kMissionNames.size()) std::snprintf(target, kStarbaseMissionNameSize, "%s", kMissionNames[mission]);
  return target;
}

}  // namespace zenomap
