// The planet names of planet.nm: 500 names of 20 characters, padded with
// spaces, without terminators; the name of planet id k at byte offset
// (k - 1) * 20, 10000 bytes in all.
#pragma once

#include <cstdint>

#include "core/status.h"

namespace zenomap {

struct GameData;

constexpr int kPlanetNameCount = 500;
constexpr int kPlanetNameLength = 20;  // buffer of 21 bytes

// GameData::PlanetNames.
struct PlanetNameTable {
  char Names[kPlanetNameCount][kPlanetNameLength]{};
  bool Filled = false;  // a complete read or StartPlanetNames: the table may be written
};

// Reads planet.nm into data.PlanetNames, game directory first, then root
// directory, then the installed data directory (OpenGlobalFile). Fails
// without a message when it is found nowhere, stops the status when it is
// there but cannot be opened; fails after "Can't read file '%s'" (naming
// the path) when it holds fewer than 500 names (those read are kept).
Status ReadPlanetNames(GameData& data);

// Writes the 500 names as one block to planet.nm in the root directory.
// Fails with "Cannot write planet names file without first reading it.\n"
// when the names were neither read nor started (StartPlanetNames), and with
// "Can't write file '%s'" when a write or the close fails. A file that
// cannot be opened stops the status (OpenForWrite).
Status WritePlanetNames(const PlanetNameTable& names);

// The 20 name characters and a terminator of a planet that exists, in the
// caller's buffer, which is returned. Stores at most 20 characters of the
// name, padded with spaces.
// REQUIRES: PlanetExists(data, planet), a name for the setter (else
// AssertionFailed).
const char* PlanetNameOf(const GameData& data, uint16_t planet, char (&buffer)[kPlanetNameLength + 1]);
void SetPlanetName(GameData& data, uint16_t planet, const char* name);

// For the data tool, which builds planet.nm without a universe: fills all 500
// names with spaces, so that the table can be written without a read, and
// reaches names by id alone (REQUIRES: planet id 1..500; a name for the
// setter). Not used by the generator.
void StartPlanetNames(PlanetNameTable& names);
const char* StoredPlanetNameOf(const PlanetNameTable& names, uint16_t planet, char (&buffer)[kPlanetNameLength + 1]);
void SetStoredPlanetName(PlanetNameTable& names, uint16_t planet, const char* name);

}  // namespace zenomap
