/*
 * Draws random wormholes, writes them as text lines and reads such a file back. Each start and end
 * is redrawn until it keeps its distance from earlier wormholes and, as the settings ask, from
 * homeworlds and planets; one point counter covers the whole run, so impossible settings end in a
 * failed status instead of an endless loop. One WormholeDraw carries the shared state, and a
 * finished wormhole joins its list only after its line is written. The reader expects the same ten
 * columns and skips the comment lines of the header.
 */
#include "players/wormholes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>

#include "core/files.h"
#include "core/integer_reader.h"
#include "core/status.h"
#include "core/version.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "random/ranmar.h"
#include "universe/distances.h"
#include "universe/planet_grid.h"

namespace zenomap {

namespace {

constexpr char kWormholeFile[] = "wormhole.txt";

struct Point {
  int32_t X = 0, Y = 0;
};

// The draws of one GenerateWormholes: the universe they keep away from, the
// settings, the wormholes made so far and the points drawn.
struct WormholeDraw {
  const UniverseUnderConstruction& universe;
  const GameData& data;
  const StarMapTable& map;
  Random& random;
  const GeneratorSettings& settings;
  // Grows by one per finished wormhole; later points are tested against both ends of each entry.
  std::vector<WormholeRecord> made;
  WormholePointCounter points;
  // The planets of the map in cells of MinWormPlanetDistance, when the grid
  // can hold them.
  PlanetGrid planets;
  // While false, FarFromPlanets looks at the planets one by one and ignores the grid, which may be
  // partly filled.
  bool planetsInGrid = false;

