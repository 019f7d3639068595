// A game directory below /tmp for benchmarks: the default settings, the
// bundled data as root directory, the console dropped and the data store
// started while the object lives. The directory goes with the object.
#pragma once

#include <cstdio>
#include <string>

#include "random/ranmar.h"
#include "settings/run_options.h"

namespace zenomap {

class BenchGame {
 public:
  explicit BenchGame(const char* name = "game");
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // This game's directory current again with the default settings, the
  // options and its generator seeded with 42.
  void Enter(const RunOptions& options = RunOptions{});
  const std::string& directory() const { return directory_; }
  Random& random() { return random_; }

 private:
  std::string directory_;
  Random random_;
  FILE* quiet_ = nullptr;
};

}  // namespace zenomap
