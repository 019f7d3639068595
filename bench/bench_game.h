// A game directory below /tmp for benchmarks: the bundled data as root
// directory, the console dropped and the data store started while the object
// lives. The directory goes with the object.
#pragma once

#include <cstdio>
#include <string>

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

 private:
  std::string directory_;
  Random random_;
  FILE* quiet_ = nullptr;
};

// The generator's default settings, which every benchmark runs with.
const GeneratorSettings& DefaultSettings();

}  // namespace zenomap
