// zenotune --fairest N --best K --html GALLERY.html as a game master uses it:
// the gallery shows the seeds and scores the search printed, fairest first,
// then the median and the least fair seed, each with a map of its
// territories and its full report beside the gallery, which a click opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "tune_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;
using tune_fixture::TuneTest;

// The fields hold the text exactly as it stands in the page, so a score is compared digit for
// digit with the printed one and no rounding can hide a difference.
struct Card {
  std::string Role, Seed, Rank, Score;
};

// Cards come back in page order, which the gallery test relies on when it compares them by index.
// The pattern wants the attributes in exactly this order and spacing: a card written otherwise is
// not matched and shows up as a wrong count.
std::vector<Card> GalleryCards(const std::string& html) {
  std::vector<Card> cards;
  const std::regex card(
      "<div class=\"seed\" data-seed=\"([0-9]+)\" data-rank=\"([0-9]+)\" data-role=\"([a-z]+)\" "
      "data-score=\"([^\"]+)\">");
  // The groups are numbered as the attributes stand in the page (1 seed, 2 rank, 3 role, 4 score),
  // while Card starts with the role, hence the order 3, 1, 2, 4.
  for (auto it = std::sregex_iterator(html.begin(), html.end(), card); it != std::sregex_iterator(); ++it)
    cards.push_back({(*it)[3], (*it)[1], (*it)[2], (*it)[4]});
  return cards;
}

// rank -> (seed, score) of the search's table.
std::map<std::string, std::pair<std::string, std::string>> Ranking(const std::string& out) {
  std::map<std::string, std::pair<std::string, std::string>> rows;
  for (const std::string& line : small_universe::Lines(out)) {
    const std::vector<std::string> words = tune_fixture::Words(line);
    // A table row starts with its rank and has at least six words, which passes over headings and
    // sentences. The rank stays text, so it can be looked up with a card's data-rank as it is.
    if (words.size() >= 6 && tune_fixture::IsNumber(words[0])) rows[words[0]] = {words[1], words[2]};
  }
  return rows;
}

class FairestGalleryTest : public TuneTest {
 protected:
  std::string MakeExampleGame() {
    // The directory's name is part of what is tested: each report's title must contain
    // "demo-game".
    std::string game = base_.string() + "/demo-game";
    fs::create_directory(game);
    for (const char* name : {"zenomap.src", "zconfig.src"})
      fs::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + name, game + "/" + name);
    return game;
  }
};

