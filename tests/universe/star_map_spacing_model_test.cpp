// The spacing pass against the all-pairs walk it replaces, on random
// crowded maps with and without wrap-around: pass by pass both must move the
// same planets to the same places and leave the generator at the same draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "random/ranmar.h"
#include "star_map_test_support.h"
#include "universe/distances.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

// The walk as the rule states it: i = 1..499 over present planets, each
// compared with every present j after it until one is too close; once a
// planet was moved, each later i only with the first present j after it.
bool PlainSpacingPass(Random& random, const UniverseUnderConstruction& universe, const GeneratorSettings& settings,
                      WorkingMap& map, const MapRectangle& rectangle) {
  const int64_t minimum = settings.PlanetsMinDistance;
  bool changed = false;
  for (int i = 1; i < kPlanetCount; ++i) {
    if (!universe.Present[i]) continue;
    for (int j = i + 1; j <= kPlanetCount; ++j) {
      if (!universe.Present[j]) continue;
      if (PointDistanceSquared(universe.Wrap, map[i].X, map[i].Y, map[j].X, map[j].Y) < minimum * minimum) {
        Status unmasked;  // without a mask there is always a position
        const MapPosition position = *PlaceInRectangle(random, rectangle, nullptr, unmasked);
        map[i] = {position.X, position.Y, 0};
        changed = true;
        break;
      }
      if (changed) break;
    }
  }
  return changed;
}

struct SpacingCase {
  bool wrap;
  int32_t border;
  int32_t minimum;
  MapRectangle rectangle;
  int32_t clusters;      // planets gather around this many points
  int32_t present;       // in 100 planets
  bool outside;          // a few present planets off the rectangle
  int32_t periodChange;  // added to the wrap periods the settings give
};

const SpacingCase kCases[] = {
    {false, 0, 6, {1000, 1000, 3000, 3000}, 500, 100, false, 0},
    {true, 0, 6, {1000, 1000, 3000, 3000}, 500, 100, false, 0},
    {true, 0, 30, {1000, 1000, 3000, 3000}, 40, 80, false, 0},
    {false, 0, 30, {1000, 1000, 3000, 3000}, 40, 80, false, 0},
    {true, 13, 50, {1000, 1000, 3000, 3000}, 12, 60, false, 0},
    {true, 1000, 75, {900, 1200, 3100, 2900}, 30, 90, false, 0},
    {true, 0, 1, {1000, 1000, 1040, 1040}, 5, 100, false, 0},      // planets share positions
    {true, 0, 40, {1000, 1000, 1100, 1130}, 3, 50, false, 0},      // two cells round each axis
    {true, 0, 40, {1000, 1000, 1125, 1200}, 3, 50, false, 0},      // three cells
    {false, 0, 2500, {1000, 1000, 3000, 3000}, 20, 30, false, 0},  // one cell
    {true, 5, 20, {1000, 1000, 3000, 3000}, 20, 70, true, 0},      // off the rectangle: all pairs
    {false, 0, 20, {1000, 1000, 3000, 3000}, 20, 70, true, 0},
    {true, 0, 20, {1000, 1000, 3000, 3000}, 20, 70, false, -300},  // periods below the rectangle
    {true, 0, 20, {1000, 1000, 3000, 3000}, 20, 70, false, 5000},
};

// Planets around a few points (with the seams' sides among them), the
// present ones strictly inside the rectangle unless the case puts a few
// outside.
void PlaceCrowdedMap(Random& random, UniverseUnderConstruction& universe, WorkingMap& map, const SpacingCase& c) {
  const MapRectangle& r = c.rectangle;
  std::vector<MapPosition> centres;
  for (int32_t k = 0; k < c.clusters; ++k) {
    const bool seam = random.Below(4) == 0;
    centres.push_back({static_cast<uint16_t>(seam ? r.x2 - 1 : r.x1 + 1 + random.Below(r.x2 - r.x1 - 1)),
                       static_cast<uint16_t>(r.y1 + 1 + random.Below(r.y2 - r.y1 - 1))});
  }
  for (int id = 1; id <= kPlanetCount; ++id) {
    universe.Present[id] = random.Below(100) < c.present;
    const MapPosition& centre = centres[random.Below(c.clusters)];
    const int32_t spread = 2 * c.minimum + 1;
    int32_t x = centre.X - c.minimum + random.Below(spread), y = centre.Y - c.minimum + random.Below(spread);
    if (random.Below(3) == 0) x = random.Below(2) == 0 ? r.x1 + 1 + random.Below(3) : r.x2 - 1 - random.Below(3);
    x = std::clamp<int32_t>(x, r.x1 + 1, r.x2 - 1);
    y = std::clamp<int32_t>(y, r.y1 + 1, r.y2 - 1);
    if (c.outside && random.Below(40) == 0) x = random.Below(2) == 0 ? r.x1 : r.x2 + random.Below(30);
    map[id] = {static_cast<uint16_t>(x), static_cast<uint16_t>(y), 0};
  }
  universe.Present[0] = false;
}

