/*
 * Checks that the cleanup registry runs its functions in reverse order of registration, and that
 * it stops the run on a registration beyond kMaxCleanups or without a registry. The registered
 * functions report through two shared vectors, which the fixture clears before it creates a new
 * registry for each test.
 */
#include "core/cleanup.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/console_capture.h"
#include "support/fatal_stop.h"

namespace zenomap {

namespace {

std::vector<int> calls;
std::vector<int> pendingSeen;

// Registered functions take no arguments, so the number to record is a template argument and each
// N is a function of its own.
template <int N>
void Record() {
  calls.push_back(N);
  // Read while the registry is running: the current entry no longer counts, so three entries see
  // 2, 1 and 0.
  pendingSeen.push_back(CleanupCount());
}

class CleanupTest : public ConsoleCaptureTest {
 protected:
  void SetUp() override {
    ConsoleCaptureTest::SetUp();
    calls.clear();
    pendingSeen.clear();
    CreateCleanupRegistry();
  }
  void TearDown() override {
    // Ends a registry the test left open; where the test already ran it, this call just returns
    // false.
    RunCleanupRegistry();
    ConsoleCaptureTest::TearDown();
  }
};

TEST_F(CleanupTest, RunsLastRegisteredFirstAndCountsDown) {
  EXPECT_EQ(RegisterCleanup(Record<1>), 1);
  EXPECT_EQ(RegisterCleanup(Record<2>), 2);
  EXPECT_EQ(RegisterCleanup(Record<3>), 3);
  EXPECT_TRUE(RunCleanupRegistry());
  EXPECT_EQ(calls, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(pendingSeen, (std::vector<int>{2, 1, 0}));
  EXPECT_FALSE(CleanupRegistryExists());
  EXPECT_FALSE(RunCleanupRegistry());
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(CleanupTest, ThirtyThirdRegistrationStops) {
  for (int i = 1; i <= kMaxCleanups; ++i) ASSERT_EQ(RegisterCleanup(Record<0>), i);
  EXPECT_FATAL_STOP(RegisterCleanup(Record<0>),
                    testing::StartsWith("Error: Assertion failed! File: cleanup.cpp  Line: "));
  EXPECT_EQ(CleanupCount(), kMaxCleanups);
}

TEST_F(CleanupTest, RegistrationWithoutARegistryStops) {
  RunCleanupRegistry();
  EXPECT_FATAL_STOP(RegisterCleanup(Record<0>), testing::HasSubstr("Assertion failed!"));
}

TEST_F(CleanupTest, NewRegistryEndsThePreviousOne) {
  RegisterCleanup(Record<7>);
  CreateCleanupRegistry();
  EXPECT_EQ(calls, (std::vector<int>{7}));
  EXPECT_EQ(CleanupCount(), 0);
  EXPECT_TRUE(CleanupRegistryExists());
}

}  // namespace

}  // namespace zenomap
