// The engine table (engspec.dat).
#include "core/messages.h"
#include "gamedata/lazy_table.h"
#include "gamedata/specs.h"
#include "gamedata/specs_records.h"

namespace zenomap {

namespace {

constexpr int kWarpFactors = 9;

// Holds one engine record in memory. It mixes 16-bit costs with 32-bit fuel figures, so the layout
// states the width of every number.
struct EngineSpec {
  char Name[kComponentNameLength];
  uint16_t CostMc;
  uint16_t CostT;
  uint16_t CostD;
  uint16_t CostM;
  uint16_t TechLevel;
  // Indexed by warp - 1: warp 1 is FuelUse[0] and warp 9 is FuelUse[8].
  uint32_t FuelUse[kWarpFactors];  // warp 1..9
};

// Describes one array element as a separate layout entry. The factor 4 is the size of a uint32_t,
// so ZM_FUEL(3) points 8 bytes past the start of FuelUse.
#define ZM_FUEL(warp) \
  RecordLayoutEntry { static_cast<uint32_t>(offsetof(EngineSpec, FuelUse) + 4 * ((warp)-1)), 0, FieldWord32 }
constexpr RecordLayout kEngineLayout[] = {
    ZM_BYTES(EngineSpec, Name, kComponentNameLength),
    ZM_FIELD(EngineSpec, CostMc, FieldWord16),
    ZM_FIELD(EngineSpec, CostT, FieldWord16),
    ZM_FIELD(EngineSpec, CostD, FieldWord16),
    ZM_FIELD(EngineSpec, CostM, FieldWord16),
    ZM_FIELD(EngineSpec, TechLevel, FieldWord16),
    ZM_FUEL(1),
    ZM_FUEL(2),
    ZM_FUEL(3),
    ZM_FUEL(4),
    ZM_FUEL(5),
    ZM_FUEL(6),
    ZM_FUEL(7),
    ZM_FUEL(8),
    ZM_FUEL(9),
};
#undef ZM_FUEL
// Comes to 15: the name, five words and nine fuel entries. Raising kWarpFactors alone would not
// extend the layout; the ZM_FUEL lines have to follow.
constexpr uint16_t kEngineEntries = sizeof kEngineLayout / sizeof kEngineLayout[0];
constexpr char kEngineFile[] = "engspec.dat";

using EngineTable = LazyTable<EngineSpec, kEngineCount>;

EngineSpec& Engine(uint16_t engine) { return EngineTable::At(engine); }

}  // namespace

const char* GetEngineName(uint16_t engine, char* buffer) {
  // Shared by the calls that pass no buffer, so a caller that needs two names at once must supply
  // its own.
  static char fallback[kComponentNameLength + 1];
  return LoadNameField(Engine(engine).Name, kComponentNameLength, buffer, fallback);
}

void SetEngineName(uint16_t engine, const char* name) {
  StoreNameField(Engine(engine).Name, kComponentNameLength, name);
}

#define ZM_ENGINE_FIELD(Field)                                                \
  uint16_t GetEngine##Field(uint16_t engine) { return Engine(engine).Field; } \
  void SetEngine##Field(uint16_t engine, uint16_t value) { Engine(engine).Field = value; }

ZM_ENGINE_FIELD(CostMc)
ZM_ENGINE_FIELD(CostT)
ZM_ENGINE_FIELD(CostD)
ZM_ENGINE_FIELD(CostM)
ZM_ENGINE_FIELD(TechLevel)

#undef ZM_ENGINE_FIELD

uint32_t GetEngineFuelUse(uint16_t engine, uint16_t warp) {
  // Warp 0 is accepted although the table has no element for it; it is answered with a fuel use of
  // 0.
  ZM_ASSERT(warp <= kWarpFactors);
  EngineSpec& spec = Engine(engine);
  return warp == 0 ? 0 : spec.FuelUse[warp - 1];
}

void SetEngineFuelUse(uint16_t engine, uint16_t warp, uint32_t value) {
  ZM_ASSERT(warp <= kWarpFactors);
  // The engine is looked up before warp is tested, so the engine number matters even when nothing
  // will be stored.
  EngineSpec& spec = Engine(engine);
  // A value given for warp 0 is dropped silently, which matches the getter's constant 0 and keeps
  // warp - 1 from going below the array.
  if (warp != 0) spec.FuelUse[warp - 1] = value;
}

bool ReadEngineSpecs() {
  return ReadSpecRecords(kEngineFile, kEngineLayout, kEngineEntries, EngineTable::Ensure(), sizeof(EngineSpec),
                         kEngineCount);
}

bool WriteEngineSpecs() {
  return WriteSpecRecords(kEngineFile, kEngineLayout, kEngineEntries, EngineTable::Ensure(), sizeof(EngineSpec),
                          kEngineCount);
}

}  // namespace zenomap
