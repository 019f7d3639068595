// Writing a finished output of the tools: every picture, report and plot
// that zenoview and zenotune write goes through WriteOutputFile
// (core/output_file.h), here with the message that names the file.
#pragma once

#include <string>
#include <string_view>

namespace zenomap {

// Writes the bytes to path through a new file beside it that is renamed
// into place, so that a failed write never leaves a partial file under the
// name and a link there is replaced, never written through. False after
// "Can't write file '%s': reason" on the console stream.
bool WritePictureFile(const std::string& path, std::string_view bytes);

}  // namespace zenomap
