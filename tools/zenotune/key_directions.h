// Which way a key makes the homeworld search harder, for --target, as the
// Tune column of its row says (settings/generator_key_list.h). Only keys
// whose effect on the success rate runs one way have a direction.
#pragma once

#include <string>

namespace zenomap {

enum class KeyDirection {
  None,             // the effect depends on other settings
  LargerIsHarder,   // a larger value never helps the search
  SmallerIsHarder,  // a smaller value never helps the search
};

// The direction of a key (as the key table spells it) or of one number of a
// list key (component 1..n; 0 for the whole value).
KeyDirection DirectionOf(const std::string& key, int component);

// "larger is harder", "smaller is harder" or "no direction".
const char* DirectionText(KeyDirection direction);

}  // namespace zenomap
