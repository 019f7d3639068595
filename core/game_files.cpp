/*
 * Matches a name exactly, case included, against kGameFileNames: "MESS.EXT" is not found.
 */
#include "core/game_files.h"

#include <algorithm>

namespace zenomap {

bool IsGameFileName(std::string_view name) {
  return std::find(kGameFileNames.begin(), kGameFileNames.end(), name) != kGameFileNames.end();
}

}  // namespace zenomap
