/*
 * Hands the bytes to WriteOutputFile and turns a non-empty reason into one console error, so
 * callers need only check the bool.
 */
#include "tools/zenoview/picture_file.h"

#include "core/escape.h"
#include "core/messages.h"
#include "core/output_file.h"

namespace zenomap {

bool WritePictureFile(const std::string& path, std::string_view bytes) {
  const std::string reason = WriteOutputFile(path, bytes);
  if (reason.empty()) return true;
  PrintError("Can't write file '%s': %s", EscapeControlBytes(path).c_str(), reason.c_str());
  return false;
}

}  // namespace zenomap
