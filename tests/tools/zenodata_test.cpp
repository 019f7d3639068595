#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "e2e/process_runner.h"
#include "gamedata/global_files_fixture.h"
#include "support/full_disk.h"
#include "tools/zenodata.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

const std::vector<std::pair<std::string, std::size_t>> kBinaryFiles = {
    {"hullspec.dat", 6300}, {"engspec.dat", 594}, {"beamspec.dat", 360}, {"torpspec.dat", 380},
    {"truehull.dat", 440},  {"race.nm", 682},     {"planet.nm", 10000},
};
// Entry by entry the text form of kBinaryFiles: the source at an index belongs to the binary file
// at the same index. Keep the two lists in step.
const std::vector<std::string> kSources = {"hullspec.txt", "engspec.txt",   "beamspec.txt",   "torpspec.txt",
                                           "truehull.txt", "racenames.txt", "planetnames.txt"};

class ZenodataTest : public GlobalFilesTest {
 protected:
  void SetUp() override {
    // This override hides the base fixture's SetUp, so it is called by hand, ahead of the lines
    // that build on base_.
    GlobalFilesTest::SetUp();
    sources_ = std::string(ZENOMAP_SOURCE_DIR) + "/data";
    src_ = base_ + "/src";
    // Only named here, not created: the compile has to make the directory, and the test of faulty
    // sources checks that it is still absent.
    out_ = base_ + "/out";
    fs::create_directory(src_);
    for (const std::string& name : kSources) fs::copy_file(sources_ + "/" + name, src_ + "/" + name);
  }

  // Replaces the lines of a copied source through edit.
  void EditSource(const std::string& name, const std::function<void(std::vector<std::string>&)>& edit) {
    // Splits at each newline and writes one back after each line. Text after the last newline
    // would be dropped, so a source has to end with one. A carriage return stays part of its line,
    // and an emptied list gives an empty file.
    std::vector<std::string> lines;
    std::string text = ReadFileBytes(src_ + "/" + name), line;
    for (char c : text) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    edit(lines);
    std::string joined;
    for (const std::string& l : lines) joined += l + "\n";
    WriteFileBytes(src_ + "/" + name, joined);
  }

  // The source tree's own data directory, which the tests only read; edits go to the copies in
  // src_.
  std::string sources_;
  std::string src_;
  std::string out_;
};

