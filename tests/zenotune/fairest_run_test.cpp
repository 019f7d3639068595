// zenotune --fairest as its users meet it: universes made by the built
// zenomap for consecutive seeds, each scored from the viewer's fairness
// table, the seeds that made none, and the troubles that leave no score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"
#include "settings/zconfig.h"
#include "tools/zenoview/fairness/fairness.h"
#include "tune_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;
using tune_fixture::TuneTest;

// On the example settings with homeworlds this far apart and one map per
// run, some seeds make a universe and some find no homeworlds.
constexpr const char* kNarrowLines = "HomeworldsRadius = 530\nMaxMapCounter = 1\n";
constexpr int kSeeds = 8;

struct SeedRow {
  bool Made = false;
  std::string Error;                        // zenomap's first error line without its prefix
  double Mean = 0;                          // the score: the mean of ln(spread) of the seven columns
  std::string Score, Worst, Spread, Least;  // as zenotune shows them
};

class FairestRunTest : public TuneTest {
 protected:
  // The example settings and the lines after them, in a game directory.
  std::string MakeExampleGame(const std::string& lines) {
    std::string game = base_.string() + "/game" + std::to_string(++games_);
    fs::create_directory(game);
    for (const char* name : {"zenomap.src", "zconfig.src"})
      fs::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + name, game + "/" + name);
    std::ofstream(game + "/zenomap.src", std::ios::app) << lines;
    return game;
  }

  // The seed's universe made by one zenomap run in a copy of the game, as a
  // game master makes it, and its fairness table as the viewer measures it.
  SeedRow SingleRun(const std::string& game, int seed) {
    const std::string copy = base_.string() + "/single-" + std::to_string(seed);
    fs::create_directory(copy);
    for (const auto& entry : fs::directory_iterator(game)) fs::copy_file(entry.path(), copy / entry.path().filename());
    const ProcessResult run = RunProcess({ZENOMAP_EXE, "-s", std::to_string(seed), copy, ZENOMAP_DATA_DIR}, "/");
    SeedRow row;
    row.Made = run.status == 0;
    if (!row.Made) {
      const std::size_t at = run.out.find("Error: ");
      row.Error = at == std::string::npos ? run.out : run.out.substr(at + 7, run.out.find('\n', at) - at - 7);
      return row;
    }
    FairnessTable table;
    EXPECT_TRUE(ViewerTable(copy, table)) << copy;
    double sum = 0;
    int worst = kNearestHomeworld;
    for (int c : {kNearestHomeworld, kNearPlanets, kFarPlanets, kNativeCash, kMineT, kMineD, kMineM}) {
      sum += std::log(table.Columns[c].Spread);
      if (table.Columns[c].Spread > table.Columns[worst].Spread) worst = c;
    }
    row.Mean = sum / 7;
    char score[32];
    std::snprintf(score, sizeof score, "%.4f", row.Mean);
    row.Score = score;
    row.Worst = kFairnessColumnNames[worst];
    row.Spread = FormatSpread(table.Columns[worst].Spread);
    for (const FairnessRow& race : table.Rows) {
      if (race.Race == table.LeastFavoured) row.Least = std::to_string(race.Race) + " " + race.Adjective;
    }
    return row;
  }

  static bool ViewerTable(const std::string& game, FairnessTable& table) {
    SetConsoleStream(stderr);
    gGameDirectory = game;
    gRootDirectory = ZENOMAP_DATA_DIR;
    const auto data = std::make_unique<GameData>();
    SetAllDefaults(*data);
    return ReadGameFairness(*data, table);
  }

  ProcessResult Fairest(const std::string& game, const std::string& jobs, const std::string& scratch) {
    return RunProcess({"/usr/bin/env", "TMPDIR=" + scratch, ZENOTUNE_EXE, "--fairest", std::to_string(kSeeds), "--best",
                       std::to_string(kSeeds), "-j", jobs, game, ZENOMAP_DATA_DIR},
                      base_.string());
  }
};

// The words of each ranked row by its seed: rank, seed, score, worst
// column, its spread, then the least favoured race.
std::map<std::string, std::vector<std::string>> RankedRows(const std::string& out) {
  std::map<std::string, std::vector<std::string>> rows;
  for (const std::string& line : small_universe::Lines(out)) {
    const std::vector<std::string> words = tune_fixture::Words(line);
    if (words.size() >= 7 && tune_fixture::IsNumber(words[0])) rows[words[1]] = words;
  }
  return rows;
}

