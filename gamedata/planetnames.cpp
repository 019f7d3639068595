// The planet name table (planet.nm).
#include "gamedata/planetnames.h"

#include <cstring>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/globaldata.h"
#include "gamedata/lazy_table.h"

namespace zenomap {

namespace {

constexpr char kPlanetNameFile[] = "planet.nm";

struct PlanetNameTable {
  char Names[kPlanetNameCount][kPlanetNameLength];
  bool Filled;  // a complete read or StartPlanetNames: the table may be written
};

using PlanetNameStore = LazyTable<PlanetNameTable, 1>;
char nameBuffer[kPlanetNameLength + 1];

PlanetNameTable& PlanetNames() { return *PlanetNameStore::Ensure(); }

char* NameField(uint16_t planet) {
  ZM_ASSERT(planet >= 1 && planet <= kPlanetNameCount);
  return PlanetNames().Names[planet - 1];
}

}  // namespace

bool ReadPlanetNames() {
  PlanetNameTable& table = PlanetNames();
  std::string path;
  FileHandle stream(OpenGlobalFile(kPlanetNameFile, path));
  if (!stream) return false;
  std::size_t count = std::fread(table.Names, kPlanetNameLength, kPlanetNameCount, stream.get());
  if (count < kPlanetNameCount) {
    ReportShortGlobalFile(stream.get(), path);
    return false;
  }
  table.Filled = true;
  return true;
}

bool WritePlanetNames() {
  if (!PlanetNameStore::Exists() || !PlanetNames().Filled) {
    PrintError("Cannot write planet names file without first reading it.\n");
    return false;
  }
  FileHandle stream(OpenForWrite(kPlanetNameFile, InRootDir));
  std::size_t count = std::fwrite(PlanetNames().Names, kPlanetNameLength, kPlanetNameCount, stream.get());
  bool ok = CloseWrittenFile(stream) && count == kPlanetNameCount;
  if (!ok) PrintError("Can't write file '%s'", ShownPath(gRootDirectory, kPlanetNameFile).c_str());
  return ok;
}

void StartPlanetNames() {
  PlanetNameTable& table = PlanetNames();
  std::memset(table.Names, ' ', sizeof table.Names);
  table.Filled = true;
}

const char* GetStoredPlanetName(uint16_t planet, char* buffer) {
  char* target = buffer != nullptr ? buffer : nameBuffer;
  std::memcpy(target, NameField(planet), kPlanetNameLength);
  target[kPlanetNameLength] = '\0';
  return target;
}

void SetStoredPlanetName(uint16_t planet, const char* name) {
  ZM_ASSERT(name != nullptr);
  char* field = NameField(planet);
  std::size_t length = strnlen(name, kPlanetNameLength);
  std::memcpy(field, name, length);
  std::memset(field + length, ' ', kPlanetNameLength - length);
}

}  // namespace zenomap
