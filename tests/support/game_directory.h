// A fresh temporary directory as both game and root directory, and the
// console captured.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files.h"
#include "support/console_capture.h"
#include "support/temporary_directory.h"

namespace zenomap {

class GameDirectoryTest : public ConsoleCaptureTest {
 protected:
  void SetUp() override {
    ConsoleCaptureTest::SetUp();
    ASSERT_TRUE(temporary_.Made()) << "no temporary directory";
    directory_ = temporary_.string();
    gGameDirectory = directory_;
    gRootDirectory = directory_;
  }
  void TearDown() override {
    gGameDirectory = ".";
    gRootDirectory = ".";
    ConsoleCaptureTest::TearDown();
  }

  // Makes game/ and root/ below the temporary directory the game and the
  // root directory.
  void SeparateGameAndRoot() {
    ASSERT_TRUE(std::filesystem::create_directory(directory_ + "/game"));
    ASSERT_TRUE(std::filesystem::create_directory(directory_ + "/root"));
    gGameDirectory = directory_ + "/game";
    gRootDirectory = directory_ + "/root";
  }

  // The path of a name in the temporary directory.
  std::string Path(const std::string& name) const { return directory_ + "/" + name; }

  std::string directory_;  // the temporary directory

 private:
  TempDirectory temporary_;
};

}  // namespace zenomap