TEST_F(FairestRunTest, ScoresAreThoseOfTheViewersTablesOfSingleRunsWhateverTheJobs) {
  const std::string game = MakeExampleGame(kNarrowLines);
  std::vector<SeedRow> expected(kSeeds + 1);
  std::vector<int> made, failed;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    expected[seed] = SingleRun(game, seed);
    (expected[seed].Made ? made : failed).push_back(seed);
  }
  ASSERT_GE(made.size(), 3u) << "the fixture must make some universes";
  ASSERT_FALSE(failed.empty()) << "the fixture must have seeds without homeworlds";
  std::vector<int> ranked = made;
  std::sort(ranked.begin(), ranked.end(), [&](int a, int b) {
    return expected[a].Mean != expected[b].Mean ? expected[a].Mean < expected[b].Mean : a < b;
  });
  const std::string scratch = ScratchBase();
  std::string first;
  for (const char* jobs : {"1", "4"}) {
    const ProcessResult run = Fairest(game, jobs, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = RankedRows(run.out);
    ASSERT_EQ(rows.size(), made.size()) << run.out;
    for (std::size_t rank = 1; rank <= ranked.size(); ++rank) {
      const int seed = ranked[rank - 1];
      const SeedRow& want = expected[seed];
      ASSERT_EQ(rows.count(std::to_string(seed)), 1u) << seed << "\n" << run.out;
      const std::vector<std::string>& row = rows.at(std::to_string(seed));
      EXPECT_EQ(row[0], std::to_string(rank)) << "seed " << seed << ", -j " << jobs;
      EXPECT_EQ(row[2], want.Score) << "seed " << seed << ", -j " << jobs;
      EXPECT_EQ(row[3], want.Worst) << "seed " << seed;
      EXPECT_EQ(row[4], want.Spread) << "seed " << seed;
      EXPECT_EQ(row[5] + " " + row[6], want.Least) << "seed " << seed;
      const bool median = rank == (ranked.size() + 1) / 2;
      EXPECT_EQ(row.back() == "(median)", median) << "seed " << seed << " at rank " << rank;
    }
    std::string seeds = failed.size() == 1 ? "seed " : "seeds ";
    for (std::size_t k = 0; k < failed.size(); ++k) seeds += (k > 0 ? ", " : "") + std::to_string(failed[k]);
    EXPECT_NE(run.out.find("Scored " + std::to_string(made.size()) +
                           " of 8 seeds.\nNo universe (zenomap stopped) for " + std::to_string(failed.size())),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  " + seeds + ": " + expected[failed[0]].Error), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Fairest start: zenomap -s " + std::to_string(ranked[0]) + " " + game + " " +
                           ZENOMAP_DATA_DIR + "\n"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(fs::is_empty(scratch)) << "the private copies are removed";
    if (first.empty())
      first = run.out;
    else
      EXPECT_EQ(run.out, first) << "-j 1 and -j 4 give the same report";
  }
}

// Without a root directory, a game whose directory and the current one hold
// no name files is measured with the names of the installed data, as an
// explicit root gives them, and standard error says where they came from.
TEST_F(FairestRunTest, WithoutRootDirectoryTheNamesComeFromTheDataDirectory) {
  const std::string game = MakeExampleGame("");
  const std::string cwd = base_.string() + "/cwd";
  fs::create_directory(cwd);
  const auto fairest = [&](std::vector<std::string> directories) {
    std::vector<std::string> command = {ZENOTUNE_EXE, "--fairest", "3", "--best", "3", "-j", "3"};
    command.insert(command.end(), directories.begin(), directories.end());
    return RunProcess(command, cwd);
  };
  const ProcessResult installed = fairest({"--html", cwd + "/gallery.html", game});
  const ProcessResult given = fairest({game, ZENOMAP_DATA_DIR});
  ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
  ASSERT_EQ(given.status, 0) << given.out << given.err;
  const auto rows = RankedRows(installed.out);
  ASSERT_EQ(rows.size(), 3u) << installed.out;
  EXPECT_EQ(rows, RankedRows(given.out));
  for (const auto& [seed, row] : rows) EXPECT_NE(row[6], "Player") << installed.out;
  const std::string note =
      "Data files missing from the game and root directories are read from the installed data directory '" +
      std::string(ZENOMAP_DATA_DIR) + "'";
  EXPECT_EQ(small_universe::CountLine(installed.err, note), 1u) << installed.err;
  EXPECT_EQ(given.err.find("installed data directory"), std::string::npos) << given.err;
  // The gallery and each seed's report name the races as the table does.
  for (const std::string& page : {std::string("gallery.html"), "gallery-seed-" + rows.begin()->first + ".html"}) {
    const std::string html = tune_fixture::ReadText(cwd + "/" + page);
    ASSERT_FALSE(html.empty()) << page;
    EXPECT_EQ(html.find("Player "), std::string::npos) << page;
    EXPECT_NE(html.find(rows.begin()->second[6]), std::string::npos) << page;
  }
}

// Troubles of zenomap or of the measurement are failures, never scores;
// seeds that make no universe leave nothing to recommend.
TEST_F(FairestRunTest, SeedsWithoutAUniverseOrAMeasurementAreReportedNotScored) {
  const std::string game = MakeExampleGame("");
  struct Case {
    std::string zenomap;  // the stand-in's shell lines; $5 is the copy of the game
    std::vector<std::string> lines;
    const char* interpreter = "/bin/sh";
  };
  const std::string fake = base_.string() + "/fake-zenomap";
  const std::string map = "head -c 3000 /dev/zero > \"$5/xyplan.dat\"";
  const std::string planets = "head -c 42502 /dev/zero > \"$5/pdata.hst\"";
  const std::vector<Case> cases = {
      {"echo 'Error: Homeworlds cannot be found !'; exit 255",
       {"No universe (zenomap stopped) for 2 seeds:", "  seeds 4, 5: Homeworlds cannot be found !",
        "No seed made a universe to measure: no start to recommend."}},
      {"exit 0",
       {"Failed for 2 seeds:",
        "  seeds 4, 5: cannot measure the universe: No xyplan.dat in the game "
        "directory '" +
            game + "' or the root directory '" + ZENOMAP_DATA_DIR + "'."}},
      {"kill -SEGV $$", {"  seeds 4, 5: zenomap ended by signal 11 (Segmentation fault)"}},
      {"exit 3", {"  seeds 4, 5: zenomap ended with status 3 without an error message"}},
      {"exit 0", {"  seeds 4, 5: cannot run " + fake + ": No such file or directory"}, "/no/such/shell"},
      {map, {"  seeds 4, 5: cannot measure the universe: No pdata.hst in the game directory '" + game + "'."}},
      {map + "\n" + planets,
       {"  seeds 4, 5: cannot measure the universe: No refdata.hst in the game directory '" + game +
        "': the homeworlds are not known."}},
  };
  for (const Case& c : cases) {
    const ProcessResult run = Tune(
        {"--zenomap", FakeZenomap(c.zenomap, c.interpreter), "--fairest", "2", "--from", "4", game, ZENOMAP_DATA_DIR});
    EXPECT_EQ(run.status, 1) << c.zenomap;
    EXPECT_NE(run.out.find("Scored 0 of 2 seeds."), std::string::npos) << c.zenomap << "\n" << run.out;
    EXPECT_EQ(run.out.find("Fairest start:"), std::string::npos) << c.zenomap << "\n" << run.out;
    for (const std::string& line : c.lines)
      EXPECT_EQ(small_universe::CountLine(run.out, line), 1u) << c.zenomap << ": " << line << "\n" << run.out;
  }
}

// Each universe is made by the run a game master makes (zenomap -s SEED
// GameDirectory RootDirectory), less the log and the waits for the disk,
// which a scratch copy does without.
TEST_F(FairestRunTest, UniversesAreMadeWithoutLogOrWaitsForTheDisk) {
  const std::string game = MakeExampleGame("");
  const std::string calls = base_.string() + "/calls";
  const std::string zenomap = FakeZenomap("echo \"$@\" >> " + calls);
  Tune({"--zenomap", zenomap, "--fairest", "2", "--from", "4", "-j", "1", game, ZENOMAP_DATA_DIR});
  const std::vector<std::string> lines = small_universe::Lines(tune_fixture::ReadText(calls));
  ASSERT_EQ(lines.size(), 2u);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    std::vector<std::string> words = tune_fixture::Words(lines[k]);
    ASSERT_EQ(words.size(), 6u) << lines[k];
    EXPECT_EQ(words.back(), ZENOMAP_DATA_DIR);
    words.resize(4);
    EXPECT_EQ(words, (std::vector<std::string>{"-l", "--no-sync", "-s", std::to_string(4 + k)}));
  }
}

// A search of many seeds must not fill the disk: each universe's copy is
// gone before the next seed's zenomap starts (one at a time here), and
// nothing is left at the end.
TEST_F(FairestRunTest, EachCopyIsRemovedOnceMeasured) {
  const std::string game = MakeExampleGame("");
  const std::string scratch = ScratchBase(), counts = base_.string() + "/counts";
  const std::string zenomap = FakeZenomap("ls -d " + scratch + "/zenotune.*/seed-* | wc -l >> " + counts);
  const ProcessResult run = RunProcess({"/usr/bin/env", "TMPDIR=" + scratch, ZENOTUNE_EXE, "--zenomap", zenomap,
                                        "--fairest", "3", "-j", "1", game, ZENOMAP_DATA_DIR},
                                       base_.string());
  EXPECT_EQ(run.status, 1) << "the stand-in makes no universe to measure";
  std::vector<std::string> seen;
  for (const std::string& line : small_universe::Lines(tune_fixture::ReadText(counts)))
    seen.push_back(tune_fixture::Words(line).at(0));
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "1", "1"}));
  EXPECT_TRUE(fs::is_empty(scratch));
}

}  // namespace

}  // namespace zenomap
