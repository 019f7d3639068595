#include "tools/zenoview/fairness/game_files.h"

#include <string>

#include "core/files.h"
#include "core/status.h"
#include "gamedata/globaldata.h"

namespace zenomap {

bool GameFileFound(const char* name) {
  Status refusal;  // the reader that follows says why
  FileHandle probe(OpenForRead(name, InGameDir | Optional, refusal));
  return probe != nullptr || refusal.Failed();
}

bool GlobalFileFound(GameData& data, const char* name) {
  std::string path;
  Status opening;
  FileHandle probe(OpenGlobalFile(data, name, path, opening));
  if (opening.Failed()) return true;  // the reader that follows says why
  PrintMessages(opening);             // the note on the data directory
  return probe != nullptr;
}

}  // namespace zenomap
