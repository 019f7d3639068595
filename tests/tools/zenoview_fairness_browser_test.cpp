// The demo game's report and a start handout as a game master sees them in
// a real browser (headless Chromium through Selenium, fairness_view_check.py):
// the table beside the map on a wide window and below it on a narrow one,
// the territories and resources switches, the axis ticks of a zoomed view
// against a planet's place, no label cut off, one printed page on A4 and
// on Letter, and a handout that holds nothing of the other races.
#include <cmath>
#include <filesystem>
#include <map>

#include "gamedata/game_data.h"
#include "gamedata/racenames.h"
#include "players/ion_storms.h"
#include "support/temporary_directory.h"
#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

const std::string kCheck = std::string(ZENOMAP_SOURCE_DIR) + "/tests/tools/fairness_view_check.py";

// The leaves of the JSON the check printed, keyed by their path ("wide.map.0").
std::map<std::string, std::string> Flatten(const std::string& json, const std::string& scratch) {
  static const char* const kFlatten = R"PY(
import json, sys
def walk(prefix, value):
    if isinstance(value, dict):
        for k, v in value.items(): walk(prefix + [str(k)], v)
    elif isinstance(value, list):
        print(".".join(prefix + ["size"]) + "\t" + str(len(value)))
        for i, v in enumerate(value): walk(prefix + [str(i)], v)
    else:
        print(".".join(prefix) + "\t" + (value if isinstance(value, str) else json.dumps(value)))
walk([], json.loads(open(sys.argv[1]).read()))
)PY";
  const std::string path = scratch + "/check.json";
  WriteFileBytes(path, json);
  const ProcessResult run = RunProcess({"/usr/bin/env", "python3", "-c", kFlatten, path}, "/");
  EXPECT_EQ(run.status, 0) << run.err;
  std::map<std::string, std::string> values;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) values[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return values;
}

double Number(const std::map<std::string, std::string>& seen, const std::string& key) {
  const auto found = seen.find(key);
  return found == seen.end() ? NAN : std::stod(found->second);
}

class ZenoviewFairnessBrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Made());
    game_ = scratch_.string() + "/demo-game";
    fs::create_directory(game_);
    for (const char* name : {"zenomap.src", "zconfig.src"})
      fs::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + name, game_ + "/" + name);
    const ProcessResult run = RunProcess({ZENOMAP_EXE, "-s", "42", game_, ZENOMAP_DATA_DIR}, scratch_.string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    GameData data;
    gGameDirectory = game_;
    gRootDirectory = ZENOMAP_DATA_DIR;
    EXPECT_TRUE(ReadReferenceFile(homeworlds_).Ok());
    EXPECT_TRUE(Succeeds(ReadRaceNames(data)));
    for (int race = 1; race <= 11; ++race) {
      adjectives_[race] = data.RaceNames.Of(race).Adjective;
      while (!adjectives_[race].empty() && adjectives_[race].back() == ' ') adjectives_[race].pop_back();
    }
  }

  ProcessResult View(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ZENOVIEW_EXE);
    arguments.push_back(game_);
    arguments.push_back(ZENOMAP_DATA_DIR);
    return RunProcess(arguments, scratch_.string());
  }

  std::string Profile(const char* name) {
    std::string profile = scratch_.string() + "/" + name;
    fs::create_directory(profile);
    return profile;
  }

  TempDirectory scratch_;
  std::string game_;
  std::array<uint16_t, 12> homeworlds_{};
  std::array<std::string, 12> adjectives_;
};

