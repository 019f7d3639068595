// The planet names of planet.nm: 500 names of 20 characters, padded with
// spaces, without terminators; the name of planet id k at byte offset
// (k - 1) * 20, 10000 bytes in all.
//
// The table is created zero-filled on the first use of any operation here and
// registers one release function in the clean-up registry (the data store
// must be started, DataStoreInit); the release frees it, so that a later use
// starts from an empty table.
#pragma once

#include <cstdint>

namespace zenomap {

constexpr int kPlanetNameCount = 500;
constexpr int kPlanetNameLength = 20;  // buffer of 21 bytes

// Reads planet.nm, game directory first, then root directory. False without
// a message when it is found nowhere; false after "Can't read file '%s'"
// (naming the path) when it holds fewer than 500 names (those read are kept).
bool ReadPlanetNames();

// Writes the 500 names as one block to planet.nm in the root directory.
// False after "Cannot write planet names file without first reading it.\n"
// when the names were neither read nor started (StartPlanetNames); false
// after "Can't write file '%s'" when a write or the close fails.
bool WritePlanetNames();

// The 20 name characters and a terminator, in the caller's 21-byte buffer or,
// when none is given, in one buffer of the store that the next call
// overwrites. REQUIRES: PlanetExists(planet) (else AssertionFailed).
const char* GetPlanetName(uint16_t planet, char* buffer = nullptr);
// Stores at most 20 characters of the name, padded with spaces.
// REQUIRES: PlanetExists(planet) and a name (else AssertionFailed).
void SetPlanetName(uint16_t planet, const char* name);

// For the data tool, which builds planet.nm without a universe: fills all 500
// names with spaces, so that the table can be written without a read, and
// reaches names by id alone (REQUIRES: planet id 1..500; a name for the
// setter). Not used by the generator.
void StartPlanetNames();
const char* GetStoredPlanetName(uint16_t planet, char* buffer = nullptr);
void SetStoredPlanetName(uint16_t planet, const char* name);

}  // namespace zenomap
