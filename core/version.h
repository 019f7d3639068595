// The program's version, shown as "v%u.%u%c" in the title line, the -v
// block, the greeting and the wormhole file.
#pragma once

namespace zenomap {

constexpr unsigned kVersionMajor = 3;
constexpr unsigned kVersionMinor = 10;
constexpr char kVersionLetter = 'g';

}  // namespace zenomap
