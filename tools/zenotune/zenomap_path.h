// Which zenomap the tuner runs.
#pragma once

#include <string>

namespace zenomap {

// The program named (a path, or a name looked up on PATH), or without a name
// the first that exists of: zenomap beside the tuner's own executable,
// app/zenomap of the build tree the tuner was built in, zenomap on PATH.
// Returns its absolute path, or an empty text with the reason in error.
std::string FindZenomap(const std::string& named, std::string& error);

}  // namespace zenomap
