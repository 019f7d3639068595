/*
 * Drives ProgressLine with a hand-moved clock and a temporary file as its screen, then compares
 * every byte written, carriage returns and blanks included. The tests cover when a draw is due,
 * how old text is covered or wiped, and how console messages make the line clear itself first.
 */
#include "core/progress_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/files.h"
#include "support/console_capture.h"

namespace zenomap {

namespace {

using namespace std::chrono_literals;
using Clock = ProgressLine::Clock;

// A clock the test moves by hand.
struct FakeClock {
  Clock::time_point now{};
  ProgressLine::Now Function() {
    // Captures the object by address, so the line sees later changes to now; the FakeClock must
    // outlive it.
    return [this] { return now; };
  }
};

class ProgressLineTest : public testing::Test {
 protected:
  FileHandle stream_{std::tmpfile()};
  FakeClock clock_;
  // The delay before the first draw, then the interval between draws.
  const ProgressLine::Timing timing_{1s, 250ms};
};

TEST_F(ProgressLineTest, DrawsAfterTheDelayAtMostOncePerInterval) {
  ProgressLine line(stream_.get(), true, timing_, clock_.Function());
  clock_.now += 999ms;
  EXPECT_FALSE(line.Due());
  // Exactly one second has now passed, and reaching the limit already counts as due.
  clock_.now += 1ms;
  ASSERT_TRUE(line.Due());
  line.Draw("3 of 9");
  EXPECT_EQ(ReadBack(stream_.get()), "\r3 of 9");
  clock_.now += 249ms;
  EXPECT_FALSE(line.Due());
  clock_.now += 1ms;
  EXPECT_TRUE(line.Due());
  // Counted from construction, not from the last draw: 1000 ms plus 250 ms.
  EXPECT_EQ(line.Elapsed(), 1250ms);
}

TEST_F(ProgressLineTest, ShorterTextCoversTheOldOneAndClearWipesIt) {
  ProgressLine line(stream_.get(), true, timing_, clock_.Function());
  line.Draw("10 of 100");
  // Six characters replace nine, so three blanks must follow to cover the rest.
  line.Draw("9 of 9");
  EXPECT_EQ(ReadBack(stream_.get()), "\r10 of 100\r9 of 9   ");
  line.Clear();
  EXPECT_EQ(ReadBack(stream_.get()), "\r10 of 100\r9 of 9   \r         \r");
  line.Clear();  // nothing drawn any more
  // Still 10 + 10 + 11 characters: the second Clear wrote nothing.
  EXPECT_EQ(ReadBack(stream_.get()).size(), 31u);
}

TEST_F(ProgressLineTest, TextIsCutToTheWidthOfTheScreen) {
  ProgressLine line(stream_.get(), true, timing_, clock_.Function());
  line.Draw(std::string(100, 'x'));  // not a terminal: 80 columns
  // One column fewer than the width is used.
  EXPECT_EQ(ReadBack(stream_.get()), "\r" + std::string(79, 'x'));
}

TEST_F(ProgressLineTest, HiddenLineIsNeverDueAndDrawsNothing) {
  {
    // With no delay and no interval, only the false flag can keep the line from being due.
    ProgressLine line(stream_.get(), false, {0s, 0s}, clock_.Function());
    clock_.now += 10s;
    EXPECT_FALSE(line.Due());
    line.Draw("text");
  }
  EXPECT_EQ(ReadBack(stream_.get()), "");
}

// A message would land behind the line on the same screen row: the line is
// wiped before it, and drawn again only at the next Draw.
TEST_F(ProgressLineTest, ConsoleMessageWipesTheLineFirst) {
  ConsoleCapture console;
  {
    ProgressLine line(stream_.get(), true, timing_, clock_.Function());
    line.Draw("1 of 2");
    PrintInfo("Test 1 fail.");
    EXPECT_EQ(ReadBack(stream_.get()), "\r1 of 2\r      \r");
    EXPECT_EQ(console.Text(), "Test 1 fail.\n");
    PrintInfo("Test 2 fail.");
    EXPECT_EQ(ReadBack(stream_.get()), "\r1 of 2\r      \r");
    line.Draw("2 of 2");
  }
  // Gone with its object; later messages touch nothing.
  EXPECT_EQ(ReadBack(stream_.get()), "\r1 of 2\r      \r\r2 of 2\r      \r");
  PrintInfo("Summary");
  // Two draws of 7 characters and two wipes of 8 make 30, so the last message added nothing.
  EXPECT_EQ(ReadBack(stream_.get()).size(), 30u);
}

TEST(ProgressTime, MinutesAndSecondsThenHours) {
  const std::pair<Clock::duration, const char*> cases[] = {
      {0s, "00:00"},    {999ms, "00:00"},   {61s, "01:01"},
      {3599s, "59:59"}, {3600s, "1:00:00"}, {100h + 2min + 3s, "100:02:03"},
  };
  // Fractions of a second are dropped, not rounded (999 ms gives 00:00), and hours run on past 99
  // without turning into days.
  for (const auto& [elapsed, text] : cases) EXPECT_EQ(FormatProgressTime(elapsed), text) << text;
}

}  // namespace

}  // namespace zenomap
