// Where a program of the project finds its own files when the command line
// names no RootDirectory: the compiled game data and the example settings.
#pragma once

#include <string>

namespace zenomap {

// The build tree's data/ for a program of a build tree (zenomap, zenoview or
// zenotune); otherwise the data directory of the install, found from the
// program's own path (the install's data lies at the same place relative to
// its programs wherever the prefix is). Empty when the program's path cannot
// be read.
std::string FindInstalledDataDirectory();

// The directory of the annotated example settings: examples/ of the source
// tree for a program of a build tree, else the examples of the install's
// documentation, found as the data is. Empty when the program's path cannot
// be read.
std::string FindExamplesDirectory();

}  // namespace zenomap
