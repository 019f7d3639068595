// The planet name table (planet.nm).
#include "gamedata/planetnames.h"

#include <cstring>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"
#include "gamedata/globaldata.h"

namespace zenomap {

namespace {

constexpr char kPlanetNameFile[] = "planet.nm";

// Returning a reference to the array, not a pointer, keeps the length of 20 in the type. Ids start
// at 1, so planet 1 is row 0 and planet 500 is row 499.
char (&NameField(PlanetNameTable& names, uint16_t planet))[kPlanetNameLength] {
  ZM_ASSERT(planet >= 1 && planet <= kPlanetNameCount);
  return names.Names[planet - 1];
}

const char (&NameField(const PlanetNameTable& names, uint16_t planet))[kPlanetNameLength] {
  ZM_ASSERT(planet >= 1 && planet <= kPlanetNameCount);
  return names.Names[planet - 1];
}

}  // namespace

Status ReadPlanetNames(GameData& data) {
  Status status;
  PlanetNameTable& table = data.PlanetNames;
  std::string path;
  FileHandle stream(OpenGlobalFile(data, kPlanetNameFile, path, status));
  if (!stream) {
    // A file found nowhere leaves no message, so the failure has to be marked here.
    status.MarkFailed();
    return status;
  }
  // The element size is one whole name, so count is in names: a file of 9990 bytes gives 499 and
  // counts as short.
  std::size_t count = std::fread(table.Names, kPlanetNameLength, kPlanetNameCount, stream.get());
  if (count < kPlanetNameCount) {
    ReportShortGlobalFile(stream.get(), path, status);
    return status;
  }
  // Reached only with all 500 names in, so a short read into a new table leaves WritePlanetNames
  // refusing to write.
  table.Filled = true;
  return status;
}

Status WritePlanetNames(const PlanetNameTable& names) {
  Status status;
  if (!names.Filled) {
    status.Fail("Cannot write planet names file without first reading it.\n");
    return status;
  }
  FileHandle stream(OpenForWrite(kPlanetNameFile, InRootDir, status));
  if (!stream) return status;
  std::size_t count = std::fwrite(names.Names, kPlanetNameLength, kPlanetNameCount, stream.get());
  // The close stands left of && so that it runs after a short write too.
  bool ok = CloseWrittenFile(stream) && count == kPlanetNameCount;
  if (!ok) status.Fail("Can't write file '%s'", ShownPath(gRootDirectory, kPlanetNameFile).c_str());
  return status;
}

const char* PlanetNameOf(const GameData& data, uint16_t planet, char (&buffer)[kPlanetNameLength + 1]) {
  ZM_ASSERT(PlanetExists(data, planet));
  return StoredPlanetNameOf(data.PlanetNames, planet, buffer);
}

void SetPlanetName(GameData& data, uint16_t planet, const char* name) {
  // Stricter than the id check in NameField: the planet must also be in use and on the map.
  ZM_ASSERT(PlanetExists(data, planet));
  SetStoredPlanetName(data.PlanetNames, planet, name);
}

void StartPlanetNames(PlanetNameTable& names) {
  std::memset(names.Names, ' ', sizeof names.Names);
  names.Filled = true;
}

const char* StoredPlanetNameOf(const PlanetNameTable& names, uint16_t planet, char (&buffer)[kPlanetNameLength + 1]) {
  return CopyTextField(NameField(names, planet), buffer);
}

void SetStoredPlanetName(PlanetNameTable& names, uint16_t planet, const char* name) {
  ZM_ASSERT(name != nullptr);
  StoreTextField(NameField(names, planet), name);
}

}  // namespace zenomap
