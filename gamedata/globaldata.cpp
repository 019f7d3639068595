#include "gamedata/globaldata.h"

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/planetnames.h"
#include "gamedata/racenames.h"
#include "gamedata/specs.h"
#include "gamedata/starmap.h"

FILE* OpenGlobalFile(const char* name, std::string& path) {
  // Two searches instead of one InGameThenRoot search, so that the message of
  // a short file can name the directory the file came from.
  if (FILE* stream = OpenForRead(name, InGameDir | Optional)) {
    path = JoinPath(GameDirectory, name);
    return stream;
  }
  if (FILE* stream = OpenForRead(name, InRootDir | Optional)) {
    path = JoinPath(RootDirectory, name);
    return stream;
  }
  return nullptr;
}

bool LoadGlobalData() {
  using Reader = bool (*)();
  static constexpr Reader kReaders[] = {ReadBeamSpecs,   ReadTorpSpecs, ReadRaceNames,
                                        ReadHullSpecs,   ReadEngineSpecs, ReadTrueHull,
                                        ReadStarMap,     ReadPlanetNames};
  for (Reader read : kReaders) {
    if (!read()) {
      PrintError("Unable to read global game data");
      return false;
    }
  }
  return true;
}
