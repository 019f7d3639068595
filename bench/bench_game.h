// A game directory below /tmp for benchmarks: the bundled data as root
// directory, the console dropped and a GameData at the host defaults while
// the object lives. The directory goes with the object.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"

namespace zenomap {

class BenchGame {
 public:
  explicit BenchGame(const char* name = "game");
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // This game's directory current again and its generator seeded with 42.
  void Enter();
  const std::string& directory() const { return directory_; }
  Random& random() { return random_; }
  GameData& data() { return *data_; }

 private:
  std::string directory_;
  Random random_;
  std::unique_ptr<GameData> data_;
  FILE* quiet_ = nullptr;
};

// The generator's default settings, which every benchmark runs with.
const GeneratorSettings& DefaultSettings();

}  // namespace zenomap
