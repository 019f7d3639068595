/*
 * Passes text of harmless characters through and single-quotes the rest.
 */
#include "core/shell_quote.h"

namespace zenomap {

std::string QuoteForShell(std::string_view text) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-/+,:@%=";
  // Empty text would pass the search too, then vanish as an argument.
  if (!text.empty() && text.find_first_not_of(kPlain) == std::string_view::npos) return std::string(text);
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
  return quoted + "'";
}

}  // namespace zenomap
