// Text from input files shown in messages: control bytes are written as
// escapes, so that a settings line or a name can never drive the terminal.
#pragma once

#include <string>
#include <string_view>

namespace zenomap {

// The text with every control byte escaped: tab, line feed and carriage
// return as \t, \n and \r, the other bytes below 0x20 and DEL as \xNN (two
// lower-case hex digits). The C1 controls (U+0080..U+009F) are escaped
// byte by byte too, whether they come as UTF-8 or as single bytes, since an
// 8-bit terminal reads a lone 0x9B as the start of a control sequence.
// Printable ASCII, other UTF-8 characters and other bytes above 0x9F stay
// as they are; a backslash stays a single backslash.
std::string EscapeControlBytes(std::string_view text);

}  // namespace zenomap
