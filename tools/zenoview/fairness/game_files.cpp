#include "tools/zenoview/fairness/game_files.h"

#include <string>

#include "core/files.h"
#include "gamedata/globaldata.h"

namespace zenomap {

bool GameFileFound(const char* name, bool inRoot) {
  std::string path;
  FileHandle probe(inRoot ? OpenGlobalFile(name, path) : OpenForRead(name, InGameDir | Optional));
  return probe != nullptr;
}

}  // namespace zenomap
