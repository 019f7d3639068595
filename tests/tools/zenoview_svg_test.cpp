/*
 * Runs the viewer on a small game that the fixture lays out and checks the SVG, the exit status
 * and the console text. A test changes the game's files where it needs to, calls RunViewer, then
 * reads the picture with ParseSvgFile to count elements by a word and to look up texts. The status
 * is checked before the picture is read, since a failed run leaves none to parse. Status 1 stands
 * for a game or target that cannot be used, 2 for a refused command line. Two parametrised suites
 * vary the sources of the map frame and the ways a game file can be broken.
 */
#include <sys/stat.h>

#include <filesystem>

#include "core/fault_plan.h"
#include "tools/png_pixels.h"
#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

TEST_F(ZenoviewGameTest, PictureHoldsOneElementPerGameObject) {
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  ASSERT_TRUE(svg.WellFormed) << svg.Error;
  // The root name is compared together with its namespace, so a picture that lost its xmlns would
  // fail here even though it is still well-formed XML.
  EXPECT_EQ(svg.Root, "{http://www.w3.org/2000/svg}svg");
  // It scales to what holds it: a viewBox and no size of its own.
  EXPECT_EQ(svg.Size, " x ");
  // Only the first nine characters are compared: the width is fixed at 1200 while the height may
  // vary. The closing blank belongs to the check, as without it a width of 12000 would pass too.
  EXPECT_EQ(svg.ViewBox.substr(0, 9), "0 0 1200 ") << svg.ViewBox;
  // The numbers depend on each other: 2 owned and 2 unowned planets make the 4 drawn, and 1
  // one-way and 1 two-way wormhole make the 2. The rows with 0 are elements that need something
  // this run lacks: wormhole-target needs --drift, while wrap-seam and homeworld-ring need
  // settings from zconfig.src or zenomap.src.
  const std::pair<const char*, int> expected[] = {
      {"planet", 4},  // planet 5 lies outside the map rectangle
      {"owned", 2},          {"unowned", 2},         {"natives", 1},    {"homeworld", 2},   {"starbase", 2},
      {"ship", 3},           {"ship-course", 1},     {"wormhole", 2},   {"one-way", 1},     {"two-way", 1},
      {"wormhole-end", 3},   {"wormhole-target", 0}, {"ion-storm", 2},  {"legend-race", 2}, {"wrap-seam", 0},
      {"homeworld-ring", 0}, {"fairness-row", 2},    {"grid-line", 22},
  };
  for (const auto& [word, count] : expected) EXPECT_EQ(svg.Count(word), count) << word;
}

// Each layer is a group of its own, so that the report can switch it.
TEST_F(ZenoviewGameTest, PictureKeepsItsLayersApart) {
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  // The groups are looked for in the raw bytes, so the id has to be written exactly like this,
  // with double quotes.
  const std::string svg = ReadFileBytes(Picture());
  for (const char* layer : {"grid", "storms", "wormholes", "planets", "ships", "names"})
    EXPECT_NE(svg.find(std::string("id=\"layer-") + layer + "\""), std::string::npos) << layer;
  // Without --drift and without zenomap.src there is nothing to draw there.
  EXPECT_EQ(svg.find("id=\"layer-drift\""), std::string::npos);
  EXPECT_EQ(svg.find("id=\"layer-rings\""), std::string::npos);
}

