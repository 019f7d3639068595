// Resets the directories and ZORAX_VERSION and captures standard output, so
// that tests can drive the command line and single run steps; a step that
// stops the run is seen in a death test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "core/files.h"
#include "core/messages.h"
#include "support/fatal_stop.h"

namespace zenomap {

class AppTest : public testing::Test {
 protected:
  void SetUp() override {
    gGameDirectory = ".";
    gRootDirectory = ".";
    unsetenv("ZORAX_VERSION");
  }
  void TearDown() override {
    gGameDirectory = ".";
    gRootDirectory = ".";
    unsetenv("ZORAX_VERSION");
  }

  // Runs the call with standard output captured; returns what it printed.
  template <typename Call>
  static std::string Capture(Call call) {
    testing::internal::CaptureStdout();
    call();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }

  // In a death test (support/fatal_stop.h): standard output and the console
  // go to standard error through one stream, so that the test reads all the
  // step printed in the order it was printed.
  static void JoinStandardOutputToError() {
    std::fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    SetConsoleStream(stdout);
  }

  // The options the run steps under test read.
  RunOptions options;
};

// argv for a list of arguments; the program name comes first.
struct Arguments {
  explicit Arguments(std::vector<std::string> list) : texts(std::move(list)) {
    texts.insert(texts.begin(), "zenomap");
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(texts.size()); }
  char** argv() { return pointers.data(); }

  std::vector<std::string> texts;
  std::vector<char*> pointers;
};

}  // namespace zenomap
