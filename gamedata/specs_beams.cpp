// The beam weapon table (beamspec.dat).
#include "core/cleanup.h"
#include "core/memory.h"
#include "core/messages.h"
#include "gamedata/specs.h"
#include "gamedata/specs_records.h"

namespace {

struct BeamSpec {
  char Name[kComponentNameLength];
  uint16_t CostMc;
  uint16_t CostT;
  uint16_t CostD;
  uint16_t CostM;
  uint16_t Mass;
  uint16_t TechLevel;
  uint16_t Kill;
  uint16_t Damage;
};

constexpr RecordLayout kBeamLayout[] = {
    ZM_BYTES(BeamSpec, Name, kComponentNameLength), ZM_FIELD(BeamSpec, CostMc, FieldWord16),
    ZM_FIELD(BeamSpec, CostT, FieldWord16),         ZM_FIELD(BeamSpec, CostD, FieldWord16),
    ZM_FIELD(BeamSpec, CostM, FieldWord16),         ZM_FIELD(BeamSpec, Mass, FieldWord16),
    ZM_FIELD(BeamSpec, TechLevel, FieldWord16),     ZM_FIELD(BeamSpec, Kill, FieldWord16),
    ZM_FIELD(BeamSpec, Damage, FieldWord16),
};
constexpr uint16_t kBeamEntries = sizeof kBeamLayout / sizeof kBeamLayout[0];
constexpr char kBeamFile[] = "beamspec.dat";

BeamSpec* beamTable = nullptr;

void FreeBeamTable() {
  MemFree(beamTable);
  beamTable = nullptr;
}

void EnsureBeamTable() {
  if (beamTable != nullptr) return;
  beamTable = static_cast<BeamSpec*>(MemCalloc(kBeamCount, sizeof(BeamSpec)));
  RegisterCleanup(FreeBeamTable);
}

BeamSpec& Beam(uint16_t beam) {
  ZM_ASSERT(beam >= 1 && beam <= kBeamCount);
  EnsureBeamTable();
  return beamTable[beam - 1];
}

}  // namespace

const char* GetBeamName(uint16_t beam, char* buffer) {
  static char fallback[kComponentNameLength + 1];
  return LoadNameField(Beam(beam).Name, kComponentNameLength, buffer, fallback);
}

void SetBeamName(uint16_t beam, const char* name) {
  StoreNameField(Beam(beam).Name, kComponentNameLength, name);
}

#define ZM_BEAM_FIELD(Field)                                                        \
  uint16_t GetBeam##Field(uint16_t beam) { return Beam(beam).Field; }              \
  void SetBeam##Field(uint16_t beam, uint16_t value) { Beam(beam).Field = value; }

ZM_BEAM_FIELD(CostMc)
ZM_BEAM_FIELD(CostT)
ZM_BEAM_FIELD(CostD)
ZM_BEAM_FIELD(CostM)
ZM_BEAM_FIELD(Mass)
ZM_BEAM_FIELD(TechLevel)
ZM_BEAM_FIELD(Kill)
ZM_BEAM_FIELD(Damage)

#undef ZM_BEAM_FIELD

bool ReadBeamSpecs() {
  EnsureBeamTable();
  return ReadSpecRecords(kBeamFile, kBeamLayout, kBeamEntries, beamTable, sizeof(BeamSpec),
                         kBeamCount);
}

bool WriteBeamSpecs() {
  EnsureBeamTable();
  return WriteSpecRecords(kBeamFile, kBeamLayout, kBeamEntries, beamTable, sizeof(BeamSpec),
                          kBeamCount);
}
