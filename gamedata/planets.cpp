#include "gamedata/planets.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/lazy_table.h"
#include "gamedata/record_encoding.h"
#include "gamedata/starmap.h"
#include "gamedata/wrap_geometry.h"

namespace zenomap {

namespace {

constexpr const char* kPlanetFile = "pdata.hst";

using PlanetStore = LazyTable<PlanetRecord, kPlanetCount>;
using Table = std::span<PlanetRecord, kPlanetCount>;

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

constexpr std::array<const char*, 10> kNativeRaceNames = {"none",       "Humanoid",  "Bovinoid",  "Reptilian",
                                                          "Avian",      "Amorphous", "Insectoid", "Amphibian",
                                                          "Ghipsoldal", "Siliconoid"};
constexpr std::array<const char*, 10> kNativeGovernmentNames = {
    "NoGovm", "Anarchy",  "PreTribal",      "EarlyTribal",   "Tribal",
    "Feudal", "Monarchy", "Representative", "Participatory", "Unity"};

char nameBuffer[kPlanetNameTextSize];
char friendlyCodeBuffer[4];

Table PlanetTable() { return Table(PlanetStore::Ensure(), kPlanetCount); }

// The slot of a planet in use; stops for a bad id or an empty slot.
PlanetRecord& Planet(uint16_t planetId) {
  ZM_ASSERT(planetId >= 1 && planetId <= kPlanetCount);
  PlanetRecord& planet = PlanetTable()[planetId - 1];
  ZM_ASSERT(planet.PlanetId != 0);
  return planet;
}

uint32_t* SurfaceField(PlanetRecord& planet, uint32_t mineral) { return &(planet.*kPlanetSurfaceFields[mineral]); }
uint32_t* CoreField(PlanetRecord& planet, uint32_t mineral) { return &(planet.*kPlanetCoreFields[mineral]); }
uint16_t* DensityField(PlanetRecord& planet, uint32_t mineral) { return &(planet.*kPlanetDensityFields[mineral]); }

uint32_t* CargoField(PlanetRecord& planet, uint32_t kind) {
  ZM_ASSERT(kind <= CargoMegacredits);
  if (kind <= CargoMolybdenum) return SurfaceField(planet, kind);
  if (kind == CargoColonists) return &planet.Clans;
  if (kind == CargoSupplies) return &planet.Supplies;
  return &planet.Cash;
}

bool OnMap(uint16_t planetId) {
  return IsInsideMap(static_cast<int16_t>(GetStarMapX(planetId)), static_cast<int16_t>(GetStarMapY(planetId)));
}

const char* CopyName(const char* name, char* buffer) {
  char* target = buffer != nullptr ? buffer : nameBuffer;
  std::snprintf(target, kPlanetNameTextSize, "%s", name);
  return target;
}

template <std::size_t N>
const char* NameOf(const std::array<const char*, N>& names, uint32_t value, char* buffer) {
  if (value < names.size()) return CopyName(names[value], buffer);
  if (buffer != nullptr) return buffer;
  nameBuffer[0] = '\0';
  return nameBuffer;
}

// All 500 records in one block: a slot in use on the map with its layout,
// every other position as 85 zero bytes.
bool WritePlanetRecords(FILE* stream) {
  std::array<unsigned char, kPlanetCount * kPlanetRecordFileSize> block{};
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    const PlanetRecord& planet = PlanetTable()[id - 1];
    if (planet.PlanetId != 0 && OnMap(id))
      EncodeRecord(kPlanetLayout, kPlanetLayoutEntries, &planet, &block[(id - 1) * kPlanetRecordFileSize]);
  }
  return WriteRawBytes(block.data(), block.size(), stream);
}

bool ReadPlanetRecords(FILE* stream) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    PlanetRecord scratch{};
    if (!ReadRecord(kPlanetLayout, kPlanetLayoutEntries, &scratch, stream)) return false;
    if (scratch.PlanetId != 0) PlanetTable()[id - 1] = scratch;
  }
  return true;
}

}  // namespace

// ---- Table and file ----

void InitPlanets() {
  const Table table = PlanetTable();
  std::fill(table.begin(), table.end(), PlanetRecord{});
  StarMapPositions positions;
  GetStarMapPositions(positions);
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    if (positions.X[id] != 0 || positions.Y[id] != 0) table[id - 1].PlanetId = id;
}

bool PlanetExists(uint16_t planetId) {
  if (planetId < 1 || planetId > kPlanetCount) return false;
  if (PlanetTable()[planetId - 1].PlanetId == 0) return false;
  return OnMap(planetId);
}

