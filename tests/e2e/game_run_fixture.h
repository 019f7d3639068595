// Whole runs in game directories below one temporary directory, whose
// results a test may load into this process's data store: the store is
// ended and the directories are set back after each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files.h"
#include "gamedata/datastore.h"
#include "process_runner.h"

namespace zenomap {

class GameRunTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(base_.path().empty()); }
  void TearDown() override {
    DataStoreExit();
    gGameDirectory = gRootDirectory = ".";
  }
  // A game directory holding a settings file with the given lines.
  std::string MakeGame(const std::string& name, const std::string& settingsLines) const {
    std::string game = base_.string() + "/" + name;
    std::filesystem::create_directory(game);
    std::ofstream(game + "/zenomap.src") << "%ZENOMAP\n" << settingsLines;
    return game;
  }

  TemporaryDirectory base_;
};

}  // namespace zenomap
