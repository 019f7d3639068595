/*
 * Looks a key up in the generator key table and turns its tuning class, together with the number
 * asked about, into a direction; unknown keys have none.
 */
#include "tools/zenotune/key_directions.h"

#include "settings/generator_keys.h"

namespace zenomap {

KeyDirection DirectionOf(const std::string& key, int component) {
  const GeneratorKey* row = FindGeneratorKey(key.c_str());
  if (row == nullptr) return KeyDirection::None;
  constexpr KeyDirection kLarger = KeyDirection::LargerIsHarder;
  constexpr KeyDirection kSmaller = KeyDirection::SmallerIsHarder;
  switch (row->tune) {
    case KeyTune::Larger: return component == 0 ? kLarger : KeyDirection::None;
    case KeyTune::Smaller: return component == 0 ? kSmaller : KeyDirection::None;
    // Numbers 1 and 2 pull opposite ways, so the value as a whole (component 0) has no direction.
    case KeyTune::Band: return component == 1 ? kLarger : component == 2 ? kSmaller : KeyDirection::None;
    // Numbers 1 and 2 are harder when larger, 3 and 4 when smaller; component 3 thus gives
    // kSmaller here but None for a Band.
    case KeyTune::Inward:
      if (component == 1 || component == 2) return kLarger;
      return component == 3 || component == 4 ? kSmaller : KeyDirection::None;
    case KeyTune::None: break;
  }
  return KeyDirection::None;
}

const char* DirectionText(KeyDirection direction) {
  switch (direction) {
    case KeyDirection::LargerIsHarder: return "larger is harder";
    case KeyDirection::SmallerIsHarder: return "smaller is harder";
    case KeyDirection::None: break;
  }
  return "no direction";
}

}  // namespace zenomap