void MarkExistingPlanets(std::array<bool, kPlanetCount + 1>& exists) {
  const Table table = PlanetTable();
  StarMapPositions positions;
  GetStarMapPositions(positions);
  const WrapGeometry& geometry = GetWrapGeometry();  // looked up once for all positions
  exists[0] = false;
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    exists[id] = table[id - 1].PlanetId != 0 && IsInsideGeometry(geometry, static_cast<int16_t>(positions.X[id]),
                                                                 static_cast<int16_t>(positions.Y[id]));
}

bool ReadPlanets(uint16_t* countWord) {
  ZM_ASSERT(countWord != nullptr);
  FileHandle stream(OpenForRead(kPlanetFile, InGameDir | Optional));
  if (!stream) return false;
  bool ok = true;
  if (!ReadWords16(countWord, 1, stream.get())) {
    PrintError("Can't read file '%s'", kPlanetFile);
    ok = false;
  }
  if (!ReadPlanetRecords(stream.get())) {
    PrintError("Can't read file '%s'", kPlanetFile);
    ok = false;
  }
  return ok;
}

bool WritePlanets(uint16_t countWord) {
  if (!PlanetStore::Exists()) {
    PrintError("Cannot write planets file without first reading it.\n");
    return false;
  }
  FileHandle stream(OpenForWrite(kPlanetFile, InGameDir));
  bool ok = WriteWords16(&countWord, 1, stream.get());
  if (!ok) PrintError("Can't write to file '%s'", kPlanetFile);
  if (!WritePlanetRecords(stream.get())) {
    PrintError("Can't write to file '%s'", kPlanetFile);
    ok = false;
  }
  // A full disk may show only when the buffered bytes are flushed.
  if (!CloseWrittenFile(stream) && ok) {
    PrintError("Can't write to file '%s'", kPlanetFile);
    ok = false;
  }
  return ok;
}

// ---- Fields ----

std::span<PlanetRecord, kPlanetCount> EditPlanetRecords() { return PlanetTable(); }

// A count read from a file may be too large to multiply, and then gives the
// largest value instead of wrapping.
uint32_t PeopleOfClans(uint32_t clans) {
  return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{clans} * 100, UINT32_MAX));
}

int16_t ClampPlanetHappiness(int32_t happy) { return static_cast<int16_t>(std::clamp<int32_t>(happy, -300, 100)); }

uint32_t GetPlanetOwner(uint16_t planetId) { return Planet(planetId).Owner; }
void SetPlanetOwner(uint16_t planetId, uint32_t owner) { Planet(planetId).Owner = owner; }
uint16_t GetPlanetMines(uint16_t planetId) { return Planet(planetId).Mines; }
void SetPlanetMines(uint16_t planetId, uint16_t mines) { Planet(planetId).Mines = mines; }
uint16_t GetPlanetFactories(uint16_t planetId) { return Planet(planetId).Factories; }
void SetPlanetFactories(uint16_t planetId, uint16_t factories) { Planet(planetId).Factories = factories; }
uint16_t GetPlanetDefence(uint16_t planetId) { return Planet(planetId).Defence; }
void SetPlanetDefence(uint16_t planetId, uint16_t defence) { Planet(planetId).Defence = defence; }

uint32_t GetPlanetCargo(uint16_t planetId, uint32_t kind) {
  uint32_t value = *CargoField(Planet(planetId), kind);
  return kind == CargoColonists ? PeopleOfClans(value) : value;
}

void SetPlanetCargo(uint16_t planetId, uint32_t kind, uint32_t amount) {
  *CargoField(Planet(planetId), kind) = kind == CargoColonists ? amount / 100 : amount;
}

uint32_t GetPlanetCore(uint16_t planetId, uint32_t mineral) {
  PlanetRecord& planet = Planet(planetId);
  return mineral <= 3 ? *CoreField(planet, mineral) : 0;
}

void SetPlanetCore(uint16_t planetId, uint32_t mineral, uint32_t amount) {
  PlanetRecord& planet = Planet(planetId);
  ZM_ASSERT(mineral <= 3);
  *CoreField(planet, mineral) = amount;
}

uint16_t GetPlanetDensity(uint16_t planetId, uint32_t mineral) {
  PlanetRecord& planet = Planet(planetId);
  return mineral <= 3 ? *DensityField(planet, mineral) : 0;
}

void SetPlanetDensity(uint16_t planetId, uint32_t mineral, uint16_t density) {
  PlanetRecord& planet = Planet(planetId);
  ZM_ASSERT(mineral <= 3);
  ZM_ASSERT(density >= 1 && density <= 100);
  *DensityField(planet, mineral) = density;
}

