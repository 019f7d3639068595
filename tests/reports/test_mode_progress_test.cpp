/*
 * Compares whole progress lines for fixed counts and elapsed times, so no clock is read and no
 * test mode run is needed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "reports/test_mode.h"

namespace zenomap {

namespace {

using namespace std::chrono_literals;

TEST(TestModeProgress, CountsElapsedTimeAndTheEstimateLeft) {
  struct Case {
    uint32_t done, total, successes;
    std::chrono::steady_clock::duration elapsed;
    const char* text;
  };
  // The time left is elapsed x (total - done) / done: 3.7 s x 1500 / 500 = 11.1 s shows as 00:11.
  // It is left out when nothing or everything is done. The last row would give about 7.7e12 s and
  // stops at 1e9 s.
  const Case cases[] = {
      {0, 2000, 0, 300ms, "Tests: 0 of 2000 done, 0 successes, 00:00 elapsed"},
      {1, 2000, 1, 6s, "Tests: 1 of 2000 done, 1 success, 00:06 elapsed, about 3:19:54 left"},
      {500, 2000, 421, 3s + 700ms, "Tests: 500 of 2000 done, 421 successes, 00:03 elapsed, about 00:11 left"},
      {1999, 2000, 2, 50s, "Tests: 1999 of 2000 done, 2 successes, 00:50 elapsed, about 00:00 left"},
      {2000, 2000, 7, 61s, "Tests: 2000 of 2000 done, 7 successes, 01:01 elapsed"},
      // A slow start over very many tests: the estimate stays a number.
      {1, 2147483647, 0, 1h, "Tests: 1 of 2147483647 done, 0 successes, 1:00:00 elapsed, about 277777:46:40 left"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TestModeProgressText(c.done, c.total, c.successes, c.elapsed), c.text) << c.text;
}

}  // namespace

}  // namespace zenomap
