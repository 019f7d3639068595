#include <filesystem>

#include "tools/zenoview_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ZenoviewGameTest, PictureHoldsOneElementPerGameObject) {
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  ASSERT_TRUE(svg.WellFormed) << svg.Error;
  EXPECT_EQ(svg.Root, "{http://www.w3.org/2000/svg}svg");
  EXPECT_EQ(svg.Size, "1000 x 1000");
  const std::pair<const char*, int> expected[] = {
      {"planet", 4},  // planet 5 lies outside the map rectangle
      {"owned", 2},      {"unowned", 2},   {"natives", 1},  {"homeworld", 2}, {"starbase", 2},
      {"ship", 3},       {"ship-course", 1}, {"wormhole", 2}, {"one-way", 1},   {"two-way", 1},
      {"wormhole-target", 1}, {"ion-storm", 2}, {"legend-race", 11}, {"wrap-seam", 0},
  };
  for (const auto& [word, count] : expected) EXPECT_EQ(svg.Count(word), count) << word;
}

TEST_F(ZenoviewGameTest, PictureTextsComeBackUnchangedThroughTheParser) {
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  ASSERT_TRUE(svg.WellFormed) << svg.Error;
  EXPECT_TRUE(svg.HasText(std::string("1 ") + kAdjective1));
  EXPECT_TRUE(svg.HasText("2 Vesperian"));
  EXPECT_TRUE(svg.HasText("1 planet, 1 base, 1 ship"));
  EXPECT_TRUE(svg.HasText("1 planet, 1 base, 2 ships"));
  EXPECT_TRUE(svg.HasText("Alpha <One>"));  // homeworld label
  EXPECT_TRUE(svg.HasTextContaining("Planet 3 Gamma & Sons at (2500, 2600), owner Vesperian (player 2), homeworld"));
  EXPECT_TRUE(svg.HasTextContaining("Ship 1 Scout <1> (Tiny <Hull>) of Q<&>\"'s (player 1) at (1200, 1300)"));
  EXPECT_TRUE(svg.HasTextContaining("5000 Reptilian natives"));
  EXPECT_TRUE(svg.HasTextContaining("Wormhole 2 (one-way): (2200, 2200) to (1600, 2700), mass 800"));
  EXPECT_TRUE(svg.HasTextContaining("end drifts to (2100, 1400)"));
  EXPECT_TRUE(svg.HasText("Ion storm at (1800, 1800), radius 80, voltage 40, heading 90"));
  EXPECT_TRUE(svg.HasTextContaining("not drawn: 1 planet outside the map rectangle"));
}

TEST_F(ZenoviewGameTest, PictureGoesIntoTheGameDirectoryWithoutSvgOption) {
  ASSERT_EQ(RunViewer({game_, root_}), 0);
  const std::string picture = GamePath(kDefaultPictureName);
  EXPECT_NE(TakeConsole().find("Picture of the universe written to " + picture), std::string::npos);
  EXPECT_TRUE(ParseSvgFile(picture).WellFormed);
}

TEST_F(ZenoviewGameTest, WrapAroundFromTheHostConfigurationShowsTheSeam) {
  WriteFileBytes(GamePath("zconfig.src"), "%zorax\nAllowWraparoundMap = Yes\nWraparoundRectangle = 1000,1000,3000,3000\n");
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  EXPECT_EQ(svg.Count("wrap-seam"), 1);
  EXPECT_TRUE(svg.HasTextContaining("Map 1000,1000 to 3000,3000 (zconfig.src), wraps around"));
}

// Without zconfig.src the generator's own settings say how the map was made.
TEST_F(ZenoviewGameTest, WrapAroundFromTheGeneratorSettingsWithoutHostConfiguration) {
  WriteFileBytes(GamePath("zenomap.src"), "%ZENOMAP\nAllowWraparoundMap = Yes\nWraparoundRectangle = 1000,1000,2600,2600\n");
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  EXPECT_EQ(svg.Count("wrap-seam"), 1);
  EXPECT_EQ(svg.Count("planet"), 3);  // planet 4 at X 2800 now lies outside
  EXPECT_TRUE(svg.HasTextContaining("Map 1000,1000 to 2600,2600 (zenomap.src), wraps around"));
}