uint16_t GetPlanetColonistTax(uint16_t planetId) { return Planet(planetId).ColonistTax; }
void SetPlanetColonistTax(uint16_t planetId, uint16_t tax) {
  PlanetRecord& planet = Planet(planetId);
  ZM_ASSERT(tax <= 100);
  planet.ColonistTax = tax;
}
uint16_t GetPlanetNativeTax(uint16_t planetId) { return Planet(planetId).NativeTax; }
void SetPlanetNativeTax(uint16_t planetId, uint16_t tax) {
  PlanetRecord& planet = Planet(planetId);
  ZM_ASSERT(tax <= 100);
  planet.NativeTax = tax;
}

int16_t GetPlanetColonistHappy(uint16_t planetId) { return Planet(planetId).ColonistHappy; }
void SetPlanetColonistHappy(uint16_t planetId, int32_t happy) {
  Planet(planetId).ColonistHappy = ClampPlanetHappiness(happy);
}
int16_t GetPlanetNativeHappy(uint16_t planetId) { return Planet(planetId).NativeHappy; }
void SetPlanetNativeHappy(uint16_t planetId, int32_t happy) {
  Planet(planetId).NativeHappy = ClampPlanetHappiness(happy);
}

uint32_t GetPlanetNativeRace(uint16_t planetId) { return Planet(planetId).NativeRace; }
void SetPlanetNativeRace(uint16_t planetId, uint32_t race) { Planet(planetId).NativeRace = race; }
uint32_t GetPlanetNativeGovernment(uint16_t planetId) { return Planet(planetId).NativeGovernment; }
void SetPlanetNativeGovernment(uint16_t planetId, uint32_t government) {
  Planet(planetId).NativeGovernment = government;
}

void ClearPlanetNatives(uint16_t planetId, int32_t happy) {
  ClearPlanetNatives(Planet(planetId), ClampPlanetHappiness(happy));
}

uint32_t GetPlanetNatives(uint16_t planetId) { return PeopleOfClans(Planet(planetId).NativeClans); }
void SetPlanetNatives(uint16_t planetId, uint32_t natives) { Planet(planetId).NativeClans = natives / 100; }

uint16_t GetPlanetTemperature(uint16_t planetId) { return static_cast<uint16_t>(100 - Planet(planetId).Temperature); }
void SetPlanetTemperature(uint16_t planetId, uint16_t temperature) {
  Planet(planetId).Temperature = static_cast<uint16_t>(100 - temperature);
}

uint32_t GetPlanetBuildBase(uint16_t planetId) { return Planet(planetId).BuildBase; }
void SetPlanetBuildBase(uint16_t planetId, uint32_t buildBase) { Planet(planetId).BuildBase = buildBase; }

void SetPlanetFriendlyCode(uint16_t planetId, const char* code) {
  PlanetRecord& planet = Planet(planetId);
  ZM_ASSERT(code != nullptr);
  // Counting stops one past the longest code allowed.
  std::size_t length = 0;
  while (length <= sizeof planet.FriendlyCode && code[length] != '\0') ++length;
  ZM_ASSERT(length <= sizeof planet.FriendlyCode);
  for (std::size_t i = 0; i < sizeof planet.FriendlyCode; ++i) planet.FriendlyCode[i] = i < length ? code[i] : ' ';
}

const char* GetPlanetFriendlyCode(uint16_t planetId) {
  std::memcpy(friendlyCodeBuffer, Planet(planetId).FriendlyCode, 3);
  friendlyCodeBuffer[3] = '\0';
  return friendlyCodeBuffer;
}

// ---- Names ----

const char* GetPlanetClimateName(uint16_t planetId) {
  uint16_t t = GetPlanetTemperature(planetId);
  if (t <= 14) return "Arctic World";
  if (t <= 39) return "Temperate - cool";
  if (t <= 64) return "Temperate - warm";
  if (t <= 84) return "Tropical World";
  return "Desert World";
}

const char* GetNativeRaceName(uint16_t planetId, char* buffer) {
  return NameOf(kNativeRaceNames, Planet(planetId).NativeRace, buffer);
}

const char* GetNativeGovernmentName(uint16_t planetId, char* buffer) {
  return NameOf(kNativeGovernmentNames, Planet(planetId).NativeGovernment, buffer);
}

const char* NativeRaceNameOf(uint32_t race) { return race < kNativeRaceNames.size() ? kNativeRaceNames[race] : ""; }

const char* NativeGovernmentNameOf(uint32_t government) {
  return government < kNativeGovernmentNames.size() ? kNativeGovernmentNames[government] : "";
}

}  // namespace zenomap
