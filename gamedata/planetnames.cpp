// The planet name table (planet.nm).
#include "gamedata/planetnames.h"

#include <cstring>
#include <string>

#include "core/cleanup.h"
#include "core/files.h"
#include "core/memory.h"
#include "core/messages.h"
#include "gamedata/globaldata.h"

namespace {

constexpr char kPlanetNameFile[] = "planet.nm";

struct PlanetNameTable {
  char Names[kPlanetNameCount][kPlanetNameLength];
  bool Filled;  // a complete read or StartPlanetNames: the table may be written
};

PlanetNameTable* planetNames = nullptr;
char nameBuffer[kPlanetNameLength + 1];

void FreePlanetNames() {
  MemFree(planetNames);
  planetNames = nullptr;
}

void EnsurePlanetNames() {
  if (planetNames != nullptr) return;
  planetNames = static_cast<PlanetNameTable*>(MemCalloc(1, sizeof(PlanetNameTable)));
  RegisterCleanup(FreePlanetNames);
}

char* NameField(uint16_t planet) {
  ZM_ASSERT(planet >= 1 && planet <= kPlanetNameCount);
  EnsurePlanetNames();
  return planetNames->Names[planet - 1];
}

}  // namespace

bool ReadPlanetNames() {
  EnsurePlanetNames();
  std::string path;
  FileHandle stream(OpenGlobalFile(kPlanetNameFile, path));
  if (!stream) return false;
  std::size_t count = std::fread(planetNames->Names, kPlanetNameLength, kPlanetNameCount, stream.get());
  if (count < kPlanetNameCount) {
    ReportShortGlobalFile(stream.get(), path);
    return false;
  }
  planetNames->Filled = true;
  return true;
}

bool WritePlanetNames() {
  if (planetNames == nullptr || !planetNames->Filled) {
    PrintError("Cannot write planet names file without first reading it.\n");
    return false;
  }
  FileHandle stream(OpenForWrite(kPlanetNameFile, InRootDir));
  std::size_t count = std::fwrite(planetNames->Names, kPlanetNameLength, kPlanetNameCount, stream.get());
  bool ok = CloseWrittenFile(stream) && count == kPlanetNameCount;
  if (!ok) PrintError("Can't write file '%s'", JoinPath(RootDirectory, kPlanetNameFile).c_str());
  return ok;
}

void StartPlanetNames() {
  EnsurePlanetNames();
  std::memset(planetNames->Names, ' ', sizeof planetNames->Names);
  planetNames->Filled = true;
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
