#include "gamedata/globaldata.h"

#include <cerrno>
#include <cstring>

#include "core/escape.h"
#include "core/files.h"
#include "core/kept_files.h"
#include "core/messages.h"
#include "gamedata/planetnames.h"
#include "gamedata/racenames.h"
#include "gamedata/specs.h"
#include "gamedata/starmap.h"

namespace zenomap {

namespace {

// Says once per directory (every universe attempt loads the data afresh)
// where the files the game and root directories lack were read from.
void NoteDataDirectory() {
  static std::string noted;
  if (noted == gDataDirectory) return;
  noted = gDataDirectory;
  PrintInfo(
      "Data files missing from the game and root directories are read from the installed data "
      "directory '%s'",
      EscapeControlBytes(gDataDirectory).c_str());
}

}  // namespace

FILE* OpenGlobalFile(const char* name, std::string& path) {
  // A file the run keeps in memory (the test mode's map) stands for the
  // game directory's.
  if (FILE* stream = OpenKeptFileForRead(name)) {
    path = JoinPath(gGameDirectory, name);
    return stream;
  }
  // Two searches instead of one InGameThenRoot search, so that the message of
  // a short file can name the directory the file came from.
  if (FILE* stream = OpenForRead(name, InGameDir | Optional)) {
    path = ShownPath(gGameDirectory, name);
    return stream;
  }
  if (FILE* stream = OpenForRead(name, InRootDir | Optional)) {
    path = ShownPath(gRootDirectory, name);
    return stream;
  }
  if (gDataDirectory.empty()) return nullptr;
  FILE* stream = OpenInDirectory(gDataDirectory, name);
  if (stream != nullptr) {
    path = ShownPath(gDataDirectory, name);
    NoteDataDirectory();
  }
  return stream;
}

void ReportShortGlobalFile(FILE* stream, const std::string& path, const char* shortMessage) {
  const int cause = errno;
  if (std::ferror(stream))
    PrintError("Can't read file '%s': %s", path.c_str(), std::strerror(cause));
  else if (shortMessage != nullptr)
    PrintError("%s", shortMessage);
  else
    PrintError("Can't read file '%s'", path.c_str());
}

namespace {

struct GlobalFile {
  bool (*Read)();
  const char* Name;
};

// A missing file is reported by name, so that the game master knows what to
// copy where; a short file has been reported by its reader already.
void ReportIfMissing(const char* name) {
  std::string path;
  FileHandle stream(OpenGlobalFile(name, path));
  if (stream) return;
  if (gDataDirectory.empty())
    PrintError("%s is in neither the game directory '%s' nor the root directory '%s'", name,
               EscapeControlBytes(gGameDirectory).c_str(), EscapeControlBytes(gRootDirectory).c_str());
  else
    PrintError(
        "%s is in none of the game directory '%s', the root directory '%s' and the installed data "
        "directory '%s'; name the directory that holds it as RootDirectory: zenomap [options] "
        "GameDirectory RootDirectory",
        name, EscapeControlBytes(gGameDirectory).c_str(), EscapeControlBytes(gRootDirectory).c_str(),
        EscapeControlBytes(gDataDirectory).c_str());
}

}  // namespace

bool LoadGlobalData() {
  static constexpr GlobalFile kFiles[] = {{ReadBeamSpecs, "beamspec.dat"},  {ReadTorpSpecs, "torpspec.dat"},
                                          {ReadRaceNames, "race.nm"},       {ReadHullSpecs, "hullspec.dat"},
                                          {ReadEngineSpecs, "engspec.dat"}, {ReadTrueHull, "truehull.dat"},
                                          {ReadStarMap, "xyplan.dat"},      {ReadPlanetNames, "planet.nm"}};
  for (const GlobalFile& file : kFiles) {
    if (!file.Read()) {
      ReportIfMissing(file.Name);
      PrintError("Unable to read global game data");
      return false;
    }
  }
  return true;
}

}  // namespace zenomap
