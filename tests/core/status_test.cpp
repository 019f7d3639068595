#include "core/status.h"

#include <gtest/gtest.h>

#include <string>

#include "core/files.h"
#include "support/console_capture.h"
#include "support/fatal_stop.h"

namespace zenomap {

namespace {

// The console captured and a temporary file as the log, so that a Status
// printed can be held against the same messages printed directly.
class StatusTest : public ConsoleCaptureTest {
 protected:
  void SetUp() override {
    ConsoleCaptureTest::SetUp();
    ASSERT_NE(log_.get(), nullptr);
    SetLogStream(log_.get());
  }
  void TearDown() override {
    SetLogStream(nullptr);
    ConsoleCaptureTest::TearDown();
  }
  // Console and log since the last call, then both emptied.
  std::string TakeBoth() {
    std::string both = TakeConsole() + "|" + ReadBack(log_.get());
    std::rewind(log_.get());
    EXPECT_EQ(ftruncate(fileno(log_.get()), 0), 0);
    return both;
  }

  FileHandle log_{std::tmpfile()};
};

// Texts whose printing has rules of its own: carriage returns split lines,
// a trailing newline stays, a percent sign comes from the format, and a
// long text is not cut.
const std::string kLong(1500, 'x');
const char* const kTexts[] = {"plain", "a\rb", "x\n", "", "100%", kLong.c_str()};

TEST_F(StatusTest, PrintedMessagesAreTheBytesOfTheDirectCalls) {
  for (const char* text : kTexts) {
    PrintInfo("%s", text);
    PrintWarning("%s", text);
    PrintError("(%d) %s", 7, text);
    const std::string direct = TakeBoth();

    Status status;
    status.Info("%s", text);
    status.Warning("%s", text);
    status.Error("(%d) %s", 7, text);
    EXPECT_TRUE(status.Ok());
    PrintMessages(status);
    EXPECT_EQ(TakeBoth(), direct) << text;

    ConsoleSink sink;
    sink.Info("%s", text);
    sink.Warning("%s", text);
    sink.Error("(%d) %s", 7, text);
    EXPECT_EQ(TakeBoth(), direct) << text;
  }
}

TEST_F(StatusTest, FailureKeepsTheOrderAndStopsAsAFatalErrorDoes) {
  Status first;
  first.Warning("careful");
  Status second;
  second.Error("reported");
  second.Fail("Cannot read %s.", "HULLSPEC.DAT");
  second.Info("printed before the stop");
  first.Append(second);
  ASSERT_TRUE(first.Failed());
  EXPECT_EQ(first.ErrorTexts(), (std::vector<std::string>{"reported", "Cannot read HULLSPEC.DAT."}));

  // With the log on standard error too, every line comes twice, the log's
  // copy first.
  EXPECT_FATAL_STOP(
      {
        SetLogStream(stderr);
        PrintMessagesAndStopOnFailure(first);
      },
      testing::Eq("Warning: careful\nWarning: careful\nError: reported\nError: reported\nError: Cannot read "
                  "HULLSPEC.DAT.\nError: Cannot read HULLSPEC.DAT.\nprinted before the stop\nprinted before the "
                  "stop\n"));
}

// A stop is a failure that callers pass on without a line of their own:
// it prints as a failure does, and appending keeps it, whichever side holds it.
TEST_F(StatusTest, AStopIsAFailureThatAppendingKeeps) {
  Status failed;
  failed.Fail("Can't read file '%s'", "pdata.hst");
  EXPECT_TRUE(failed.Failed());
  EXPECT_FALSE(failed.Stopped());
  Status stopped;
  stopped.Stop("unable to open '%s' for reading", "./PDATA.HST");
  EXPECT_TRUE(stopped.Failed());
  EXPECT_TRUE(stopped.Stopped());
  EXPECT_EQ(PrintedText(stopped), "Error: unable to open './PDATA.HST' for reading\n");

  Status before;
  before.Info("read so far");
  before.Append(stopped);
  EXPECT_TRUE(before.Stopped());
  EXPECT_EQ(PrintedText(before), "read so far\nError: unable to open './PDATA.HST' for reading\n");
  stopped.Append(Status());
  EXPECT_TRUE(stopped.Stopped());
  failed.Append(Status());
  EXPECT_FALSE(failed.Stopped());
  Status marked;
  marked.MarkFailed();
  EXPECT_FALSE(marked.Stopped());
  marked.MarkStopped();
  EXPECT_TRUE(marked.Failed() && marked.Stopped() && marked.Messages().empty());
}

TEST_F(StatusTest, AnOkStatusPrintsAndGoesOn) {
  Status status;
  status.Error("reported, not fatal");
  PrintMessagesAndStopOnFailure(status);
  EXPECT_EQ(TakeBoth(), "Error: reported, not fatal\n|Error: reported, not fatal\n");
  Status empty;
  EXPECT_TRUE(empty.Ok());
  EXPECT_TRUE(empty.Messages().empty());
}

}  // namespace

}  // namespace zenomap
