// The demo game as a game master meets it: made by the real programs, drawn
// as SVG and PNG, and its HTML report opened in a real browser, with the
// fairness table checked against figures this test works out for itself
// from the game files.
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "gamedata/game_data.h"
#include "gamedata/planets.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
#include "players/ion_storms.h"
#include "support/temporary_directory.h"
#include "tools/png_pixels.h"
#include "tools/zenoview/svg_render.h"
#include "tools/zenoview/svg_text.h"
#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Builds a demo game in a scratch directory for each test, runs zenoview on it and checks the SVG,
// the PNG and the HTML report. Object counts come from zenoview's own text dump, whose heading
// lines are searched for numbers, while label boxes are read back from the SVG by a small Python
// script. For the fairness table the settings and game files are read into plain structs, the
// expected cells are computed from those, and the result is compared with what a browser script
// saw. The game file readers find their files through the globals gGameDirectory and
// gRootDirectory, which must be set before each read.
int RecordsInDump(const std::string& dump, const std::string& file, const std::string& noun) {
  // The heading is expected to look like "# refdata.hst: 2 homeworlds". The middle part can't
  // cross a line end, so a number from another file's heading isn't picked up.
  const std::regex pattern("# " + file + ":[^\\n]* ([0-9]+) " + noun);
  std::smatch match;
  // No count of drawn objects is -1, so a missing heading fails the comparison instead of passing
  // as zero.
  if (!std::regex_search(dump, match, pattern)) return -1;
  return std::stoi(match[1]);
}

// Where the tests keep what a person may want to look at afterwards.
std::string ArtefactPath(const std::string& name) {
  fs::create_directories(ZENOMAP_ARTEFACT_DIR);
  return std::string(ZENOMAP_ARTEFACT_DIR) + "/" + name;
}

class ZenoviewDemoTest : public testing::Test {
 protected:
  // The ASSERT checks matter here: after a fatal failure in SetUp googletest skips the test body,
  // so no test runs on a half-made game.
  void SetUp() override {
    ASSERT_TRUE(scratch_.Made());
    // The directory's name shows up in the picture's title, which a test compares with "Universe
    // of demo-game".
    game_ = scratch_.string() + "/demo-game";
    fs::create_directory(game_);
    for (const char* name : {"zenomap.src", "zconfig.src"})
      fs::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + name, game_ + "/" + name);
    // The arguments are the same for every test, and some tests rely on figures of the resulting
    // game, such as its 25 wormholes.
    const ProcessResult run = RunProcess({ZENOMAP_EXE, "-s", "42", game_, ZENOMAP_DATA_DIR}, scratch_.string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
  }

  // Callers pass options alone; the program goes in front and the game and data directories at the
  // end. The vector is taken by value so that it can be changed here.
  ProcessResult View(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ZENOVIEW_EXE);
    arguments.push_back(game_);
    arguments.push_back(ZENOMAP_DATA_DIR);
    return RunProcess(arguments, scratch_.string());
  }

  // Takes file names relative to the game directory. The status is checked with EXPECT, since
  // ASSERT can't be used in a function that returns a value.
  std::string Dump(const std::vector<std::string>& names) {
    std::vector<std::string> arguments = {ZENOVIEW_EXE, "--text"};
    for (const std::string& name : names) arguments.push_back(game_ + "/" + name);
    const ProcessResult dump = RunProcess(arguments, scratch_.string());
    EXPECT_EQ(dump.status, 0) << dump.out << dump.err;
    return dump.out;
  }

  TempDirectory scratch_;
  std::string game_;
};