// The settings and wrap periods of the case.
void UseCase(const SpacingCase& c, GeneratorSettings& settings, UniverseUnderConstruction& universe) {
  settings = GeneratorSettings{};
  settings.AllowWraparoundMap = c.wrap;
  settings.BorderWidth = c.border;
  settings.PlanetsMinDistance = c.minimum;
  universe.Wrap = {c.wrap, c.rectangle.x2 - c.rectangle.x1 + c.border + c.periodChange,
                   c.rectangle.y2 - c.rectangle.y1 + c.border + c.periodChange};
}

using SpacingModel = GeneratorTest;

TEST_F(SpacingModel, PassesMoveThePlanetsOfTheAllPairsWalk) {
  for (const SpacingCase& c : kCases) {
    for (int32_t seed : {3, 1999, 65537}) {
      SCOPED_TRACE(testing::Message() << "wrap " << c.wrap << " border " << c.border << " minimum " << c.minimum
                                      << " x2 " << c.rectangle.x2 << " seed " << seed);
      UseCase(c, settings, universe);
      random.Seed(seed);
      WorkingMap fast{};
      PlaceCrowdedMap(random, universe, fast, c);
      WorkingMap plain = fast;
      int passes = 0;
      for (bool moved = true; moved && passes < 60; ++passes) {
        random.Seed(seed + passes);
        moved = PlainSpacingPass(random, universe, settings, plain, c.rectangle);
        const int32_t plainNext = random.Below(1 << 30);
        random.Seed(seed + passes);
        Status status;
        ASSERT_EQ(RunSpacingPass(fast, random, universe, settings, c.rectangle, nullptr, status), moved)
            << "pass " << passes;
        ASSERT_TRUE(status.Ok()) << PrintedText(status);
        ASSERT_EQ(random.Below(1 << 30), plainNext) << "pass " << passes << ": another number of draws";
        for (int id = 1; id <= kPlanetCount; ++id) {
          ASSERT_EQ(fast[id].X, plain[id].X) << "pass " << passes << " planet " << id;
          ASSERT_EQ(fast[id].Y, plain[id].Y) << "pass " << passes << " planet " << id;
          ASSERT_EQ(fast[id].Unused, plain[id].Unused) << "pass " << passes << " planet " << id;
        }
      }
      EXPECT_GT(passes, 1) << "no planet was ever moved";
    }
  }
}

// The passes over one map keep their close pairs between passes: run to
// the end (or to a limit of passes) they must still move what the all-pairs
// walk moves, pass after pass, with one stream of draws.
TEST_F(SpacingModel, PassesRunToTheEndMoveThePlanetsOfTheAllPairsWalk) {
  for (const SpacingCase& c : kCases) {
    for (int32_t limit : {3, 60}) {
      SCOPED_TRACE(testing::Message() << "wrap " << c.wrap << " border " << c.border << " minimum " << c.minimum
                                      << " x2 " << c.rectangle.x2 << " limit " << limit);
      UseCase(c, settings, universe);
      random.Seed(4242 + limit);
      WorkingMap fast{};
      PlaceCrowdedMap(random, universe, fast, c);
      WorkingMap plain = fast;
      random.Seed(limit);
      int32_t plainPasses = 1;
      while (plainPasses < 1 + limit && PlainSpacingPass(random, universe, settings, plain, c.rectangle)) ++plainPasses;
      const int32_t plainNext = random.Below(1 << 30);
      random.Seed(limit);
      int32_t passes = 1;
      Status status;
      ASSERT_EQ(RunSpacingPasses(fast, random, universe, settings, c.rectangle, nullptr, passes, 1 + limit, status),
                plainPasses > 1);
      ASSERT_TRUE(status.Ok()) << PrintedText(status);
      ASSERT_EQ(passes, plainPasses);
      ASSERT_EQ(random.Below(1 << 30), plainNext) << "another number of draws";
      for (int id = 1; id <= kPlanetCount; ++id) {
        ASSERT_EQ(fast[id].X, plain[id].X) << "planet " << id;
        ASSERT_EQ(fast[id].Y, plain[id].Y) << "planet " << id;
      }
    }
  }
}

