/*
 * Keeps the starbase table and moves it to and from bdata.hst: a count word, one record for each
 * slot in table order, and a trailer word. A single layout, put together at compile time, serves
 * both reading and writing, so the two directions can't drift apart. A base is filed under the id
 * of its planet and takes its owner from there when it is created. The table must have been used,
 * by a read or otherwise, before it can be written. The rest checks values on their way into a
 * record and answers questions about tech levels, build orders and missions.
 */
#include "gamedata/starbases.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

constexpr const char* kStarbaseFile = "bdata.hst";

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
// These fields lie between the storage arrays and the build order in the file, which is why they
// are kept apart from the head entries.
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
  // Word i lies 2 * i bytes after offset; next moves on with each entry, so the following call
  // continues where this one ended.
  for (int i = 0; i < count; ++i)
    layout[next++] = RecordLayoutEntry{offset + 2u * static_cast<uint32_t>(i), 0, FieldWord16};
}

// Copies a ready-made group of entries to the position next and leaves next behind it.
template <std::size_t N, std::size_t M>
constexpr void AddEntries(std::array<RecordLayoutEntry, N>& layout, std::size_t& next,
                          const std::array<RecordLayoutEntry, M>& entries) {
  for (const RecordLayoutEntry& entry : entries) layout[next++] = entry;
}

// One term for each group in MakeStarbaseLayout, in the same order: 78 entries, each 16 bits wide
// in the file, so 156 bytes. A group that changes size needs its term changed too.
constexpr std::size_t kStarbaseLayoutEntries = 8 + 9 + 20 + 10 + 10 + 10 + 4 + 6 + 1;

// The order of the calls is the order of the fields in the file. Swapping two of them would still
// compile but would read and write the wrong fields.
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

// Evaluated at compile time, so a layout with more entries than the array holds fails to build
// instead of writing past its end.
constexpr std::array<RecordLayoutEntry, kStarbaseLayoutEntries> kStarbaseLayout = MakeStarbaseLayout();

// Indexed by mission number, 0 "None" to 6 "Force Surrender".
constexpr std::array<const char*, 7> kMissionNames = {
    "None", "Refuel", "Max Defense", "Load Torps onto ships", "Unload Freighters", "Repair Base", "Force Surrender"};

// Picks the tech field for an area number, so that TechOf and SetTech share one check and one
// mapping. Area 0 is engines, 1 hulls, 2 beams and 3 torpedoes.
uint16_t StarbaseRecord::*TechField(uint32_t area) {
  ZM_ASSERT(area <= TechTorpedo);
  constexpr uint16_t StarbaseRecord::*kFields[4] = {&StarbaseRecord::EngineTech, &StarbaseRecord::HullTech,
                                                    &StarbaseRecord::BeamTech, &StarbaseRecord::TorpTech};
  return kFields[area];
}

// Free slots are written as zero bytes, not skipped, because a record's position in the file
// decides its slot when it is read back.
bool WriteStarbaseRecords(const StarbaseTable& bases, FILE* stream) {
  static const unsigned char zeros[kStarbaseRecordFileSize] = {};
  for (const StarbaseRecord& slot : bases.Records()) {
    bool written = StarbaseSlotInUse(slot) ? WriteRecord(kStarbaseLayout.data(), kStarbaseLayoutEntries, &slot, stream)
                                           : std::fwrite(zeros, 1, sizeof zeros, stream) == sizeof zeros;
    if (!written) return false;
  }
  return true;
}

// Fills the slots by position; the BaseId in the record plays no part in choosing one. Returns
// false at the first record that can't be read, and the slots filled before it keep their new
// values.
bool ReadStarbaseRecords(StarbaseTable& bases, FILE* stream) {
  for (StarbaseRecord& slot : bases.Records()) {
    // Reading into a scratch record keeps a partly read one out of the table.
    StarbaseRecord scratch{};
    if (!ReadRecord(kStarbaseLayout.data(), kStarbaseLayoutEntries, &scratch, stream)) return false;
    // A record without an owner is passed over, so the slot keeps what it held before; reading
    // does not clear the table.
    if (scratch.Owner != 0) slot = scratch;
  }
  return true;
}

}  // namespace

// ---- Table and file ----

void CreateStarbase(GameData& data, uint16_t planetId) {
  // Takes the raw slot, since it is expected to be free at this point.
  StarbaseRecord& slot = data.Starbases.Slot(planetId);
  ZM_ASSERT(!StarbaseSlotInUse(slot));
  // Clears whatever a free slot may still hold, such as old storage or a build order, before the
  // new values go in.
  slot = StarbaseRecord{};
  slot.BaseId = planetId;
  slot.Owner = data.Planets.At(planetId).Owner;
  // A new base starts at tech level 1 in all four areas.
  slot.EngineTech = slot.HullTech = slot.BeamTech = slot.TorpTech = 1;
}