// The picture and the text form are made by the same readers of the same
// game; every object the files hold appears once in the picture.
TEST_F(ZenoviewDemoTest, PictureShowsEveryObjectOfTheGame) {
  const std::string svgPath = scratch_.string() + "/demo.svg";
  const ProcessResult view = View({"--svg", svgPath});
  ASSERT_EQ(view.status, 0) << view.out << view.err;
  EXPECT_EQ(view.out, "Picture of the universe written to " + svgPath + "\n");
  const ParsedSvg svg = ParseSvgFile(svgPath);
  ASSERT_TRUE(svg.WellFormed) << svg.Error;
  const std::string dump = Dump({"pdata.hst", "ship.hst", "bdata.hst", "wormhole.txt", "grey.hst", "refdata.hst"});
  EXPECT_EQ(svg.Count("planet"), RecordsInDump(dump, "pdata.hst", "planets"));
  EXPECT_EQ(svg.Count("ship"), RecordsInDump(dump, "ship.hst", "ships"));
  EXPECT_EQ(svg.Count("starbase"), RecordsInDump(dump, "bdata.hst", "starbases"));
  EXPECT_EQ(svg.Count("wormhole"), RecordsInDump(dump, "wormhole.txt", "wormholes"));
  EXPECT_EQ(svg.Count("ion-storm"), RecordsInDump(dump, "grey.hst", "ion storms"));
  EXPECT_EQ(svg.Count("homeworld"), RecordsInDump(dump, "refdata.hst", "homeworlds"));
  EXPECT_EQ(svg.Count("homeworld-ring"), RecordsInDump(dump, "refdata.hst", "homeworlds"));
  // Guards against an empty picture and an empty dump agreeing with each other at zero.
  EXPECT_GT(svg.Count("planet"), 0);
  EXPECT_EQ(svg.Count("legend-race"), 11);
  EXPECT_EQ(svg.Count("fairness-row"), 11);
  EXPECT_TRUE(svg.HasText("Universe of demo-game"));
  // The example settings and the example host both wrap the map: no remark
  // about the host.
  EXPECT_TRUE(svg.HasTextContaining("Map 1000,1000 to 3000,3000, wraps around at its edges (zenomap.src)"));
  EXPECT_FALSE(svg.HasTextContaining("the host's zconfig.src"));
}

// A planet name as drawn, and the box the placement reserved for it.
struct DrawnLabel {
  std::string Text;
  // SVG's y axis points down, so (X1, Y1) is the upper left corner and (X2, Y2) the lower right.
  double X1, Y1, X2, Y2;
};

// The planet labels of the picture, read back through python3's XML parser;
// each box is worked out from the text element's position, font size,
// anchor and weight with the placement's own estimate of the text's size.
std::vector<DrawnLabel> PlanetLabels(const std::string& path) {
  // Each label becomes one line of tab-separated fields, so tabs and line ends inside a name are
  // turned into spaces first. Latin-1 output gives one byte per character, with a question mark
  // for whatever doesn't fit.
  static const char* const kScript = R"PY(
import sys, xml.etree.ElementTree as ET
for e in ET.parse(sys.argv[1]).getroot().iter():
    if e.tag.endswith("}text") and "planet-label" in e.get("class", "").split():
        fields = [e.get("x"), e.get("y"), e.get("font-size"), e.get("text-anchor", "start"),
                  e.get("font-weight", "normal"), (e.text or "").replace("\n", " ").replace("\t", " ")]
        sys.stdout.buffer.write("\t".join(fields).encode("latin-1", "replace") + b"\n")
)PY";
  const ProcessResult run = RunProcess({"/usr/bin/env", "python3", "-c", kScript, path}, "/");
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<DrawnLabel> labels;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string x, y, size, anchor, weight, text;
    std::getline(fields, x, '\t');
    std::getline(fields, y, '\t');
    std::getline(fields, size, '\t');
    std::getline(fields, anchor, '\t');
    std::getline(fields, weight, '\t');
    // The text comes last and is read to the end of the line, so spaces in a planet name survive.
    std::getline(fields, text);
    const double fontSize = std::stod(size), width = TextWidth(text, fontSize, weight == "bold");
    // The meaning of x depends on the anchor. With x = 100 and a width of 40, the left edge is 100
    // for start, 80 for middle and 60 for end.
    const double left = std::stod(x) - (anchor == "middle" ? width / 2 : anchor == "end" ? width : 0);
    // In SVG, y is the baseline of the text, so the box reaches below it by the descent; its top
    // is then found by going up one text height from there.
    const double bottom = std::stod(y) + TextDescent(fontSize);
    labels.push_back({text, left, bottom - TextHeight(fontSize), left + width, bottom});
  }
  return labels;
}