TEST_F(FairestGalleryTest, GalleryHoldsTheSeedsAndScoresOfTheSearch) {
  const std::string game = MakeExampleGame(), gallery = base_.string() + "/out/gallery.html";
  fs::create_directory(base_.string() + "/out");
  const ProcessResult search = Tune({"--fairest", "7", "--best", "3", "--html", gallery, game, ZENOMAP_DATA_DIR});
  ASSERT_EQ(search.status, 0) << search.out << search.err;
  // The same seven seeds with all of them listed: the first search prints only its best three and
  // the median, so the score of rank 7 can be checked only against this run.
  const ProcessResult all = Tune({"--fairest", "7", "--best", "7", game, ZENOMAP_DATA_DIR});
  ASSERT_EQ(all.status, 0) << all.err;
  const auto shown = Ranking(search.out), ranking = Ranking(all.out);
  ASSERT_EQ(ranking.size(), 7u) << all.out;
  ASSERT_EQ(shown.size(), 4u) << search.out;  // three and the median
  EXPECT_EQ(search.out.find('<'), std::string::npos) << "the report on standard output only";

  const std::vector<Card> cards = GalleryCards(tune_fixture::ReadText(gallery));
  ASSERT_EQ(cards.size(), 5u);
  // With seven seeds ranked the median is rank (7 + 1) / 2 = 4 and the least fair is rank 7; ranks
  // 5 and 6 get no card.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"best", "1"}, {"best", "2"}, {"best", "3"}, {"median", "4"}, {"worst", "7"}};
  for (std::size_t k = 0; k < cards.size(); ++k) {
    EXPECT_EQ(cards[k].Role, expected[k].first) << k;
    EXPECT_EQ(cards[k].Rank, expected[k].second) << k;
    EXPECT_EQ(cards[k].Seed, ranking.at(cards[k].Rank).first) << "rank " << cards[k].Rank;
    EXPECT_EQ(cards[k].Score, ranking.at(cards[k].Rank).second) << "rank " << cards[k].Rank;
    // Rank 7 has a card but no row in the short table, where at() would throw.
    if (shown.contains(cards[k].Rank)) {
      EXPECT_EQ(shown.at(cards[k].Rank).first, cards[k].Seed);
    }
    // A report is named after the gallery's file without its extension, then the seed, in the same
    // directory.
    const std::string report = base_.string() + "/out/gallery-seed-" + cards[k].Seed + ".html";
    ASSERT_TRUE(fs::exists(report)) << report;
    EXPECT_NE(tune_fixture::ReadText(report).find("<title>Universe of demo-game, seed " + cards[k].Seed + "</title>"),
              std::string::npos);
    EXPECT_NE(search.err.find("report of seed " + cards[k].Seed + " written to " + report), std::string::npos);
  }
  // Each map is the seed's universe with a territory for each of its races.
  static const char* const kTerritories = R"PY(
import base64, re, sys
page = open(sys.argv[1]).read()
for data in re.findall(r'src="data:image/svg\+xml;base64,([A-Za-z0-9+/=]+)"', page):
    print(base64.b64decode(data).decode().count('class="territory"'))
)PY";
  // The script prints one line for each embedded map, the number of territories in its decoded
  // SVG. With -c, the gallery's path is sys.argv[1].
  const ProcessResult maps = RunProcess({"/usr/bin/env", "python3", "-c", kTerritories, gallery}, "/");
  // Five cards give five lines. A missing interpreter gives no output and fails here, with its
  // message shown.
  EXPECT_EQ(maps.out, "11\n11\n11\n11\n11\n") << maps.err;

  const std::string profile = base_.string() + "/profile";
  fs::create_directory(profile);
  const ProcessResult browser =
      RunProcess({"/usr/bin/python3", std::string(ZENOMAP_SOURCE_DIR) + "/tests/tools/fairness_view_check.py",
                  "gallery", gallery, profile},
                 base_.string());
  // Status 77 from the script skips the rest of the test; what was checked above still counts.
  if (browser.status == 77) GTEST_SKIP() << browser.err;
  ASSERT_EQ(browser.status, 0) << browser.out << browser.err;
  // The page opened must be the report of the first card, the fairest seed, and its 11 rows agree
  // with the 11 territories counted on each map.
  EXPECT_NE(
      browser.out.find("\"opened\": \"file://" + base_.string() + "/out/gallery-seed-" + cards[0].Seed + ".html\""),
      std::string::npos)
      << browser.out;
  EXPECT_NE(browser.out.find("\"opened_rows\": 11"), std::string::npos) << browser.out;
  EXPECT_NE(browser.out.find("\"maps\": 5"), std::string::npos) << browser.out;
  EXPECT_NE(browser.out.find("\"errors\": []"), std::string::npos) << browser.out;
}

TEST_F(FairestGalleryTest, GalleryGoesWithTheSearch) {
  const std::string game = MakeExampleGame();
  // A sweep over a range of settings has no ranked seeds to show, so the option is refused as a
  // usage error, status 2.
  const ProcessResult sweep = Tune({"--html", "g.html", game, ZENOMAP_DATA_DIR, "HomeworldsRadius=100:200:100"});
  EXPECT_EQ(sweep.status, 2);
  EXPECT_NE(sweep.err.find("--html goes with --fairest"), std::string::npos) << sweep.err;
  const ProcessResult named = Tune({"--fairest", "2", "--html", "g.svg", game, ZENOMAP_DATA_DIR});
  EXPECT_EQ(named.status, 2);
  EXPECT_NE(named.err.find("must end in .html"), std::string::npos) << named.err;
}

}  // namespace

}  // namespace zenomap
