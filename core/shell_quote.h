// Paths shown inside a command line that the user may copy into a shell.
#pragma once

#include <string>
#include <string_view>

namespace zenomap {

// The text as one shell word: as it is when it holds only letters, digits
// and ._-/+,:@%=, else in single quotes (a quote inside as '\''); an empty
// text is ''.
std::string QuoteForShell(std::string_view text);

}  // namespace zenomap
