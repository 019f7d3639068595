// The hull table (hullspec.dat) and the true-hull lists (truehull.dat),
// created together: creating the hull table clears the lists.
#include <cstring>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/globaldata.h"
#include "gamedata/lazy_table.h"
#include "gamedata/specs.h"
#include "gamedata/specs_records.h"

namespace zenomap {

namespace {

struct HullSpec {
  char Name[kHullNameLength];
  uint16_t Picture;
  // No getter or setter is generated for this field, but it must stay in the layout, or the words
  // behind it would move in the file.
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

// Entry order is file order: the name first, then 15 words, 60 bytes in all.
constexpr RecordLayout kHullLayout[] = {
    ZM_BYTES(HullSpec, Name, kHullNameLength),    ZM_FIELD(HullSpec, Picture, FieldWord16),
    ZM_FIELD(HullSpec, Unused, FieldWord16),      ZM_FIELD(HullSpec, CostT, FieldWord16),
    ZM_FIELD(HullSpec, CostD, FieldWord16),       ZM_FIELD(HullSpec, CostM, FieldWord16),
    ZM_FIELD(HullSpec, FuelTank, FieldWord16),    ZM_FIELD(HullSpec, Crew, FieldWord16),
    ZM_FIELD(HullSpec, EngineCount, FieldWord16), ZM_FIELD(HullSpec, Mass, FieldWord16),
    ZM_FIELD(HullSpec, TechLevel, FieldWord16),   ZM_FIELD(HullSpec, Cargo, FieldWord16),
    ZM_FIELD(HullSpec, FighterBays, FieldWord16), ZM_FIELD(HullSpec, MaxLaunchers, FieldWord16),
    ZM_FIELD(HullSpec, MaxBeams, FieldWord16),    ZM_FIELD(HullSpec, CostMc, FieldWord16),
};
// Counted from the array, so it follows when an entry is added or removed.
constexpr uint16_t kHullEntries = sizeof kHullLayout / sizeof kHullLayout[0];

// 20 words of 2 bytes: a row is 40 bytes in the file and in memory, which lets it be read as one
// block without a layout.
constexpr std::size_t kTrueHullRowBytes = 2 * kTrueHullSlots;
constexpr char kHullFile[] = "hullspec.dat";
constexpr char kTrueHullFile[] = "truehull.dat";

// Both tables sit in one object, so a single Ensure creates them together. Hulls is indexed by
// hull id - 1, TrueHull by player - 1 and then slot - 1.
struct HullTables {
  HullSpec Hulls[kHullCount];
  uint16_t TrueHull[kTrueHullPlayers][kTrueHullSlots];
};

using HullStore = LazyTable<HullTables, 1>;

// The accessors reach a hull record through here, so the id check and the creation on first use
// happen in one place. Hull 1 is element 0, hull 105 is element 104.
HullSpec& Hull(uint16_t hull) {
  ZM_ASSERT(hull >= 1 && hull <= kHullCount);
  return HullStore::Ensure()->Hulls[hull - 1];
}

// Returns the first of the player's 20 words; the caller must check the slot before indexing.
uint16_t* TrueHullRow(uint16_t player) {
  ZM_ASSERT(player >= 1 && player <= kTrueHullPlayers);
  return HullStore::Ensure()->TrueHull[player - 1];
}

}  // namespace

void EnsureHullTables() { HullStore::Ensure(); }

const char* GetHullName(uint16_t hull, char* buffer) {
  // One buffer shared by the calls that pass a null buffer: the next such call overwrites the
  // earlier name, so a caller that needs two names at once must pass buffers of its own, 31 bytes
  // each.
  static char fallback[kHullNameLength + 1];
  return LoadNameField(Hull(hull).Name, kHullNameLength, buffer, fallback);
}

void SetHullName(uint16_t hull, const char* name) { StoreNameField(Hull(hull).Name, kHullNameLength, name); }

// Generates a getter and a setter for one word field. The hull id is checked in Hull; the value is
// stored as given.
#define ZM_HULL_FIELD(Field)                                          \
  uint16_t GetHull##Field(uint16_t hull) { return Hull(hull).Field; } \
  void SetHull##Field(uint16_t hull, uint16_t value) { Hull(hull).Field = value; }

// The field name is pasted into the function names, so this line defines GetHullPicture and
// SetHullPicture.
ZM_HULL_FIELD(Picture)
ZM_HULL_FIELD(CostT)
ZM_HULL_FIELD(CostD)
ZM_HULL_FIELD(CostM)
ZM_HULL_FIELD(FuelTank)
ZM_HULL_FIELD(Crew)
ZM_HULL_FIELD(EngineCount)
ZM_HULL_FIELD(Mass)
ZM_HULL_FIELD(TechLevel)
ZM_HULL_FIELD(Cargo)
ZM_HULL_FIELD(FighterBays)
ZM_HULL_FIELD(MaxLaunchers)
ZM_HULL_FIELD(MaxBeams)
ZM_HULL_FIELD(CostMc)

#undef ZM_HULL_FIELD

uint16_t GetTrueHull(uint16_t player, uint16_t slot) {
  ZM_ASSERT(slot >= 1 && slot <= kTrueHullSlots);
  return TrueHullRow(player)[slot - 1];
}

void SetTrueHull(uint16_t player, uint16_t slot, uint16_t hull) {
  ZM_ASSERT(slot >= 1 && slot <= kTrueHullSlots);
  // 0 is allowed and empties the slot; 105 is the highest id.
  ZM_ASSERT(hull <= kHullCount);
  TrueHullRow(player)[slot - 1] = hull;
}

bool ReadHullSpecs() {
  // The records go straight into the live table, which must therefore exist before the read
  // starts.
  HullTables& tables = *HullStore::Ensure();
  return ReadSpecRecords(kHullFile, kHullLayout, kHullEntries, tables.Hulls, sizeof(HullSpec), kHullCount,
                         "Can't read HULLSPEC.DAT file");
}

bool WriteHullSpecs() {
  const HullTables& tables = *HullStore::Ensure();
  return WriteSpecRecords(kHullFile, kHullLayout, kHullEntries, tables.Hulls, sizeof(HullSpec), kHullCount);
}

bool ReadTrueHull() {
  HullTables& tables = *HullStore::Ensure();
  std::string path;
  FileHandle stream(OpenGlobalFile(kTrueHullFile, path));
  if (!stream) return false;
  // Rows come in player order, 1 to 11. When a row is short, the rows before it keep their new
  // values.
  for (auto& row : tables.TrueHull) {
    if (std::fread(row, 1, kTrueHullRowBytes, stream.get()) != kTrueHullRowBytes) {
      ReportShortGlobalFile(stream.get(), path);
      return false;
    }
    // Converts the row in place, and only after its full length has arrived.
    ConvertWords16Block(row, kTrueHullSlots);
  }
  return true;
}

bool WriteTrueHull() {
  const HullTables& tables = *HullStore::Ensure();
  FileHandle stream(OpenForWrite(kTrueHullFile, InRootDir));
  bool ok = true;
  for (const auto& row : tables.TrueHull) {
    uint16_t block[kTrueHullSlots];
    // The conversion works in place, so it is done on a copy; otherwise writing the file would
    // alter the lists in memory.
    std::memcpy(block, row, sizeof block);
    ConvertWords16Block(block, kTrueHullSlots);
    // After the first failed write the remaining rows are skipped and ok stays false.
    if (ok) ok = std::fwrite(block, 1, kTrueHullRowBytes, stream.get()) == kTrueHullRowBytes;
  }
  // The close stands first in the condition so that it runs even after a failed write.
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) PrintError("Can't write file '%s'", ShownPath(gRootDirectory, kTrueHullFile).c_str());
  return ok;
}

}  // namespace zenomap
