// zenotune as its users meet it: sweeps that run the built zenomap, their
// tables, plots and targets, and the errors that stop it before any run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "tools/png_pixels.h"
#include "tools/zenoview/picture_png.h"
#include "tune_fixture.h"

namespace zenomap {

namespace {

using tune_fixture::TableRows;
using tune_fixture::TuneTest;

// SingleRun and Sweep both pass this seed, which is what lets a sweep's table be compared digit
// for digit with separate runs. The table test also looks for the literal text "seed 7", so a new
// value has to be changed there too.
constexpr const char* kSeed = "7";
// With 40 tests a rate moves in steps of 2.5 %, so 20 successes are 50 %, just enough for the
// target test.
constexpr const char* kTests = "40";
// These are the values of the range 400:600:100 that Sweep and other tests spell out, kept as text
// because table rows are looked up by their text. They must stay in ascending order: the target
// test takes the last one that passes as the largest.
const std::vector<std::string> kRadii = {"400", "500", "600"};

// Gives the tests two ways to the same numbers: zenomap run directly for one radius, and zenotune
// sweeping all three. The single runs serve as the expected values, so no rates are written into
// the tests.
class SweepRunTest : public TuneTest {
 protected:
  // "successes/tests" and the rate of zenomap's own summary line for one
  // radius, from a single run in a game of its own.
  std::vector<std::string> SingleRun(const std::string& radius) {
    // The radius goes into the settings file here, whereas a sweep gets it on zenotune's command
    // line. Equal results therefore show that sweeping a key acts like editing its line.
    const std::string game = MakeGame(std::string(tune_fixture::kSearchLines) + "HomeworldsRadius = " + radius + "\n");
    const ProcessResult run =
        Zenomap({"-z", "-p", "-l", "-m", "-s", kSeed, "-y", kTests, game, ZENOMAP_DATA_DIR}, game + "/record");
    // Googletest's ASSERT macros return without a value, so a function that returns a vector can
    // only use the EXPECT ones and has to carry on after a failure.
    EXPECT_EQ(run.status, 0) << run.out;
    std::smatch match;
    // The rate may be padded with blanks after the bracket. For example "Test completed in 30 of
    // 40 tries. ( 75.00 %)" gives "30/40" and "75.00", still as text, so that later comparisons
    // are exact and involve no rounding.
    const std::regex summary(R"(Test completed in (\d+) of (\d+) tries\. \( *([0-9.]+) %\))");
    EXPECT_TRUE(std::regex_search(run.out, match, summary)) << run.out;
    // Without a match the groups are empty and the result is "/" and an empty rate; the
    // expectation above has then already failed the test.
    return {match[1].str() + "/" + match[2].str(), match[3].str()};
  }

