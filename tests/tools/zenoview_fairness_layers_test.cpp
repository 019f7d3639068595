// Fairness on the map as a game master asks for it on the command line:
// the territories, the nearest-rival lines, the planets coloured by a
// resource, the standing bars of the legend, handouts for every race in one
// run and what a handout reveals.
#include <filesystem>
#include <regex>

#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// The fill of the resource disc under the planet.
std::string DiscFill(const std::string& svg, int planet) {
  std::smatch m;
  const std::regex disc("<circle class=\"resource\" data-id=\"" + std::to_string(planet) +
                        "\"[^>]* fill=\"(#[0-9a-f]{6})\"");
  return std::regex_search(svg, m, disc) ? m[1].str() : "";
}

// The plain picture draws the fairness layers only when asked; each race
// with a homeworld gets a territory, and the legend its standing.
TEST_F(ZenoviewGameTest, FairnessLayersAreDrawnWhenAsked) {
  WriteFileBytes(GamePath("zenomap.src"), "%ZENOMAP\nAllowWraparoundMap = No\n");
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const ParsedSvg plain = ParseSvgFile(Picture());
  ASSERT_TRUE(plain.WellFormed) << plain.Error;
  EXPECT_EQ(plain.Count("territory"), 0);
  EXPECT_EQ(plain.Count("rival"), 0);
  EXPECT_EQ(plain.Count("resource"), 0);
  EXPECT_EQ(plain.Count("standing"), 2);  // both races have a homeworld
  EXPECT_TRUE(plain.HasTextContaining(" * least favoured"));
  EXPECT_TRUE(plain.HasTextContaining("Widest spread: "));

  ASSERT_EQ(RunViewer({"--svg", Picture(), "--territories", "--rivals", "--resources", "temperature", game_, root_}), 0)
      << TakeConsole();
  const ParsedSvg svg = ParseSvgFile(Picture());
  ASSERT_TRUE(svg.WellFormed) << svg.Error;
  EXPECT_EQ(svg.Count("territory"), 2);
  EXPECT_EQ(svg.Count("territory-border"), 1);
  // The two homeworlds are each other's nearest: one line between them.
  EXPECT_EQ(svg.Count("rival"), 1);
  EXPECT_EQ(svg.Count("resource"), 4);  // the planets inside the map
  EXPECT_TRUE(svg.HasText("territory: nearer its homeworld than any other"));
  EXPECT_TRUE(svg.HasText("nearest rival, in light years"));
  EXPECT_TRUE(svg.HasText("planet colour: temperature, 0 to 100"));
  // Planet 1 (50 degrees) is drawn warmer than planet 2 (10 degrees).
  const std::string text = ReadFileBytes(Picture());
  const std::string warm = DiscFill(text, 1), cold = DiscFill(text, 2);
  ASSERT_EQ(warm.size(), 7u) << text.substr(0, 400);
  ASSERT_EQ(cold.size(), 7u);
  EXPECT_GT(std::stoi(warm.substr(1, 2), nullptr, 16), std::stoi(cold.substr(1, 2), nullptr, 16));
  // The distance between the homeworlds (1200, 1300) and (2500, 2600).
  EXPECT_TRUE(svg.HasText("1838.5"));
}

struct AllCase {
  const char* what;
  std::vector<std::string> options;  // the output options, OUT standing for the base directory
  std::vector<std::string> written;  // for race 1 and race 2
};

void PrintTo(const AllCase& c, std::ostream* os) { *os << c.what; }

class ZenoviewAllPlayersTest : public ZenoviewGameTest, public testing::WithParamInterface<AllCase> {};

// One run writes the handout of every race with a homeworld, named by its
// number, each its own race's.
TEST_P(ZenoviewAllPlayersTest, OneHandoutPerPlayingRace) {
  const AllCase& c = GetParam();
  std::vector<std::string> arguments = {"--player", "all"};
  for (const std::string& option : c.options) arguments.push_back(std::regex_replace(option, std::regex("OUT"), base_));
  arguments.insert(arguments.end(), {game_, root_});
  ASSERT_EQ(RunViewer(arguments), 0) << TakeConsole();
  const std::string console = TakeConsole();
  for (int race = 1; race <= 2; ++race) {
    const std::string path = std::regex_replace(c.written[std::size_t(race - 1)], std::regex("OUT"), base_);
    const std::regex gamePrefix("GAME");
    const std::string file = std::regex_replace(path, gamePrefix, game_);
    ASSERT_TRUE(fs::exists(file)) << file << "\n" << console;
    EXPECT_NE(console.find("Handout of race " + std::to_string(race) + " written to " + file), std::string::npos)
        << console;
    const std::string title = std::string("Race ") + std::to_string(race) + " " +
                              (race == 1 ? "Q&lt;&amp;&gt;&quot;&apos;s" : "Vesperian") + ": your start in ";
    EXPECT_NE(ReadFileBytes(file).find(title), std::string::npos) << file;
  }
  for (const auto& entry : fs::directory_iterator(base_))
    EXPECT_EQ(entry.path().filename().string().find("-3."), std::string::npos);
  EXPECT_FALSE(fs::exists(GamePath("handout-3.svg")));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ZenoviewAllPlayersTest,
    testing::Values(AllCase{"default", {}, {"GAME/handout-1.svg", "GAME/handout-2.svg"}},
                    AllCase{"svg", {"--svg", "OUT/start.svg"}, {"OUT/start-1.svg", "OUT/start-2.svg"}},
                    AllCase{"html", {"--html", "OUT/start.html"}, {"OUT/start-1.html", "OUT/start-2.html"}}),
    [](const testing::TestParamInfo<AllCase>& info) { return std::string(info.param.what); });