// The names are placed so that none covers another, on the whole map and on
// a handout, where the race's own planets and the ids around are named too.
// Positions are written to a tenth, so boxes that merely touch may seem to
// share that much.
TEST_F(ZenoviewDemoTest, PlanetLabelsDoNotOverlap) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, std::vector<std::string>{"--player", "1"}}) {
    SCOPED_TRACE(options.empty() ? "whole map" : "handout of race 1");
    const std::string svgPath = scratch_.string() + "/labels.svg";
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"--svg", svgPath});
    const ProcessResult view = View(arguments);
    ASSERT_EQ(view.status, 0) << view.out << view.err;
    const std::vector<DrawnLabel> labels = PlanetLabels(svgPath);
    // With few or no labels the pair check below would pass without proving anything, so a minimum
    // is required first.
    EXPECT_GT(labels.size(), options.empty() ? 10u : 20u);
    constexpr double kRounding = 0.1;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const DrawnLabel &a = labels[i], &b = labels[j];
        // Boxes overlap when they share more than the rounding on both axes. Spans 10 to 30 and
        // 29.95 to 50 share 0.05, which counts as touching.
        const bool overlap = std::min(a.X2, b.X2) - std::max(a.X1, b.X1) > kRounding &&
                             std::min(a.Y2, b.Y2) - std::max(a.Y1, b.Y1) > kRounding;
        const auto place = [](const DrawnLabel& l) {
          return "\"" + l.Text + "\" at (" + FormatNumber(l.X1) + ", " + FormatNumber(l.Y1) + ")-(" +
                 FormatNumber(l.X2) + ", " + FormatNumber(l.Y2) + ")";
        };
        EXPECT_FALSE(overlap) << place(a) << " and " << place(b);
      }
    }
  }
}

// The homeworld of each race: refdata.hst read through the store.
std::array<uint16_t, 12> DemoHomeworlds(const std::string& game) {
  // Sets both globals to the game directory and leaves them so; ReadDemoPlanets sets them anew for
  // its own reads. The result is indexed by race number, with slot 0 unused.
  gGameDirectory = gRootDirectory = game;
  std::array<uint16_t, 12> homeworlds{};
  EXPECT_TRUE(ReadReferenceFile(homeworlds).Ok());
  return homeworlds;
}

TEST_F(ZenoviewDemoTest, PngIsThePictureInPixels) {
  const std::string svgPath = scratch_.string() + "/demo.svg", png = ArtefactPath("demo.png");
  const ProcessResult view = View({"--svg", svgPath, "--png", png});
  ASSERT_EQ(view.status, 0) << view.out << view.err;
  const std::array<uint16_t, 12> homeworlds = DemoHomeworlds(game_);
  const auto [hx, hy] = PlanetPlace(svgPath, homeworlds[3]);
  // Stops before a position that wasn't found is used as a pixel to read.
  ASSERT_GT(hx, 0);
  const PngPixels pixels =
      ReadPngPixels(png, {{4, 4}, {static_cast<int>(std::lround(hx)), static_cast<int>(std::lround(hy))}});
  ASSERT_TRUE(pixels.Read);
  EXPECT_EQ(pixels.Width, kPictureWidth);
  EXPECT_EQ(pixels.Height, PictureHeight(ReadFileBytes(svgPath)));
  EXPECT_EQ(pixels.Colours[0], Rgb("#0b1020"));        // the background
  EXPECT_EQ(pixels.Colours[1], Rgb(PlayerColour(3)));  // race 3's homeworld
}

// The game master's figures, worked out here from the files and the
// example settings without the generator's code.
struct DemoSettings {
  // Near, Far, Cash and Mine are radii around a homeworld. Turns limits the mining and then
  // divides its yield, and Border widens the span of a wrapped map.
  long Near = 0, Far = 0, Cash = 0, Mine = 0, Turns = 0, Border = 0;
  bool Wraps = false;
  // Smallest x, smallest y, largest x, largest y; planets on the edges count as inside.
  std::array<long, 4> Rectangle{};
};

