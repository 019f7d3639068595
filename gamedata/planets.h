// The planet table: the 500 planets of the universe and the host file
// pdata.hst that holds them.
//
// The table is created zero-filled on the first use of any operation below
// and freed by the data store's clean-up registry (DataStoreExit); a later
// use creates a fresh, empty table. A slot is in use when its PlanetId is not
// 0. Every getter and setter stops through AssertionFailed when the planet id
// is outside 1..500 or the slot is empty; the setters' own checks are listed
// with them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zenomap {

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

// Names returned in a buffer have at most this many bytes with the
// terminator ("Representative", "Temperate - cool").
constexpr int kPlanetNameTextSize = 20;

// ---- Table and file ----

// Creates the table if absent and empties every slot; then each planet id
// 1..500 whose star map position (GetStarMapX, GetStarMapY) has X or Y not 0
// gets its PlanetId set. All other fields stay 0.
void InitPlanets();

// True when the id is 1..500, the slot is in use and the planet's star map
// position passes IsInsideMap. False otherwise; never stops.
bool PlanetExists(uint16_t planetId);
// PlanetExists of every id 1..500 at once; exists[0] is false.
void MarkExistingPlanets(std::array<bool, kPlanetCount + 1>& exists);

// Reads pdata.hst from the game directory. Returns false without a message
// when the file is missing. A short read prints "Can't read file '%s'" and
// gives false (a short count word does not stop the records being read).
// A record is copied into the slot of its position in the file when its
// PlanetId is not 0; other slots keep what they held.
// REQUIRES: countWord given (receives the count word of the file).
bool ReadPlanets(uint16_t* countWord);

// Writes pdata.hst (42502 bytes) to the game directory: the count word, then
// a record for each id 1..500; a slot not in use, or whose star map position
// fails IsInsideMap, is written as 85 zero bytes. Returns false after
// "Cannot write planets file without first reading it.\n" when the table was
// never created, and after "Can't write to file '%s'" when a write or the
// close failed. A failed open stops the run (OpenForWrite).
bool WritePlanets(uint16_t countWord);

// ---- Fields (REQUIRES: id 1..500, slot in use) ----

// The table's records, planet id k at index k - 1, for a caller that fills
// or reads whole records of many planets (the planet generation, the check
// values). A record holds the stored forms: clans rather than people, 100
// minus the temperature; which slots are in use, and what a setter would
// check or convert, is the caller's to mind.
std::span<PlanetRecord, kPlanetCount> EditPlanetRecords();

// A happiness as the setters store it: clamped to -300..100.
int16_t ClampPlanetHappiness(int32_t happy);
// Clans as the getters give them in people: x 100, at most 4294967295.
uint32_t PeopleOfClans(uint32_t clans);

uint32_t GetPlanetOwner(uint16_t planetId);
void SetPlanetOwner(uint16_t planetId, uint32_t owner);
uint16_t GetPlanetMines(uint16_t planetId);
void SetPlanetMines(uint16_t planetId, uint16_t mines);
uint16_t GetPlanetFactories(uint16_t planetId);
void SetPlanetFactories(uint16_t planetId, uint16_t factories);
uint16_t GetPlanetDefence(uint16_t planetId);
void SetPlanetDefence(uint16_t planetId, uint16_t defence);

// By CargoKind; colonists are given and taken as people: the getter returns
// Clans x 100 (at most 4294967295), the setter stores amount / 100 rounded
// down. REQUIRES: kind 0..6.
uint32_t GetPlanetCargo(uint16_t planetId, uint32_t kind);
void SetPlanetCargo(uint16_t planetId, uint32_t kind, uint32_t amount);

// Minerals still in the ground, by mineral 0..3 (N, T, D, M). The getter
// returns 0 for a mineral above 3; the setter stops.
uint32_t GetPlanetCore(uint16_t planetId, uint32_t mineral);
void SetPlanetCore(uint16_t planetId, uint32_t mineral, uint32_t amount);

