// The torpedo system table (torpspec.dat).
#include "gamedata/lazy_table.h"
#include "gamedata/specs.h"
#include "gamedata/specs_records.h"

namespace zenomap {

namespace {

// Holds one torpedo system in memory, with separate prices for the torpedo and its launcher. The
// accessors reach these members by name, while the file order is set by kTorpLayout.
struct TorpSpec {
  char Name[kComponentNameLength];
  uint16_t TorpCost;
  uint16_t LauncherCost;
  uint16_t CostT;
  uint16_t CostD;
  uint16_t CostM;
  uint16_t Mass;
  uint16_t TechLevel;
  uint16_t Kill;
  uint16_t Damage;
};

// Reader and writer share this list, so a reordered entry changes both directions at once and no
// longer fits existing files.
constexpr RecordLayout kTorpLayout[] = {
    ZM_BYTES(TorpSpec, Name, kComponentNameLength), ZM_FIELD(TorpSpec, TorpCost, FieldWord16),
    ZM_FIELD(TorpSpec, LauncherCost, FieldWord16),  ZM_FIELD(TorpSpec, CostT, FieldWord16),
    ZM_FIELD(TorpSpec, CostD, FieldWord16),         ZM_FIELD(TorpSpec, CostM, FieldWord16),
    ZM_FIELD(TorpSpec, Mass, FieldWord16),          ZM_FIELD(TorpSpec, TechLevel, FieldWord16),
    ZM_FIELD(TorpSpec, Kill, FieldWord16),          ZM_FIELD(TorpSpec, Damage, FieldWord16),
};
// Comes to 10: the name plus nine words.
constexpr uint16_t kTorpEntries = sizeof kTorpLayout / sizeof kTorpLayout[0];
constexpr char kTorpFile[] = "torpspec.dat";

using TorpTable = LazyTable<TorpSpec, kTorpCount>;

TorpSpec& Torp(uint16_t torp) { return TorpTable::At(torp); }

}  // namespace

const char* GetTorpName(uint16_t torp, char* buffer) {
  // Stays valid after the return because it is static, but the next call without a buffer
  // overwrites it.
  static char fallback[kComponentNameLength + 1];
  return LoadNameField(Torp(torp).Name, kComponentNameLength, buffer, fallback);
}

// The stored name carries no terminator, so it must be read back through GetTorpName rather than
// used as a C string.
void SetTorpName(uint16_t torp, const char* name) { StoreNameField(Torp(torp).Name, kComponentNameLength, name); }

// ZM_TORP_FIELD(Kill) expands to GetTorpKill and SetTorpKill. Both go through Torp(), so the
// setter changes the table in place.
#define ZM_TORP_FIELD(Field)                                          \
  uint16_t GetTorp##Field(uint16_t torp) { return Torp(torp).Field; } \
  void SetTorp##Field(uint16_t torp, uint16_t value) { Torp(torp).Field = value; }

ZM_TORP_FIELD(TorpCost)
ZM_TORP_FIELD(LauncherCost)
ZM_TORP_FIELD(CostT)
ZM_TORP_FIELD(CostD)
ZM_TORP_FIELD(CostM)
ZM_TORP_FIELD(Mass)
ZM_TORP_FIELD(TechLevel)
ZM_TORP_FIELD(Kill)
ZM_TORP_FIELD(Damage)

#undef ZM_TORP_FIELD

bool ReadTorpSpecs() {
  return ReadSpecRecords(kTorpFile, kTorpLayout, kTorpEntries, TorpTable::Ensure(), sizeof(TorpSpec), kTorpCount);
}

bool WriteTorpSpecs() {
  // Ensure() creates a table that does not exist yet, so this write does not depend on an earlier
  // read, unlike WriteStarbases.
  return WriteSpecRecords(kTorpFile, kTorpLayout, kTorpEntries, TorpTable::Ensure(), sizeof(TorpSpec), kTorpCount);
}

}  // namespace zenomap
