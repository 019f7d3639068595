// The beam weapon table (beamspec.dat).
#include "gamedata/lazy_table.h"
#include "gamedata/specs.h"
#include "gamedata/specs_records.h"

namespace zenomap {

namespace {

// Holds one beam record in memory. The file's shape comes from kBeamLayout, so a member added here
// is neither read nor written until it gets an entry there.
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
// Comes to 9: the name plus eight words.
constexpr uint16_t kBeamEntries = sizeof kBeamLayout / sizeof kBeamLayout[0];
constexpr char kBeamFile[] = "beamspec.dat";

using BeamTable = LazyTable<BeamSpec, kBeamCount>;

BeamSpec& Beam(uint16_t beam) { return BeamTable::At(beam); }

}  // namespace

const char* GetBeamName(uint16_t beam, char* buffer) {
  // One byte longer than the field, for the terminator LoadNameField appends. Calls without a
  // buffer share it, so each such call overwrites the name returned by the one before.
  static char fallback[kComponentNameLength + 1];
  return LoadNameField(Beam(beam).Name, kComponentNameLength, buffer, fallback);
}

void SetBeamName(uint16_t beam, const char* name) { StoreNameField(Beam(beam).Name, kComponentNameLength, name); }

// ZM_BEAM_FIELD(Mass) expands to GetBeamMass and SetBeamMass. The argument must be spelled exactly
// like the BeamSpec member, since it forms both the function names and the member access.
#define ZM_BEAM_FIELD(Field)                                          \
  uint16_t GetBeam##Field(uint16_t beam) { return Beam(beam).Field; } \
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
  // sizeof(BeamSpec) is the step between records in memory and need not equal the record size in
  // the file.
  return ReadSpecRecords(kBeamFile, kBeamLayout, kBeamEntries, BeamTable::Ensure(), sizeof(BeamSpec), kBeamCount);
}

bool WriteBeamSpecs() {
  return WriteSpecRecords(kBeamFile, kBeamLayout, kBeamEntries, BeamTable::Ensure(), sizeof(BeamSpec), kBeamCount);
}

}  // namespace zenomap
