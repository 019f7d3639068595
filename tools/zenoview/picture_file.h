// Writing the finished picture.
#pragma once

#include <string>

namespace zenomap {

// Writes the text to path through a temporary file beside it that is renamed
// into place, so that a failed write never leaves a partial picture under
// the name. False after "Can't write file '%s': reason".
bool WritePictureFile(const std::string& path, const std::string& text);

}  // namespace zenomap
