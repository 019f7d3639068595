#include "tools/zenotune/key_directions.h"

#include <strings.h>

namespace zenomap {

namespace {

struct DirectionRow {
  const char* key;
  int component;
  KeyDirection direction;
};

constexpr KeyDirection kLarger = KeyDirection::LargerIsHarder;
constexpr KeyDirection kSmaller = KeyDirection::SmallerIsHarder;

// Homeworlds must lie HomeworldsRadius apart; a check passes when a count or
// a sum lies within its lower and upper bound (a higher lower bound or a
// lower upper bound passes fewer planets); homeworlds lie inside
// HomeworldsRange x1,y1,x2,y2 when the map does not wrap; the Max...Counter
// keys bound the attempts, so fewer attempts find less. The search radii,
// PlanetsNumber and PlanetsMinDistance move the counts and sums both ways
// and have no direction.
constexpr DirectionRow kDirections[] = {
    {"HomeworldsRadius", 0, kLarger},  {"NearPlanetsNo", 1, kLarger},    {"NearPlanetsNo", 2, kSmaller},
    {"FarPlanetsNo", 1, kLarger},      {"FarPlanetsNo", 2, kSmaller},    {"NativeCash", 1, kLarger},
    {"NativeCash", 2, kSmaller},       {"MineTritanium", 1, kLarger},    {"MineTritanium", 2, kSmaller},
    {"MineDuranium", 1, kLarger},      {"MineDuranium", 2, kSmaller},    {"MineMolybdenium", 1, kLarger},
    {"MineMolybdenium", 2, kSmaller},  {"HomeworldsRange", 1, kLarger},  {"HomeworldsRange", 2, kLarger},
    {"HomeworldsRange", 3, kSmaller},  {"HomeworldsRange", 4, kSmaller}, {"MaxHWCounter", 0, kSmaller},
    {"MaxPlanetCounter", 0, kSmaller}, {"MaxMapCounter", 0, kSmaller},
};

}  // namespace

KeyDirection DirectionOf(const std::string& key, int component) {
  for (const DirectionRow& row : kDirections) {
    if (strcasecmp(row.key, key.c_str()) == 0 && row.component == component) return row.direction;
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