TEST_F(ZenodataTest, CompiledSourcesDecompileToThemselves) {
  ASSERT_TRUE(CompileGameData(*data, sources_, out_));
  for (const auto& [name, size] : kBinaryFiles) EXPECT_EQ(fs::file_size(out_ + "/" + name), size) << name;
  std::string text = base_ + "/text";
  ASSERT_TRUE(DecompileGameData(*data, out_, text));
  for (const std::string& name : kSources)
    EXPECT_EQ(ReadFileBytes(text + "/" + name), ReadFileBytes(sources_ + "/" + name)) << name;
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(ZenodataTest, BuildProducesTheDefaultRootDirectoryFromTheSources) {
  ASSERT_TRUE(CompileGameData(*data, sources_, out_));
  for (const auto& [name, size] : kBinaryFiles) {
    std::string built = std::string(ZENOMAP_DATA_DIR) + "/" + name;
    // An assertion, because fs::file_size throws on a missing file and would hide which one it
    // was.
    ASSERT_TRUE(fs::exists(built)) << built;
    EXPECT_EQ(fs::file_size(built), size) << name;
    EXPECT_EQ(ReadFileBytes(built), ReadFileBytes(out_ + "/" + name)) << name;
  }
}

struct FaultCase {
  const char* what;
  std::string file;
  std::function<void(std::vector<std::string>&)> edit;
  std::string message;  // the line reported before the summary; "%s" stands for the file path
};

TEST_F(ZenodataTest, FaultySourceIsNamedWithLineAndValueAndNothingIsWritten) {
  const std::vector<FaultCase> cases = {
      {"number with a letter", "hullspec.txt",
       [](auto& l) { l[1] = "1 | Solace Corvette | 1 | 16x | 9 | 6 | 124 | 19 | 1 | 44 | 1 | 18 | 0 | 0 | 4 | 44"; },
       "%s:2: CostT '16x' is not a whole number from 0 to 65535"},
      {"word out of range", "beamspec.txt",
       [](auto& l) { l[1] = "1 | Flicker Beam | 1 | 1 | 0 | 0 | 1 | 1 | 3 | 65536"; },
       "%s:2: Damage '65536' is not a whole number from 0 to 65535"},
      {"fuel use beyond 32 bits", "engspec.txt",
       [](auto& l) {
         // 4294967296 is 2 to the power of 32, one more than the largest value allowed here. The
         // fuel fields reach far beyond the 65535 of the others.
         l[2] =
             "2 | Twin Ember Drive | 3 | 5 | 2 | 1 | 2 | 96 | 384 | 1382 | 4143 | 9882 | 20045 | 36259 | 60323 | "
             "4294967296";
       },
       "%s:3: Warp9 '4294967296' is not a whole number from 0 to 4294967295"},
      {"negative number", "torpspec.txt",
       [](auto& l) { l[1] = "1 | Pebble Dart | -1 | 1 | 1 | 1 | 0 | 2 | 1 | 4 | 4"; },
       "%s:2: TorpCost '-1' is not a whole number from 0 to 65535"},
      {"hull id beyond the hull table", "truehull.txt",
       [](auto& l) { l[1] = "1 | 106 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0"; },
       "%s:2: Slot1 '106' is not a whole number from 0 to 105"},
      {"name too long", "racenames.txt",
       [](auto& l) { l[1] = "1 | The Aurel Vey Concord of Many Stars | The Aurelites | Aurelite"; },
       "%s:2: LongName 'The Aurel Vey Concord of Many Stars' is longer than 30 characters"},
      {"bad escape", "planetnames.txt", [](auto& l) { l[4] = "4 | Bad\\q"; },
       "%s:5: Name 'Bad\\q' has a backslash that is neither \\\\ nor \\xNN"},
      {"field missing", "beamspec.txt", [](auto& l) { l[2] = "2 | Static Lash | 2 | 1 | 1 | 0 | 1 | 1 | 1"; },
       "%s:3: 9 fields where 10 are expected ('Id | Name | CostMc | CostT | CostD | CostM | Mass | "
       "TechLevel | Kill | Damage')"},
      {"record out of order", "torpspec.txt", [](auto& l) { std::swap(l[3], l[4]); },
       "%s:4: Id '4' where 3 is expected (records go in order from 1)"},
      {"wrong header", "torpspec.txt", [](auto& l) { l[0] = "Id | Name"; },
       "%s:1: the header line should be 'Id | Name | TorpCost | LauncherCost | CostT | CostD | "
       "CostM | Mass | TechLevel | Kill | Damage'"},
      {"record missing", "planetnames.txt", [](auto& l) { l.pop_back(); }, "%s: 499 records where 500 are expected"},
      {"record too many", "planetnames.txt", [](auto& l) { l.push_back("501 | Extra"); },
       "%s:502: a record beyond the 500 the file holds"},
      {"empty file", "engspec.txt", [](auto& l) { l.clear(); },
       "%s: no header line 'Id | Name | "
       "CostMc | CostT | CostD | CostM | TechLevel | Warp1 | Warp2 | Warp3 | Warp4 | Warp5 | Warp6 | "
       "Warp7 | Warp8 | Warp9'"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::copy_file(sources_ + "/" + c.file, src_ + "/" + c.file, fs::copy_options::overwrite_existing);
    // Taken before the edit and put back at the end of the round. Every compile reads all the
    // sources, so a fault left in one file would add its message to the cases that follow.
    std::string keep = ReadFileBytes(src_ + "/" + c.file);
    EditSource(c.file, c.edit);
    EXPECT_FALSE(CompileGameData(*data, src_, out_));
    std::string message = c.message;
    message.replace(message.find("%s"), 2, src_ + "/" + c.file);
    // The whole console output is compared: one line for the fault and one summary, so a single
    // fault must not set off further messages.
    EXPECT_EQ(TakeConsole(),
              "Error: " + message + "\nError: no data files written: the sources in '" + src_ + "' have faults\n");
    // Not even the directory may appear. This holds from case to case only because no earlier
    // compile in this test succeeds.
    EXPECT_FALSE(fs::exists(out_));
    WriteFileBytes(src_ + "/" + c.file, keep);
  }
}

// A source that cannot be opened counts as a fault like those above: the system's reason is given,
// then the same summary.
TEST_F(ZenodataTest, MissingSourceIsNamed) {
  fs::remove(src_ + "/racenames.txt");
  EXPECT_FALSE(CompileGameData(*data, src_, out_));
  EXPECT_EQ(TakeConsole(), "Error: cannot open '" + src_ +
                               "/racenames.txt': No such file or directory\n"
                               "Error: no data files written: the sources in '" +
                               src_ + "' have faults\n");
}

TEST_F(ZenodataTest, CommentsBlankLinesAndWindowsLineEndsAreAccepted) {
  ASSERT_TRUE(CompileGameData(*data, sources_, out_));
  EditSource("beamspec.txt", [](auto& lines) {
    // EditSource adds the newline after each line, so the carriage return makes it a Windows line
    // end.
    for (std::string& line : lines) line += "\r";
    lines.insert(lines.begin(), "# beam weapons\r");
    // The comment is already at the front, so index 3 falls after the comment, the header and the
    // first record. The blank line has no carriage return, which leaves both kinds of line end in
    // one file.
    lines.insert(lines.begin() + 3, "");
  });
  std::string again = base_ + "/again";
  ASSERT_TRUE(CompileGameData(*data, src_, again));
  EXPECT_EQ(ReadFileBytes(again + "/beamspec.dat"), ReadFileBytes(out_ + "/beamspec.dat"));
}

TEST_F(ZenodataTest, AnyNameBytesSurviveTheWayThroughText) {
  ASSERT_TRUE(CompileGameData(*data, sources_, out_));
  std::string hulls = ReadFileBytes(out_ + "/hullspec.dat");
  // Overwrites the name of the first hull, 30 bytes by 30, so the file keeps its size. The
  // explicit length 12 counts the bytes of the literal.
  hulls.replace(0, 30, Padded(std::string(" A|B\\C\x01\xE9 end", 12), 30));
  WriteFileBytes(out_ + "/hullspec.dat", hulls);
  std::string text = base_ + "/text";
  ASSERT_TRUE(DecompileGameData(*data, out_, text));
  // What the text form must escape: a leading space, the field separator, the backslash and bytes
  // outside printable ASCII. The space inside the name stays as it is.
  EXPECT_NE(ReadFileBytes(text + "/hullspec.txt").find("| \\x20A\\x7CB\\\\C\\x01\\xE9 end "), std::string::npos);
  std::string again = base_ + "/again";
  ASSERT_TRUE(CompileGameData(*data, text, again));
  EXPECT_EQ(ReadFileBytes(again + "/hullspec.dat"), hulls);
}

TEST_F(ZenodataTest, DecompileOfAShortFileFails) {
  ASSERT_TRUE(CompileGameData(*data, sources_, out_));
  WriteFileBytes(out_ + "/torpspec.dat", std::string(100, '\0'));
  EXPECT_FALSE(DecompileGameData(*data, out_, base_ + "/text"));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file '" + out_ +
                               "/torpspec.dat'\n"
                               "Error: cannot read 'torpspec.dat' in '" +
                               out_ + "'\n");
  fs::remove(out_ + "/planet.nm");
  // 360 bytes of beams and 20 zeros make the 380 that torpspec.dat needs; what they mean does not
  // matter. Without this the run would stop at torpspec.dat and never reach the missing planet.nm.
  WriteFileBytes(out_ + "/torpspec.dat", ReadFileBytes(out_ + "/beamspec.dat") + std::string(20, '\0'));
  EXPECT_FALSE(DecompileGameData(*data, out_, base_ + "/text"));
  EXPECT_EQ(TakeConsole(), "Error: cannot read 'planet.nm' in '" + out_ + "'\n");
}

TEST_F(ZenodataTest, FailedWriteOfABinaryFileFailsTheCompile) {
  fs::create_directory(out_);
  WriteFileBytes(out_ + "/engspec.dat", "old engines");
  {
    // Lives only inside this block, so the checks below run after it is gone.
    const FullDisk full("engspec.dat");
    EXPECT_FALSE(CompileGameData(*data, sources_, out_));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write file '" + out_ + "/engspec.dat'\n");
  ExpectWholeFile(out_, "engspec.dat", "old engines");
}

TEST_F(ZenodataTest, FailedWriteOfATextFileFailsTheDecompile) {
  ASSERT_TRUE(CompileGameData(*data, sources_, out_));
  std::string text = base_ + "/text";
  fs::create_directory(text);
  WriteFileBytes(text + "/hullspec.txt", "old hulls");
  {
    const FullDisk full("hullspec.txt");
    EXPECT_FALSE(DecompileGameData(*data, out_, text));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write file '" + text + "/hullspec.txt': No space left on device\n");
  ExpectWholeFile(text, "hullspec.txt", "old hulls");
}

TEST_F(ZenodataTest, CommandLineNeedsACommandAndTwoDirectories) {
  // Copies, because argv needs pointers to characters that may be changed and the fixture's own
  // strings should stay out of it.
  std::string source = sources_, output = out_;
  std::vector<std::vector<std::string>> wrong = {
      {"zenodata"}, {"zenodata", "compile", source}, {"zenodata", "build", source, output}};
  for (auto& args : wrong) {
    std::vector<char*> argv;
    // Taken by reference: a pointer into a copy of the string would dangle once the loop step
    // ends.
    for (auto& a : args) argv.push_back(a.data());
    // Status 2 marks a wrong command line; a run that starts and then fails gives 1.
    EXPECT_EQ(RunZenodata(static_cast<int>(argv.size()), argv.data()), 2);
  }
  std::vector<std::string> right = {"zenodata", "compile", source, output};
  std::vector<char*> argv;
  for (auto& a : right) argv.push_back(a.data());
  EXPECT_EQ(RunZenodata(4, argv.data()), 0);
  // planet.nm is the last entry of kBinaryFiles.
  EXPECT_TRUE(fs::exists(out_ + "/planet.nm"));
}

// The built program, as the build and a game master run it: its outputs
// in a directory that other people can write to.
class ZenodataProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.Made());
    data_ = Path("data");
    text_ = Path("text");
    // Both output directories exist before the run, so that a test can plant a link, a FIFO or an
    // old file in them first.
    fs::create_directory(data_);
    fs::create_directory(text_);
  }
  std::string Path(const std::string& name) const { return scratch_.string() + "/" + name; }
  // compile from the bundled sources into data/, or decompile the build's
  // data into text/.
  ProcessResult Run(const std::string& command, const ChildSetup& setup = {}) const {
    const bool compile = command == "compile";
    const std::string from = compile ? std::string(ZENOMAP_SOURCE_DIR) + "/data" : ZENOMAP_DATA_DIR;
    return RunProcess({ZENODATA_EXE, command, from, compile ? data_ : text_}, scratch_.string(), setup);
  }

  TempDirectory scratch_;
  std::string data_;
  std::string text_;
};

