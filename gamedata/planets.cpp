/*
 * Fills the planet table from the star map or from pdata.hst, writes it back, and guards the
 * fields that have a rule. Reading and writing go through one layout table, so the entries and
 * their order fix the file format in both directions. Whether a planet lies on the map is not
 * stored but worked out from the star map when asked, so a slot can be in use in memory and still
 * be written as zeros. Colonists and natives are kept as clans of 100, and the conversions to and
 * from people round down or cap at the limits.
 */
#include "gamedata/planets.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

constexpr const char* kPlanetFile = "pdata.hst";

// clang-format off
constexpr RecordLayoutEntry kPlanetLayout[] = {
    ZM_FIELD(PlanetRecord, Owner, FieldEnum16),
    ZM_FIELD(PlanetRecord, PlanetId, FieldWord16),
    ZM_BYTES(PlanetRecord, FriendlyCode, 3),
    ZM_FIELD(PlanetRecord, Mines, FieldWord16),
    ZM_FIELD(PlanetRecord, Factories, FieldWord16),
    ZM_FIELD(PlanetRecord, Defence, FieldWord16),
    ZM_FIELD(PlanetRecord, SurfaceN, FieldWord32),
    ZM_FIELD(PlanetRecord, SurfaceT, FieldWord32),
    ZM_FIELD(PlanetRecord, SurfaceD, FieldWord32),
    ZM_FIELD(PlanetRecord, SurfaceM, FieldWord32),
    ZM_FIELD(PlanetRecord, Clans, FieldWord32),
    ZM_FIELD(PlanetRecord, Supplies, FieldWord32),
    ZM_FIELD(PlanetRecord, Cash, FieldWord32),
    ZM_FIELD(PlanetRecord, CoreN, FieldWord32),
    ZM_FIELD(PlanetRecord, CoreT, FieldWord32),
    ZM_FIELD(PlanetRecord, CoreD, FieldWord32),
    ZM_FIELD(PlanetRecord, CoreM, FieldWord32),
    ZM_FIELD(PlanetRecord, DensityN, FieldWord16),
    ZM_FIELD(PlanetRecord, DensityT, FieldWord16),
    ZM_FIELD(PlanetRecord, DensityD, FieldWord16),
    ZM_FIELD(PlanetRecord, DensityM, FieldWord16),
    ZM_FIELD(PlanetRecord, ColonistTax, FieldWord16),
    ZM_FIELD(PlanetRecord, NativeTax, FieldWord16),
    ZM_FIELD(PlanetRecord, ColonistHappy, FieldWord16),
    ZM_FIELD(PlanetRecord, NativeHappy, FieldWord16),
    ZM_FIELD(PlanetRecord, NativeGovernment, FieldEnum16),
    ZM_FIELD(PlanetRecord, NativeClans, FieldWord32),
    ZM_FIELD(PlanetRecord, NativeRace, FieldEnum16),
    ZM_FIELD(PlanetRecord, Temperature, FieldWord16),
    ZM_FIELD(PlanetRecord, BuildBase, FieldEnum16),
};
// clang-format on
constexpr uint16_t kPlanetLayoutEntries = sizeof kPlanetLayout / sizeof kPlanetLayout[0];

// The position in the list is the stored value, so the order has to match NativeRaceKind, with 0
// for no natives.
constexpr std::array<const char*, 10> kNativeRaceNames = {"none",       "Humanoid",  "Bovinoid",  "Reptilian",
                                                          "Avian",      "Amorphous", "Insectoid", "Amphibian",
                                                          "Ghipsoldal", "Siliconoid"};
constexpr std::array<const char*, 10> kNativeGovernmentNames = {
    "NoGovm", "Anarchy",  "PreTribal",      "EarlyTribal",   "Tribal",
    "Feudal", "Monarchy", "Representative", "Participatory", "Unity"};

// The field of a cargo kind 0..6.
uint32_t PlanetRecord::*CargoField(uint32_t kind) {
  // This check makes the last return right: once 0..5 are handled below, only megacredits can be
  // left.
  ZM_ASSERT(kind <= CargoMegacredits);
  if (kind <= CargoMolybdenum) return kPlanetSurfaceFields[kind];
  if (kind == CargoColonists) return &PlanetRecord::Clans;
  if (kind == CargoSupplies) return &PlanetRecord::Supplies;
  return &PlanetRecord::Cash;
}

