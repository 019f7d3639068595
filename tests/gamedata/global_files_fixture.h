// A fresh data store over a temporary game and root directory, with the
// console captured so that tests can compare exact messages.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/datastore.h"

class GlobalFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zm_global_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    base_ = pattern;
    game_ = base_ + "/game";
    root_ = base_ + "/root";
    std::filesystem::create_directory(game_);
    std::filesystem::create_directory(root_);
    GameDirectory = game_;
    RootDirectory = root_;
    SetFatalStopsThrow(true);
    console_ = std::tmpfile();
    SetConsoleStream(console_);
    DataStoreInit();
  }

  void TearDown() override {
    DataStoreExit();
    SetConsoleStream(nullptr);
    std::fclose(console_);
    GameDirectory = ".";
    RootDirectory = ".";
    std::filesystem::remove_all(base_);
  }

  // Drops every table, so that the next use starts from empty ones.
  void RestartStore() {
    DataStoreExit();
    DataStoreInit();
  }

  // Everything printed since the last call.
  std::string TakeConsole() {
    std::fflush(console_);
    std::string text;
    std::rewind(console_);
    int c;
    while ((c = std::fgetc(console_)) != EOF) text += static_cast<char>(c);
    std::fclose(console_);
    console_ = std::tmpfile();
    SetConsoleStream(console_);
    return text;
  }

  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Makes name in a directory a symbolic link to /dev/full, so that writing
  // it fails for want of space.
  static void LinkToFullDevice(const std::string& directory, const char* name) {
    ASSERT_EQ(symlink("/dev/full", (directory + "/" + name).c_str()), 0);
  }

  std::string GamePath(const char* name) const { return game_ + "/" + name; }
  std::string RootPath(const char* name) const { return root_ + "/" + name; }

  std::string base_;
  std::string game_;
  std::string root_;
  FILE* console_ = nullptr;
};

// Little-endian bytes of a 16-bit and a 32-bit value, for hand-written
// expectations.
inline std::string Le16(unsigned value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}
inline std::string Le32(unsigned long value) {
  return Le16(static_cast<unsigned>(value & 0xFFFF)) + Le16(static_cast<unsigned>(value >> 16));
}
// A text padded with spaces to width.
inline std::string Padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}