struct CommandCase {
  std::string command;
  // Points to a list that has to outlive the case.
  const std::vector<std::string>* outputs;
  std::string reference;  // the directory whose files of the same names the outputs must equal
};

std::vector<CommandCase> CommandCases() {
  // Static, because the cases returned keep a pointer to it. It is built once, from the names in
  // kBinaryFiles.
  static const std::vector<std::string> binaries = [] {
    std::vector<std::string> names;
    for (const auto& [name, size] : kBinaryFiles) names.push_back(name);
    return names;
  }();
  return {{"compile", &binaries, ZENOMAP_DATA_DIR},
          {"decompile", &kSources, std::string(ZENOMAP_SOURCE_DIR) + "/data"}};
}

TEST_F(ZenodataProgramTest, ALinkAtAnOutputNameIsReplacedAndWhatItPointsToStaysAsItWas) {
  // Beside the output directories and not inside them, so the count of files at the end of the
  // test is not disturbed.
  const std::string secret = Path("private");
  fs::create_directory(secret);
  for (const CommandCase& c : CommandCases()) {
    SCOPED_TRACE(c.command);
    const std::string directory = c.command == "compile" ? data_ : text_;
    for (const std::string& name : *c.outputs) {
      const std::string target = secret + "/" + name;
      WriteFileBytes(target, "the game master's own " + name);
      // A narrow mode set on purpose, so that a run which changed the permissions through the link
      // would be noticed.
      ASSERT_EQ(chmod(target.c_str(), 0600), 0);
      ASSERT_EQ(symlink(target.c_str(), (directory + "/" + name).c_str()), 0) << name;
    }
    const ProcessResult run = Run(c.command);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string& name : *c.outputs) {
      const std::string target = secret + "/" + name, output = directory + "/" + name;
      struct stat status;
      ASSERT_EQ(stat(target.c_str(), &status), 0) << name;
      // The mask leaves out the bits for the file type and keeps the permissions.
      EXPECT_EQ(status.st_mode & 07777, 0600u) << name;
      EXPECT_EQ(ReadFileBytes(target), "the game master's own " + name);
      // lstat looks at the name itself. With stat, a link that was still in place would pass as
      // the regular file it points to.
      ASSERT_EQ(lstat(output.c_str(), &status), 0) << name;
      EXPECT_TRUE(S_ISREG(status.st_mode)) << name << " is not a file of its own";
      EXPECT_EQ(ReadFileBytes(output), ReadFileBytes(c.reference + "/" + name)) << name;
    }
    // Catches a temporary file left behind, which the checks by name would miss.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(c.outputs->size()))
        << "only the outputs are left";
  }
}

