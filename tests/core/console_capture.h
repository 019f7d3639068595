// Console and log redirected to temporary streams, so that tests can read
// back exactly what a message operation wrote.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/messages.h"

inline std::string ReadBack(FILE* stream) {
  std::fflush(stream);
  std::rewind(stream);
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

class ConsoleCaptureTest : public testing::Test {
 protected:
  void SetUp() override {
    console = std::tmpfile();
    log = std::tmpfile();
    ASSERT_NE(console, nullptr);
    ASSERT_NE(log, nullptr);
    SetConsoleStream(console);
    SetFatalStopsThrow(true);
  }
  void TearDown() override {
    SetLogStream(nullptr);
    SetConsoleStream(nullptr);
    SetFatalStopsThrow(false);
    std::fclose(console);
    std::fclose(log);
  }
  std::string Console() { return ReadBack(console); }
  std::string Log() { return ReadBack(log); }
  // Forgets what the console received so far.
  void ClearConsole() {
    std::fflush(console);
    std::rewind(console);
    ASSERT_EQ(ftruncate(fileno(console), 0), 0);
  }

  FILE* console = nullptr;
  FILE* log = nullptr;
};
