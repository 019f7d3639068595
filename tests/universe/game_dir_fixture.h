// A fresh temporary game directory per test, fatal stops that throw, and the
// console captured so that exact message texts can be checked.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/files.h"
#include "core/messages.h"

class GameDirTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zm_universe_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    GameDirectory = directory_;
    RootDirectory = directory_;
    console_ = std::tmpfile();
    SetConsoleStream(console_);
    SetFatalStopsThrow(true);
  }
  void TearDown() override {
    SetConsoleStream(stdout);
    std::fclose(console_);
    std::filesystem::remove_all(directory_);
    GameDirectory = ".";
    RootDirectory = ".";
  }

  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(directory_ + "/" + name, std::ios::binary);
    out << bytes;
  }
  std::string ReadFile(const std::string& name) {
    std::ifstream in(directory_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Starts the console capture afresh.
  void ClearConsole() {
    std::fclose(console_);
    console_ = std::tmpfile();
    SetConsoleStream(console_);
  }
  // Everything printed on the console so far.
  std::string Console() {
    std::fflush(console_);
    std::rewind(console_);
    std::string text;
    int c;
    while ((c = std::fgetc(console_)) != EOF) text += static_cast<char>(c);
    std::fseek(console_, 0, SEEK_END);
    return text;
  }

  std::string directory_;
  FILE* console_ = nullptr;
};
