// Whole star maps compared with a plain model of the placement and repair
// rules, written step by step from the rules themselves: for one seed both
// must choose the same planets, give them the same coordinates and leave the
// generator at the same draw.
#include <gtest/gtest.h>

#include <cstdlib>

#include "random/ranmar.h"
#include "star_map_test_support.h"
#include "universe/map_mask.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

// The model keeps its own arrays; it reads only the settings, the options,
// the wrap periods and the mask (null for none). Loops that end only by chance give
// up after a generous number of rounds, so a disagreement cannot hang.
class MapModel {
 public:
  MapModel(Random& random, const GeneratorSettings& settings, const ConstructionOptions& options, const MapMask* mask)
      : random(random), settings(settings), options(options), mask(mask) {}

  // Slot 0 stays unused, so planet ids 1 to 500 index the arrays directly.
  bool present[kPlanetCount + 1] = {};
  uint16_t X[kPlanetCount + 1] = {}, Y[kPlanetCount + 1] = {}, third[kPlanetCount + 1] = {};
  // Turns false when a bounded loop runs out: 1000 cycles, 100000 spacing passes or 10000 sum
  // iterations. The arrays are then no finished map, so the test asserts this before comparing.
  bool finished = true;

  // Draw order is part of the result: presence first, then the positions by ascending id, X before
  // Y. The cycles repeat until neither spacing nor the sum step moved anything, because each of
  // them can undo what the other achieved.
  void Build() {
    x1 = settings.WraparoundRectangle[0], y1 = settings.WraparoundRectangle[1];
    x2 = settings.WraparoundRectangle[2], y2 = settings.WraparoundRectangle[3];
    ChoosePresent();
    for (int i = 1; i <= kPlanetCount; ++i) {
      if (present[i]) {
        Place(i);
      } else {
        X[i] = OffX();
        Y[i] = OffY();
      }
      third[i] = 0;
    }
    for (int cycle = 0; cycle < 1000 && finished; ++cycle) {
      ScanRectangle();
      bool changed = SpacePlanets();
      // FixSums stands last in the condition, so a switched-off step takes no draws. A true from
      // the spacing is kept even when the sums already match.
      if (settings.FixMapChecksums && options.ChecksumFixEnabled && !options.TestMode && FixSums()) changed = true;
      if (!changed) return;
    }
    finished = false;
  }

 private:
  Random& random;
  const GeneratorSettings& settings;
  const ConstructionOptions& options;
  const MapMask* mask;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  int DrawId() { return random.Below(500) + 1; }
  bool ProvidedByAPlayingRace(int id) {
    for (int r = 1; r <= 11; ++r)
      if (settings.RaceIsPlaying[r] && settings.Homeworlds[r] == id) return true;
    return false;
  }
  void ChoosePresent() {
    const int n = settings.PlanetsNumber;
    // From 250 up the map starts full and loses drawn planets, below that it starts empty and
    // gains them: 499 removes one, 249 adds 249.
    for (int i = 1; i <= kPlanetCount; ++i) present[i] = n >= 250;
    if (n == 500) return;
    for (int k = 0; k < (n >= 250 ? 500 - n : n); ++k) {
      int id;
      // An id already in the wanted state is drawn again, and these extra draws count towards the
      // generator's position.
      do id = DrawId();
      while (present[id] != (n >= 250));
      present[id] = n < 250;
    }
    if (!settings.ProvideHomeworlds) return;
    // An absent provided homeworld takes the place of a drawn present planet that is not itself
    // provided, so the count stays at PlanetsNumber. This needs at least as many planets as
    // provided homeworlds, or the draw finds none to give up.
    for (int r = 1; r <= 11; ++r) {
      const int h = settings.Homeworlds[r];
      if (!settings.RaceIsPlaying[r] || h == 0 || present[h]) continue;
      int p;
      do p = DrawId();
      while (!present[p] || ProvidedByAPlayingRace(p));
      present[h] = true;
      present[p] = false;
    }
  }
  // Both edges are excluded: for 1000 to 3000, Below(1999) gives 1001 to 2999. The sides must
  // differ by at least 2.
  void DrawInside(int i) {
    X[i] = static_cast<uint16_t>(x1 + 1 + random.Below(x2 - x1 - 1));
    Y[i] = static_cast<uint16_t>(y1 + 1 + random.Below(y2 - y1 - 1));
  }
  // With a mask, each attempt costs three draws: X, Y, then the brightness test. A refusal draws
  // both coordinates anew.
  void Place(int i) {
    DrawInside(i);
    if (mask == nullptr) return;
    const unsigned w = x2 - x1 - 1, h = y2 - y1 - 1;
    for (;;) {
      const int r = random.Below(mask->MaskMaxValue);
      // Scales the offset inside the rectangle to a pixel column. With 3 columns over 1000 to
      // 3000, X 1667 gives 1998 / 1999 = 0 and X 1668 gives 2001 / 1999 = 1.
      const unsigned col = (X[i] - x1 - 1u) * static_cast<unsigned>(mask->MaskWidth) / w;
      const unsigned row = (Y[i] - y1 - 1u) * static_cast<unsigned>(mask->MaskHeight) / h;
      // Image rows run downwards while Y grows upwards, hence the flipped row. A pixel of 0 never
      // accepts, one at the maximum always does, and 100 of 200 accepts half the draws.
      if (r < mask->Pixels[(mask->MaskHeight - 1 - row) * mask->MaskWidth + col]) return;
      DrawInside(i);
    }
  }
  // Draws 51 to 99 choose the low side. For 1000 to 3000 the result is 500 or 3500, outside the
  // rectangle either way.
  uint16_t OffX() const { return static_cast<uint16_t>(random.Below(100) > 50 ? x1 / 2 : x1 / 2 + x2); }
  uint16_t OffY() const { return static_cast<uint16_t>(random.Below(100) > 50 ? y1 / 2 : y1 / 2 + y2); }

