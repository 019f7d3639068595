// The console redirected to a temporary file, so that tests can read back
// exactly what the message operations wrote.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "core/status.h"

namespace zenomap {

// Everything the stream holds from its start; leaves the position at the
// end, where the next write goes.
inline std::string ReadBack(FILE* stream) {
  std::fflush(stream);
  std::rewind(stream);
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;) text.push_back(static_cast<char>(c));
  std::fseek(stream, 0, SEEK_END);
  return text;
}

// The console text PrintMessages gives for the status (no log is written).
inline std::string PrintedText(const Status& status) {
  FILE* previous = GetConsoleStream();
  FILE* log = GetLogStream();
  FileHandle file(std::tmpfile());
  if (file == nullptr) return "(no temporary file)";
  SetLogStream(nullptr);
  SetConsoleStream(file.get());
  PrintMessages(status);
  SetConsoleStream(previous);
  SetLogStream(log);
  return ReadBack(file.get());
}

// What a stage said through the sink it is given, as PrintMessages prints
// it. The console is redirected meanwhile (and put back after): a stage
// that prints past its sink fails the test.
template <typename Stage>
std::string SaidBy(Stage&& stage) {
  struct Redirect {
    FILE* previous = GetConsoleStream();
    FileHandle file{std::tmpfile()};
    Redirect() { SetConsoleStream(file.get()); }
    ~Redirect() { SetConsoleStream(previous); }
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
  } console;
  if (console.file == nullptr) return "(no temporary file)";
  Status said;
  stage(static_cast<MessageSink&>(said));
  EXPECT_EQ(ReadBack(console.file.get()), "") << "the stage printed past its sink";
  return PrintedText(said);
}

// Owns a temporary file that is the console while the object lives.
class ConsoleCapture {
 public:
  ConsoleCapture() : file_(std::tmpfile()) { SetConsoleStream(file_.get()); }
  ~ConsoleCapture() { SetConsoleStream(nullptr); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  FILE* Stream() const { return file_.get(); }
  // Everything printed since the start or the last Clear.
  std::string Text() const { return ReadBack(file_.get()); }
  // Forgets what the console received so far.
  void Clear() {
    std::fflush(file_.get());
    std::rewind(file_.get());
    ASSERT_EQ(ftruncate(fileno(file_.get()), 0), 0);
  }
  // Text, then Clear.
  std::string Take() {
    std::string text = Text();
    Clear();
    return text;
  }

 private:
  FileHandle file_;
};

// The console captured. A stop ends the test's process as it ends a run;
// support/fatal_stop.h expects one in a death test.
class ConsoleCaptureTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(console_.Stream(), nullptr); }

  // Everything printed since the start or the last ClearConsole.
  std::string Console() { return console_.Text(); }
  // Everything printed since the last call (or ClearConsole); clears it.
  std::string TakeConsole() { return console_.Take(); }
  void ClearConsole() { console_.Clear(); }

  ConsoleCapture console_;
};

}  // namespace zenomap
