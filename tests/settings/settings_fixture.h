// Shared fixture of the settings tests: a fresh game directory, captured
// console output, fatal stops that throw, and settings at program start.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/messages.h"
#include "settings/generator_reader.h"
#include "settings/run_options.h"
#include "support/file_bytes.h"
#include "support/game_directory.h"

namespace zenomap {

class SettingsTest : public GameDirectoryTest {
 protected:
  void SetUp() override {
    GameDirectoryTest::SetUp();
    gRunOptions = RunOptions{};
    ResetGeneratorSettings();
  }
  void TearDown() override {
    ResetGeneratorSettings();
    gRunOptions = RunOptions{};
    GameDirectoryTest::TearDown();
  }

  void WriteGameFile(const std::string& name, const std::string& content) { WriteFileBytes(Path(name), content); }

  // Writes zenomap.src with the text and reads it; returns the exit status
  // of a fatal stop, or -1 when the read ended normally.
  int ReadSettingsText(const std::string& content) {
    WriteGameFile("zenomap.src", content);
    try {
      ReadGeneratorSettings();
    } catch (const FatalStop& stop) {
      return stop.status;
    }
    return -1;
  }
};

}  // namespace zenomap