// Mining density in percent, by mineral 0..3. The getter returns 0 for a
// mineral above 3; the setter stops unless mineral is 0..3 and density
// 1..100.
uint16_t GetPlanetDensity(uint16_t planetId, uint32_t mineral);
void SetPlanetDensity(uint16_t planetId, uint32_t mineral, uint16_t density);

// Tax rates; the setters stop above 100.
uint16_t GetPlanetColonistTax(uint16_t planetId);
void SetPlanetColonistTax(uint16_t planetId, uint16_t tax);
uint16_t GetPlanetNativeTax(uint16_t planetId);
void SetPlanetNativeTax(uint16_t planetId, uint16_t tax);

// Happiness; the setters clamp the value to -300..100 (no stop).
int16_t GetPlanetColonistHappy(uint16_t planetId);
void SetPlanetColonistHappy(uint16_t planetId, int32_t happy);
int16_t GetPlanetNativeHappy(uint16_t planetId);
void SetPlanetNativeHappy(uint16_t planetId, int32_t happy);

uint32_t GetPlanetNativeRace(uint16_t planetId);
void SetPlanetNativeRace(uint16_t planetId, uint32_t race);
uint32_t GetPlanetNativeGovernment(uint16_t planetId);
void SetPlanetNativeGovernment(uint16_t planetId, uint32_t government);

// No natives on the planet: no clans, race, government or tax; the native
// happiness becomes happy, clamped as the setter clamps it.
void ClearPlanetNatives(uint16_t planetId, int32_t happy);
// The same on a record being filled, with the happiness already in its
// stored form (ClampPlanetHappiness).
inline void ClearPlanetNatives(PlanetRecord& planet, int16_t storedHappy) {
  planet.NativeClans = 0;
  planet.NativeRace = 0;
  planet.NativeGovernment = 0;
  planet.NativeTax = 0;
  planet.NativeHappy = storedHappy;
}

// Natives as people: the getter returns NativeClans x 100 (at most
// 4294967295), the setter stores natives / 100 rounded down.
uint32_t GetPlanetNatives(uint16_t planetId);
void SetPlanetNatives(uint16_t planetId, uint32_t natives);

// The temperature itself (0..100); the record keeps 100 minus it, both in
// unsigned 16-bit arithmetic, so any value comes back unchanged.
uint16_t GetPlanetTemperature(uint16_t planetId);
void SetPlanetTemperature(uint16_t planetId, uint16_t temperature);

uint32_t GetPlanetBuildBase(uint16_t planetId);
void SetPlanetBuildBase(uint16_t planetId, uint32_t buildBase);

// The three code bytes are set to spaces and the code copied over them, so a
// shorter code is padded with spaces. REQUIRES: code given, at most 3
// characters. The getter gives the three bytes and a terminator in a buffer
// of the store that the next call overwrites.
void SetPlanetFriendlyCode(uint16_t planetId, const char* code);
const char* GetPlanetFriendlyCode(uint16_t planetId);

// ---- Names ----

// Climate of the planet's temperature t: up to 14 "Arctic World", 15..39
// "Temperate - cool", 40..64 "Temperate - warm", 65..84 "Tropical World", 85
// and above "Desert World". REQUIRES: id 1..500, slot in use.
const char* GetPlanetClimateName(uint16_t planetId);

// Name of the planet's NativeRace ("none", "Humanoid", ... "Siliconoid") or
// NativeGovernment ("NoGovm", "Anarchy", ... "Unity"). The name is copied
// into the caller's buffer (kPlanetNameTextSize bytes at least) or, when
// none is given, into one buffer of the store that the next call
// overwrites; the buffer used is returned. A value outside 0..9 has no name:
// a caller's buffer is left as it was, the store's buffer is left empty.
// REQUIRES: id 1..500, slot in use.
const char* GetNativeRaceName(uint16_t planetId, char* buffer = nullptr);
const char* GetNativeGovernmentName(uint16_t planetId, char* buffer = nullptr);
// The same names by value, for reports that list every race or government;
// the empty text for a value outside 0..9.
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