// A real limit on the size of files: the first output cannot be written.
// The run says which file and why, fails, and the old file stays whole.
TEST_F(ZenodataProgramTest, AFileSizeLimitFailsTheRunNamingTheFileAndKeepsTheOldOne) {
  struct LimitCase {
    std::string command;
    std::string file;     // the first output, larger than the limit
    std::string message;  // standard error; <dir> is the output directory
  };
  const std::vector<LimitCase> cases = {
      {"compile", "hullspec.dat", "Error: Can't write file '<dir>/hullspec.dat'\n"},
      {"decompile", "hullspec.txt", "Error: Can't write file '<dir>/hullspec.txt': File too large\n"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string directory = c.command == "compile" ? data_ : text_;
    WriteFileBytes(directory + "/" + c.file, "old " + c.file);
    ChildSetup setup;
    // Below the 6300 bytes of hullspec.dat. A small file such as engspec.dat, with 594, would fit
    // and fail nothing, so the cases use the first output of each command.
    setup.FileSizeLimit = 1000;
    const ProcessResult run = Run(c.command, setup);
    EXPECT_EQ(run.status, 1) << run.err;
    std::string message = c.message;
    message.replace(message.find("<dir>"), 5, directory);
    EXPECT_EQ(run.err, message);
    ExpectWholeFile(directory, c.file, "old " + c.file);
    // The one entry is the old file: the run stopped there, with no partial file and no later
    // output.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 1) << "nothing else written";
  }
}

// A FIFO at an output name would block a plain open for writing until
// someone reads it; the run refuses it with its kind instead.
TEST_F(ZenodataProgramTest, AnOutputNameThatIsNoRegularFileIsRefusedWithItsKind) {
  struct KindCase {
    std::string command;
    std::string file;
    std::string message;  // standard error; <dir> is the output directory
  };
  const std::vector<KindCase> cases = {
      {"compile", "engspec.dat",
       "Error: unable to open '<dir>/engspec.dat' for writing: it is a FIFO, not a regular file\n"},
      {"decompile", "hullspec.txt", "Error: Can't write file '<dir>/hullspec.txt': it is a FIFO, not a regular file\n"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string directory = c.command == "compile" ? data_ : text_;
    ASSERT_EQ(mkfifo((directory + "/" + c.file).c_str(), 0600), 0);
    const ProcessResult run = Run(c.command);
    EXPECT_EQ(run.status, 1) << run.err;
    std::string message = c.message;
    message.replace(message.find("<dir>"), 5, directory);
    EXPECT_EQ(run.err, message);
    struct stat status;
    // The FIFO itself must still be there. A link at an output name is replaced, but a FIFO is
    // refused and left alone.
    ASSERT_EQ(lstat((directory + "/" + c.file).c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
  }
}

// A data file that is there but cannot be read (a FIFO, which a plain open
// would wait on) is named with its kind, and decompiling stops at it with
// that message alone: the sources of the files before it are written, its
// own and those after it are not.
TEST_F(ZenodataProgramTest, AnInputThatIsNoRegularFileStopsTheDecompilingThere) {
  // Each binary file takes its turn as the one that cannot be read.
  for (std::size_t refused = 0; refused < kBinaryFiles.size(); ++refused) {
    const std::string& name = kBinaryFiles[refused].first;
    SCOPED_TRACE(name);
    fs::remove_all(data_);
    // Not created again, unlike data_, so the program has to make it. When the first file is
    // refused, no text is expected at all, and fs::exists is false for a missing directory too.
    fs::remove_all(text_);
    fs::create_directory(data_);
    for (const auto& [binary, size] : kBinaryFiles)
      if (binary != name) fs::copy_file(std::string(ZENOMAP_DATA_DIR) + "/" + binary, data_ + "/" + binary);
    ASSERT_EQ(mkfifo((data_ + "/" + name).c_str(), 0600), 0);
    const ProcessResult run = RunProcess({ZENODATA_EXE, "decompile", data_, text_}, scratch_.string());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err,
              "Error: unable to open '" + data_ + "/" + name + "' for reading: it is a FIFO, not a regular file\n");
    // With race.nm refused, at index 5, the texts at 0 to 4 must exist, while racenames.txt and
    // planetnames.txt must not.
    for (std::size_t at = 0; at < kSources.size(); ++at)
      EXPECT_EQ(fs::exists(text_ + "/" + kSources[at]), at < refused) << kSources[at];
  }
}

}  // namespace

}  // namespace zenomap
