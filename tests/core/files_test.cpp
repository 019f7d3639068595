/*
 * Tests how game files are found, opened and closed: the search through game and root directory,
 * the retry with an upper-case name, the refusals and their wording, and the replacement of a file
 * on close. The fixture gives each test separate game and root directories, and helpers that
 * either expect an untouched Status (Read, Write, Update) or return the refusal as printed
 * (Refusal, ReadRefusal). Written streams go through CloseWrittenFile, whose result decides
 * whether the new content takes the name. Tests change the global gGameDirectory, and two of them
 * fork a child to watch a process with other rights or an early end.
 */
#include "core/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/staging.h"
#include "core/status.h"
#include "support/fatal_stop.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/full_disk.h"
#include "support/game_directory.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// A fresh temporary directory with game/ and root/ as the two directories.
class FilesTest : public GameDirectoryTest {
 protected:
  void SetUp() override {
    GameDirectoryTest::SetUp();
    SeparateGameAndRoot();
    base = directory_;
  }
  // Put and Contents go through the support helpers instead of the opens under test, so a fault in
  // those opens cannot hide itself.
  void Put(const char* directory, const std::string& name, const std::string& content) {
    WriteFileBytes((base / directory / name).string(), content);
  }
  std::string Contents(const char* directory, const std::string& name) {
    return ReadFileBytes((base / directory / name).string());
  }
  // Everything a stream gives from its current position; closes it.
  static std::string Drain(FILE* stream) {
    std::string text;
    // The int keeps EOF apart from a byte of 0xFF, which would end the loop early if c were a
    // char.
    for (int c; (c = std::fgetc(stream)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(stream);
    return text;
  }
  // What the open with a Status says when it fails, as printed ("" when it
  // does not fail); a stream it opens is closed.
  static std::string Refusal(const std::function<FILE*(Status&)>& open) {
    // Each call gets a fresh Status, so a refusal cannot come from an earlier open. The printed
    // form puts "Error: " before the stored message and a newline after it, which is why
    // expectations here differ from those on ErrorTexts.
    Status status;
    if (FILE* stream = open(status)) std::fclose(stream);
    return status.Failed() ? PrintedText(status) : "";
  }
  static std::string ReadRefusal(const std::string& name, int flags) {
    return Refusal([&](Status& status) { return OpenForRead(name.c_str(), flags, status); });
  }
  // The opens of a file that is there to be opened, or optional and absent:
  // the status stays Ok and empty.
  static FILE* Read(const char* name, int flags) {
    Status status;
    FILE* stream = OpenForRead(name, flags, status);
    EXPECT_TRUE(status.Messages().empty() && status.Ok()) << PrintedText(status);
    return stream;
  }
  static FILE* Write(const char* name, int flags) {
    Status status;
    FILE* stream = OpenForWrite(name, flags, status);
    EXPECT_TRUE(status.Messages().empty() && status.Ok()) << PrintedText(status);
    return stream;
  }
  static FILE* Update(const char* name, int flags) {
    Status status;
    FILE* stream = OpenForUpdate(name, flags, status);
    EXPECT_TRUE(status.Messages().empty() && status.Ok()) << PrintedText(status);
    return stream;
  }
  // Game and Root read the globals at each call, so a test that changes gGameDirectory gets
  // expected paths that follow the change.
  std::string Game(const std::string& name) { return gGameDirectory + "/" + name; }
  std::string Root(const std::string& name) { return gRootDirectory + "/" + name; }

  fs::path base;
};

// One search: which copies exist, under which spelling, and whose content must come back. The
// opened name is "xyplan.dat" in every case, so an upper-case file can be found only by the retry.
struct ReadCase {
  const char* what;
  int flags;
  const char* gameFile;  // name present in the game directory, or null
  const char* rootFile;  // name present in the root directory, or null
  const char* expected;  // content read, or null for no stream
};

TEST_F(FilesTest, ReadFindsTheFileWhereTheFlagsSay) {
  const ReadCase cases[] = {
      {"game dir", InGameDir, "xyplan.dat", nullptr, "game:xyplan.dat"},
      {"game dir, upper-case retry", InGameDir, "XYPLAN.DAT", nullptr, "game:XYPLAN.DAT"},
      {"game dir, text", InGameDir | TextMode, "xyplan.dat", nullptr, "game:xyplan.dat"},
      {"game dir, optional, missing", InGameDir | Optional, nullptr, nullptr, nullptr},
      {"game dir, optional, only in root", InGameDir | Optional, nullptr, "xyplan.dat", nullptr},
      {"game first", InGameThenRoot | Optional, "xyplan.dat", "xyplan.dat", "game:xyplan.dat"},
      {"upper case in game before root", InGameThenRoot | Optional, "XYPLAN.DAT", "xyplan.dat", "game:XYPLAN.DAT"},
      {"then root", InGameThenRoot | Optional, nullptr, "xyplan.dat", "root:xyplan.dat"},
      {"then root, upper case", InGameThenRoot | Optional, nullptr, "XYPLAN.DAT", "root:XYPLAN.DAT"},
      {"then root, text", InGameThenRoot | TextMode | Optional, nullptr, "xyplan.dat", "root:xyplan.dat"},
      {"neither", InGameThenRoot | TextMode | Optional, nullptr, nullptr, nullptr},
      {"root dir", InRootDir, "xyplan.dat", "xyplan.dat", "root:xyplan.dat"},
  };
  for (const ReadCase& c : cases) {
    // Both directories are rebuilt for each case, since a copy left from the case before would be
    // found first and hide a wrong search order.
    fs::remove_all(base / "game");
    fs::remove_all(base / "root");
    fs::create_directory(base / "game");
    fs::create_directory(base / "root");
    // The content names its own directory and spelling, so the text read back shows which copy was
    // opened, for example "game:XYPLAN.DAT".
    if (c.gameFile) Put("game", c.gameFile, std::string("game:") + c.gameFile);
    if (c.rootFile) Put("root", c.rootFile, std::string("root:") + c.rootFile);
    FILE* stream = Read("xyplan.dat", c.flags);
    if (c.expected == nullptr) {
      EXPECT_EQ(stream, nullptr) << c.what;
      if (stream) std::fclose(stream);
    } else {
      ASSERT_NE(stream, nullptr) << c.what;
      EXPECT_EQ(Drain(stream), c.expected) << c.what;
    }
  }
}

TEST_F(FilesTest, ReadFailureNamesTheLastPathTried) {
  // The name as given is tried first, then its upper-case form, and the message shows the latter.
  // With InGameThenRoot both directories have been searched by then, so the path is the upper-case
  // one in the root directory.
  EXPECT_EQ(ReadRefusal("zenomap.src", InGameDir), "Error: unable to open '" + Game("ZENOMAP.SRC") + "' for reading\n");
  EXPECT_EQ(ReadRefusal("hullspec.dat", InGameThenRoot),
            "Error: unable to open '" + Root("HULLSPEC.DAT") + "' for reading\n");
}

// A read that cannot give the stream prints nothing and stops the status
// with its message, which is all a caller may say (Status::Stopped); a file
// found or an optional one absent leaves the status alone.
TEST_F(FilesTest, AReadThatCannotOpenStopsItsStatusAndPrintsNothing) {
  // A directory under the wanted name counts as something that is there, so Optional does not
  // excuse it in the second case, while the absent zenomap.src is excused in the third.
  fs::create_directory(base / "game" / "hullspec.dat");
  Put("game", "xyplan.dat", "map");
  struct StatusCase {
    const char* name;
    int flags;
    std::string message;  // empty: the status stays Ok
  };
  const StatusCase cases[] = {
      {"zenomap.src", InGameDir, "unable to open '" + Game("ZENOMAP.SRC") + "' for reading"},
      {"hullspec.dat", InGameDir | Optional,
       "unable to open '" + Game("hullspec.dat") + "' for reading: it is a directory, not a regular file"},
      {"zenomap.src", InGameDir | Optional, ""},
      {"xyplan.dat", InGameDir, ""},
  };
  for (const StatusCase& c : cases) {
    // The console is emptied for each case, so the check at the end of the loop sees only what
    // this open printed.
    ClearConsole();
    Status status;
    FILE* stream = OpenForRead(c.name, c.flags, status);
    EXPECT_EQ(stream != nullptr, std::string(c.name) == "xyplan.dat") << c.name;
    if (stream != nullptr) std::fclose(stream);
    EXPECT_EQ(status.Failed(), !c.message.empty()) << c.name;
    EXPECT_EQ(status.Stopped(), !c.message.empty()) << c.name;
    EXPECT_EQ(status.ErrorTexts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.name;
    EXPECT_EQ(TakeConsole(), "") << c.name;
  }
  // The read from one given directory likewise.
  const std::string game = gGameDirectory;
  // Both calls share this Status, and their order matters: the absent file must leave it Ok before
  // the directory stops it.
  Status status;
  EXPECT_EQ(OpenInDirectory(game, "zenomap.src", status), nullptr);
  EXPECT_TRUE(status.Ok()) << "a file that is not there is no failure";
  EXPECT_EQ(OpenInDirectory(game, "hullspec.dat", status), nullptr);
  const std::string refused =
      "unable to open '" + Game("hullspec.dat") + "' for reading: it is a directory, not a regular file";
  EXPECT_EQ(status.ErrorTexts(), std::vector<std::string>{refused});
  EXPECT_TRUE(status.Stopped());
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(FilesTest, LongNamesSkipTheUpperCaseRetry) {
  // At 32 characters the retry no longer happens. The game directory holds only the upper-case
  // spelling and the root the lower-case one, so reading "upper" would mean that a retry took
  // place.
  const std::string longName(32, 'a');
  const std::string longUpper(32, 'A');
  Put("game", longUpper, "upper");
  Put("root", longName, "root");
  // Not found under its own name: no retry, no stop, the root is tried next.
  FILE* stream = Read(longName.c_str(), InGameThenRoot | Optional);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(Drain(stream), "root");
  // Without a retry the message keeps the spelling that was asked for.
  EXPECT_EQ(ReadRefusal(longName, InGameDir), "Error: unable to open '" + Game(longName) + "' for reading\n");
  // 31 characters still get the retry.
  const std::string name31(31, 'b');
  Put("game", std::string(31, 'B'), "upper31");
  stream = Read(name31.c_str(), InGameDir);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(Drain(stream), "upper31");
}

// Something that is there under the name but cannot be read is refused
// with the reason, also where a missing file would be optional, and the
// copy in the root directory is never read in its place.
TEST_F(FilesTest, AFileThatIsThereButCannotBeReadIsRefusedWithTheReason) {
  // One kind of obstacle: make builds it in an emptied game directory, and shownName tells which
  // spelling the search had reached when it met it.
  struct UnreadableCase {
    const char* what;
    std::function<void(const fs::path& game)> make;
    const char* shownName;  // the name in the message
    const char* reason;
  };
  const UnreadableCase cases[] = {
      {"a directory", [](const fs::path& game) { fs::create_directory(game / "hullspec.dat"); }, "hullspec.dat",
       "it is a directory, not a regular file"},
      {"a directory under the upper-case name",
       [](const fs::path& game) { fs::create_directory(game / "HULLSPEC.DAT"); }, "HULLSPEC.DAT",
       "it is a directory, not a regular file"},
      // Opening a FIFO for reading would wait for a writer: the run would hang.
      {"a FIFO", [](const fs::path& game) { ASSERT_EQ(mkfifo((game / "hullspec.dat").c_str(), 0644), 0); },
       "hullspec.dat", "it is a FIFO, not a regular file"},
      {"a device", [](const fs::path& game) { fs::create_symlink("/dev/null", game / "hullspec.dat"); }, "hullspec.dat",
       "it is a device, not a regular file"},
      {"a loop of symbolic links",
       [](const fs::path& game) {
         // Each link points at the other, so following them never reaches a file and the system
         // gives up with its own error text.
         fs::create_symlink(game / "loop", game / "hullspec.dat");
         fs::create_symlink(game / "hullspec.dat", game / "loop");
       },
       "hullspec.dat", "Too many levels of symbolic links"},
  };
  for (const UnreadableCase& c : cases) {
    fs::remove_all(base / "game");
    fs::create_directory(base / "game");
    c.make(base / "game");
    // A readable copy waits in the root directory, so a search that passed over the obstacle would
    // return a stream instead of the expected refusal.
    Put("root", "hullspec.dat", "root copy");
    const std::string expected = "Error: unable to open '" + Game(c.shownName) + "' for reading: " + c.reason + "\n";
    for (int flags : {int{InGameDir}, InGameDir | Optional, InGameThenRoot | Optional})
      EXPECT_EQ(ReadRefusal("hullspec.dat", flags), expected) << c.what << ", flags " << flags;
  }
  // A dangling symbolic link names no file: absent, as before.
  fs::remove_all(base / "game");
  fs::create_directory(base / "game");
  fs::create_symlink(base / "game" / "gone", base / "game" / "hullspec.dat");
  FILE* stream = Read("hullspec.dat", InGameThenRoot | Optional);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(Drain(stream), "root copy");
}

// A file without read permission. Root reads every file, so as root the
// check runs in a child that has given up root for the user nobody.
TEST_F(FilesTest, AFileWithoutReadPermissionIsRefusedWithTheReason) {
  Put("game", "zconfig.src", "secret");
  fs::permissions(base / "game" / "zconfig.src", fs::perms::none);
  // Others may pass through both directories but hold no rights on the file, so the child is
  // refused because of the file's own mode.
  fs::permissions(base, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(base / "game", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const std::string expected = "Error: unable to open '" + Game("zconfig.src") + "' for reading: Permission denied\n";
  ClearConsole();
  // The child reports through its exit status: 0 for the expected text, 1 for any other, 2 when it
  // could not give up root.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group has to change first, because after setuid the process no longer has the right to
    // change it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    const std::string said = ReadRefusal("zconfig.src", InGameDir | TextMode | Optional);
    std::fputs(said.c_str(), console_.Stream());
    // _exit does not flush stdio buffers, so without this the parent could not show what the child
    // read when the check fails.
    std::fflush(console_.Stream());
    _exit(said == expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "running as root and cannot become the user nobody";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "console: " << Console();
}

// An absolute name is opened as it stands, whatever the directories; the
// upper-case retry changes only the last component of any name.
TEST_F(FilesTest, AbsoluteNamesStandAndTheRetryUpperCasesTheLastComponent) {
  struct PathCase {
    const char* what;
    std::string file;  // made below base, relative to it
    std::string name;  // opened, with "@" standing for base
    int flags;
    bool found;
  };
  // The temporary directory is known only at run time, so the table writes "@/masks/ring.pgm" and
  // the loop puts the path of base in place of the mark.
  const std::string at = "@";
  const PathCase cases[] = {
      {"absolute, as it stands", "masks/ring.pgm", "@/masks/ring.pgm", InGameDir, true},
      {"absolute, upper-case file name", "masks/RING.PGM", "@/masks/ring.pgm", InGameDir, true},
      {"absolute, upper-case directory is not tried", "MASKS/RING.PGM", "@/masks/ring.pgm", InGameDir | Optional,
       false},
      {"absolute, from the root directory flags", "masks/ring.pgm", "@/masks/ring.pgm", InRootDir, true},
      {"relative with a directory", "game/masks/RING.PGM", "masks/ring.pgm", InGameDir, true},
      {"relative, upper-case directory is not tried", "game/MASKS/RING.PGM", "masks/ring.pgm", InGameDir | Optional,
       false},
  };
  for (const PathCase& c : cases) {
    // A file left by an earlier case could satisfy the next one: masks/ring.pgm from the first
    // would be found in the second without any retry. The game directory comes back only when a
    // case's file lies in it, so the absolute names are opened while it does not exist.
    fs::remove_all(base / "masks");
    fs::remove_all(base / "MASKS");
    fs::remove_all(base / "game");
    fs::create_directories((base / c.file).parent_path());
    WriteFileBytes((base / c.file).string(), "mask");
    std::string name = c.name;
    if (name.rfind(at, 0) == 0) name.replace(0, 1, base.string());
    FILE* stream = Read(name.c_str(), c.flags);
    if (!c.found) {
      EXPECT_EQ(stream, nullptr) << c.what;
      if (stream) std::fclose(stream);
      continue;
    }
    ASSERT_NE(stream, nullptr) << c.what;
    EXPECT_EQ(Drain(stream), "mask") << c.what;
  }
  const std::string absolute = (base / "nowhere" / "ring.pgm").string();
  // Neither directory appears in the message although the flags name both, and "nowhere" keeps its
  // lower case while the file name is shown in upper case.
  EXPECT_EQ(ReadRefusal(absolute, InGameThenRoot),
            "Error: unable to open '" + (base / "nowhere" / "RING.PGM").string() + "' for reading\n");
}

TEST_F(FilesTest, AnEmptyDirectoryIsTheCurrentOneNotTheRoot) {
  // Simply adding "/" to an empty directory would give "/zenomap.log", a file at the top of the
  // file system.
  EXPECT_EQ(JoinPath("", "zenomap.log"), "./zenomap.log");
  EXPECT_EQ(JoinPath("games/g1", "zenomap.log"), "games/g1/zenomap.log");
  const fs::path before = fs::current_path();
  // The current directory belongs to the whole process, so it is put back below, before the result
  // is looked up.
  fs::current_path(base / "game");
  gGameDirectory = "";
  EXPECT_TRUE(CloseWrittenFile(Write("made-here.txt", InGameDir | TextMode)));
  fs::current_path(before);
  EXPECT_TRUE(fs::exists(base / "game" / "made-here.txt"));
}

TEST_F(FilesTest, WriteTruncatesOrAppends) {
  struct WriteCase {
    const char* what;
    int flags;
    const char* directory;
    const char* expected;
  };
  // Every case starts from a file holding "old", so appending gives "oldnew" and truncating gives
  // "new". In the last case both directory flags are set and the file must land in the game
  // directory.
  const WriteCase cases[] = {
      {"game dir", InGameDir, "game", "new"},
      {"game dir, append", InGameDir | AppendMode, "game", "oldnew"},
      {"game dir, text", InGameDir | TextMode, "game", "new"},
      {"game dir, text, append", InGameDir | AppendMode | TextMode, "game", "oldnew"},
      {"root dir", InRootDir, "root", "new"},
      {"game wins over root", InGameDir | InRootDir, "game", "new"},
  };
  for (const WriteCase& c : cases) {
    Put(c.directory, "out.hst", "old");
    FILE* stream = Write("out.hst", c.flags);
    ASSERT_NE(stream, nullptr) << c.what;
    std::fputs("new", stream);
    ASSERT_TRUE(CloseWrittenFile(stream)) << c.what;
    EXPECT_EQ(Contents(c.directory, "out.hst"), c.expected) << c.what;
  }
}

TEST_F(FilesTest, WriteHasNoUpperCaseRetryAndCreatesTheGivenName) {
  // A write that retried in upper case would open this file and destroy its content; instead a
  // second file appears beside it.
  Put("game", "MESS.EXT", "upper");
  FileHandle stream(Write("mess.ext", InGameDir));
  ASSERT_TRUE(CloseWrittenFile(stream));
  EXPECT_TRUE(fs::exists(base / "game" / "mess.ext"));
  EXPECT_EQ(Contents("game", "MESS.EXT"), "upper");
}

TEST_F(FilesTest, UpdateModes) {
  Put("game", "gen.hst", "abc");
  FILE* existing = Update("gen.hst", InGameDir | ExistingFile | Optional);
  ASSERT_NE(existing, nullptr);
  // ExistingFile keeps the content and starts at the first byte, so one character turns "abc" into
  // "Xbc". The update without that flag, further down, starts from an empty file.
  std::fputc('X', existing);
  ASSERT_TRUE(CloseWrittenFile(existing));
  EXPECT_EQ(Contents("game", "gen.hst"), "Xbc");

  FILE* fresh = Update("gen.hst", InGameDir);
  ASSERT_NE(fresh, nullptr);
  std::fputs("hi", fresh);
  // C requires a repositioning between writing and reading on one stream; this also moves back to
  // the start, so that Drain sees both characters.
  std::rewind(fresh);
  EXPECT_EQ(Drain(fresh), "hi");

  EXPECT_EQ(Update("absent.hst", InGameDir | ExistingFile | Optional), nullptr);
  // Looking for an optional file must not create it as a side effect.
  EXPECT_FALSE(fs::exists(base / "game" / "absent.hst"));
}

TEST_F(FilesTest, WriteAndUpdateFailuresCarryThePlatformText) {
  // Here the directory itself is missing, so even an open that would create the file fails. Later
  // the directory exists again and only the file is absent, which gives the same platform text.
  gGameDirectory = (base / "missing").string();
  EXPECT_EQ(Refusal([](Status& status) { return OpenForWrite("zenomap.log", InGameDir | TextMode, status); }),
            "Error: unable to open '" + Game("zenomap.log") + "' for writing: No such file or directory\n");
  EXPECT_EQ(Refusal([](Status& status) { return OpenForUpdate("gen.hst", InGameDir, status); }),
            "Error: unable to open '" + Game("gen.hst") + "' for update: No such file or directory\n");
  gGameDirectory = (base / "game").string();
  EXPECT_EQ(Refusal([](Status& status) { return OpenForUpdate("gen.hst", InGameDir | ExistingFile, status); }),
            "Error: unable to open '" + Game("gen.hst") + "' for update: No such file or directory\n");
}

// A write or update that cannot give the stream prints nothing and stops
// the status with its message; an optional update of a file that is not
// there leaves the status Ok and errno saying why, but a staged game file
// of the wrong kind is refused even then.
TEST_F(FilesTest, AWriteOrUpdateThatCannotOpenStopsItsStatusAndPrintsNothing) {
  // Opening a FIFO for writing would normally wait for a reader, so the refusal has to come before
  // any such open or the test would hang.
  ASSERT_EQ(mkfifo(Root("pipe.dat").c_str(), 0600), 0);
  struct OpenCase {
    const char* what;
    std::function<FILE*(Status&)> open;
    std::string message;  // empty: the status stays Ok
  };
  // Both helpers return a function that runs later, in the loop, so name and flags are captured by
  // value.
  const auto write = [](const char* name, int flags) {
    return [=](Status& status) { return OpenForWrite(name, flags, status); };
  };
  const auto update = [](const char* name, int flags) {
    return [=](Status& status) { return OpenForUpdate(name, flags, status); };
  };
  const OpenCase cases[] = {
      {"a FIFO written", write("pipe.dat", InRootDir),
       "unable to open '" + Root("pipe.dat") + "' for writing: it is a FIFO, not a regular file"},
      {"an existing file that is absent", update("gen.hst", InGameDir | ExistingFile),
       "unable to open '" + Game("gen.hst") + "' for update: No such file or directory"},
      {"an optional update of an absent file", update("gen.hst", InGameDir | ExistingFile | Optional), ""},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearConsole();
    Status status;
    // Cleared first, so that ENOENT after the optional case must come from this open and not from
    // an earlier call.
    errno = 0;
    EXPECT_EQ(c.open(status), nullptr);
    EXPECT_EQ(status.Failed(), !c.message.empty());
    EXPECT_EQ(status.Stopped(), !c.message.empty());
    EXPECT_EQ(status.ErrorTexts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    EXPECT_EQ(TakeConsole(), "");
    if (c.message.empty()) {
      EXPECT_EQ(errno, ENOENT);
    }
  }
  ASSERT_EQ(mkfifo(Game("mess.ext").c_str(), 0600), 0);
  // The directory is locked before staging begins, and the two are undone in reverse order at the
  // end of the test.
  ASSERT_TRUE(LockGameDirectory().Ok());
  ASSERT_TRUE(BeginStaging().Ok());
  Status status;
  EXPECT_EQ(OpenForUpdate("mess.ext", InGameDir | ExistingFile | Optional, status), nullptr);
  EXPECT_EQ(status.ErrorTexts(), std::vector<std::string>{"unable to open '" + Game("mess.ext") +
                                                          "' for update: it is a FIFO, not a regular file"});
  EXPECT_TRUE(status.Stopped());
  EXPECT_TRUE(EndStaging().Ok());
  EXPECT_TRUE(UnlockGameDirectory().Ok());
}

TEST_F(FilesTest, BadFlagCombinationsAreAssertionStops) {
  // The pattern stops before the line number, so edits that move the assertions within files.cpp
  // do not break the test.
  const auto assertion = testing::StartsWith("Error: Assertion failed! File: files.cpp  Line: ");
  Status status;
  // Optional alone, and TextMode alone further down, name no directory to look in. InGameThenRoot
  // is a search order, which a write cannot use because it needs a single place, even when
  // InGameDir is given too.
  EXPECT_FATAL_STOP(OpenForRead("a", Optional, status), assertion);
  EXPECT_FATAL_STOP(OpenForRead(nullptr, InGameDir, status), assertion);
  EXPECT_FATAL_STOP(OpenForWrite("a", InGameThenRoot, status), assertion);
  EXPECT_FATAL_STOP(OpenForWrite("a", InGameDir | InGameThenRoot, status), assertion);
  EXPECT_FATAL_STOP(OpenForUpdate("a", TextMode, status), assertion);
  // The assertions must fire before anything is opened, so no file may have appeared.
  EXPECT_FALSE(fs::exists(base / "game" / "a"));
}

TEST_F(FilesTest, CloseReportsAFullDisk) {
  Put("root", "full.dat", "old");
  {
    const FullDisk full("full.dat");
    FILE* stream = Write("full.dat", InRootDir);
    ASSERT_NE(stream, nullptr);
    // The short text stays in the stream's buffer, so the fault shows up at the close and not in
    // this call.
    std::fputs("data that cannot land", stream);
    EXPECT_FALSE(CloseWrittenFile(stream));
    // The reason has to survive the cleanup inside CloseWrittenFile, because errno is where a
    // caller finds it.
    EXPECT_EQ(errno, ENOSPC);
  }
  ExpectWholeFile(gRootDirectory, "full.dat", "old");
  // A null stream counts as a failed write. The cast picks the form for FILE*, as the function
  // also accepts a FileHandle.
  EXPECT_FALSE(CloseWrittenFile(static_cast<FILE*>(nullptr)));
}

TEST_F(FilesTest, CloseReportsAFileSizeLimit) {
  Put("root", "big.dat", "old");
  FILE* stream = Write("big.dat", InRootDir);
  ASSERT_NE(stream, nullptr);
  std::fputs("twenty-one bytes long", stream);
  {
    // The text is 21 bytes and the limit 20, so a single byte is too many. The limit starts after
    // the text was buffered and covers just the close, and the old file is checked once it is
    // lifted.
    FileSizeLimit limit(20);
    if (!limit.Active()) GTEST_SKIP() << "cannot limit the file size";
    EXPECT_FALSE(CloseWrittenFile(stream));
    EXPECT_EQ(errno, EFBIG);
  }
  ExpectWholeFile(gRootDirectory, "big.dat", "old");
}

// A file written anew outside a staged game (the data tool's files, the
// store's files in tests) is written beside its name and takes the name
// only when CloseWrittenFile finds every write done.
TEST_F(FilesTest, AFileWrittenAnewNeverGoesThroughALinkAndIsWholeOrNotThere) {
  const std::string outside = (base / "private").string();
  // One state of out.dat before the write and what must be there afterwards. In every case the
  // file outside must keep its content and its mode, whether or not a link leads to it.
  struct WriteCase {
    const char* what;
    std::function<void()> prepare;  // in the root directory, before the write
    bool complete;                  // the writer closes with CloseWrittenFile
    std::string expected;           // out.dat afterwards
    fs::perms mode;                 // of out.dat afterwards; none: not checked
  };
  const WriteCase cases[] = {
      {"a link to a private file", [&] { fs::create_symlink(outside, base / "root" / "out.dat"); }, true, "new",
       fs::perms::none},
      {"a dangling link", [&] { fs::create_symlink(base / "nowhere", base / "root" / "out.dat"); }, true, "new",
       fs::perms::none},
      {"a file of this user keeps its mode",
       [&] {
         Put("root", "out.dat", "old");
         fs::permissions(base / "root" / "out.dat", fs::perms::owner_read | fs::perms::owner_write);
       },
       true, "new", fs::perms::owner_read | fs::perms::owner_write},
      {"a writer that gives up halfway (the stream dropped unclosed)", [&] { Put("root", "out.dat", "old"); }, false,
       "old", fs::perms::none},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing a symbolic link removes the link and not its target, so the next case starts
    // without out.dat, and the outside file is written afresh.
    fs::remove(base / "root" / "out.dat");
    WriteFileBytes(outside, "secret");
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write);
    c.prepare();
    {
      // The inner block ends the handle's life before the checks. Where CloseWrittenFile was not
      // called, the text "new" must be discarded with the stream and never reach the name.
      FileHandle stream(Write("out.dat", InRootDir));
      ASSERT_NE(stream, nullptr);
      std::fputs("new", stream.get());
      if (c.complete) {
        EXPECT_TRUE(CloseWrittenFile(stream));
      }
    }
    ExpectWholeFile(gRootDirectory, "out.dat", c.expected);
    EXPECT_FALSE(fs::is_symlink(base / "root" / "out.dat"));
    if (c.mode != fs::perms::none) {
      EXPECT_EQ(fs::status(base / "root" / "out.dat").permissions(), c.mode);
    }
    EXPECT_EQ(ReadFileBytes(outside), "secret");
    // A mode or content carried through the link would show up here, on the file that the link
    // pointed to.
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

// The end of the process (a fatal stop outside the tests ends it with
// exit) in the middle of a file: the old file stays, nothing is left
// beside it.
TEST_F(FilesTest, AProcessThatEndsHalfwayThroughAFileLeavesTheOldOne) {
  Put("root", "out.dat", "old");
  // The child inherits a copy of every unflushed buffer and std::exit writes those out, so pending
  // output of the parent would otherwise appear twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Status status;
    FILE* stream = OpenForWrite("out.dat", InRootDir, status);
    if (stream == nullptr) std::exit(1);
    std::fputs("half of the new", stream);
    // std::exit flushes open streams and runs exit handlers, so the half-written text does leave
    // the buffer and must still not reach out.dat. The value 255 tells this end apart from the 1
    // of a failed open.
    std::exit(255);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 255);
  ExpectWholeFile(gRootDirectory, "out.dat", "old");
}

TEST_F(FilesTest, AWriteToANameThatIsNoRegularFileIsRefusedWithItsKind) {
  ASSERT_EQ(mkfifo(Root("pipe.dat").c_str(), 0600), 0);
  fs::create_directory(Root("folder.dat"));
  EXPECT_EQ(Refusal([](Status& status) { return OpenForWrite("pipe.dat", InRootDir, status); }),
            "Error: unable to open '" + Root("pipe.dat") + "' for writing: it is a FIFO, not a regular file\n");
  EXPECT_EQ(Refusal([](Status& status) { return OpenForWrite("folder.dat", InRootDir, status); }),
            "Error: unable to open '" + Root("folder.dat") + "' for writing: it is a directory, not a regular file\n");
  // The two entries are the FIFO and the folder; a third would be a file that a refused write left
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(base / "root"), fs::directory_iterator()), 2);
}

}  // namespace

}  // namespace zenomap