  // Distances are squared and take the map's wrap into account, so limits must be squared before
  // they are compared.
  int64_t Distance(Point a, int32_t x, int32_t y) const { return PointDistanceSquared(universe.Wrap, a.X, a.Y, x, y); }
  int64_t Distance(Point a, uint16_t planet) const { return Distance(a, map.At(planet).X, map.At(planet).Y); }
};

// Widened before multiplying: 50000 squared is 2500000000, too large for 32 bits.
int64_t Square(int32_t value) { return static_cast<int64_t>(value) * value; }

// Every point of the rectangle, borders included.
Point DrawInRectangle(Random& random, const SettingsRectangle& r) {
  Point p;
  // The + 1 makes the upper border reachable: from 1000 to 3000 there are 2001 values. X is drawn
  // before Y, and swapping them would change the universe a given seed produces.
  p.X = r[0] + random.Below(r[2] - r[0] + 1);
  p.Y = r[1] + random.Below(r[3] - r[1] + 1);
  return p;
}

// None once more than MaxWormholesCounter points were drawn.
std::optional<Point> DrawCountedPoint(const SettingsRectangle& r, WormholeDraw& draw) {
  Point p = DrawInRectangle(draw.random, r);
  // The counter lives in draw, so accepted and refused points, starts and ends, of all wormholes
  // share one limit.
  if (!draw.points.CountPoint(draw.settings.MaxWormholesCounter)) return std::nullopt;
  return p;
}

// A point exactly at MinWormholesDistance is accepted, unlike in the homeworld and planet tests,
// where a point exactly at the limit is refused.
bool FarFromEarlierWormholes(Point p, const WormholeDraw& draw) {
  const int64_t least = Square(draw.settings.MinWormholesDistance);
  for (const WormholeRecord& w : draw.made)
    if (draw.Distance(p, w.StartX, w.StartY) < least || draw.Distance(p, w.EndX, w.EndY) < least) return false;
  return true;
}

bool FarFromHomeworlds(Point p, const WormholeDraw& draw) {
  const GeneratorSettings& settings = draw.settings;
  if (!settings.NoWormholesNearHomeworlds) return true;
  const int64_t limit = Square(settings.MinWormHomeDistance);
  for (int player = 1; player <= kPlayerCount; ++player) {
    // Races that do not play or own no planets have no homeworld to keep away from.
    if (!settings.RaceIsPlaying[player] || settings.OwnedPlanets[player] == 0) continue;
    uint16_t home = draw.universe.ChosenHomeworld[player];
    if (draw.Distance(p, home) <= limit) return false;
  }
  return true;
}

// The grid when it can hold the map's planets, with NoWormholesNearPlanets.
void SortPlanetsIntoGrid(WormholeDraw& draw) {
  const GeneratorSettings& settings = draw.settings;
  if (!settings.NoWormholesNearPlanets) return;
  const SettingsRectangle& r = settings.WraparoundRectangle;
  if (!draw.planets.Start(draw.universe.Wrap, {r[0], r[1], r[2], r[3]}, settings.MinWormPlanetDistance)) return;
  for (uint16_t id = 1; id <= kStarMapPlanets; ++id) {
    if (!IsMapPlanet(draw.universe, draw.data, id)) continue;
    const StarMapEntry& place = draw.map.At(id);
    // A single planet outside the grid rules the grid out, since a lookup would miss that planet.
    // Returning here leaves planetsInGrid false.
    if (!draw.planets.Holds(place.X, place.Y)) return;
    draw.planets.Add(id, place.X, place.Y);
  }
  draw.planets.Seal();
  draw.planetsInGrid = true;
}

bool FarFromPlanets(Point p, const WormholeDraw& draw) {
  if (!draw.settings.NoWormholesNearPlanets) return true;
  const int64_t limit = Square(draw.settings.MinWormPlanetDistance);
  const auto near = [&](uint16_t id) { return draw.Distance(p, id) <= limit; };
  // The grid only narrows the candidates; the same near test decides in both ways. A point the
  // grid does not cover needs the full scan below.
  if (draw.planetsInGrid && draw.planets.Covers(p.X, p.Y)) return !draw.planets.AnyAround(p.X, p.Y, near);
  for (uint16_t id = 1; id <= kStarMapPlanets; ++id)
    if (IsMapPlanet(draw.universe, draw.data, id) && near(id)) return false;
  return true;
}

// The tests draw no random numbers, so their order affects the time taken but not the outcome.
bool IsAcceptable(Point p, const WormholeDraw& draw) {
  return FarFromEarlierWormholes(p, draw) && FarFromHomeworlds(p, draw) && FarFromPlanets(p, draw);
}

// Returns either an acceptable point or none when the counter has run out, so the caller needs
// only the one check.
std::optional<Point> DrawStart(WormholeDraw& draw) {
  for (;;) {
    const std::optional<Point> s = DrawCountedPoint(draw.settings.WormholeStartRange, draw);
    if (!s || IsAcceptable(*s, draw)) return s;
  }
}

std::optional<Point> DrawEnd(Point start, WormholeDraw& draw) {
  const int64_t least = Square(draw.settings.MinWormholesDistance);
  const int64_t length = Square(draw.settings.MinWormholeLength);
  for (;;) {
    const std::optional<Point> e = DrawCountedPoint(draw.settings.WormholeEndRange, draw);
    if (!e) return e;
    int64_t fromStart = draw.Distance(start, e->X, e->Y);
    // The start is not in draw.made yet, so its distance is tested here. The length must be
    // exceeded: with MinWormholeLength 200 an end exactly 200 away gives 40000 > 40000 and is
    // refused.
    if (fromStart >= least && IsAcceptable(*e, draw) && fromStart > length) return e;
  }
}

int32_t DrawInRange(Random& random, const SettingsPair& range) {
  // Both bounds can be drawn: for the pair 100 and 500 this is 100 plus a value below 401.
  return range[0] + random.Below(range[1] - range[0] + 1);
}

// Both ends move to a point of WormholeStartRange.
Point DrawMoveTarget(Random& random, const GeneratorSettings& settings, int32_t chance, Point self) {
  // Below(100) gives 0 to 99, so chance 0 never moves the end and 100 does so each time. The
  // target is not tested for distances.
  if (random.Below(100) < chance) return DrawInRectangle(random, settings.WormholeStartRange);
  return self;
}

// None once too many points were drawn.
std::optional<WormholeRecord> DrawWormhole(WormholeDraw& draw) {
  const GeneratorSettings& settings = draw.settings;
  const std::optional<Point> drawnStart = DrawStart(draw);
  if (!drawnStart) return std::nullopt;
  const Point start = *drawnStart;
  const std::optional<Point> drawnEnd = DrawEnd(start, draw);
  if (!drawnEnd) return std::nullopt;
  const Point end = *drawnEnd;
  WormholeRecord w;
  w.StartX = start.X, w.StartY = start.Y, w.EndX = end.X, w.EndY = end.Y;
  Random& random = draw.random;
  w.Mass = DrawInRange(random, settings.WormholeMassRange);
  // A negative mass marks a one-way wormhole; the size drawn stays the same.
  if (random.Below(100) < settings.WormholeUniDirChance) w.Mass = -w.Mass;
  w.Instability = DrawInRange(random, settings.WormholeInstabilityRange);
  // An end that does not move gets its own position as target, so the target columns are filled in
  // either case.
  Point startTarget = DrawMoveTarget(random, settings, settings.WormholeStartMoveChance, start);
  Point endTarget = DrawMoveTarget(random, settings, settings.WormholeEndMoveChance, end);
  w.StartTargetX = startTarget.X, w.StartTargetY = startTarget.Y;
  w.EndTargetX = endTarget.X, w.EndTargetY = endTarget.Y;
  return w;
}

// Each header line starts with '#', which is what makes ReadWormholeFile skip it.
void WriteHeader(FILE* file) {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%a %b %e %H:%M:%S %Y", std::localtime(&now));
  std::fprintf(file, "#\n# Wormhole file generated by ZENOMAP v%d.%d%c\n# %s\n#\n", static_cast<int>(kVersionMajor),
               static_cast<int>(kVersionMinor), kVersionLetter, stamp);
}

// False after the status failed.
bool Written(bool ok, Status& status) {
  if (!ok) status.Fail("Can't write file '%s'", ShownPath(gGameDirectory, kWormholeFile).c_str());
  return ok;
}

}  // namespace

std::string FormatWormholeLine(const WormholeRecord& w) {
  char line[160];
  // The widths are minimums: a longer number widens its column, and the blanks in the format still
  // part it from the next. Instability 5 is written as 5.0.
  std::snprintf(line, sizeof line, "%6d %6d %6d %6d %7d %5.1f %6d %6d %6d %6d\n", w.StartX, w.StartY, w.EndX, w.EndY,
                w.Mass, static_cast<double>(w.Instability), w.StartTargetX, w.StartTargetY, w.EndTargetX, w.EndTargetY);
  return line;
}

Status GenerateWormholes(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings) {
  Status status;
  FileHandle file(OpenForWrite(kWormholeFile, InGameDir | TextMode, status));
  if (status.Failed()) return status;
  WriteHeader(file.get());
  WormholeDraw draw{universe, data, data.StarMap, random, settings, {}, {}, {}, false};
  SortPlanetsIntoGrid(draw);
  // With WormholeNumber 0 the file holds just the header.
  while (static_cast<int32_t>(draw.made.size()) < settings.WormholeNumber) {
    const std::optional<WormholeRecord> w = DrawWormhole(draw);
    if (!w) {
      status.Fail("Cannot create wormholes. Too many iterations.");
      return status;
    }
    std::string line = FormatWormholeLine(*w);
    if (!Written(std::fputs(line.c_str(), file.get()) >= 0, status)) return status;
    draw.made.push_back(*w);
  }
  // Buffered output may fail only on closing, so the close is checked as well; the result reaches
  // the caller through status.
  Written(CloseWrittenFile(file), status);
  return status;
}

namespace {

// Reads one whole number of a record line; false when the text is not a
// number or does not fit in 32 bits.
bool ParseColumn(const std::string& text, int32_t& value) {
  const std::optional<IntegerRead> number = ReadInteger(text, kWholeInt32);
  if (!number) return false;
  value = static_cast<int32_t>(number->value);
  return true;
}

// The instability column: a whole number written with one decimal place.
bool ParseInstability(const std::string& text, int32_t& value) {
  std::size_t point = text.find('.');
  if (point == std::string::npos) return ParseColumn(text, value);
  std::string fraction = text.substr(point + 1);
  // Accepts 5.0 and 5.00 as 5, but refuses 5.5 and a bare point as in 5. because the value is kept
  // as a whole number.
  if (fraction.empty() || fraction.find_first_not_of('0') != std::string::npos) return false;
  return ParseColumn(text.substr(0, point), value);
}

bool ParseWormholeLine(const std::string& line, WormholeRecord& w) {
  std::istringstream columns(line);
  std::vector<std::string> texts;
  for (std::string text; columns >> text;) texts.push_back(text);
  if (texts.size() != 10) return false;
  // The order must match the columns of FormatWormholeLine; index 5 is the instability, the one
  // column with a decimal point.
  int32_t* fields[10] = {&w.StartX,      &w.StartY,       &w.EndX,         &w.EndY,       &w.Mass,
                         &w.Instability, &w.StartTargetX, &w.StartTargetY, &w.EndTargetX, &w.EndTargetY};
  for (int i = 0; i < 10; ++i) {
    bool ok = i == 5 ? ParseInstability(texts[i], *fields[i]) : ParseColumn(texts[i], *fields[i]);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// After a failure the list keeps the wormholes of the lines before the bad one, so the status must
// be looked at first.
Status ReadWormholeFile(std::vector<WormholeRecord>& wormholes) {
  wormholes.clear();
  Status status;
  FileHandle file(OpenForRead(kWormholeFile, InGameDir | TextMode | Optional, status));
  if (status.Failed()) return status;
  if (!file) {
    status.Fail("Can't read file '%s'", kWormholeFile);
    return status;
  }
  std::string line;
  int number = 0;
  for (int c = 0; c != EOF;) {
    line.clear();
    while ((c = std::fgetc(file.get())) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    // The end of the file right after a line break is not another line, while a last line without
    // a break is still parsed.
    if (c == EOF && line.empty()) break;
    ++number;
    if (line.empty() || line[0] == '#') continue;
    WormholeRecord w;
    if (!ParseWormholeLine(line, w)) {
      status.Fail("%s line %d: a wormhole needs ten whole-number columns (instability with one decimal place)",
                  kWormholeFile, number);
      return status;
    }
    wormholes.push_back(w);
  }
  return status;
}

}  // namespace zenomap
