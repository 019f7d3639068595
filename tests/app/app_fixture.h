// Resets the directories and ZORAX_VERSION and captures standard output, so
// that tests can drive the command line and single run steps.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "core/files.h"
#include "core/messages.h"

namespace zenomap {

class AppTest : public testing::Test {
 protected:
  void SetUp() override {
    gGameDirectory = ".";
    gRootDirectory = ".";
    unsetenv("ZORAX_VERSION");
    SetFatalStopsThrow(true);
  }
  void TearDown() override {
    SetFatalStopsThrow(false);
    gGameDirectory = ".";
    gRootDirectory = ".";
    unsetenv("ZORAX_VERSION");
  }

  // Runs the call with standard output captured; returns what it printed
  // and stores the status of a stop (-1 when it returned).
  template <typename Call>
  std::string Capture(Call call) {
    status = -1;
    testing::internal::CaptureStdout();
    try {
      call();
    } catch (const FatalStop& stop) {
      status = stop.status;
    }
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }

  int status = -1;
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
