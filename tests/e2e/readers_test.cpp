// zenoview and zenotune read a game only while it stands: never while a
// zenomap run holds the game directory, and never while it holds a
// replacement that a killed run left unfinished (old and new files mixed),
// which they name; the next zenomap run puts it right. And a zenomap run
// never starts while a reader holds the directory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>

#include <string>
#include <vector>

#include "rerun_fixture.h"

namespace zenomap {

namespace {

using namespace rerun;

struct Reader {
  std::string name;
  std::vector<std::string> command;  // <game> filled in
  std::string prefix;                // what the reader puts before the reason
  std::string suffix;
};

class ReaderTest : public CompleteGameTest {
 protected:
  std::vector<Reader> Readers() const {
    const std::string data = ZENOMAP_DATA_DIR;
    return {
        {"zenoview's picture", {ZENOVIEW_EXE, game_, data}, "Error: Nothing written: ", "."},
        {"zenoview's text",
         {ZENOVIEW_EXE, "--text", game_ + "/pdata.hst"},
         "Error: Nothing shown for '" + game_ + "/pdata.hst': ",
         "."},
        {"zenotune's sweep", {ZENOTUNE_EXE, "-m", "-y", "1", game_, data, "HomeworldsRadius=100"}, "zenotune: ", ""},
        {"zenotune's search", {ZENOTUNE_EXE, "--fairest", "1", game_, data}, "zenotune: ", ""},
    };
  }

  // Every reader stops with the reason, status 1, and leaves the game
  // directory as it was.
  void ExpectReadersRefused(const std::string& reason) const {
    for (const Reader& reader : Readers()) {
      SCOPED_TRACE(reader.name);
      const Snapshot before = TakeSnapshot(game_, true);
      const ProcessResult run = RunProcess(reader.command, base_.string());
      EXPECT_EQ(run.status, 1) << run.out << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, reader.prefix + reason + reader.suffix + "\n");
      ExpectSameFiles(before, TakeSnapshot(game_, true));
    }
  }
};

TEST_F(ReaderTest, AReplacementLeftUnfinishedIsNamedUntilZenomapPutsItRight) {
  const Snapshot old = TakeSnapshot(game_);
  // Killed amid the renames: some files of the game are new, some old.
  ASSERT_EQ(Run(game_, {"-s", "7"}, WithFault("SIGKILL@commit:20")).status, 128 + SIGKILL);
  ASSERT_TRUE(fs::exists(game_ + "/" + kStaging + "/previous"));
  ExpectReadersRefused("a zenomap run was stopped while it replaced the game in '" + game_ +
                       "', which holds old and new files mixed; run zenomap there again, which puts the old game "
                       "back before anything else");

  const ProcessResult again = Run(game_, {"-z", "-m", "-y", "1"});
  ASSERT_EQ(again.status, 0) << again.out;
  EXPECT_TRUE(HasLine(again.out,
                      "Warning: an earlier run was stopped while it replaced the game files; the old files are back "
                      "in place"))
      << again.out;
  ExpectGameAsBefore(old, game_);
  const ProcessResult view = RunProcess({ZENOVIEW_EXE, game_, ZENOMAP_DATA_DIR}, base_.string());
  EXPECT_EQ(view.status, 0) << view.err;
  EXPECT_TRUE(fs::is_regular_file(game_ + "/universe.svg"));
}

TEST_F(ReaderTest, ARunAndTheReadersKeepOutOfEachOther) {
  const BackgroundRun writer = StartInBackground(Arguments(game_, {"-s", "7"}), base_.string(),
                                                 base_.string() + "/writer.out", WithFault("SIGSTOP@write:5"));
  ASSERT_TRUE(writer.WaitUntilStopped());
  ExpectReadersRefused("a zenomap run is using the game directory '" + game_ + "'; try again when it has finished");
  kill(writer.Pid, SIGCONT);
  EXPECT_EQ(writer.Wait(), 0) << writer.Output();

  // A reader's shared lock keeps a run out in turn.
  const int reader = open(game_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(reader, LOCK_SH | LOCK_NB), 0);
  const ProcessResult run = Run(game_, {"-s", "8"});
  close(reader);
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out,
            "Error: another zenomap run, or a zenoview or zenotune reading the game, is using the game "
            "directory '" +
                game_ + "'\n");
}

}  // namespace

}  // namespace zenomap
