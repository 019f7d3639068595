#include "core/memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "core/messages.h"

// Lets the sanitizer build see a failed allocation as an empty result, the
// way the plain runtime reports it. The runtime looks the hook up by this name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace zenomap {

namespace {

// Each death test runs in a fresh process, so the out-of-memory flag and the
// message buffer start as at program start.
class MemoryDeathTest : public testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Sizes no heap can give, hidden from the compiler's size warnings.
volatile std::size_t hugeSize = SIZE_MAX / 2;

// The sanitizer build notes a failed allocation on standard error itself.
const std::string kSanitizerWarning = "(==[0-9]+==WARNING: AddressSanitizer failed to allocate [^\n]*\n)?";

TEST(Memory, BlocksAreUsable) {
  auto* zeroed = static_cast<unsigned char*>(MemCalloc(100, 4));
  for (int i = 0; i < 400; ++i) ASSERT_EQ(zeroed[i], 0) << i;
  std::memset(zeroed, 1, 400);
  MemFree(zeroed);
  MemFree(nullptr);
}

TEST_F(MemoryDeathTest, ExhaustedHeapStopsWithOutOfMemory) {
  EXPECT_EXIT(
      {
        SetConsoleStream(stderr);
        PrintInfo("start");  // the message buffer exists from here on
        MemCalloc(hugeSize, 1);
      },
      testing::ExitedWithCode(255), "start\n" + kSanitizerWarning + "Error: out of memory\n$");
}

TEST_F(MemoryDeathTest, AllocationAfterExhaustionGivesTheNotice) {
  EXPECT_EXIT(
      {
        MarkOutOfMemory();
        MemCalloc(1, 8);
      },
      testing::ExitedWithCode(255), "^\\*\\*\\*\n\\*\\*\\* Out of memory\n\\*\\*\\*\n$");
}

TEST_F(MemoryDeathTest, FirstMessageAfterExhaustionGivesTheNotice) {
  // No message buffer yet and the heap known to be exhausted.
  EXPECT_EXIT(
      {
        MarkOutOfMemory();
        PrintInfo("never formatted");
      },
      testing::ExitedWithCode(255), "^\\*\\*\\*\n\\*\\*\\* Out of memory\n\\*\\*\\*\n$");
}

TEST_F(MemoryDeathTest, FailedNewTakesTheSameStop) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's operator new stops the process itself";
#endif
  EXPECT_EXIT(
      {
        SetConsoleStream(stderr);
        PrintInfo("start");
        InstallOutOfMemoryHandler();
        void* block = ::operator new(hugeSize);
        ::operator delete(block);
      },
      testing::ExitedWithCode(255), "start\nError: out of memory\n$");
}

}  // namespace

}  // namespace zenomap
