// A game directory fixture with the data store started for each test and
// ended after it.
#pragma once

#include <gtest/gtest.h>

#include "gamedata/datastore.h"
#include "support/game_directory.h"

namespace zenomap {

class DataStoreTest : public GameDirectoryTest {
 protected:
  void SetUp() override {
    GameDirectoryTest::SetUp();
    DataStoreInit();
  }
  void TearDown() override {
    DataStoreExit();
    GameDirectoryTest::TearDown();
  }

  // Ends the store and starts it again: every table is gone afterwards.
  void RestartStore() {
    DataStoreExit();
    DataStoreInit();
  }
};

}  // namespace zenomap