// At the start reveal a handout holds nothing the race cannot know at its
// first turn; the full reveal adds the wormholes, the storms and its row.
TEST_F(ZenoviewGameTest, StartHandoutRevealsOnlyTheRacesOwnStart) {
  WriteFileBytes(GamePath("zenomap.src"), "%ZENOMAP\nAllowWraparoundMap = No\n");
  const std::string start = base_ + "/start.svg", full = base_ + "/full.svg", page = base_ + "/start.html";
  ASSERT_EQ(RunViewer({"--player", "1", "--svg", start, "--html", page, game_, root_}), 0) << TakeConsole();
  ASSERT_EQ(RunViewer({"--player", "1", "--reveal", "full", "--svg", full, game_, root_}), 0) << TakeConsole();
  const ParsedSvg known = ParseSvgFile(start), all = ParseSvgFile(full);
  ASSERT_TRUE(known.WellFormed) << known.Error;
  for (const char* element : {"wormhole", "wormhole-end", "ion-storm", "fairness-row", "standing"})
    EXPECT_EQ(known.Count(element), 0) << element;
  EXPECT_FALSE(known.HasTextContaining("Vesperian"));
  EXPECT_FALSE(known.HasTextContaining("wormhole"));
  EXPECT_FALSE(known.HasTextContaining("ion storm"));
  EXPECT_TRUE(known.HasText("4 planets on the star map; yours: 1 planet, 1 base, 1 ship"));
  EXPECT_EQ(known.Count("ship"), 1);
  EXPECT_EQ(known.Count("check-ring"), 2);
  EXPECT_EQ(known.Count("homeworld-ring"), 1);
  EXPECT_GT(all.Count("wormhole"), 0);
  EXPECT_GT(all.Count("ion-storm"), 0);
  EXPECT_EQ(all.Count("fairness-row"), 1);
  const std::string html = ReadFileBytes(page);
  for (const char* part : {"class=\"wormhole", "class=\"ion-storm", "Vesperian", "id=\"fairness\"", "standing"})
    EXPECT_EQ(html.find(part), std::string::npos) << part;
}

struct RefusedCase {
  const char* what;
  std::vector<std::string> options;
  const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class ZenoviewFairnessOptionTest : public ZenoviewGameTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ZenoviewFairnessOptionTest, WrongUseIsRefused) {
  const RefusedCase& c = GetParam();
  std::vector<std::string> arguments = c.options;
  arguments.insert(arguments.end(), {game_, root_});
  EXPECT_EQ(RunViewer(arguments), 2);
  EXPECT_NE(TakeConsole().find(c.reason), std::string::npos) << c.reason;
  EXPECT_FALSE(fs::exists(GamePath("universe.svg")));
}

INSTANTIATE_TEST_SUITE_P(
    Options, ZenoviewFairnessOptionTest,
    testing::Values(RefusedCase{"reveal_alone", {"--reveal", "full"}, "--reveal goes with --player"},
                    RefusedCase{"reveal_unknown", {"--player", "1", "--reveal", "some"}, "--reveal is start or full"},
                    RefusedCase{
                        "resource_unknown", {"--resources", "gold"}, "--resources is T, D, M, cash or temperature"},
                    RefusedCase{"territories_on_handout", {"--player", "2", "--territories"}, "not a handout"},
                    RefusedCase{"player_word", {"--player", "every"}, "--player needs a race 1 to 11 or all"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

TEST_F(ZenoviewGameTest, AllHandoutsNeedHomeworlds) {
  fs::remove(GamePath("refdata.hst"));
  EXPECT_EQ(RunViewer({"--player", "all", game_, root_}), 1);
  EXPECT_NE(TakeConsole().find("No handouts: refdata.hst"), std::string::npos);
  EXPECT_FALSE(fs::exists(GamePath("handout-1.svg")));
}

}  // namespace

}  // namespace zenomap