  // Moves one coordinate at a time, X before Y. A planet exactly on an edge counts as outside,
  // which is wrong for a present planet and right for an absent one.
  void ScanRectangle() {
    for (int i = 1; i <= kPlanetCount; ++i) {
      bool change = true;
      if (present[i] && (X[i] <= x1 || X[i] >= x2))
        X[i] = static_cast<uint16_t>(x1 + 1 + random.Below(x2 - x1 - 1));
      else if (present[i] && (Y[i] <= y1 || Y[i] >= y2))
        Y[i] = static_cast<uint16_t>(y1 + 1 + random.Below(y2 - y1 - 1));
      else if (!present[i] && x1 < X[i] && X[i] < x2)
        X[i] = OffX();
      else if (!present[i] && y1 < Y[i] && Y[i] < y2)
        Y[i] = OffY();
      else
        change = false;
      // The loop's increment turns this into a restart at planet 1.
      if (change) i = 0;
    }
  }
  bool TooClose(int i, int j) {
    long dx = std::labs(static_cast<long>(X[i]) - X[j]), dy = std::labs(static_cast<long>(Y[i]) - Y[j]);
    const auto& r = settings.WraparoundRectangle;
    const long width = r[2] - r[0] + settings.BorderWidth, height = r[3] - r[1] + settings.BorderWidth;
    // Takes the shorter way round. With a border of 10 on 1000 to 3000 the period is 2010, so X
    // 1001 and 2999 are 12 apart, not 1998.
    if (settings.AllowWraparoundMap && width - dx < dx) dx = width - dx;
    if (settings.AllowWraparoundMap && height - dy < dy) dy = height - dy;
    const long minimum = settings.PlanetsMinDistance;
    // Strictly less: planets exactly the minimum apart stay.
    return dx * dx + dy * dy < minimum * minimum;
  }
  // The lower id of a close pair moves. Only a pass without a move has compared every present
  // pair, so only such a pass ends the loop.
  bool SpacePlanets() {
    bool cycleChanged = false;
    for (int pass = 0; pass < 100000; ++pass) {
      bool passChanged = false;
      for (int i = 1; i <= 499; ++i) {
        if (!present[i]) continue;
        for (int j = i + 1; j <= 500; ++j) {
          if (!present[j]) continue;
          if (TooClose(i, j)) {
            Place(i);
            third[i] = 0;
            passChanged = cycleChanged = true;
            break;
          }
          // Once a planet has moved, each later one in this pass is compared with just its next
          // present neighbour. Dropping this would change which planets move and so the draws.
          if (passChanged) break;
        }
      }
      if (!passChanged) return cycleChanged;
    }
    finished = false;
    return false;
  }
  // One axis of the coordinate-sum step; true when its sum differed.
  bool FixAxis(uint16_t* c, int32_t expected, int low, int high, bool xAxis) {
    int32_t sum = 0;
    for (int i = 1; i <= kPlanetCount; ++i) sum += c[i];
    if (sum == expected) return false;
    int32_t d = sum - expected;
    if (d > 0) {
      // Whole steps shift all records without a draw, and only while more than 500 remain: 501
      // takes one step and one drawn record, 500 takes 500 drawn records.
      for (; d > 500; d -= 500)
        for (int i = 1; i <= kPlanetCount; ++i) --c[i];
      for (int k = 0; k < d; ++k) --c[DrawId()];
    } else {
      for (; d < -500; d += 500)
        for (int i = 1; i <= kPlanetCount; ++i) ++c[i];
      for (int k = 0; k < -d; ++k) ++c[DrawId()];
    }
    // The shift may push planets across an edge. Repairing them changes the sum again, so the
    // caller must measure it anew.
    for (int i = 1; i <= kPlanetCount; ++i) {
      if (present[i] && (c[i] <= low || c[i] >= high))
        c[i] = static_cast<uint16_t>(low + 1 + random.Below(high - low - 1));
      else if (!present[i] && low < c[i] && c[i] < high)
        c[i] = xAxis ? OffX() : OffY();
    }
    return true;
  }
  bool FixSums() {
    bool changed = false;
    for (int iteration = 0; iteration < 10000; ++iteration) {
      // Both axes run in every iteration, X first, even when X has just changed.
      const bool x = FixAxis(X, ExpectedSumX, x1, x2, true);
      const bool y = FixAxis(Y, ExpectedSumY, y1, y2, false);
      if (!x && !y) return changed;
      changed = true;
    }
    finished = false;
    return changed;
  }
};

