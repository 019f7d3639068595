// Fixture for tests of the store's tables and their files: a fresh temporary
// game directory, a started data store, fatal stops that throw, and the
// console captured so that messages can be compared exactly.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/datastore.h"
#include "gamedata/enum.h"
#include "gamedata/hostconfig.h"

class TableFileTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zenomap-tables-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    GameDirectory = directory_;
    RootDirectory = directory_;
    SetFatalStopsThrow(true);
    console_ = std::tmpfile();
    SetConsoleStream(console_);
    DataStoreInit();
  }

  void TearDown() override {
    DataStoreExit();
    SetConsoleStream(nullptr);
    std::fclose(console_);
    std::filesystem::remove_all(directory_);
  }

  // Ends the store and starts it again: every table is gone afterwards.
  void RestartStore() {
    DataStoreExit();
    DataStoreInit();
  }

  // Turns the host's wrap-around map on or off with the given rectangle.
  static void SetWraparound(bool on, int x1 = 1000, int y1 = 1000, int x2 = 3000, int y2 = 3000) {
    HostConfig& host = GetHostConfig();
    host.AllowWraparoundMap = on ? 1 : 0;
    host.WraparoundRectangle = {static_cast<uint16_t>(x1), static_cast<uint16_t>(y1),
                                static_cast<uint16_t>(x2), static_cast<uint16_t>(y2)};
    LoadWrapGeometry();
  }

  std::string Path(const char* name) const { return directory_ + "/" + name; }

  std::string ReadFileBytes(const char* name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void WriteFileBytes(const char* name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // Makes the name a symbolic link to /dev/full, so that writing fails.
  void LinkToFullDevice(const char* name) const {
    ASSERT_EQ(symlink("/dev/full", Path(name).c_str()), 0);
  }

  // Everything printed to the console so far; clears it.
  std::string TakeConsole() {
    std::fflush(console_);
    std::rewind(console_);
    std::string text;
    for (int c; (c = std::fgetc(console_)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(console_);
    console_ = std::tmpfile();
    SetConsoleStream(console_);
    return text;
  }

  std::string directory_;
  FILE* console_ = nullptr;
};

// Little-endian byte strings for hand-written expectations.
inline std::string Le16(uint32_t value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}
inline std::string Le32(uint32_t value) { return Le16(value & 0xFFFF) + Le16(value >> 16); }