  ProcessResult Sweep(const std::string& game, const std::string& jobs, std::vector<std::string> extra = {}) {
    // The extra arguments land behind the key, so a call with "--target" also shows that zenotune
    // takes options after the keys.
    std::vector<std::string> arguments = {
        "-m", "-s", kSeed, "-y", kTests, "-j", jobs, game, ZENOMAP_DATA_DIR, "HomeworldsRadius=400:600:100"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return Tune(arguments);
  }
};

TEST_F(SweepRunTest, TableHoldsTheRatesOfSingleZenomapRunsWhateverTheJobs) {
  std::map<std::string, std::vector<std::string>> expected;
  // A set drops duplicates, so its size equals the number of radii only if all the rates differ.
  std::set<std::string> rates;
  for (const std::string& radius : kRadii) {
    expected[radius] = SingleRun(radius);
    rates.insert(expected[radius][1]);
  }
  // If two radii shared a rate, a table with their rows mixed up could still pass, so the test
  // stops here when the fixture no longer separates them.
  ASSERT_EQ(rates.size(), kRadii.size()) << "the fixture must give each radius its own rate";
  const std::string game = MakeGame(tune_fixture::kSearchLines);
  std::string firstTable;
  // The first pass, with one job, stores its table and the second, with four jobs, is compared
  // with it. Each pass is also checked against the single runs, so a mistake common to both would
  // still show.
  for (const char* jobs : {"1", "4"}) {
    const ProcessResult run = Sweep(game, jobs);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = TableRows(run.out);
    for (const std::string& radius : kRadii) {
      // The presence and the width of the row are asserted before it is indexed, so a changed
      // table layout fails with the whole output shown instead of reading past the end of the row.
      ASSERT_EQ(rows.count(radius), 1u) << run.out;
      const std::vector<std::string>& row = rows.at(radius);
      ASSERT_EQ(row.size(), 5u) << run.out;
      // Column 1 holds successes/tests and column 2 the rate, in the order in which SingleRun
      // returns them.
      EXPECT_EQ(row[1], expected[radius][0]) << "-j " << jobs << ", radius " << radius;
      EXPECT_EQ(row[2], expected[radius][1]) << "-j " << jobs << ", radius " << radius;
    }
    EXPECT_NE(run.out.find("seed 7"), std::string::npos) << run.out;
    // Running times differ from run to run, so they are taken out before two tables are compared.
    if (firstTable.empty())
      firstTable = tune_fixture::WithoutTimes(run.out);
    else
      EXPECT_EQ(tune_fixture::WithoutTimes(run.out), firstTable);
  }
}

TEST_F(SweepRunTest, GridOfTwoKeysIsTheSameForAnyNumberOfJobs) {
  const std::string game = MakeGame(tune_fixture::kSearchLines);
  // The ranges give 400, 500, 600 and 100, 400, so the grid has 3 x 2 = 6 points, more than the
  // four jobs of the parallel run. No -s is given, which is why the output has to state seed 1.
  const std::vector<std::string> arguments = {
      "-m", "-y", "20", game, ZENOMAP_DATA_DIR, "HomeworldsRadius=400:600:100", "MaxHWCounter=100:400:300"};
  // Both commands are copies of one list and differ only in -j, so any difference in the output
  // comes from the number of jobs.
  std::vector<std::string> serial = arguments, parallel = arguments;
  serial.insert(serial.begin(), {"-j", "1"});
  parallel.insert(parallel.begin(), {"-j", "4"});
  const ProcessResult one = Tune(serial), four = Tune(parallel);
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(four.status, 0) << four.err;
  EXPECT_NE(one.out.find("Success rate %"), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("seed 1"), std::string::npos) << "the default seed is stated";
  EXPECT_EQ(tune_fixture::WithoutTimes(one.out), tune_fixture::WithoutTimes(four.out));
}

TEST_F(SweepRunTest, TargetNamesTheHardestValueReachingItAndItsLine) {
  // The single runs decide the answer: the largest radius reaching 50 %.
  std::string hardest;
  // The radii rise, so each one that passes replaces the one before and the largest remains.
  // SingleRun's rates are percentages, hence 50.0 here against the fraction 0.5 given to --target.
  for (const std::string& radius : kRadii) {
    if (std::stod(SingleRun(radius)[1]) >= 50.0) hardest = radius;
  }
  // An answer of 500 means that 500 reaches the target and 600 does not. A zenotune that simply
  // named the first or the last value of the sweep would then be caught.
  ASSERT_EQ(hardest, "500") << "the fixture must put the answer between the ends of the sweep";
  const ProcessResult run = Sweep(MakeGame(tune_fixture::kSearchLines), "2", {"--target", "0.5"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("the hardest value that reaches it is HomeworldsRadius = 500"), std::string::npos) << run.out;
  // The line breaks on both sides make sure that the setting stands on a line of its own, ready to
  // be copied into the settings file.
  EXPECT_NE(run.out.find("Line for zenomap.src:\nHomeworldsRadius = 500\n"), std::string::npos) << run.out;
}

TEST_F(SweepRunTest, RunsThatZenomapRefusesAreShownAsRefused) {
  // A map is created, so these are construction tests: zenotune adds the -t
  // they need. Planets cannot be spread 900 LY apart on this map.
  const std::string game = MakeGame(std::string(tune_fixture::kSearchLines) + "PlanetsNumber = 60\n");
  // A step of 890 from 10 reaches exactly 900, so the sweep has two values: one that works and one
  // that zenomap refuses.
  const ProcessResult run = Tune({"-y", "3", game, ZENOMAP_DATA_DIR, "PlanetsMinDistance=10:900:890"});
  // A refusal counts as an answer about that value, so the command still succeeds. Runs that leave
  // no result at all make it end with 1, as the next test shows.
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = TableRows(run.out);
  ASSERT_EQ(rows.count("10"), 1u) << run.out;
  EXPECT_EQ(rows.at("10")[1], "3/3") << run.out;
  EXPECT_NE(run.out.find("900  refused: Planets cannot be placed PlanetsMinDistance (900) apart"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("construction tests"), std::string::npos) << run.out;
}

// A run that leaves no result is a failure, never a success, and its row
// says why.
TEST_F(SweepRunTest, RunsWithoutAResultAreFailuresThatSayWhy) {
  const std::string game = MakeGame("");
  struct Case {
    const char* zenomap;      // the stand-in's shell lines
    const char* interpreter;  // of the stand-in
    std::string row;
  };
  const std::string fake = base_.string() + "/fake-zenomap";
  // The cases are a normal end without a summary, death by a signal, a silent error status and a
  // program that cannot be started. In the second the shell kills itself, so zenotune sees a
  // signal and not an exit status. In the last the script exists, but the system reports its
  // missing interpreter as "No such file or directory".
  const std::vector<Case> cases = {
      {"exit 0", "/bin/sh", "100  failed: zenomap wrote no test summary (is it older than zenotune?)"},
      {"kill -SEGV $$", "/bin/sh", "100  failed: zenomap ended by signal 11 (Segmentation fault)"},
      {"exit 3", "/bin/sh", "100  failed: zenomap ended with status 3 without an error message"},
      {"exit 0", "/no/such/shell", "100  failed: cannot run " + fake + ": No such file or directory"},
  };
  for (const Case& c : cases) {
    const ProcessResult run = Tune(
        {"--zenomap", FakeZenomap(c.zenomap, c.interpreter), "-m", game, ZENOMAP_DATA_DIR, "HomeworldsRadius=100"});
    EXPECT_EQ(run.status, 1) << c.zenomap;
    // The blank in front and the line break behind tie the text to a whole row end: the value must
    // be exactly 100, and nothing may follow the reason.
    EXPECT_NE(run.out.find(" " + c.row + "\n"), std::string::npos) << c.row << "\n" << run.out;
  }
}

TEST_F(SweepRunTest, PlotHasItsSizeAndBarsColouredByTheirRate) {
  const std::string game = MakeGame(tune_fixture::kSearchLines);
  const std::string plot = base_.string() + "/plot.svg";
  // The step of 900 leaves just the two ends, 100 and 1000, one for each extreme of the colour
  // scale.
  const ProcessResult run = Tune({"-m", "-y", "10", "--svg", plot, game, ZENOMAP_DATA_DIR,
                                  "HomeworldsRadius=100:1000:900", "--zenomap", ZENOMAP_EXE});
  ASSERT_EQ(run.status, 0) << run.err;
  // 100 LY apart always succeeds, 1000 LY never does on the grid.
  ASSERT_EQ(TableRows(run.out).at("100")[2], "100.00") << run.out;
  ASSERT_EQ(TableRows(run.out).at("1000")[2], "0.00") << run.out;
  // Prints the size first and then one line for each bar in document order. The class attribute is
  // split into words, so a bar may carry other classes as well, and other rectangles are passed
  // over.
  static const char* const kScript = R"PY(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print("size", root.get("width"), root.get("height"))
for e in root.iter("{http://www.w3.org/2000/svg}rect"):
    if "bar" in (e.get("class") or "").split():
        print("bar", e.get("data-value"), e.get("fill"), e.get("height"))
)PY";
  const ProcessResult parsed = RunProcess({"/usr/bin/env", "python3", "-c", kScript, plot}, "/");
  ASSERT_EQ(parsed.status, 0) << parsed.err;
  const std::vector<std::string> lines = small_universe::Lines(parsed.out);
  // One line for the size and two for the bars; the indexing below relies on this.
  ASSERT_EQ(lines.size(), 3u) << parsed.out;
  EXPECT_EQ(lines[0], "size 720 440");
  // The first 16 characters are "bar 100 #1a9850 " with the closing blank, so the height of the
  // full bar is left open, while the empty bar below is compared whole, height included.
  EXPECT_EQ(lines[1].substr(0, 16), "bar 100 #1a9850 ") << "a full bar is green";
  EXPECT_EQ(lines[2], "bar 1000 #d73027 0.0") << "an empty bar is red and flat";
}

// zenotune's -s and -x are zenomap's: a wrapper records the command line of
// every run and hands it on to the real zenomap.
TEST_F(SweepRunTest, SeedAndSummarySizeReachEveryRun) {
  const std::string game = MakeGame(tune_fixture::kSearchLines);
  const std::string log = base_.string() + "/command-lines";
  // The log is opened for appending because several runs write to it. The exec replaces the shell
  // by the real zenomap, so zenotune gets that program's own exit status and output.
  const std::string wrapper = FakeZenomap("echo \"$@\" >> " + log + "\nexec " + ZENOMAP_EXE + " \"$@\"");
  const ProcessResult run = Tune({"--zenomap", wrapper, "-m", "-s", "9", "-x", "5", "-y", "2", "-j", "2", game,
                                  ZENOMAP_DATA_DIR, "HomeworldsRadius=400:600:100"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(TableRows(run.out).size(), kRadii.size()) << run.out;
  const std::vector<std::string> lines = small_universe::Lines(tune_fixture::ReadText(log));
  // One line for each radius, not for each test: the two tests asked for with -y 2 happen inside a
  // single run, so three lines are expected and not six.
  ASSERT_EQ(lines.size(), kRadii.size()) << tune_fixture::ReadText(log);
  for (const std::string& line : lines) {
    const std::vector<std::string> words = tune_fixture::Words(line);
    // Gives the word that follows the first occurrence of an option, or "(none)" if the option is
    // missing or is the last word, so the end of the list is not read.
    const auto valueOf = [&](const std::string& option) {
      const auto at = std::find(words.begin(), words.end(), option);
      return at == words.end() || at + 1 == words.end() ? std::string("(none)") : *(at + 1);
    };
    EXPECT_EQ(valueOf("-s"), "9") << line;
    EXPECT_EQ(valueOf("-x"), "5") << line;
  }
}

// Two keys make a heat map: one cell for each pair of values, each key naming
// an axis.
TEST_F(SweepRunTest, TwoKeysMakeAHeatMapWithACellPerPair) {
  const std::string game = MakeGame(tune_fixture::kSearchLines);
  const std::string plot = base_.string() + "/heat.svg";
  const ProcessResult run = Tune({"-m", "-y", "2", "--svg", plot, game, ZENOMAP_DATA_DIR,
                                  "HomeworldsRadius=400:600:100", "MaxHWCounter=100:400:300"});
  ASSERT_EQ(run.status, 0) << run.err;
  // A cell is known by its title up to the first colon, which names its pair of values. Each text
  // is printed with "rotated" or "text" in front, depending on whether it has a transform, so one
  // line tells both the label and its direction.
  static const char* const kScript = R"PY(
import sys, xml.etree.ElementTree as ET
ns = "{http://www.w3.org/2000/svg}"
root = ET.parse(sys.argv[1]).getroot()
for e in root.iter(ns + "rect"):
    if "cell" in (e.get("class") or "").split():
        print("cell", e.findtext(ns + "title").split(":")[0])
for e in root.iter(ns + "text"):
    print("rotated" if e.get("transform") else "text", e.text)
)PY";
  const ProcessResult parsed = RunProcess({"/usr/bin/env", "python3", "-c", kScript, plot}, "/");
  ASSERT_EQ(parsed.status, 0) << parsed.err;
  // A multiset keeps repeats, so a cell drawn twice makes the comparison fail. For the labels only
  // their presence matters, and a plain set will do.
  std::multiset<std::string> cells;
  std::set<std::string> texts;
  for (const std::string& line : small_universe::Lines(parsed.out)) {
    // The prefix "cell " has five characters; what follows is the pair in the form built below.
    if (line.rfind("cell ", 0) == 0)
      cells.insert(line.substr(5));
    else
      texts.insert(line);
  }
  // Three radii times two counters make six pairs, each expected exactly once.
  std::multiset<std::string> expected;
  for (const std::string& radius : kRadii) {
    for (const char* counter : {"100", "400"})
      expected.insert("HomeworldsRadius = " + radius + ", MaxHWCounter = " + counter);
  }
  EXPECT_EQ(cells, expected) << parsed.out;
  // The rows are the first key, written up the left side; the columns the second.
  EXPECT_EQ(texts.count("rotated HomeworldsRadius"), 1u) << parsed.out;
  EXPECT_EQ(texts.count("text MaxHWCounter"), 1u) << parsed.out;
}

// The shell's "command -v" only looks the program up and returns 0 if it is found, so rsvg-convert
// itself is not started.
bool ConverterInstalled() { return RunProcess({"/bin/sh", "-c", "command -v rsvg-convert"}, "/").status == 0; }

// The PNG is the SVG plot drawn at the asked width by zenoview's renderer:
// the bars where the SVG has them, in their colours, opaque to the last row.
TEST_F(SweepRunTest, PngIsThePlotDrawnAtTheAskedWidth) {
  // Either the library or the converter is enough to draw the PNG; the test is skipped only when
  // both are absent.
  if (!HasLibrsvg() && !ConverterInstalled()) GTEST_SKIP() << "no librsvg here (Debian: librsvg2-dev or librsvg2-bin)";
  const std::string game = MakeGame(tune_fixture::kSearchLines);
  const std::string svg = base_.string() + "/plot.svg", png = base_.string() + "/plot.png";
  const ProcessResult run = Tune({"-m", "-y", "10", "--svg", svg, "--png", png, "--size", "360", game, ZENOMAP_DATA_DIR,
                                  "HomeworldsRadius=100:1000:900"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Prints the centre of the full bar in the plot's own units. Taking it from the SVG of the same
  // run keeps the test valid when the bars move.
  static const char* const kBar = R"PY(
import sys, xml.etree.ElementTree as ET
for e in ET.parse(sys.argv[1]).getroot().iter("{http://www.w3.org/2000/svg}rect"):
    if e.get("data-value") == "100":
        print(float(e.get("x")) + float(e.get("width")) / 2, float(e.get("y")) + float(e.get("height")) / 2)
)PY";
  const ProcessResult bar = RunProcess({"/usr/bin/env", "python3", "-c", kBar, svg}, "/");
  ASSERT_EQ(bar.status, 0) << bar.err;
  std::istringstream centre(bar.out);
  double x = 0, y = 0;
  // If the script found no bar its output is empty and reading the numbers fails here, before any
  // pixel is looked up.
  ASSERT_TRUE(centre >> x >> y) << bar.out;
  // 360 pixels for the plot's 720 units: half.
  const PngPixels pixels = ReadPngPixels(png, {{static_cast<int>(x / 2), static_cast<int>(y / 2)}, {2, 2}, {2, 219}});
  ASSERT_TRUE(pixels.Read);
  EXPECT_EQ(pixels.Width, 360);
  // The height follows from the width: 440 x 360 / 720 = 220, so the last row has index 219.
  EXPECT_EQ(pixels.Height, 220);
  // The colours come in the order of the points asked for: the centre of the bar, a corner, and
  // the last row.
  EXPECT_EQ(pixels.Colours[0], Rgb("#1a9850")) << "the full bar is green";
  EXPECT_EQ(pixels.Colours[1], Rgb("#ffffff")) << "the background";
  EXPECT_EQ(pixels.Colours[2], Rgb("#ffffff")) << "the last row";
}

// An output that cannot be written is named with the reason and fails the
// command: a plot keeps what its name held, with nothing half-written left
// beside it, and the table is still printed; results that cannot reach
// standard output (a full disk behind a redirection) are reported too.
TEST_F(SweepRunTest, OutputsThatCannotBeWrittenAreNamedAndLeaveNothing) {
  const std::string game = MakeGame(tune_fixture::kSearchLines);
  const std::string out = base_.string() + "/out";
  std::filesystem::create_directory(out);
  // Each stream is a temporary that closes at the end of its statement, so the old plots are on
  // disk before zenotune starts.
  for (const char* name : {"plot.svg", "plot.png"}) std::ofstream(out + "/" + name) << "the old plot";
  struct Case {
    std::vector<std::string> options;  // before the directories
    std::vector<std::string> keys;     // after them
    // Handed to WithFault for the child process, as in "close:plot.svg"; an empty text runs the
    // command without any fault.
    std::string fault;
    std::string message;
    bool toFullDisk = false;  // standard output on /dev/full
  };
  const std::vector<std::string> sweep = {"HomeworldsRadius=100"};
  const std::string toStdout = "zenotune: cannot write the results to standard output: No space left on device";
  // The plot fails in three places: its directory is missing, the disk is full, and closing the
  // file reports an error. The last two cases fail on standard output instead, once for a sweep
  // and once for --fairest, which takes no keys.
  std::vector<Case> cases = {
      {{"-y", "1", "--svg", base_.string() + "/missing/plot.svg"},
       sweep,
       "",
       "zenotune: cannot write the plot '" + base_.string() + "/missing/plot.svg': No such file or directory"},
      {{"-y", "1", "--svg", out + "/plot.svg"},
       sweep,
       "full:plot.svg",
       "zenotune: cannot write the plot '" + out + "/plot.svg': No space left on device"},
      {{"-y", "1", "--svg", out + "/plot.svg"},
       sweep,
       "close:plot.svg",
       "zenotune: cannot write the plot '" + out + "/plot.svg': Input/output error"},
      {{"-y", "1"}, sweep, "", toStdout, true},
      {{"--fairest", "1"}, {}, "", toStdout, true},
  };
  // The PNG cases need a renderer, so they join the list only where there is one. Their messages
  // begin with "Error:" and not with "zenotune:".
  if (HasLibrsvg() || ConverterInstalled()) {
    cases.push_back({{"-y", "1", "--png", base_.string() + "/missing/plot.png"},
                     sweep,
                     "",
                     "Error: Can't write file '" + base_.string() + "/missing/plot.png': No such file or directory"});
    cases.push_back({{"-y", "1", "--png", out + "/plot.png"},
                     sweep,
                     "close:plot.png",
                     "Error: Can't write file '" + out + "/plot.png': Input/output error"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> command = {ZENOTUNE_EXE, "-m"};
    command.insert(command.end(), c.options.begin(), c.options.end());
    command.insert(command.end(), {game, ZENOMAP_DATA_DIR});
    command.insert(command.end(), c.keys.begin(), c.keys.end());
    // The command first runs on a pipe and must succeed, so that the failure afterwards can only
    // come from /dev/full. In the shell call the word "sh" fills $0, which leaves "$@" as zenotune
    // with its arguments, and exec passes on zenotune's own exit status.
    if (c.toFullDisk) {
      EXPECT_EQ(RunProcess(command, base_.string()).status, 0) << "the same command on a pipe fails";
      command.insert(command.begin(), {"/bin/sh", "-c", "exec \"$@\" > /dev/full", "sh"});
    }
    const ProcessResult run = RunProcess(command, base_.string(), c.fault.empty() ? ChildSetup{} : WithFault(c.fault));
    EXPECT_EQ(run.status, 1);
    // With standard output on /dev/full the table cannot arrive here, so it is checked only in the
    // other cases.
    if (!c.toFullDisk) {
      EXPECT_EQ(TableRows(run.out).count("100"), 1u) << run.out;
    }
    // The line break put in front lets the message match as a whole line even when it is the first
    // one.
    EXPECT_NE(("\n" + run.err).find("\n" + c.message + "\n"), std::string::npos) << run.err;
    // Comparing the complete listing also catches a temporary file under any name. The directory
    // is shared by all the cases, so each one starts from the old plots that the one before left
    // untouched.
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(out)) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"plot.png", "plot.svg"}));
    for (const char* name : {"plot.svg", "plot.png"})
      EXPECT_EQ(tune_fixture::ReadText(out + "/" + name), "the old plot");
  }
}

// Ctrl-C in the middle of a sweep ends the runs and removes every copy of
// the game, the first one that the runs are copied from too.
TEST_F(SweepRunTest, AnInterruptLeavesNoCopyBehind) {
  const std::string game = MakeGame("");
  const std::string temporary = ScratchBase();
  // Thirty seconds keep the run busy until the interrupt comes. With exec the sleep is the run's
  // own process, so no separate child of a shell outlives it.
  const std::string sleeper = FakeZenomap("exec sleep 30");
  const std::string script = "TMPDIR=" + temporary + " " + ZENOTUNE_EXE + " --zenomap " + sleeper + " -m " + game +
                             " " + ZENOMAP_DATA_DIR + " HomeworldsRadius=100 & tuner=$!\n" + "while [ ! -e " +
                             StartMark() + " ]; do sleep 0.02; done\n" + "kill -INT $tuner; wait $tuner; echo $?";
  const ProcessResult run = RunProcess({"/bin/sh", "-c", script}, base_.string());
  // 130 is 128 plus 2, the number of SIGINT. The exact comparison also means that zenotune itself
  // printed nothing to standard output.
  EXPECT_EQ(run.out, "130\n") << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

// Each run gets a copy of what zenomap reads, never the rest of the game
// directory, also the runs that make the gallery's universes again: the
// real zenomap, behind a stand-in that first lists what its copy holds.
TEST_F(SweepRunTest, RunsGetOnlyTheFilesZenomapReads) {
  const std::string game = MakeGame("");
  std::ofstream(game + "/ZCONFIG.SRC") << "%ZCONFIG\n";
  std::ofstream(game + "/mess.ext") << "messages";
  // One megabyte that zenomap has no use for; together with the pictures directory it stands for
  // the rest of a game directory.
  std::ofstream(game + "/notes.txt") << std::string(1 << 20, 'n');
  std::filesystem::create_directory(game + "/pictures");
  std::ofstream(game + "/pictures/universe.svg") << "<svg/>";
  const std::string listing = base_.string() + "/listing";
  // The game copy is recognised among the arguments as the directory that holds zenomap.src. The
  // option -A lists hidden files too, and LC_ALL=C sorts by byte value, so the order is the same
  // on every machine.
  const std::string lister = FakeZenomap("for a in \"$@\"; do [ -f \"$a/zenomap.src\" ] && LC_ALL=C ls -A \"$a\" >> " +
                                         listing + "; done\nexec " + ZENOMAP_EXE + " \"$@\"");
  struct Form {
    const char* name;
    std::vector<std::string> arguments;
    // The number of times zenomap is started. The gallery needs two for one universe: one for the
    // search and one to make the universe again.
    int runs;
  };
  const std::vector<Form> forms = {
      {"sweep", {"-m", game, ZENOMAP_DATA_DIR, "HomeworldsRadius=100"}, 1},
      {"search", {"-m", "--fairest", "1", game, ZENOMAP_DATA_DIR}, 1},
      {"gallery", {"-m", "--fairest", "1", "--html", base_.string() + "/gallery.html", game, ZENOMAP_DATA_DIR}, 2},
  };
  // In byte order, capitals before small letters, to match the listing. The last two files come
  // with MakeGame; the first two are written above.
  const std::vector<std::string> inputs = {"ZCONFIG.SRC", "mess.ext", "xyplan.dat", "zenomap.src"};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    // The lister appends, so the listing of the form before has to go first.
    std::filesystem::remove(listing);
    std::vector<std::string> arguments = {"--zenomap", lister};
    arguments.insert(arguments.end(), form.arguments.begin(), form.arguments.end());
    const ProcessResult run = Tune(arguments);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    std::vector<std::string> expected;
    for (int k = 0; k < form.runs; ++k) expected.insert(expected.end(), inputs.begin(), inputs.end());
    EXPECT_EQ(small_universe::Lines(tune_fixture::ReadText(listing)), expected);
  }
}

// The copies live in memory where there is a tmpfs: in TMPDIR when that is
// one, else in /dev/shm when that is one, else in TMPDIR wherever it is. A
// stand-in zenomap writes down where its copy is.
TEST_F(SweepRunTest, CopiesLiveInMemoryWhereThereIsATmpfs) {
  const std::string game = MakeGame("");
  const std::string where = base_.string() + "/where";
  // Writes the path of the copy, overwriting what was there; a sweep of one value makes one run,
  // so nothing is lost. It ends with 0 but leaves no summary, hence the status 1 expected below.
  const std::string recorder =
      FakeZenomap("for a in \"$@\"; do [ -f \"$a/zenomap.src\" ] && echo \"$a\" > " + where + "; done\nexit 0");
  const bool sharedMemory = tune_fixture::InMemory("/dev/shm");
  struct Case {
    const char* name;
    std::string temporary;  // TMPDIR
    std::string expected;   // where the copies go
  };
  std::vector<Case> cases;
  const std::string disk = base_.string() + "/tmp";
  std::filesystem::create_directory(disk);
  // This case makes sense only if the test's own directory is not itself in memory. Where the
  // copies then go depends on whether /dev/shm is a tmpfs.
  if (!tune_fixture::InMemory(disk)) cases.push_back({"TMPDIR on the disk", disk, sharedMemory ? "/dev/shm" : disk});
  if (sharedMemory) cases.push_back({"TMPDIR in memory", ScratchBase(), ScratchBase()});
  if (cases.empty()) GTEST_SKIP() << "neither a disk nor a tmpfs to tell apart here";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(where);
    // The env command sets TMPDIR for this one call, so the test process keeps its own.
    const ProcessResult run = RunProcess({"/usr/bin/env", "TMPDIR=" + c.temporary, ZENOTUNE_EXE, "--zenomap", recorder,
                                          "-m", game, ZENOMAP_DATA_DIR, "HomeworldsRadius=100"},
                                         base_.string());
    const std::string copy = small_universe::Lines(tune_fixture::ReadText(where)).at(0);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the copy is a directory whose name begins with "zenotune." directly inside the expected
    // place.
    EXPECT_EQ(copy.rfind(c.expected + "/zenotune.", 0), 0u) << copy;
    EXPECT_EQ(run.status, 1) << "the stand-in leaves no record";
  }
}

// Every mistake on the command line is named before anything runs: the
// stand-in zenomap leaves a mark when it is started.
TEST_F(SweepRunTest, MistakesStopBeforeAnyRun) {
  const std::string game = MakeGame("");
  // A directory that exists but has no zenomap.src, as opposed to the missing one used further
  // down.
  const std::string bare = base_.string() + "/bare";
  std::filesystem::create_directory(bare);
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  // Status 2 stands for a command line that is wrong in itself, status 1 for one that names a
  // directory, settings file or program that is absent or unusable. Values are tried in full
  // beforehand: NativeCash.1=6000:8000:1000 is stopped for its last value, 8000, beside the
  // unchanged 7000. Likewise two seeds from 942408895 would need 942408896, one beyond the last.
  const std::vector<Case> cases = {
      {{game, "HomeworldsRadius=900:1200:100"}, 2, "HomeworldsRadius accepts 0..1000"},
      {{game, "NoSuchKey=1:3:1"}, 2, "unknown key 'NoSuchKey'"},
      {{game, "NativeCash.1=6000:8000:1000"}, 2, "NativeCash = 8000,7000, which is refused by zenomap"},
      {{game, "CreateMap=0:1:1"}, 2, "CreateMap is a yes/no key"},
      {{game, "NativeCash=1:3:1"}, 2, "name the one to sweep"},
      {{game, "HomeworldsRadius=500:400:10"}, 2, "is not a range"},
      {{game, "HomeworldsRadius=0:999999:1"}, 2, "at most 1000"},
      {{"--target", "0.9", game, "NearSearchRadius=50:100:50"}, 2, "NearSearchRadius has no such direction"},
      {{"--target", "1.5", game, "HomeworldsRadius=100"}, 2, "--target wants a rate"},
      {{"-j", "0", game, "HomeworldsRadius=100"}, 2, "-j wants a whole number from 1"},
      {{"--svg", "plot.png", game, "HomeworldsRadius=100"}, 2, "must end in .svg"},
      {{"--png", "plot.svg", game, "HomeworldsRadius=100"}, 2, "must end in .png"},
      {{"--size", "800", game, "HomeworldsRadius=100"}, 2, "--size goes with --png"},
      {{"--png", "p.png", "--size", "100", game, "HomeworldsRadius=100"}, 2, "--size wants a whole number from 200"},
      {{"--fairest", "0", game}, 2, "--fairest wants a whole number from 1 to 100000"},
      {{"--fairest", "3", "-y", "10", game}, 2, "-y goes with a sweep, not with --fairest"},
      {{"--fairest", "3", "--png", "p.png", game}, 2, "--png goes with a sweep, not with --fairest"},
      {{"--fairest", "3", game, "HomeworldsRadius=100"}, 2, "--fairest sweeps no keys"},
      {{"--fairest", "2", "--from", "942408895", game}, 2, "go beyond the last seed 942408895"},
      {{"--from", "3", game, "HomeworldsRadius=100"}, 2, "--from goes with --fairest"},
      {{"--best", "3", game, "HomeworldsRadius=100"}, 2, "--best goes with --fairest"},
      {{"--fairest", "3"}, 2, "name the game directory"},
      {{"--fairest", "3", bare}, 1, "no settings file zenomap.src"},
      {{"--bogus", game, "HomeworldsRadius=100"}, 2, "unknown option --bogus"},
      {{game}, 2, "name a key to sweep"},
      {{game, "NativeCash.1=0:10:10", "NativeCash.2=7000"}, 2, "NativeCash is swept twice"},
      {{"HomeworldsRadius=100", game}, 2, "the game directory comes before the keys"},
      {{game, ZENOMAP_DATA_DIR, "extra", "HomeworldsRadius=100"}, 2, "unexpected argument 'extra'"},
      {{base_.string() + "/missing", "HomeworldsRadius=100"}, 1, "not found"},
      {{"--zenomap", "./not-a-program", game, "HomeworldsRadius=100"},
       1,
       "'./not-a-program' is not an executable program"},
      {{"--zenomap", game + "/zenomap.src", game, "HomeworldsRadius=100"},
       1,
       "'" + game + "/zenomap.src' is not an executable program"},
      {{"--zenomap", game, game, "HomeworldsRadius=100"}, 1, "'" + game + "' is not an executable program"},
      {{"--zenomap", "no-such-zenomap", game, "HomeworldsRadius=100"}, 1, "no program 'no-such-zenomap' on PATH"},
      {{"--zenomap", "./not-a-program", "--fairest", "2", game}, 1, "'./not-a-program' is not an executable program"},
      {{bare, "HomeworldsRadius=100"}, 1, "no settings file zenomap.src"},
  };
  const std::string fake = FakeZenomap();
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--zenomap", fake};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult run = Tune(arguments);
    const std::string shown = c.arguments.back();
    EXPECT_EQ(run.status, c.status) << shown << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << "\n" << run.err;
    // A mistake is reported on standard error alone, so a redirected result file stays empty.
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_FALSE(ZenomapStarted()) << shown;
  }
}

TEST_F(SweepRunTest, HelpAndVersionGoToStandardOutput) {
  const std::pair<const char*, const char*> cases[] = {{"--help", "usage: zenotune "},
                                                       {"-h", "usage: zenotune "},
                                                       {"--version", "zenotune 3.10g\n"},
                                                       {"-V", "zenotune 3.10g\n"}};
  for (const auto& [option, start] : cases) {
    const ProcessResult run = Tune({option});
    EXPECT_EQ(run.status, 0) << option;
    // Only the start is compared, since the help goes on after its usage line. Neither option
    // needs a game directory or a key.
    EXPECT_EQ(run.out.rfind(start, 0), 0u) << option << "\n" << run.out;
    EXPECT_EQ(run.err, "") << option;
  }
}

}  // namespace

}  // namespace zenomap
