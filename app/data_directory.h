// Where this zenomap's own game data is, for a run without a RootDirectory.
#pragma once

#include <string>

namespace zenomap {

// The build tree's data/ for the program of a build tree; otherwise the data
// directory of the install, found from the program's own path (the install's
// data lies at the same place relative to its programs wherever the prefix
// is). Empty when the program's path cannot be read.
std::string FindInstalledDataDirectory();

}  // namespace zenomap
