// A fresh data store over a temporary game and root directory, with the
// console captured so that tests can compare exact messages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/data_store.h"
#include "support/file_bytes.h"
#include "support/full_disk.h"

namespace zenomap {

class GlobalFilesTest : public DataStoreTest {
 protected:
  void SetUp() override {
    DataStoreTest::SetUp();
    SeparateGameAndRoot();
    base_ = directory_;
    game_ = gGameDirectory;
    root_ = gRootDirectory;
  }

  std::string GamePath(const char* name) const { return game_ + "/" + name; }
  std::string RootPath(const char* name) const { return root_ + "/" + name; }

  std::string base_;
  std::string game_;
  std::string root_;
};

}  // namespace zenomap
