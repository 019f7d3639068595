// Runs ended at every step of the write-out (killed, or a step that fails),
// by a signal from outside, and two runs at once in one game directory.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "rerun_fixture.h"

namespace zenomap {

namespace {

using namespace rerun;

class InterruptedRun : public CompleteGameTest {
 protected:
  // What a run with seed 7 makes of the complete game.
  Snapshot NewGame() const {
    const std::string copy = MakeGame("copy");
    EXPECT_EQ(Run(copy, {"-s", "7"}).status, 0);
    return TakeSnapshot(copy);
  }
};

// A kill at any step leaves the old game, or, once the replacement is
// complete (the last step only removes the staging directory), the new one;
// never a mix. The next run finds it so before it starts. The new game
// stands exactly when the run has said "Mastering done.".
TEST_F(InterruptedRun, KilledAtAnyStepTheGameIsOldOrNewForTheNextRun) {
  const Snapshot old = TakeSnapshot(game_);
  const Snapshot renewed = NewGame();
  int killed = 0, newGameAt = 0;
  for (int step = 1;; ++step) {
    SCOPED_TRACE("SIGKILL at step " + std::to_string(step));
    const ProcessResult run = Run(game_, {"-s", "7"}, WithFault("SIGKILL@" + std::to_string(step)));
    if (run.status == 0) break;  // the run has fewer steps
    ASSERT_EQ(run.status, 128 + SIGKILL) << run.out;
    killed = step;
    // The log was written through up to the kill.
    EXPECT_EQ(ReadFileBytes(game_ + "/zenomap.log"), WithoutBanner(run.out));
    // Any run sets the game directory right before it starts; this one stops soon after.
    const ProcessResult restoring = Run(game_, {"-f", "missing.src"});
    EXPECT_EQ(restoring.status, 255);
    EXPECT_NE(restoring.out.find("Warning: "), std::string::npos) << restoring.out;
    EXPECT_FALSE(fs::exists(game_ + "/" + kStaging));
    const Snapshot found = TakeSnapshot(game_);
    const bool renewedGame = WithoutTimeStamp(found) == WithoutTimeStamp(renewed);
    if (renewedGame) {
      newGameAt = step;
    } else {
      ExpectGameAsBefore(old, game_);
    }
    EXPECT_EQ(HasLine(run.out, "Mastering done."), renewedGame) << run.out;
    // A whole run after the restoring one, at every fifth step.
    if (step % 5 == 0 && newGameAt != step) {
      const ProcessResult next = Run(game_, {"-s", "7"});
      ASSERT_EQ(next.status, 0) << next.out;
      ExpectGameLike(renewed, game_);
    }
    RestoreSnapshot(game_, old);
    if (HasFailure()) break;
  }
  // Each file was at least opened and closed.
  EXPECT_GE(killed, static_cast<int>(2 * kOutputFiles.size()));
  EXPECT_EQ(newGameAt, killed) << "only a kill after the last rename may leave the new game";
}

TEST_F(InterruptedRun, AFailureAtAnyStepLeavesTheGameAsItWas) {
  const Snapshot old = TakeSnapshot(game_);
  int failed = 0;
  for (int step = 1;; ++step) {
    SCOPED_TRACE("failure at step " + std::to_string(step));
    const ProcessResult run = Run(game_, {"-s", "7"}, WithFault("fail@" + std::to_string(step)));
    if (run.status == 0) break;
    ++failed;
    EXPECT_EQ(run.status, 255) << run.out;
    EXPECT_NE(run.out.find("Error: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Mastering done."), std::string::npos) << run.out;
    ExpectGameAsBefore(old, game_);
    if (HasFailure()) break;
  }
  EXPECT_GE(failed, static_cast<int>(2 * kOutputFiles.size()));
}

TEST_F(InterruptedRun, ASecondRunStopsAtOnceAndLeavesTheFirstOneAlone) {
  const Snapshot renewed = NewGame();
  // The first run stops itself in the middle of its writes.
  const BackgroundRun first = StartInBackground(Arguments(game_, {"-s", "7"}), base_.string(),
                                                base_.string() + "/first.out", WithFault("SIGSTOP@write:5"));
  ASSERT_TRUE(first.WaitUntilStopped());
  const std::string logSoFar = ReadFileBytes(game_ + "/zenomap.log");
  EXPECT_EQ(logSoFar, WithoutBanner(first.Output()));

  const ProcessResult second = Run(game_, {"-s", "8"});
  EXPECT_EQ(second.status, 255);
  EXPECT_EQ(second.out,
            "Error: another zenomap run, or a zenoview or zenotune reading the game, is using the game "
            "directory '" +
                game_ + "'\n");
  EXPECT_EQ(ReadFileBytes(game_ + "/zenomap.log"), logSoFar) << "the second run touched the first one's log";

  kill(first.Pid, SIGCONT);
  EXPECT_EQ(first.Wait(), 0) << first.Output();
  EXPECT_TRUE(HasLine(first.Output(), "Mastering done."));
  EXPECT_EQ(ReadFileBytes(game_ + "/zenomap.log"), WithoutBanner(first.Output()));
  ExpectGameLike(renewed, game_);
}

// The run's output holds "Test Mode" once the tests run.
bool WaitForTests(const BackgroundRun& run) {
  for (int wait = 0; wait < 3000; ++wait) {
    if (run.Output().find("Test Mode\n") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST_F(InterruptedRun, ASignalFromOutsideEndsTheRunAndKeepsTheGame) {
  const Snapshot old = TakeSnapshot(game_);
  struct Case {
    int number;
    const char* name;
  };
  for (const Case& c : {Case{SIGINT, "SIGINT"}, Case{SIGTERM, "SIGTERM"}, Case{SIGHUP, "SIGHUP"}}) {
    SCOPED_TRACE(c.name);
    // Construction tests write a new map for every test, all of it staged.
    const BackgroundRun run = StartInBackground(Arguments(game_, {"-z", "-t", "-p", "-y", "100000000"}), base_.string(),
                                                base_.string() + "/" + c.name + ".out");
    const bool started = WaitForTests(run);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(run.Pid, c.number);
    EXPECT_EQ(run.Wait(), 128 + c.number);
    ASSERT_TRUE(started) << run.Output();
    const std::string message =
        std::string("Error: interrupted by ") + c.name + "; the game files are left as they were\n";
    const std::string out = run.Output();
    ASSERT_GE(out.size(), message.size());
    EXPECT_EQ(out.substr(out.size() - message.size()), message);
    EXPECT_EQ(ReadFileBytes(game_ + "/zenomap.log"), WithoutBanner(out));
    ExpectGameAsBefore(old, game_);
  }
}

}  // namespace

}  // namespace zenomap
