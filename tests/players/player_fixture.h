// A fresh game directory with the data store started, default settings and
// an empty star map, for the player set-up steps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/datastore.h"
#include "gamedata/starmap.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "settings/zconfig.h"
#include "universe/homeworld_search.h"
#include "universe/planet_present.h"

class PlayerFixture : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zenomap-players-XXXXXX";
    directory_ = mkdtemp(pattern);
    GameDirectory = directory_;
    RootDirectory = directory_;
    SetFatalStopsThrow(true);
    console_ = std::tmpfile();
    SetConsoleStream(console_);
    DataStoreInit();
    SetAllDefaults();
    Settings = GeneratorSettings{};
    WrapWidth = 2000 + Settings.BorderWidth;
    WrapHeight = 2000 + Settings.BorderWidth;
    PlanetPresent.fill(false);
    ChosenHomeworld.fill(0);
  }
  void TearDown() override {
    DataStoreExit();
    SetConsoleStream(nullptr);
    std::fclose(console_);
    std::system(("rm -rf " + directory_).c_str());
  }

  // Puts a present planet on the star map.
  void PlacePlanet(uint16_t id, uint16_t x, uint16_t y) {
    SetStarMapX(id, x);
    SetStarMapY(id, y);
    PlanetPresent[id] = true;
  }
  // Lets only the given races play, each with its homeworld at a planet.
  void SetOnlyPlaying(std::initializer_list<int> players) {
    Settings.RaceIsPlaying.fill(false);
    for (int p : players) Settings.RaceIsPlaying[p] = true;
  }

  std::string Path(const char* name) const { return directory_ + "/" + name; }
  std::string ReadFile(const char* name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string Console() {
    std::fflush(console_);
    std::rewind(console_);
    std::string text;
    for (int c; (c = std::fgetc(console_)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
  }

  std::string directory_;
  FILE* console_ = nullptr;
};