// The counterpart of the first test, which finds no wormhole-target in the same game without the
// option. The key has to gain its line along with the drawing.
TEST_F(ZenoviewGameTest, DriftLinesOnlyOnDemand) {
  ASSERT_EQ(RunViewer({"--drift", "--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  EXPECT_EQ(svg.Count("wormhole-target"), 1);  // only wormhole 1's end drifts
  EXPECT_EQ(svg.Count("wormhole-drift"), 1);
  EXPECT_TRUE(svg.HasText("where a wormhole end drifts"));
}

// The fixture's names hold <, >, & and quotes on purpose. The expected strings are the plain
// names, since the parser undoes the escaping: a name written raw would break the parse, and one
// escaped twice would come back with its entities still in it.
TEST_F(ZenoviewGameTest, PictureTextsComeBackUnchangedThroughTheParser) {
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  ASSERT_TRUE(svg.WellFormed) << svg.Error;
  EXPECT_TRUE(svg.HasText(std::string("1 ") + kAdjective1));
  EXPECT_TRUE(svg.HasText("2 Vesperian"));
  // These two lines differ in the singular and plural of the ship count, and their 1 and 2 ships
  // add up to the 3 that the first test counts.
  EXPECT_TRUE(svg.HasText("1 planet, 1 base, 1 ship"));
  EXPECT_TRUE(svg.HasText("1 planet, 1 base, 2 ships"));
  EXPECT_TRUE(svg.HasText("Alpha <One> (1)"));  // homeworld label with its race
  EXPECT_TRUE(svg.HasText("Universe of " + fs::path(game_).filename().string()));
  EXPECT_TRUE(
      svg.HasTextContaining("Planet 3 Gamma & Sons at (2500, 2600), owner Vesperian (player 2), homeworld, "
                            "starbase of Vesperian (player 2) temperature 100 surface N 0, T 0, D 0, M 0"));
  EXPECT_TRUE(svg.HasTextContaining("Planet 1 Alpha <One> at (1200, 1300)"));
  EXPECT_TRUE(svg.HasTextContaining(
      "core N 0, T 0, D 777, M 0 minable per turn T 0, D 0, M 0 no natives colonists 25000 clans, 15000 megacredits"));
  EXPECT_TRUE(svg.HasTextContaining("Ship 1 Scout <1> (Tiny <Hull>) of Q<&>\"'s (player 1) at (1200, 1300)"));
  EXPECT_TRUE(svg.HasTextContaining("natives: 5000 Reptilian (government 5), "));
  EXPECT_TRUE(svg.HasTextContaining("Wormhole 2 (one-way): (2200, 2200) to (1600, 2700), mass 800"));
  EXPECT_TRUE(svg.HasTextContaining("end drifts to (2100, 1400)"));
  EXPECT_TRUE(svg.HasText("Ion storm at (1800, 1800), radius 80, voltage 40, heading 90"));
  // Planet 5 is the one left out, which is why the first test counts 4 planets. The picture has to
  // say so instead of dropping it silently.
  EXPECT_TRUE(svg.HasTextContaining("not drawn: 1 planet outside the map rectangle"));
}

// The key names what the picture holds and nothing else.
TEST_F(ZenoviewGameTest, KeyListsOnlyWhatTheGameHolds) {
  // Draws the game as it stands at the moment of the call, over the same picture name each time.
  // The status check is an EXPECT because an ASSERT returns without a value and would not compile
  // in a lambda that returns one.
  const auto keyOf = [&]() {
    EXPECT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
    return ParseSvgFile(Picture());
  };
  const ParsedSvg full = keyOf();
  for (const char* line : {"ship (dashed: its course)", "ion storm (line: heading)", "starbase",
                           "wormhole, both ways: its two ends", "wormhole, one way", "natives on the planet"})
    EXPECT_TRUE(full.HasText(line)) << line;
  EXPECT_FALSE(full.HasText("wrap-around seam"));
  EXPECT_FALSE(full.HasText("where a wormhole end drifts"));
  // Each of these files feeds one kind of thing in the key: ships, storms, wormholes and
  // starbases. The viewer does without them, so the second run still ends with 0. The homeworld
  // line has to stay, as refdata.hst is not removed.
  for (const char* name : {"ship.hst", "grey.hst", "wormhole.txt", "bdata.hst"}) fs::remove(GamePath(name));
  const ParsedSvg bare = keyOf();
  for (const char* line : {"ship (dashed: its course)", "ion storm (line: heading)", "starbase",
                           "wormhole, both ways: its two ends", "wormhole, one way"})
    EXPECT_FALSE(bare.HasText(line)) << line;
  EXPECT_TRUE(bare.HasText("homeworld"));
}

// With neither --svg nor --player, the picture gets the default name inside the game directory,
// and the console tells the user the full path.
TEST_F(ZenoviewGameTest, PictureGoesIntoTheGameDirectoryWithoutSvgOption) {
  ASSERT_EQ(RunViewer({game_, root_}), 0);
  const std::string picture = GamePath(kDefaultPictureName);
  EXPECT_NE(TakeConsole().find("Picture of the universe written to " + picture), std::string::npos);
  EXPECT_TRUE(ParseSvgFile(picture).WellFormed);
}

// One combination of the two settings files and the frame it must lead to. The strings hold only
// the settings, as the test puts the section line in front.
struct FrameCase {
  const char* what;
  std::string zconfig;  // empty: no zconfig.src
  std::string zenomap;  // empty: no zenomap.src
  // Expected number of wrap-seam elements: 1 on a map that wraps around, 0 on one that does not.
  int seams;
  // Expected number of drawn planets, which tells whether the right rectangle was used: 4 lie
  // within 1000,1000 to 3000,3000, but only 3 within 1000,1000 to 2600,2600.
  int planets;
  // A part of the text the picture must show about its frame; it need not be the whole text.
  std::string note;
};

// A case shows as its label in test names and messages.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.what; }

class ZenoviewFrameTest : public ZenoviewGameTest, public testing::WithParamInterface<FrameCase> {};

// The map is drawn as the generator built it: zenomap.src over zconfig.src
// over the defaults, each value with the file it came from; the host's own
// view is named where it differs.
TEST_P(ZenoviewFrameTest, MapFrameAndItsSourcesAsTheGeneratorAppliedThem) {
  const FrameCase& c = GetParam();
  if (!c.zconfig.empty()) WriteFileBytes(GamePath("zconfig.src"), "%zorax\n" + c.zconfig);
  if (!c.zenomap.empty()) WriteFileBytes(GamePath("zenomap.src"), "%ZENOMAP\n" + c.zenomap);
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  EXPECT_EQ(svg.Count("wrap-seam"), c.seams);
  EXPECT_EQ(svg.Count("planet"), c.planets);
  EXPECT_TRUE(svg.HasTextContaining(c.note)) << testing::PrintToString(svg.Texts);
}

// Settings are merged key by key, not file by file: in "generator overrides host" the Yes of
// zenomap.src beats the No of zconfig.src, yet the rectangle still comes from zconfig.src, and the
// note names both. The wrap-around default depends on which files exist: a zenomap.src that does
// not mention it gives a seam, no file at all gives none. A zenomap.src with an unknown key does
// not stop the run; the picture is drawn without a seam and carries the reason.
INSTANTIATE_TEST_SUITE_P(
    Sources, ZenoviewFrameTest,
    testing::Values(
        FrameCase{"host only", "AllowWraparoundMap = Yes\nWraparoundRectangle = 1000,1000,3000,3000\n", "", 1, 4,
                  "Map 1000,1000 to 3000,3000, wraps around at its edges (zconfig.src)"},
        FrameCase{"generator only", "", "AllowWraparoundMap = Yes\nWraparoundRectangle = 1000,1000,2600,2600\n", 1, 3,
                  "Map 1000,1000 to 2600,2600, wraps around at its edges (zenomap.src)"},
        FrameCase{"generator overrides host", "AllowWraparoundMap = No\nWraparoundRectangle = 1000,1000,3000,3000\n",
                  "AllowWraparoundMap = Yes\n", 1, 4,
                  "Map 1000,1000 to 3000,3000, wraps around at its edges (AllowWraparoundMap from zenomap.src, "
                  "WraparoundRectangle from zconfig.src)"},
        FrameCase{"host differs", "AllowWraparoundMap = No\nWraparoundRectangle = 1000,1000,3000,3000\n",
                  "AllowWraparoundMap = Yes\n", 1, 4, "the host's zconfig.src plays it without wrap-around"},
        FrameCase{"generator default", "", "HomeworldsRadius = 300\n", 1, 4,
                  "wraps around at its edges (the generator's default)"},
        FrameCase{"nothing known", "", "", 0, 4, "Map 1000,1000 to 3000,3000, no wrap-around (host defaults)"},
        FrameCase{"unreadable settings", "", "NoSuchKey = 1\n", 0, 4,
                  "the settings cannot be processed (Not valid ZENOMAP parameter : NoSuchKey"}),
    [](const testing::TestParamInfo<FrameCase>& info) {
      std::string name = info.param.what;
      // googletest takes only letters, digits and underscores in these names, so "host only"
      // becomes "host_only". Two labels must not turn into the same name. The cast is needed
      // because isalnum is undefined for a negative char.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// With the settings known, each homeworld gets its HomeworldsRadius ring.
TEST_F(ZenoviewGameTest, HomeworldsRadiusRingsWhenTheSettingsAreKnown) {
  // Wrap-around is switched off explicitly, since a zenomap.src that leaves it out means a
  // wrapping map, as the "generator default" case shows.
  WriteFileBytes(GamePath("zenomap.src"), "%ZENOMAP\nHomeworldsRadius = 350\nAllowWraparoundMap = No\n");
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  EXPECT_EQ(svg.Count("homeworld-ring"), 2);
  EXPECT_TRUE(svg.HasText("HomeworldsRadius 350 around a homeworld"));
}

// These files are optional: the run ends with 0, and what they would have supplied is missing from
// the picture and named in a note. Planets and their owners remain, as they do not depend on the
// removed files.
TEST_F(ZenoviewGameTest, MissingOptionalFilesAreNotedAndTheirObjectsLeftOut) {
  for (const char* name : {"ship.hst", "bdata.hst", "wormhole.txt", "grey.hst", "refdata.hst", "gen.hst", "race.nm"})
    fs::remove(GamePath(name));
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  for (const char* word : {"ship", "starbase", "wormhole", "ion-storm", "homeworld"})
    EXPECT_EQ(svg.Count(word), 0) << word;
  EXPECT_EQ(svg.Count("planet"), 4);
  // Without race.nm a race is called by its number, and only races that take part get a line.
  EXPECT_TRUE(svg.HasText("1 Player 1"));   // without race.nm; it owns planet 1
  EXPECT_FALSE(svg.HasText("3 Player 3"));  // takes no part
  EXPECT_EQ(svg.Count("fairness-row"), 0);
  EXPECT_TRUE(svg.HasTextContaining("no ship.hst: ships not shown"));
  EXPECT_TRUE(svg.HasTextContaining("no refdata.hst: homeworlds not marked"));
}

// One way to spoil a single game file, and the error it must cause. GAME and ROOT in the message
// stand for the fixture's directories, which are known only when the test runs.
struct BrokenGameCase {
  const char* what;
  const char* file;
  // Because empty means removal, a file of zero length cannot be put as a case here.
  std::string bytes;    // written over the file; empty: the file is removed
  // Used as a flag: nullptr means the game directory, any other pointer the root directory. The
  // text itself is not read.
  const char* inRoot;   // the file lies in the root directory
  std::string message;  // expected in the console
};

// A case shows as its label in test names and messages.
void PrintTo(const BrokenGameCase& c, std::ostream* os) { *os << c.what; }

class ZenoviewBrokenGameTest : public ZenoviewGameTest, public testing::WithParamInterface<BrokenGameCase> {};

TEST_P(ZenoviewBrokenGameTest, NoPictureAndAClearMessage) {
  const BrokenGameCase& c = GetParam();
  const std::string path = c.inRoot ? RootPath(c.file) : GamePath(c.file);
  if (c.bytes.empty())
    fs::remove(path);
  else
    WriteFileBytes(path, c.bytes);
  TakeConsole();
  EXPECT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 1);
  std::string expected = c.message;
  // Each pass replaces one GAME and searches again from the start, so the loop ends only if the
  // directory's own path does not contain that word. The same holds for ROOT below.
  for (std::size_t at; (at = expected.find("GAME")) != std::string::npos;) expected.replace(at, 4, game_);
  for (std::size_t at; (at = expected.find("ROOT")) != std::string::npos;) expected.replace(at, 4, root_);
  const std::string console = TakeConsole();
  EXPECT_NE(console.find(expected), std::string::npos) << console;
  EXPECT_NE(console.find("Nothing written"), std::string::npos) << console;
  EXPECT_FALSE(fs::exists(Picture()));
  EXPECT_EQ(LeftParts(base_), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Files, ZenoviewBrokenGameTest,
    testing::Values(BrokenGameCase{"no planets", "pdata.hst", "", nullptr,
                                   "No pdata.hst in the game directory 'GAME'."},
                    BrokenGameCase{"no map", "xyplan.dat", "", "root",
                                   "No xyplan.dat in the game directory 'GAME' or the root directory 'ROOT'."},
                    BrokenGameCase{"short planets", "pdata.hst", std::string(100, '\1'), nullptr, "Can't read file"},
                    BrokenGameCase{"short ships", "ship.hst", std::string(300, '\0'), nullptr, "Can't read file"},
                    BrokenGameCase{"short storms", "grey.hst", std::string(30, '\0'), nullptr, "grey.hst"},
                    BrokenGameCase{"bad wormhole line", "wormhole.txt", "#\n1 2 3\n", nullptr,
                                   "wormhole.txt line 2: a wormhole needs ten whole-number columns"},
                    BrokenGameCase{"short race names", "race.nm", "abc", nullptr, "race.nm"}),
    [](const testing::TestParamInfo<BrokenGameCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Needs no fixture, as these are refused for their form with status 2, whether or not the names
// exist. Some are wrong only in combination: --size without --png, or --text together with --svg
// or --player. Others have a value out of range, such as --size 50 or --player 0.
TEST(ZenoviewCommandLine, WrongCommandLinesGiveStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"--svg"},
                                                       {"--svg", "out.svg"},
                                                       {"--text"},
                                                       {"a", "b", "c"},
                                                       {"--frobnicate", "game"},
                                                       {"--svg", "out.svg", ""},
                                                       {"--size", "600", "game"},
                                                       {"--png", "a.png", "--size", "50", "game"},
                                                       {"--png", "a.png", "--size", "wide", "game"},
                                                       {"--player", "12", "game"},
                                                       {"--player", "0", "game"},
                                                       {"--format", "csv", "game"},
                                                       {"--text", "--format", "xml", "pdata.hst"},
                                                       {"--text", "--svg", "a.svg", "pdata.hst"},
                                                       {"--text", "--player", "1", "pdata.hst"}};
  for (const auto& arguments : cases) {
    std::string shown;
    // The brackets make an empty argument visible: the case with "" shows as [--svg][out.svg][].
    for (const std::string& a : arguments) shown += "[" + a + "]";
    EXPECT_EQ(RunViewer(arguments), 2) << shown;
  }
  EXPECT_EQ(RunViewer({"--help"}), 0);
}

// The command line is well formed here, so the status is 1 and not 2.
TEST_F(ZenoviewGameTest, MissingGameDirectoryIsNamed) {
  EXPECT_EQ(RunViewer({base_ + "/nowhere"}), 1);
  EXPECT_NE(TakeConsole().find("Game directory '" + base_ + "/nowhere' not found."), std::string::npos);
}

// The ending of the name is what protects the game file: pdata.hst does not end in .svg, so the
// viewer refuses before it touches the file.
TEST_F(ZenoviewGameTest, PictureNeverReplacesAGameFile) {
  const std::string before = ReadFileBytes(GamePath("pdata.hst"));
  EXPECT_EQ(RunViewer({"--svg", GamePath("pdata.hst"), game_, root_}), 1);
  EXPECT_NE(TakeConsole().find("Error: The picture's file name must end in .svg: '" + GamePath("pdata.hst") + "'."),
            std::string::npos);
  EXPECT_EQ(ReadFileBytes(GamePath("pdata.hst")), before);
}

// A picture that cannot be written leaves the name as it was and nothing
// new beside it.
TEST_F(ZenoviewGameTest, UnwritablePictureIsReportedAndLeavesNothing) {
  // The targets all end in .svg, so they pass the check on the name and fail only when the picture
  // is to be written.
  fs::create_directory(base_ + "/out");
  fs::create_directory(base_ + "/out/picture.svg");
  // A plain open of a FIFO for writing waits until someone reads from it, so a viewer that did not
  // look at the file type first would hang here.
  mkfifo((base_ + "/out/fifo.svg").c_str(), 0600);
  WriteFileBytes(base_ + "/out/old.svg", "old picture");
  struct Case {
    std::string target;
    std::string message;
    // The fault to bring about while the picture is written, naming the kind and the file; empty
    // for the cases that fail by themselves.
    std::string fault;
  };
  const Case cases[] = {
      {base_ + "/no/such/dir/picture.svg", "No such file or directory", ""},
      {base_ + "/out/picture.svg", "it is a directory, not a regular file", ""},
      {base_ + "/out/fifo.svg", "it is a FIFO, not a regular file", ""},
      {base_ + "/out/old.svg", "No space left on device", "full:old.svg"},
      {base_ + "/out/old.svg", "Input/output error", "close:old.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target + " " + c.fault);
    ASSERT_TRUE(SetFaultPlan(c.fault.c_str()));
    EXPECT_EQ(RunViewer({"--svg", c.target, game_, root_}), 1);
    // The plan is taken back before the results are checked, so that it cannot reach the next case
    // or a later test. Between setting and clearing there is only an EXPECT, which does not leave
    // the loop early.
    SetFaultPlan(nullptr);
    EXPECT_NE(TakeConsole().find("Error: Can't write file '" + c.target + "': " + c.message), std::string::npos);
    EXPECT_EQ(LeftParts(base_ + "/out"), std::vector<std::string>{});
  }
  // old.svg was the target of two failed writes, one with a full disk and one failing at close,
  // and must still hold its first content.
  EXPECT_EQ(ReadFileBytes(base_ + "/out/old.svg"), "old picture");
  EXPECT_TRUE(fs::is_directory(base_ + "/out/picture.svg"));
}

// A full handout for race 2: its homeworld in the middle of the panel, its
// own things strong, everyone else's planets as nobody's and without
// details, only its own fairness row.
TEST_F(ZenoviewGameTest, HandoutShowsTheRaceAndHidesTheOthers) {
  // Without this line about wrap-around, the mere presence of zenomap.src would make the map wrap.
  WriteFileBytes(GamePath("zenomap.src"), "%ZENOMAP\nAllowWraparoundMap = No\n");
  ASSERT_EQ(RunViewer({"--player", "2", "--reveal", "full", game_, root_}), 0) << TakeConsole();
  const std::string picture = GamePath("handout-2.svg");
  const ParsedSvg svg = ParseSvgFile(picture);
  ASSERT_TRUE(svg.WellFormed) << svg.Error;
  const auto [x, y] = PlanetPlace(picture, 3);
  // Planet 3 is race 2's homeworld. The panel starts at 64, 76 and its middle is 400 further each
  // way, so the planet must be at 464, 476.
  EXPECT_DOUBLE_EQ(x, 64 + 400);
  EXPECT_DOUBLE_EQ(y, 76 + 400);
  // The whole picture of the same game has 2 owned planets, 2 homeworlds, 2 starbases and 3 ships;
  // what is missing here belongs to race 1.
  EXPECT_EQ(svg.Count("owned"), 1);
  EXPECT_EQ(svg.Count("homeworld"), 1);
  EXPECT_EQ(svg.Count("starbase"), 1);
  EXPECT_EQ(svg.Count("ship"), 2);  // its two freighters, not race 1's scout
  EXPECT_EQ(svg.Count("fairness-row"), 1);
  EXPECT_EQ(svg.Count("legend-race"), 1);
  EXPECT_EQ(svg.Count("check-ring"), 2);
  EXPECT_TRUE(svg.HasText("Race 2 Vesperian: your start in " + fs::path(game_).filename().string()));
  // The text is compared as a whole, so an owner or any other detail after the coordinates would
  // fail the check.
  EXPECT_TRUE(svg.HasText("Planet 1 Alpha <One> at (1200, 1300)"));  // nothing more
  EXPECT_FALSE(svg.HasTextContaining("Q<&>"));
  EXPECT_FALSE(svg.HasTextContaining("25000 clans"));
}

// On a map that wraps around, the handout shows every planet at its place
// nearest the homeworld, across the seam, and the seam where it runs.
TEST_F(ZenoviewGameTest, HandoutReachesAcrossTheSeam) {
  WriteFileBytes(GamePath("zenomap.src"), "%ZENOMAP\nAllowWraparoundMap = Yes\nHomeworldsRadius = 800\n");
  const std::string picture = base_ + "/handout.svg";
  ASSERT_EQ(RunViewer({"--player", "2", "--svg", picture, game_, root_}), 0) << TakeConsole();
  // Planet 1 at (1200, 1300) is 700 light years right of and above race 2's
  // homeworld at (2500, 2600) the short way, 1300 the long way.
  const auto [x, y] = PlanetPlace(picture, 1);
  // The short way leads to (3200, 3300), past the right and the upper edge at 3000. Picture y
  // grows downwards, so above means a smaller y. Drawn the long way, the planet would be left of
  // and below the middle, and both comparisons would fail.
  EXPECT_GT(x, 64 + 400);
  EXPECT_LT(y, 76 + 400);
  const ParsedSvg svg = ParseSvgFile(picture);
  EXPECT_EQ(svg.Count("seam-line"), 2);
}

// Race 5 is a valid number, so the command line passes and the run fails with 1 once the game is
// read. Without refdata.hst even race 2 gets no handout, although the whole picture can be drawn
// without that file.
TEST_F(ZenoviewGameTest, HandoutNeedsAHomeworld) {
  EXPECT_EQ(RunViewer({"--player", "5", game_, root_}), 1);
  EXPECT_NE(TakeConsole().find("No handout for race 5: it has no homeworld in this game."), std::string::npos);
  fs::remove(GamePath("refdata.hst"));
  EXPECT_EQ(RunViewer({"--player", "2", game_, root_}), 1);
  EXPECT_NE(TakeConsole().find("No handout for race 2: refdata.hst"), std::string::npos);
  EXPECT_FALSE(fs::exists(GamePath("handout-2.svg")));
}

}  // namespace

}  // namespace zenomap
