#include "core/messages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "core/files.h"
#include "support/console_capture.h"
#include "support/fatal_stop.h"

namespace zenomap {

namespace {

// The console captured, and a temporary file at hand as the log.
class MessagesTest : public ConsoleCaptureTest {
 protected:
  void SetUp() override {
    ConsoleCaptureTest::SetUp();
    // The temporary file was opened during construction, where an assertion could not end the
    // test, so a failure to open it is reported here.
    ASSERT_NE(log, nullptr);
  }
  void TearDown() override {
    // The log stream outlasts a single test, so it is detached before logFile_ is destroyed with
    // the fixture.
    SetLogStream(nullptr);
    ConsoleCaptureTest::TearDown();
  }
  std::string Log() { return ReadBack(log); }

  // Must stay declared before log, which is initialised from it; members are initialised in order
  // of declaration.
  FileHandle logFile_{std::tmpfile()};
  FILE* const console = console_.Stream();
  FILE* const log = logFile_.get();
};

struct MessageCase {
  const char* name;
  void (*print)(const char* text);
  const char* text;
  const char* expected;
};

// These wrappers give the three functions one signature for the table, and the "%s" keeps a
// percent sign in the text from being read as a format.
void Info(const char* text) { PrintInfo("%s", text); }
void Warning(const char* text) { PrintWarning("%s", text); }
void Error(const char* text) { PrintError("%s", text); }

TEST_F(MessagesTest, PrefixesAndCarriageReturns) {
  const MessageCase cases[] = {
      {"info", Info, "plain", "plain\n"},
      {"warning", Warning, "careful", "Warning: careful\n"},
      {"error", Error, "broken", "Error: broken\n"},
      {"empty text", Info, "", "\n"},
      {"empty warning", Warning, "", "Warning: \n"},
      {"carriage returns split lines", Info, "a\rb\r", "a\nb\n\n"},
      {"prefix on the first line only", Error, "a\rb", "Error: a\nb\n"},
      {"newline is kept as it is", Info, "a\nb", "a\nb\n"},
      {"lone carriage return", Warning, "\r", "Warning: \n\n"},
  };
  for (const MessageCase& c : cases) {
    // Without this, the output of earlier cases would be part of the comparison.
    ClearConsole();
    c.print(c.text);
    EXPECT_EQ(Console(), c.expected) << c.name;
  }
}

TEST_F(MessagesTest, FormatsValues) {
  PrintWarning("Number of OwnedBases adjusted for race : %d", 3);
  EXPECT_EQ(Console(), "Warning: Number of OwnedBases adjusted for race : 3\n");
}

TEST_F(MessagesTest, LogReceivesEachMessageBeforeTheConsole) {
  // One stream as both log and console shows the order of the two copies.
  SetLogStream(console);
  // The whole message, both of its lines, must reach the log before the console gets any of it;
  // writing line by line would interleave the copies.
  PrintError("x=%d\ry", 7);
  PrintInfo("next");
  EXPECT_EQ(Console(), "Error: x=7\ny\nError: x=7\ny\nnext\nnext\n");
}

TEST_F(MessagesTest, LogAndConsoleGetTheSameText) {
  SetLogStream(log);
  PrintWarning("%s\r%s", "one", "two");
  EXPECT_EQ(Log(), "Warning: one\ntwo\n");
  EXPECT_EQ(Console(), Log());
  // Detaching stops further logging but leaves the earlier text in the file.
  SetLogStream(nullptr);
  PrintInfo("console only");
  EXPECT_EQ(Log(), "Warning: one\ntwo\n");
}

TEST_F(MessagesTest, LongMessagesAreWrittenWhole) {
  // With the two angle brackets the formatted texts are 1024, 1025, 1026 and 5002 characters long,
  // before the prefix is added.
  for (std::size_t length : {1022u, 1023u, 1024u, 5000u}) {
    ClearConsole();
    const std::string text(length, 'x');
    PrintError("<%s>", text.c_str());
    EXPECT_EQ(Console(), "Error: <" + text + ">\n") << length;
  }
  // A short message after a long one is not mixed with its remains.
  ClearConsole();
  PrintInfo("ok");
  EXPECT_EQ(Console(), "ok\n");
}

// The log on standard error too shows both copies of every line, the log's
// first.
TEST_F(MessagesTest, FatalErrorStopsWithStatus255AfterItsMessage) {
  EXPECT_FATAL_STOP(
      {
        SetLogStream(stderr);
        FatalError("unable to open '%s' for reading", "g/X");
      },
      testing::Eq("Error: unable to open 'g/X' for reading\nError: unable to open 'g/X' for reading\n"));
}

TEST_F(MessagesTest, AssertionFailedNamesModuleAndLine) {
  EXPECT_FATAL_STOP(AssertionFailed("planets.cpp", 123),
                    testing::Eq("Error: Assertion failed! File: planets.cpp  Line: 123\n\n"));
}

TEST_F(MessagesTest, AssertMacroNamesThisFile) {
  EXPECT_FATAL_STOP(ZM_ASSERT(1 + 1 == 3), testing::HasSubstr("File: messages_test.cpp  Line: "));
  ZM_ASSERT(true);
  EXPECT_EQ(Console(), "");
}

// The real process end: status 255 and the log flushed to its file.
TEST(FatalErrorDeathTest, EndsWithStatus255AndAFlushedLog) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process runs this test again, so the path must not be random.
  const std::string pathText = testing::TempDir() + "zm_fatal_error_log.txt";
  const char* path = pathText.c_str();
  EXPECT_EXIT(
      {
        FILE* logFile = std::fopen(path, "w");
        setvbuf(logFile, nullptr, _IOFBF, 1 << 16);
        SetLogStream(logFile);
        SetConsoleStream(stderr);
        FatalError("stop at %d", 9);
      },
      testing::ExitedWithCode(255), "^Error: stop at 9\n$");
  FILE* written = std::fopen(path, "r");
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(ReadBack(written), "Error: stop at 9\n");
  std::fclose(written);
  std::remove(path);
}

}  // namespace

}  // namespace zenomap