bool StarbaseExists(const GameData& data, uint16_t planetId) {
  // Has comes first, so the planet is looked up only for an id that has a base. A base whose
  // planet has no owner does not count as existing.
  return data.Starbases.Has(planetId) && data.Planets.At(planetId).Owner != 0;
}

Status ReadStarbases(StarbaseTable& bases, uint16_t& countWord, uint16_t& trailerWord) {
  Status status;
  bases.Records();  // used even when the file is missing
  // Optional lets a missing file come back as a null stream, which is then marked as a failure
  // without a message.
  FileHandle stream(OpenForRead(kStarbaseFile, InGameDir | Optional, status));
  if (!stream) {
    status.MarkFailed();
    return status;
  }
  // A short count word fails the status but does not end the read; the records are still tried.
  if (!ReadWords16(&countWord, 1, stream.get())) status.Fail("Can't read file '%s'", kStarbaseFile);
  if (!ReadStarbaseRecords(bases, stream.get())) status.Fail("Can't read file '%s'", kStarbaseFile);
  trailerWord = 0;
  // Set to 0 again because a short read may have left something in the word. A missing trailer is
  // not a failure.
  if (!ReadWords16(&trailerWord, 1, stream.get())) trailerWord = 0;  // an old file without one
  return status;
}

Status WriteStarbases(const StarbaseTable& bases, uint16_t countWord, uint16_t trailerWord) {
  Status status;
  // Stops a table that was never used from replacing the file. ReadStarbases touches the table
  // before it opens the file, so a write after a read of a missing file gets past this check.
  if (!bases.Exists()) {
    status.Fail("Cannot write bases file without first reading it.\n");
    return status;
  }
  FileHandle stream(OpenForWrite(kStarbaseFile, InGameDir, status));
  // The open call was handed the status, so it is returned as it stands.
  if (!stream) return status;
  // The result is kept because the records are written even if this fails, while the trailer below
  // is not.
  bool countWritten = WriteWords16(&countWord, 1, stream.get());
  if (!countWritten) status.Fail("Can't write to file '%s'", kStarbaseFile);
  if (!WriteStarbaseRecords(bases, stream.get())) {
    // Reports only when the count word has not already done so, which keeps the message from
    // appearing twice.
    if (status.Ok()) status.Fail("Can't write to file '%s'", kStarbaseFile);
  } else if (countWritten && !WriteWords16(&trailerWord, 1, stream.get())) {
    status.Fail("Can't write to file '%s'", kStarbaseFile);
  }
  // A full disk may show only when the buffered bytes are flushed.
  if (!CloseWrittenFile(stream) && status.Ok()) status.Fail("Can't write to file '%s'", kStarbaseFile);
  return status;
}

// ---- Checked setters ----

void SetDefence(StarbaseRecord& base, uint16_t defence) { StoreInRange(base.Defence, defence, 0, 200); }
void SetDamage(StarbaseRecord& base, uint16_t damage) { StoreInRange(base.Damage, damage, 0, 150); }
void SetFighters(StarbaseRecord& base, uint16_t fighters) { StoreInRange(base.Fighters, fighters, 0, 60); }
// 0 lies below the ship ids 1..999 and so names no ship.
void SetTargetShip(StarbaseRecord& base, uint16_t shipId) { StoreInRange(base.TargetShip, shipId, 0, 999); }

uint16_t TechOf(const StarbaseRecord& base, uint32_t area) { return base.*TechField(area); }

// TechField checks the area and yields the field; the level is then held to 0..10.
void SetTech(StarbaseRecord& base, uint32_t area, uint16_t level) { StoreInRange(base.*TechField(area), level, 0, 10); }

// Hull and engine are required, beams and launchers optional: a type is needed only when its count
// is not 0. An order with hull slot 3, engine 9, 4 beams and beam type 0 is incomplete; with beam
// type 2 and no launchers it is complete, whatever the torpedo type.
bool IsCompleteBuildOrder(const StarbaseRecord& base) {
  const uint16_t* order = base.BuildOrder;
  if (order[BuildOrderHullSlot] == 0 || order[BuildOrderEngineType] == 0) return false;
  if (order[BuildOrderBeamCount] != 0 && order[BuildOrderBeamType] == 0) return false;
  return order[BuildOrderLauncherCount] == 0 || order[BuildOrderTorpType] != 0;
}

const char* StarbaseMissionNameOf(uint32_t mission) {
  // Mission 6 gives "Force Surrender"; 7 and above give a null pointer, not an empty text, so the
  // caller must test the result before printing it.
  return mission < kMissionNames.size() ? kMissionNames[mission] : nullptr;
}

}  // namespace zenomap
