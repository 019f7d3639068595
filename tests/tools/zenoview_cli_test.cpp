// The command lines of zenoview and zenodata as a shell meets them: where
// help, versions, results and errors go, and the exit statuses.
#include <filesystem>

#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// Runs the zenoview and zenodata executables and compares exit status, standard output and
// standard error with what a shell user should get. A table of cases goes through one
// parameterized test, which swaps placeholder words for real paths, runs the command with a fresh
// scratch directory and checks both streams. Two further tests use the game of the shared fixture
// to check that records or a table on standard output are not mixed with messages. Throughout the
// table, 0 stands for success, 2 for a command line that is refused and 1 for a run that fails on
// its input.
struct CliCase {
  // Also becomes the test's name once spaces turn into underscores, so two cases must not share a
  // label: googletest rejects duplicate names in a suite.
  const char* what;
  std::vector<std::string> arguments;  // after the program
  int status;
  std::string out;  // standard output begins with this ("" : is empty)
  std::string err;  // standard error contains this ("" : is empty)
};

// A case shows as its label in test names and messages.
void PrintTo(const CliCase& c, std::ostream* os) { *os << c.what; }

class ToolCommandLineTest : public testing::TestWithParam<CliCase> {};

// The placeholders let the table stay free of build paths. An argument is replaced if it equals
// the placeholder as a whole, so a word that merely contains SOURCES is left alone.
TEST_P(ToolCommandLineTest, StreamsAndStatus) {
  const CliCase& c = GetParam();
  TempDirectory scratch;
  ASSERT_TRUE(scratch.Made());
  std::vector<std::string> arguments = c.arguments;
  for (std::string& a : arguments) {
    if (a == "ZENOVIEW") a = ZENOVIEW_EXE;
    if (a == "ZENODATA") a = ZENODATA_EXE;
    if (a == "SOURCES") a = std::string(ZENOMAP_SOURCE_DIR) + "/data";
  }
  const ProcessResult run = RunProcess(arguments, scratch.string());
  EXPECT_EQ(run.status, c.status) << run.out << run.err;
  // An empty expectation is a check of its own: the stream must hold nothing. That is how the
  // silent compile case proves its silence.
  if (c.out.empty())
    EXPECT_EQ(run.out, "");
  else
    EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << run.out;
  // Looser than the check of standard output: the text may stand anywhere, so a case can name the
  // telling part of a message without its beginning.
  if (c.err.empty())
    EXPECT_EQ(run.err, "");
  else
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  // Checked for every case, whether it succeeds or fails.
  EXPECT_EQ(run.out.find("Development Kit"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ToolCommandLineTest,
    testing::Values(
        CliCase{"zenoview help", {"ZENOVIEW", "--help"}, 0, "usage: zenoview ", ""},
        CliCase{"zenoview short help", {"ZENOVIEW", "-h"}, 0, "usage: zenoview ", ""},
        CliCase{"zenoview version", {"ZENOVIEW", "--version"}, 0, "zenoview 3.10g\n", ""},
        CliCase{"zenoview short version", {"ZENOVIEW", "-V"}, 0, "zenoview 3.10g\n", ""},
        CliCase{"zenoview unknown option",
                {"ZENOVIEW", "--frobnicate", "game"},
                2,
                "",
                "zenoview: unknown option '--frobnicate'\nusage: zenoview "},
        CliCase{"zenoview missing value", {"ZENOVIEW", "game", "--svg"}, 2, "", "zenoview: --svg needs a value"},
        CliCase{"zenoview no directory", {"ZENOVIEW"}, 2, "", "a game directory is needed"},
        CliCase{"zenoview bad format",
                {"ZENOVIEW", "--text", "--format", "xml", "pdata.hst"},
                2,
                "",
                "--format is lines, jsonl or csv, not 'xml'"},
        CliCase{"zenoview missing game", {"ZENOVIEW", "nowhere"}, 1, "", "Error: Game directory 'nowhere' not found."},
        CliCase{"zenoview unknown file",
                {"ZENOVIEW", "--text", "notes.txt"},
                1,
                "",
                "Error: 'notes.txt' is not a game file zenoview knows"},
        CliCase{"zenodata help", {"ZENODATA", "--help"}, 0, "usage: zenodata ", ""},
        CliCase{"zenodata short help", {"ZENODATA", "-h"}, 0, "usage: zenodata ", ""},
        CliCase{"zenodata version", {"ZENODATA", "--version"}, 0, "zenodata 3.10g\n", ""},
        CliCase{"zenodata short version", {"ZENODATA", "-V"}, 0, "zenodata 3.10g\n", ""},
        CliCase{
            "zenodata unknown option", {"ZENODATA", "-x"}, 2, "", "zenodata: unknown option '-x'\nusage: zenodata "},
        CliCase{"zenodata unknown command", {"ZENODATA", "build", "a", "b"}, 2, "", "unknown command 'build'"},
        CliCase{"zenodata missing directory", {"ZENODATA", "compile", "a"}, 2, "", "compile needs two directories"},
        CliCase{"zenodata compiles in silence", {"ZENODATA", "compile", "SOURCES", "out"}, 0, "", ""},
        CliCase{"zenodata missing sources", {"ZENODATA", "compile", "nowhere", "out"}, 1, "", "nowhere"}),
    [](const testing::TestParamInfo<CliCase>& info) {
      // Googletest names may hold letters, digits and underscores, so "zenoview short help"
      // becomes "zenoview_short_help". The cast matters because isalnum is undefined for a
      // negative char.
      std::string name = info.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// A pipe from --text gets the records and nothing else; what went wrong
// with another file goes to standard error.
TEST_F(ZenoviewGameTest, TextOnStandardOutputHoldsOnlyRecords) {
  const ProcessResult run =
      RunProcess({ZENOVIEW_EXE, "--text", GamePath("refdata.hst"), GamePath("nothing.hst")}, base_);
  // One file that can't be shown makes the whole run fail with 1, yet the records of the readable
  // file are still printed.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "# refdata.hst: 2 homeworlds\nplayer 1: Homeworld=1\nplayer 2: Homeworld=3\n");
  EXPECT_NE(run.err.find("Error: Nothing shown for '" + GamePath("nothing.hst") + "'."), std::string::npos) << run.err;
  const ProcessResult json = RunProcess({ZENOVIEW_EXE, "--text", "--format", "jsonl", GamePath("refdata.hst")}, base_);
  EXPECT_EQ(json.status, 0) << json.err;
  // Compared whole, not by its beginning, so a heading or a stray line among the JSON records
  // would fail here.
  EXPECT_EQ(json.out,
            "{\"file\":\"refdata.hst\",\"kind\":\"player\",\"id\":1,\"Homeworld\":1}\n"
            "{\"file\":\"refdata.hst\",\"kind\":\"player\",\"id\":2,\"Homeworld\":3}\n");
  EXPECT_EQ(json.err, "");
}

// With --fairness the table is all of standard output, even when a picture
// is written too.
TEST_F(ZenoviewGameTest, FairnessOnStandardOutputHoldsOnlyTheTable) {
  const std::string svg = base_ + "/picture.svg";
  const ProcessResult run = RunProcess({ZENOVIEW_EXE, "--fairness", "--svg", svg, game_, root_}, base_);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Fairness of the starts", 0), 0u) << run.out;
  // Without --fairness the "written" message belongs on standard output, as the demo test expects;
  // here it has to move to standard error to leave the table alone.
  EXPECT_EQ(run.out.find("written"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("Picture of the universe written to " + svg), std::string::npos) << run.err;
  EXPECT_TRUE(fs::exists(svg));
}

}  // namespace

}  // namespace zenomap
