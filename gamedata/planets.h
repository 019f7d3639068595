// The planet table: the 500 planets of the universe and the host file
// pdata.hst that holds them.
//
// The table (GameData::Planets) is created zero-filled on its first use. A
// slot is in use when its PlanetId is not 0. Planets.At(id) hands out the
// record of a planet in use (it stops through AssertionFailed for an id
// outside 1..500 or an empty slot); its fields are set directly, except
// where a rule holds: the checked setters and conversions below.
#pragma once

#include <array>
#include <cstdint>

#include "core/status.h"
#include "gamedata/table.h"

namespace zenomap {

struct GameData;

constexpr uint16_t kPlanetCount = 500;

// One planet, fields in file order. Enumerations are 32-bit here and 16-bit
// in the file.
// clang-format off
struct PlanetRecord {
  uint32_t Owner;          // player 1..11, 0 = nobody
  uint16_t PlanetId;       // 1..500; 0 = slot empty
  char FriendlyCode[3];    // no terminator
  uint16_t Mines;
  uint16_t Factories;
  uint16_t Defence;
  uint32_t SurfaceN, SurfaceT, SurfaceD, SurfaceM;
  uint32_t Clans;          // one clan is 100 colonists
  uint32_t Supplies;
  uint32_t Cash;           // megacredits
  uint32_t CoreN, CoreT, CoreD, CoreM;
  uint16_t DensityN, DensityT, DensityD, DensityM;  // percent
  uint16_t ColonistTax;
  uint16_t NativeTax;
  int16_t ColonistHappy;   // -300..100
  int16_t NativeHappy;     // -300..100
  uint32_t NativeGovernment;  // 0..9
  uint32_t NativeClans;       // one clan is 100 natives
  uint32_t NativeRace;        // 0..9, 0 = no natives
  uint16_t Temperature;    // stored form: 100 minus the temperature
  uint32_t BuildBase;      // flag
};
// clang-format on

// The fields of the four minerals by mineral 0..3 (N, T, D, M).
inline constexpr uint32_t PlanetRecord::*kPlanetSurfaceFields[4] = {&PlanetRecord::SurfaceN, &PlanetRecord::SurfaceT,
                                                                    &PlanetRecord::SurfaceD, &PlanetRecord::SurfaceM};
inline constexpr uint32_t PlanetRecord::*kPlanetCoreFields[4] = {&PlanetRecord::CoreN, &PlanetRecord::CoreT,
                                                                 &PlanetRecord::CoreD, &PlanetRecord::CoreM};
inline constexpr uint16_t PlanetRecord::*kPlanetDensityFields[4] = {&PlanetRecord::DensityN, &PlanetRecord::DensityT,
                                                                    &PlanetRecord::DensityD, &PlanetRecord::DensityM};

// Size of one planet record in pdata.hst, and of the whole file.
constexpr uint16_t kPlanetRecordFileSize = 85;
constexpr long kPlanetFileSize = 2 + 500L * kPlanetRecordFileSize;  // 42502

// What a cargo operation addresses: on a planet 0..3 are the surface
// minerals, 4 the colonists, 5 supplies, 6 megacredits.
enum CargoKind : uint32_t {
  CargoNeutronium = 0,
  CargoTritanium = 1,
  CargoDuranium = 2,
  CargoMolybdenum = 3,
  CargoColonists = 4,
  CargoSupplies = 5,
  CargoMegacredits = 6,
};

inline bool PlanetSlotInUse(const PlanetRecord& planet) { return planet.PlanetId != 0; }
using PlanetTable = Table<PlanetRecord, kPlanetCount, PlanetSlotInUse>;

// ---- Table and file ----

// Empties every slot; then each planet id 1..500 whose star map position has
// X or Y not 0 gets its PlanetId set. All other fields stay 0.
void InitPlanets(GameData& data);

// True when the id is 1..500, the slot is in use and the planet's star map
// position passes IsInsideMap. False otherwise; never stops.
bool PlanetExists(const GameData& data, uint16_t planetId);
// PlanetExists of every id 1..500 at once; exists[0] is false.
void MarkExistingPlanets(const GameData& data, std::array<bool, kPlanetCount + 1>& exists);

// Reads pdata.hst from the game directory into the table; countWord receives
// its count word. A missing file fails without a message, one that cannot be
// opened stops the status (core/files.h). A short read adds
// "Can't read file '%s'" and fails (a short count word does not stop the
// records being read). A record is copied into the slot of its position in
// the file when its PlanetId is not 0; other slots keep what they held.
Status ReadPlanets(PlanetTable& planets, uint16_t& countWord);

// Writes pdata.hst (42502 bytes) to the game directory: the count word, then
// a record for each id 1..500; a slot not in use, or whose star map position
// fails IsInsideMap, is written as 85 zero bytes. Fails with "Cannot write
// planets file without first reading it.\n" when the table was never used,
// and with "Can't write to file '%s'" when a write or the close failed. A
// file that cannot be opened stops the status (OpenForWrite).
Status WritePlanets(const GameData& data, uint16_t countWord);

// ---- Checked setters and conversions ----

// A happiness as the setters store it: clamped to -300..100.
int16_t ClampPlanetHappiness(int32_t happy);
// Clans in people: x 100, at most 4294967295.
uint32_t PeopleOfClans(uint32_t clans);

// By CargoKind; colonists are given and taken as people: CargoOf returns
// Clans x 100 (at most 4294967295), SetCargo stores amount / 100 rounded
// down. REQUIRES: kind 0..6.
uint32_t CargoOf(const PlanetRecord& planet, uint32_t kind);
void SetCargo(PlanetRecord& planet, uint32_t kind, uint32_t amount);

// Mining density in percent, by mineral 0..3. REQUIRES: mineral 0..3 and
// density 1..100.
void SetDensity(PlanetRecord& planet, uint32_t mineral, uint16_t density);

// Tax rates. REQUIRES: at most 100.
void SetColonistTax(PlanetRecord& planet, uint16_t tax);
void SetNativeTax(PlanetRecord& planet, uint16_t tax);

// Happiness, clamped to -300..100 (no stop).
void SetColonistHappy(PlanetRecord& planet, int32_t happy);
void SetNativeHappy(PlanetRecord& planet, int32_t happy);

// Natives as people: NativeClans x 100 (at most 4294967295); the setter
// stores natives / 100 rounded down.
uint32_t NativesOf(const PlanetRecord& planet);
void SetNatives(PlanetRecord& planet, uint32_t natives);

// No natives on the planet: no clans, race, government or tax; the native
// happiness becomes storedHappy (already clamped, ClampPlanetHappiness).
inline void ClearPlanetNatives(PlanetRecord& planet, int16_t storedHappy) {
  planet.NativeClans = 0;
  planet.NativeRace = 0;
  planet.NativeGovernment = 0;
  planet.NativeTax = 0;
  planet.NativeHappy = storedHappy;
}

// The temperature itself (0..100); the record keeps 100 minus it, both in
// unsigned 16-bit arithmetic, so any value comes back unchanged.
inline uint16_t TemperatureOf(const PlanetRecord& planet) { return static_cast<uint16_t>(100 - planet.Temperature); }
inline void SetTemperature(PlanetRecord& planet, uint16_t temperature) {
  planet.Temperature = static_cast<uint16_t>(100 - temperature);
}

// The three code bytes are set to spaces and the code copied over them, so a
// shorter code is padded with spaces. REQUIRES: code given, at most 3
// characters.
void SetFriendlyCode(PlanetRecord& planet, const char* code);
// The three bytes and a terminator, in the caller's buffer; returns it.
inline const char* FriendlyCodeOf(const PlanetRecord& planet, char (&buffer)[4]) {
  return CopyTextField(planet.FriendlyCode, buffer);
}

// ---- Names ----

// Climate of a temperature t: up to 14 "Arctic World", 15..39 "Temperate -
// cool", 40..64 "Temperate - warm", 65..84 "Tropical World", 85 and above
// "Desert World".
const char* ClimateNameOf(uint16_t temperature);

// Name of a NativeRace ("none", "Humanoid", ... "Siliconoid") or
// NativeGovernment ("NoGovm", "Anarchy", ... "Unity"); the empty text for a
// value outside 0..9.
const char* NativeRaceNameOf(uint32_t race);
const char* NativeGovernmentNameOf(uint32_t government);

// The native races as a planet record numbers them (0: no natives), in the
// order of their names.
enum NativeRaceKind : uint32_t {
  NativeHumanoid = 1,
  NativeBovinoid,
  NativeReptilian,
  NativeAvian,
  NativeAmorphous,
  NativeInsectoid,
  NativeAmphibian,
  NativeGhipsoldal,
  NativeSiliconoid,
};

}  // namespace zenomap
