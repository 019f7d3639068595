// A separate temporary game and root directory, with the console captured so
// that tests can compare exact messages, and a GameData of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/game_data.h"

namespace zenomap {

template <typename Base>
class GlobalFilesFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    this->SeparateGameAndRoot();
    base_ = this->directory_;
    game_ = gGameDirectory;
    root_ = gRootDirectory;
  }

  std::string GamePath(const char* name) const { return game_ + "/" + name; }
  std::string RootPath(const char* name) const { return root_ + "/" + name; }

  std::string base_;
  std::string game_;
  std::string root_;
};

using GlobalFilesTest = GlobalFilesFixture<GameDataTest>;

}  // namespace zenomap