TEST_F(ZenoviewGameTest, MissingOptionalFilesAreNotedAndTheirObjectsLeftOut) {
  for (const char* name : {"ship.hst", "bdata.hst", "wormhole.txt", "grey.hst", "refdata.hst", "gen.hst", "race.nm"})
    fs::remove(GamePath(name));
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  for (const char* word : {"ship", "starbase", "wormhole", "ion-storm", "homeworld"}) EXPECT_EQ(svg.Count(word), 0) << word;
  EXPECT_EQ(svg.Count("planet"), 4);
  EXPECT_TRUE(svg.HasText("1 Player 1"));
  EXPECT_TRUE(svg.HasTextContaining("no ship.hst: ships not shown"));
  EXPECT_TRUE(svg.HasTextContaining("no refdata.hst: homeworlds not marked"));
}

struct BrokenGameCase {
  const char* what;
  const char* file;
  std::string bytes;       // written over the file; empty: the file is removed
  const char* inRoot;      // the file lies in the root directory
  std::string message;     // expected in the console
};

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
  for (std::size_t at; (at = expected.find("GAME")) != std::string::npos;) expected.replace(at, 4, game_);
  for (std::size_t at; (at = expected.find("ROOT")) != std::string::npos;) expected.replace(at, 4, root_);
  const std::string console = TakeConsole();
  EXPECT_NE(console.find(expected), std::string::npos) << console;
  EXPECT_NE(console.find("No picture written"), std::string::npos) << console;
  EXPECT_FALSE(fs::exists(Picture()));
  EXPECT_FALSE(fs::exists(Picture() + ".part"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ZenoviewBrokenGameTest,
    testing::Values(
        BrokenGameCase{"no planets", "pdata.hst", "", nullptr, "No pdata.hst in the game directory 'GAME'."},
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

TEST(ZenoviewCommandLine, WrongCommandLinesGiveStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"--svg"}, {"--svg", "out.svg"}, {"--text"}, {"a", "b", "c"}, {"--frobnicate", "game"}, {"--svg", "", "game"}};
  for (const auto& arguments : cases) {
    std::string shown;
    for (const std::string& a : arguments) shown += "[" + a + "]";
    EXPECT_EQ(RunViewer(arguments), 2) << shown;
  }
  EXPECT_EQ(RunViewer({"--help"}), 0);
}

TEST_F(ZenoviewGameTest, MissingGameDirectoryIsNamed) {
  EXPECT_EQ(RunViewer({base_ + "/nowhere"}), 1);
  EXPECT_NE(TakeConsole().find("Game directory '" + base_ + "/nowhere' not found."), std::string::npos);
}

TEST_F(ZenoviewGameTest, PictureNeverReplacesAGameFile) {
  const std::string before = ReadFileBytes(GamePath("pdata.hst"));
  EXPECT_EQ(RunViewer({"--svg", GamePath("pdata.hst"), game_, root_}), 1);
  EXPECT_NE(TakeConsole().find("Error: The picture's file name must end in .svg: '" + GamePath("pdata.hst") + "'."),
            std::string::npos);
  EXPECT_EQ(ReadFileBytes(GamePath("pdata.hst")), before);
}

TEST_F(ZenoviewGameTest, UnwritablePictureIsReportedAndLeavesNothing) {
  const std::string target = base_ + "/no/such/dir/picture.svg";
  EXPECT_EQ(RunViewer({"--svg", target, game_, root_}), 1);
  EXPECT_NE(TakeConsole().find("Can't write file '" + target + "'"), std::string::npos);
  EXPECT_FALSE(fs::exists(target + ".part"));
}

}  // namespace