class StarMapModelTest : public GeneratorTest {};

TEST_F(StarMapModelTest, MapsFollowThePlacementAndRepairRules) {
  struct Case {
    int32_t planets;
    bool wrap;
    int32_t border, minimum;
    bool fixSums, provideHomeworlds;
    const char* mask;  // a P2 image, or none
    SettingsRectangle rectangle;
  };
  const char* graded = "P2\n3 2\n200\n0 255 100 50 10 200\n";
  // The planet counts lie on both sides of the switch at 250, and the last two rectangles have
  // unequal sides, so mixed-up axes would show.
  const Case cases[] = {
      {500, false, 0, 6, true, false, nullptr, {1000, 1000, 3000, 3000}},
      {499, true, 0, 30, true, true, nullptr, {1000, 1000, 3000, 3000}},
      {250, true, 10, 40, true, true, nullptr, {1000, 1000, 3000, 3000}},
      {249, false, 0, 50, true, true, nullptr, {1000, 1000, 3000, 3000}},
      {30, true, 5, 100, true, true, nullptr, {1000, 1000, 3000, 3000}},
      {300, true, 0, 20, false, false, graded, {1000, 1000, 3000, 3000}},
      {300, false, 0, 20, true, false, graded, {900, 1200, 3100, 2900}},
      {400, true, 3, 10, false, false, nullptr, {100, 300, 2100, 4000}},
  };
  for (const Case& c : cases) {
    for (int32_t seed : {1, 42, 777}) {
      settings = GeneratorSettings{};
      settings.PlanetsNumber = c.planets;
      settings.AllowWraparoundMap = c.wrap;
      settings.BorderWidth = c.border;
      settings.PlanetsMinDistance = c.minimum;
      settings.FixMapChecksums = c.fixSums;
      settings.ProvideHomeworlds = c.provideHomeworlds;
      settings.Homeworlds = {0, 401, 3, 403, 0, 405, 406, 7, 408, 409, 410, 411};
      settings.RaceIsPlaying[4] = false;  // its provided homeworld 403 is not kept
      settings.WraparoundRectangle = c.rectangle;
      StartUniverse();
      if (c.mask != nullptr) {
        WriteFileBytes(Path("mask.pgm"), c.mask);
        ASSERT_NO_FATAL_FAILURE(ReadMask("mask.pgm"));
      }
      const MapMask* mask = c.mask != nullptr ? Mask() : nullptr;
      Random modelRandom;
      modelRandom.Seed(seed);
      MapModel model(modelRandom, settings, options, mask);
      model.Build();
      ASSERT_TRUE(model.finished) << c.planets << " " << seed;
      WorkingMap map{};
      random.Seed(seed);
      const Status built = BuildStarMap(map, universe, random, settings, options, mask);
      ASSERT_TRUE(built.Ok()) << PrintedText(built);
      // One more draw from each generator: equal values show that both sides used up the same
      // draws, which equal coordinates alone would not.
      EXPECT_EQ(random.Below(1000000), modelRandom.Below(1000000)) << c.planets << " " << seed;
      int differing = 0;
      for (int i = 1; i <= kPlanetCount; ++i)
        differing += universe.Present[i] != model.present[i] || map[i].X != model.X[i] || map[i].Y != model.Y[i] ||
                     map[i].Unused != model.third[i];
      EXPECT_EQ(differing, 0) << c.planets << " " << seed;
    }
  }
}

}  // namespace

}  // namespace zenomap
