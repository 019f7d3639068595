/*
 * Tests whether a game file can be opened, dropping the handle right after.
 */
#include "tools/zenoview/fairness/game_files.h"

#include "core/files.h"

namespace zenomap {

bool GameFileFound(const char* name, bool inRoot) {
  FileHandle probe(OpenForRead(name, (inRoot ? InGameThenRoot : InGameDir) | Optional));
  return probe != nullptr;
}

}  // namespace zenomap