TEST_F(ZenoviewFairnessBrowserTest, ReportShowsFairnessBesideTheMap) {
  fs::create_directories(ZENOMAP_ARTEFACT_DIR);
  const std::string html = std::string(ZENOMAP_ARTEFACT_DIR) + "/fairness-report.html";
  ASSERT_EQ(View({"--html", html}).status, 0);
  const ProcessResult browser =
      RunProcess({"/usr/bin/python3", kCheck, "report", html, std::to_string(homeworlds_[1]), Profile("report"),
                  std::string(ZENOMAP_ARTEFACT_DIR) + "/fairness-report.png"},
                 scratch_.string());
  if (browser.status == 77) GTEST_SKIP() << browser.err;
  ASSERT_EQ(browser.status, 0) << browser.out << browser.err;
  const auto seen = Flatten(browser.out, scratch_.string());
  EXPECT_EQ(seen.at("errors.size"), "0");
  // 1400 wide: the table starts right of the map and within the window's height.
  EXPECT_GE(Number(seen, "wide.table.0"), Number(seen, "wide.map.2"));
  EXPECT_LT(Number(seen, "wide.table.3"), 1000);
  EXPECT_LE(Number(seen, "wide.table.2"), 1400);
  // 1000 wide: below it.
  EXPECT_GE(Number(seen, "narrow.table.1"), Number(seen, "narrow.map.3"));
  EXPECT_EQ(seen.at("cut_labels.size"), "0") << seen.at("cut_labels.0");
  EXPECT_EQ(seen.at("territories_before"), "11");
  EXPECT_EQ(seen.at("territories_after"), "0");
  EXPECT_EQ(seen.at("resources_before"), "0");
  EXPECT_EQ(seen.at("resources_after"), "500");
  EXPECT_GT(Number(seen, "resource_fills"), 5);  // the planets differ in their molybdenum
  EXPECT_EQ(seen.at("resource_key").rfind("planet colour: minable M per turn, 0 to ", 0), 0u)
      << seen.at("resource_key");
  // Zoomed in twice about the middle: the ticks are those of the view, and
  // the planet lies where they say it lies.
  EXPECT_NE(seen.at("zoom.ticks_after.x.0.1"), seen.at("zoom.ticks_before.x.0.1"));
  EXPECT_NEAR(Number(seen, "zoom.planet_read_from_ticks.0"), Number(seen, "zoom.planet_at.0"), 3);
  EXPECT_NEAR(Number(seen, "zoom.planet_read_from_ticks.1"), Number(seen, "zoom.planet_at.1"), 3);
  EXPECT_EQ(seen.at("zoom.grid_note"), "grid every 100 light years");
  EXPECT_EQ(seen.at("zoom.scale_text"), "100 light years");
  EXPECT_EQ(seen.at("print_a4"), "1");
  EXPECT_EQ(seen.at("print_letter"), "1");
}

TEST_F(ZenoviewFairnessBrowserTest, StartHandoutHoldsNothingOfTheOthers) {
  const std::string html = scratch_.string() + "/handout.html";
  ASSERT_EQ(View({"--player", "3", "--html", html}).status, 0);
  std::vector<std::string> arguments = {"/usr/bin/python3", kCheck, "handout", html, Profile("handout")};
  for (int race = 1; race <= 11; ++race) arguments.push_back(adjectives_[race]);
  const ProcessResult browser = RunProcess(arguments, scratch_.string());
  if (browser.status == 77) GTEST_SKIP() << browser.err;
  ASSERT_EQ(browser.status, 0) << browser.out << browser.err;
  const auto seen = Flatten(browser.out, scratch_.string());
  EXPECT_EQ(seen.at("errors.size"), "0");
  EXPECT_EQ(seen.at("wormhole_elements"), "0");
  EXPECT_EQ(seen.at("storm_elements"), "0");
  EXPECT_EQ(seen.at("fairness_tables"), "0");
  // Only its own race's name.
  EXPECT_EQ(seen.at("words_found.size"), "1");
  EXPECT_EQ(seen.at("words_found.0"), adjectives_[3]);
  EXPECT_EQ(seen.at("title"), "Race 3 " + adjectives_[3] + ": your start in demo-game");
}

}  // namespace

}  // namespace zenomap