// All 500 records in one block: a slot in use on the map with its layout,
// every other position as 85 zero bytes.
bool WritePlanetRecords(const GameData& data, FILE* stream) {
  // Left without initial values because MarkExistingPlanets sets every element, including the
  // unused 0.
  std::array<bool, kPlanetCount + 1> onMap;
  MarkExistingPlanets(data, onMap);
  const std::span<const PlanetRecord, kPlanetCount> records = data.Planets.Records();
  // Starts as zeros, which are the bytes of each position skipped below. Id k begins at (k - 1) *
  // 85, so id 3 is at byte 170, and the whole block is 42500 bytes.
  std::array<unsigned char, kPlanetCount * kPlanetRecordFileSize> block{};
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (onMap[id])
      EncodeRecord(kPlanetLayout, kPlanetLayoutEntries, &records[id - 1], &block[(id - 1) * kPlanetRecordFileSize]);
  }
  return WriteRawBytes(block.data(), block.size(), stream);
}

bool ReadPlanetRecords(PlanetTable& planets, FILE* stream) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    // Decoding into a scratch record keeps the slot untouched when the file's record is empty or
    // breaks off halfway. Records before a short one have already been stored.
    PlanetRecord scratch{};
    if (!ReadRecord(kPlanetLayout, kPlanetLayoutEntries, &scratch, stream)) return false;
    // The slot comes from the position in the file; the PlanetId read only tells whether the
    // record is in use.
    if (scratch.PlanetId != 0) planets.Slot(id) = scratch;
  }
  return true;
}

}  // namespace

// ---- Table and file ----

void InitPlanets(GameData& data) {
  data.Planets.Clear();
  StarMapPositions positions;
  GetStarMapPositions(data.StarMap, positions);
  const std::span<PlanetRecord, kPlanetCount> records = data.Planets.Records();
  // One coordinate other than 0 is enough: a position of (0, 5) makes a planet, while (0, 0) means
  // there is none.
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    if (positions.X[id] != 0 || positions.Y[id] != 0) records[id - 1].PlanetId = id;
}

bool PlanetExists(const GameData& data, uint16_t planetId) {
  // Comes first so that the star map is only asked for an id in range.
  if (!data.Planets.Has(planetId)) return false;
  const StarMapEntry& place = data.StarMap.Slot(planetId);
  return IsInsideMap(data.Wrap, static_cast<int16_t>(place.X), static_cast<int16_t>(place.Y));
}

// Fetches the positions once for the whole table and then applies the same two conditions as
// PlanetExists to each id.
void MarkExistingPlanets(const GameData& data, std::array<bool, kPlanetCount + 1>& exists) {
  const std::span<const PlanetRecord, kPlanetCount> records = data.Planets.Records();
  StarMapPositions positions;
  GetStarMapPositions(data.StarMap, positions);
  exists[0] = false;
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    exists[id] = records[id - 1].PlanetId != 0 &&
                 IsInsideMap(data.Wrap, static_cast<int16_t>(positions.X[id]), static_cast<int16_t>(positions.Y[id]));
}

Status ReadPlanets(PlanetTable& planets, uint16_t& countWord) {
  Status status;
  FileHandle stream(OpenForRead(kPlanetFile, InGameDir | Optional, status));
  if (!stream) {
    // A missing file brings no message from the optional open, so the failure is marked here.
    status.MarkFailed();
    return status;
  }
  if (!ReadWords16(&countWord, 1, stream.get())) status.Fail("Can't read file '%s'", kPlanetFile);
  if (!ReadPlanetRecords(planets, stream.get())) status.Fail("Can't read file '%s'", kPlanetFile);
  return status;
}