// The key must start a line, so text with the key further along, such as a longer name ending in
// it, doesn't match. The first match wins, and a missing key fails the test and yields 0.
long SettingOf(const std::string& text, const char* key) {
  const std::regex pattern(std::string("\\n") + key + "\\s*=\\s*([0-9]+)");
  std::smatch match;
  EXPECT_TRUE(std::regex_search(text, match, pattern)) << key;
  return match.empty() ? 0 : std::stol(match[1]);
}

DemoSettings ReadDemoSettings(const std::string& path) {
  // The added line end lets a setting on the very first line match the patterns, which all begin
  // with one.
  const std::string text = "\n" + ReadFileBytes(path);
  DemoSettings s;
  s.Near = SettingOf(text, "NearSearchRadius");
  s.Far = SettingOf(text, "FarSearchRadius");
  s.Cash = SettingOf(text, "NativeCashSearchRadius");
  s.Mine = SettingOf(text, "MineSearchRadius");
  s.Turns = SettingOf(text, "MaxMineTurns");
  s.Border = SettingOf(text, "BorderWidth");
  s.Wraps = std::regex_search(text, std::regex("\\nAllowWraparoundMap\\s*=\\s*Yes"));
  std::smatch match;
  EXPECT_TRUE(std::regex_search(text, match, std::regex("\\nWraparoundRectangle\\s*=\\s*(\\d+),(\\d+),(\\d+),(\\d+)")));
  // Group 0 is the whole match, so the four numbers are groups 1 to 4. If nothing matched, the
  // failure is already recorded and the rectangle stays at zeros.
  for (int i = 0; i < 4 && !match.empty(); ++i) s.Rectangle[i] = std::stol(match[i + 1]);
  return s;
}

struct PlanetFacts {
  long X, Y;
  uint32_t Owner, NativeRace, Government, Natives;
  // Core and Density share one index, the position in the planet field tables; the fairness
  // figures use 1 to 3.
  std::array<uint32_t, 4> Core;
  std::array<uint16_t, 4> Density;
  bool Base;
  // Stays 0 for a planet without a base, and is to be read together with Base.
  uint32_t BaseOwner;
};

// Unlike DemoHomeworlds, this points the root directory at the data directory, so the reads can
// draw on both places. The globals must be set before the first read.
std::map<int, PlanetFacts> ReadDemoPlanets(const std::string& game, const std::string& root) {
  GameData data;
  SetAllDefaults(data);
  gGameDirectory = game;
  gRootDirectory = root;
  uint16_t count = 0, trailer = 0;
  // The reads are joined with &&, so the first one that fails stops the later ones and fails the
  // test.
  EXPECT_TRUE(Succeeds(ReadStarMap(data)) && Succeeds(ReadPlanets(data.Planets, count)) &&
              Succeeds(ReadStarbases(data.Starbases, count, trailer)));
  std::map<int, PlanetFacts> planets;
  for (uint16_t id = 1; id <= 500; ++id) {
    const PlanetRecord& planet = data.Planets.At(id);
    // The values fill PlanetFacts in the order of its fields, so reordering the struct means
    // reordering this list. The empty braces are filled in by the loop below.
    PlanetFacts p{data.StarMap.At(id).X,
                  data.StarMap.At(id).Y,
                  planet.Owner,
                  planet.NativeRace,
                  planet.NativeGovernment,
                  NativesOf(planet),
                  {},
                  {},
                  data.Starbases.Has(id),
                  0};
    for (uint32_t m = 0; m < 4; ++m) {
      p.Core[m] = planet.*kPlanetCoreFields[m];
      p.Density[m] = planet.*kPlanetDensityFields[m];
    }
    // The base record is looked up just for planets that have one.
    if (p.Base) p.BaseOwner = data.Starbases.At(id).Owner;
    planets[id] = p;
  }
  return planets;
}

