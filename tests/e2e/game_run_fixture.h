// Whole runs in game directories below one temporary directory, whose
// results a test may read back into a GameData of its own; the directories
// are set back after each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/files.h"
#include "gamedata/game_data.h"
#include "process_runner.h"

namespace zenomap {

class GameRunTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(base_.path().empty()); }
  void TearDown() override {
    gGameDirectory = ".";
    gRootDirectory = ".";
  }
  // A game directory holding a settings file with the given lines.
  std::string MakeGame(const std::string& name, const std::string& settingsLines) const {
    std::string game = base_.string() + "/" + name;
    std::filesystem::create_directory(game);
    std::ofstream(game + "/zenomap.src") << "%ZENOMAP\n" << settingsLines;
    return game;
  }
  // A fresh GameData in place of the one read back before.
  GameData& FreshData() {
    data = std::make_unique<GameData>();
    return *data;
  }

  TemporaryDirectory base_;
  std::unique_ptr<GameData> data = std::make_unique<GameData>();
};

}  // namespace zenomap