// Few planets, some of them put next to another at a distance just below,
// at or just above the minimum, in any direction and across the seams, on
// rectangles a few cells wide: the first crowded planet must be found
// wherever the cell borders fall.
TEST_F(SpacingModel, PairsNearTheMinimumAreFoundWhereverTheCellsEnd) {
  random.Seed(8080);
  for (int trial = 0; trial < 3000; ++trial) {
    settings = GeneratorSettings{};
    settings.AllowWraparoundMap = random.Below(2) == 0;
    settings.BorderWidth = random.Below(3) == 0 ? random.Below(30) : 0;
    settings.PlanetsMinDistance = 5 + random.Below(60);
    const int32_t m = settings.PlanetsMinDistance;
    const uint16_t width = static_cast<uint16_t>(m * (1 + random.Below(6)) + random.Below(m));
    const uint16_t height = static_cast<uint16_t>(m * (1 + random.Below(6)) + random.Below(m));
    const MapRectangle r = {1000, 2000, static_cast<uint16_t>(1000 + width + 2),
                            static_cast<uint16_t>(2000 + height + 2)};
    universe.Wrap = {settings.AllowWraparoundMap, r.x2 - r.x1 + settings.BorderWidth,
                     r.y2 - r.y1 + settings.BorderWidth};
    SCOPED_TRACE(testing::Message() << "trial " << trial << " wrap " << settings.AllowWraparoundMap << " minimum " << m
                                    << " rectangle " << width << "x" << height);
    universe.Present.fill(false);
    WorkingMap map{};
    const auto inside = [](int32_t v, uint16_t low, uint16_t high) {
      const int32_t room = high - low - 1;
      return static_cast<uint16_t>(low + 1 + ((v - low - 1) % room + room) % room);
    };
    for (int k = 0; k < 12; ++k) {
      int id = 1 + random.Below(kPlanetCount);
      while (universe.Present[id]) id = id % kPlanetCount + 1;
      universe.Present[id] = true;
      map[id] = {static_cast<uint16_t>(r.x1 + 1 + random.Below(r.x2 - r.x1 - 1)),
                 static_cast<uint16_t>(r.y1 + 1 + random.Below(r.y2 - r.y1 - 1)), 0};
      if (k == 0 || random.Below(2) == 0) continue;
      // Next to a present planet: dx, dy with dx^2 + dy^2 near m^2.
      int other = 1 + random.Below(kPlanetCount);
      while (!universe.Present[other] || other == id) other = other % kPlanetCount + 1;
      const int32_t dx = random.Below(m + 1), target = m * m - 2 + random.Below(5);
      int32_t dy = 0;
      while ((dy + 1) * (dy + 1) + dx * dx <= target) ++dy;
      const int32_t sx = random.Below(2) == 0 ? 1 : -1, sy = random.Below(2) == 0 ? 1 : -1;
      map[id].X = inside(map[other].X + sx * dx, r.x1, r.x2);
      map[id].Y = inside(map[other].Y + sy * dy, r.y1, r.y2);
    }
    WorkingMap plain = map;
    random.Seed(trial);
    const bool moved = PlainSpacingPass(random, universe, settings, plain, r);
    const int32_t plainNext = random.Below(1 << 30);
    random.Seed(trial);
    Status status;
    ASSERT_EQ(RunSpacingPass(map, random, universe, settings, r, nullptr, status), moved);
    ASSERT_TRUE(status.Ok()) << PrintedText(status);
    ASSERT_EQ(random.Below(1 << 30), plainNext);
    for (int id = 1; id <= kPlanetCount; ++id) {
      ASSERT_EQ(map[id].X, plain[id].X) << id;
      ASSERT_EQ(map[id].Y, plain[id].Y) << id;
    }
  }
}

}  // namespace

}  // namespace zenomap