// Works with squared distances in whole numbers, so comparing with a squared radius is exact and
// needs no root.
long long Distance2(const DemoSettings& s, const PlanetFacts& a, const PlanetFacts& b) {
  long long dx = std::llabs(a.X - b.X), dy = std::llabs(a.Y - b.Y);
  if (s.Wraps) {
    // On a wrapped map the shorter way round counts, separately for each axis. With x from 1000 to
    // 3000 and a border of 10 the span is 2010, so planets at 1050 and 2950 are 110 apart and not
    // 1900.
    const long long w = s.Rectangle[2] - s.Rectangle[0] + s.Border, h = s.Rectangle[3] - s.Rectangle[1] + s.Border;
    dx = std::min(dx, w - dx);
    dy = std::min(dy, h - dy);
  }
  return dx * dx + dy * dy;
}

// Native races 0 and 5 bring in nothing, race 4 gets a higher rate and race 6 has its result
// doubled.
long NativeCash(const PlanetFacts& p) {
  if (p.NativeRace == 0 || p.NativeRace == 5) return 0;
  const long double g = p.Government, n = p.Natives;
  // More natives lower the rate through the square root. For government 5 and 1000000 natives it
  // is (2.5 + 5 - 1) / 0.85, about 7.647.
  long double rate = ((g * 0.5L + 5) - std::sqrt(n / 10000 / 100)) / 0.85L;
  // This is 10 / 0.85, the same as adding 10 inside the brackets above.
  if (p.NativeRace == 4) rate += 11.764705882352942L;
  // Adding half the divisor before truncating rounds to the nearest whole number. The example
  // above gives (382352.9 + 2500) / 5000 = 76.97, so 76.
  long double value = std::trunc((rate * (n / 100) * g + 2500) / 5000);
  // Doubling comes after the rounding, so race 6 gets 152 where the example has 76, and its figure
  // is even.
  if (p.NativeRace == 6) value *= 2;
  return value < 0 ? 0 : static_cast<long>(value);
}