Status WritePlanets(const GameData& data, uint16_t countWord) {
  Status status;
  // Tested before the open, so a table that was never used leaves a pdata.hst on disk as it was.
  if (!data.Planets.Exists()) {
    status.Fail("Cannot write planets file without first reading it.\n");
    return status;
  }
  FileHandle stream(OpenForWrite(kPlanetFile, InGameDir, status));
  if (!stream) return status;
  if (!WriteWords16(&countWord, 1, stream.get())) status.Fail("Can't write to file '%s'", kPlanetFile);
  if (!WritePlanetRecords(data, stream.get())) status.Fail("Can't write to file '%s'", kPlanetFile);
  // A full disk may show only when the buffered bytes are flushed.
  if (!CloseWrittenFile(stream) && status.Ok()) status.Fail("Can't write to file '%s'", kPlanetFile);
  return status;
}

// ---- Checked setters and conversions ----

// A count read from a file may be too large to multiply, and then gives the
// largest value instead of wrapping.
uint32_t PeopleOfClans(uint32_t clans) {
  // The product is formed in 64 bits before the cap: 42949672 clans give 4294967200, while
  // 42949673 would give 4294967300 and return 4294967295.
  return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{clans} * 100, UINT32_MAX));
}

// Clamps while the value still has 32 bits, so 40000 becomes 100 instead of wrapping to a negative
// number in the cast.
int16_t ClampPlanetHappiness(int32_t happy) { return static_cast<int16_t>(std::clamp<int32_t>(happy, -300, 100)); }

uint32_t CargoOf(const PlanetRecord& planet, uint32_t kind) {
  uint32_t value = planet.*CargoField(kind);
  return kind == CargoColonists ? PeopleOfClans(value) : value;
}

// People short of a full clan are dropped: 250 colonists are stored as 2 clans, and CargoOf then
// returns 200. The other kinds are stored unchanged.
void SetCargo(PlanetRecord& planet, uint32_t kind, uint32_t amount) {
  planet.*CargoField(kind) = kind == CargoColonists ? amount / 100 : amount;
}

// The range starts at 1, so the 0 that InitPlanets leaves in a density is not a value this setter
// accepts.
void SetDensity(PlanetRecord& planet, uint32_t mineral, uint16_t density) {
  ZM_ASSERT(mineral <= 3);
  StoreInRange(planet.*kPlanetDensityFields[mineral], density, 1, 100);
}

// The tax setters take a rate above 100 as a broken precondition, unlike the happiness setters
// below, which clamp.
void SetColonistTax(PlanetRecord& planet, uint16_t tax) { StoreInRange(planet.ColonistTax, tax, 0, 100); }
void SetNativeTax(PlanetRecord& planet, uint16_t tax) { StoreInRange(planet.NativeTax, tax, 0, 100); }

void SetColonistHappy(PlanetRecord& planet, int32_t happy) { planet.ColonistHappy = ClampPlanetHappiness(happy); }
void SetNativeHappy(PlanetRecord& planet, int32_t happy) { planet.NativeHappy = ClampPlanetHappiness(happy); }

uint32_t NativesOf(const PlanetRecord& planet) { return PeopleOfClans(planet.NativeClans); }
// Fewer than 100 natives become 0 clans, but race, government and tax stay; ClearPlanetNatives
// resets those as well.
void SetNatives(PlanetRecord& planet, uint32_t natives) { planet.NativeClans = natives / 100; }

void SetFriendlyCode(PlanetRecord& planet, const char* code) { StoreCodeField(planet.FriendlyCode, code); }

// ---- Names ----

const char* ClimateNameOf(uint16_t t) {
  // Each test relies on the ones before it, so only upper bounds are needed. It expects the
  // temperature itself, not the stored form: a record holding 80 means 20, "Temperate - cool",
  // whereas passing the 80 would give "Tropical World".
  if (t <= 14) return "Arctic World";
  if (t <= 39) return "Temperate - cool";
  if (t <= 64) return "Temperate - warm";
  if (t <= 84) return "Tropical World";
  return "Desert World";
}

// The value is unsigned, so one comparison covers the whole range; a number from a damaged file
// gives the empty text instead of reading past the list.
const char* NativeRaceNameOf(uint32_t race) { return race < kNativeRaceNames.size() ? kNativeRaceNames[race] : ""; }

const char* NativeGovernmentNameOf(uint32_t government) {
  return government < kNativeGovernmentNames.size() ? kNativeGovernmentNames[government] : "";
}

}  // namespace zenomap