long Minable(const PlanetFacts& p, int mineral, long turns) {
  // Also keeps the divisions below from dividing by zero, either by the rate or by the turns.
  if (p.Density[mineral] == 0 || turns == 0) return 0;
  const long double rate = 2.0L * p.Density[mineral] * (p.NativeRace == 3 ? 2 : 1), core = p.Core[mineral];
  // Either the turns run out or the core does. With density 50 the rate is 100: over 20 turns a
  // core of 5000 gives 2000, while a core of 1000 is used up and gives 1000.
  const long double amount = core / rate > turns ? rate * turns : std::trunc(core / rate * rate);
  // The total is cut to 16 bits before the whole-number division by turns. 2000 over 20 turns
  // gives 100 per turn, while a total of 70000 would count as 4464.
  return static_cast<uint16_t>(static_cast<long>(amount)) / turns;
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The cells of each race's row as the report should show them.
std::map<int, std::map<std::string, std::string>> ExpectedRows(const DemoSettings& s,
                                                               const std::map<int, PlanetFacts>& planets,
                                                               const std::array<uint16_t, 12>& homeworlds) {
  std::map<int, std::map<std::string, std::string>> rows;
  // Planets outside the map rectangle are left out of the search figures, though not out of the
  // counts of owned planets and bases.
  const auto present = [&](const PlanetFacts& p) {
    return p.X >= s.Rectangle[0] && p.X <= s.Rectangle[2] && p.Y >= s.Rectangle[1] && p.Y <= s.Rectangle[3];
  };
  for (int race = 1; race <= 11; ++race) {
    // A race without a homeworld gets no row, since every search figure is measured from there.
    if (homeworlds[race] == 0) continue;
    const PlanetFacts& home = planets.at(homeworlds[race]);
    long long nearest = -1;
    int nearestRace = 0;
    for (int other = 1; other <= 11; ++other) {
      if (other == race || homeworlds[other] == 0) continue;
      const long long d = Distance2(s, home, planets.at(homeworlds[other]));
      // A tie keeps the race found first, which is the one with the lower number. The -1 marks
      // that none has been found yet.
      if (nearest >= 0 && d >= nearest) continue;
      nearest = d;
      nearestRace = other;
    }
    long near = 0, far = 0, cash = 0, minerals[3] = {0, 0, 0}, owned = 0, bases = 0;
    for (const auto& [id, p] : planets) {
      // Planets at (0, 0) aren't counted as owned. This and the base count must come before the
      // line that skips planets, because they include the homeworld and planets outside the
      // rectangle.
      if (p.Owner == static_cast<uint32_t>(race) && (p.X != 0 || p.Y != 0)) ++owned;
      if (p.Base && p.BaseOwner == static_cast<uint32_t>(race)) ++bases;
      if (id == homeworlds[race] || !present(p)) continue;
      const long long d = Distance2(s, home, p);
      // The comparison adds 1 or 0, and a planet exactly on the radius is counted.
      near += d <= s.Near * s.Near;
      far += d <= s.Far * s.Far;
      if (d <= s.Cash * s.Cash) cash += NativeCash(p);
      // The loop runs just for planets within the mining radius. Index 0 of the core and density
      // arrays is left out, and minerals 1 to 3 go to the columns T, D and M.
      for (int m = 1; m <= 3 && d <= s.Mine * s.Mine; ++m) minerals[m - 1] += Minable(p, m, s.Turns);
    }
    // The root is taken only here, for display. The keys must equal the column names in the
    // browser result, and the cells are compared as text, such as "123.4 (5)".
    rows[race] = {{"nearest", OneDecimal(std::sqrt(double(nearest))) + " (" + std::to_string(nearestRace) + ")"},
                  {"near", std::to_string(near)},
                  {"far", std::to_string(far)},
                  {"cash", std::to_string(cash)},
                  {"T", std::to_string(minerals[0])},
                  {"D", std::to_string(minerals[1])},
                  {"M", std::to_string(minerals[2])},
                  {"planets", std::to_string(owned)},
                  {"bases", std::to_string(bases)}};
  }
  return rows;
}

// What html_report_check.py printed, as (key, value) of its flat parts and
// the table's cells as "ROW race column" keys.
std::map<std::string, std::string> ParseBrowserResult(const std::string& json) {
  // The flat values are written as JSON again, so strings keep their quotes and booleans read true
  // or false; the comparisons in the test rely on that. Table cells are printed as bare text.
  static const char* const kFlatten = R"PY(
import json, sys
r = json.loads(open(sys.argv[1]).read())
for k in ("wormholes_before", "wormholes_after", "wormhole_switch_checked", "details", "pinned_details",
          "details_after_moving_away", "details_still_pinned", "names_before", "names_switched_off",
          "names_switched_on", "transform_zoomed_in", "transform_reset", "transform_dragged", "pinned_after_drag",
          "transform_zoomed_out_after_drag"):
    print(k + "\t" + json.dumps(r[k]))
print("errors\t" + json.dumps(r["errors"]))
for race, cells in r["rows"].items():
    for column, text in cells.items():
        print("ROW %s %s\t%s" % (race, column, text))
)PY";
  TempDirectory scratch;
  const std::string path = scratch.string() + "/browser.json";
  WriteFileBytes(path, json);
  const ProcessResult run = RunProcess({"/usr/bin/env", "python3", "-c", kFlatten, path}, "/");
  EXPECT_EQ(run.status, 0) << run.err;
  std::map<std::string, std::string> values;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    // Splits at the first tab, so a value may hold further tabs; a line without one is ignored.
    if (tab != std::string::npos) values[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return values;
}

TEST_F(ZenoviewDemoTest, HtmlReportInABrowser) {
  const std::string html = ArtefactPath("demo.html");
  const ProcessResult view = View({"--html", html});
  ASSERT_EQ(view.status, 0) << view.out << view.err;
  const std::array<uint16_t, 12> homeworlds = DemoHomeworlds(game_);
  const std::string profile = scratch_.string() + "/browser-profile";
  fs::create_directory(profile);
  const ProcessResult browser =
      RunProcess({"/usr/bin/python3", std::string(ZENOMAP_SOURCE_DIR) + "/tests/tools/html_report_check.py", html,
                  std::to_string(homeworlds[1]), ArtefactPath("demo-report.png"), profile},
                 scratch_.string());
  // The script's status 77 counts as unable to run here, so the test is skipped and shows the
  // script's own message. Any other status but 0 is a failure.
  if (browser.status == 77) GTEST_SKIP() << browser.err;
  ASSERT_EQ(browser.status, 0) << browser.out << browser.err;
  const std::map<std::string, std::string> seen = ParseBrowserResult(browser.out);
  EXPECT_EQ(seen.at("errors"), "[]");
  EXPECT_EQ(seen.at("wormholes_before"), "25");
  EXPECT_EQ(seen.at("wormholes_after"), "0");
  EXPECT_EQ(seen.at("wormhole_switch_checked"), "false");
  // The space after the number keeps planet 12 from being satisfied by details of planet 123.
  EXPECT_NE(seen.at("details").find("Planet " + std::to_string(homeworlds[1]) + " "), std::string::npos)
      << seen.at("details");
  EXPECT_NE(seen.at("details").find("owner Aurelite (player 1), homeworld"), std::string::npos) << seen.at("details");

  // A click keeps the planet's details until the next click.
  EXPECT_NE(seen.at("pinned_details").find("Planet " + std::to_string(homeworlds[1]) + " "), std::string::npos)
      << seen.at("pinned_details");
  EXPECT_EQ(seen.at("details_after_moving_away"), seen.at("pinned_details"));
  EXPECT_EQ(seen.at("details_still_pinned"), "true");
  // Names must be visible at first, or switching them off and on again would prove nothing.
  EXPECT_NE(seen.at("names_before"), "0");
  EXPECT_EQ(seen.at("names_switched_off"), "0");
  EXPECT_EQ(seen.at("names_switched_on"), seen.at("names_before"));
  // Zoomed about the middle of the map, then back; a drag moves the map without zooming it or pinning anything.
  const auto transform = [](const std::string& text) {
    std::smatch m;
    // The quotes belong to the pattern because the value is still JSON text.
    const std::regex pattern(R"re(^"translate\((-?[0-9.e+-]+) (-?[0-9.e+-]+)\) scale\(([0-9.]+)\)"$)re");
    // NaN is unequal to everything, itself included, so a transform in an unexpected form fails
    // each check made on it.
    if (!std::regex_match(text, m, pattern)) return std::array<double, 3>{NAN, NAN, NAN};
    return std::array<double, 3>{std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str())};
  };
  const std::array<double, 3> zoomed = transform(seen.at("transform_zoomed_in")),
                              reset = transform(seen.at("transform_reset")),
                              dragged = transform(seen.at("transform_dragged"));
  EXPECT_DOUBLE_EQ(zoomed[2], 1.5) << seen.at("transform_zoomed_in");
  // No shift and a scale of 1 is the map's starting position.
  EXPECT_EQ(reset, (std::array<double, 3>{0, 0, 1})) << seen.at("transform_reset");
  EXPECT_DOUBLE_EQ(dragged[2], 1) << seen.at("transform_dragged");
  EXPECT_GT(dragged[0], 0) << seen.at("transform_dragged");
  EXPECT_GT(dragged[1], 0) << seen.at("transform_dragged");
  EXPECT_EQ(seen.at("pinned_after_drag"), "false");
  // Fully zoomed out, the map is where it started, whatever the drag did.
  EXPECT_EQ(transform(seen.at("transform_zoomed_out_after_drag")), (std::array<double, 3>{0, 0, 1}))
      << seen.at("transform_zoomed_out_after_drag");

  const auto expected =
      ExpectedRows(ReadDemoSettings(game_ + "/zenomap.src"), ReadDemoPlanets(game_, ZENOMAP_DATA_DIR), homeworlds);
  ASSERT_EQ(expected.size(), 11u);
  int rows = 0;
  // Counts one cell per race row in the report; "nearest" doesn't end in " near". The loop below
  // goes through the expected rows and wouldn't notice an extra one.
  for (const auto& [key, value] : seen) rows += key.rfind("ROW ", 0) == 0 && key.ends_with(" near");
  EXPECT_EQ(rows, 11);
  for (const auto& [race, cells] : expected) {
    for (const auto& [column, text] : cells)
      EXPECT_EQ(seen.contains("ROW " + std::to_string(race) + " " + column)
                    ? seen.at("ROW " + std::to_string(race) + " " + column)
                    : "?",
                text)
          << "race " << race << ", " << column;
  }
}

}  // namespace

}  // namespace zenomap
