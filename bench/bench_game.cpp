/*
 * Points the global directories and console at a benchmark's temporary game; the directories
 * follow whichever game was constructed or entered last.
 */
#include "bench/bench_game.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "settings/zconfig.h"

namespace zenomap {

BenchGame::BenchGame(const char* name) {
  std::string pattern = std::string("/tmp/zenomap-bench-") + name + "-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so pattern holds the real path only after this call.
  if (mkdtemp(pattern.data()) == nullptr) FatalError("Cannot create a directory for the benchmark.");
  directory_ = pattern;
  quiet_ = std::fopen("/dev/null", "w");
  SetConsoleStream(quiet_);
  data_ = std::make_unique<GameData>();
  SetAllDefaults(*data_);
  Enter();
}

BenchGame::~BenchGame() {
  // Detached before the close, so that no later message goes to a closed stream.
  SetConsoleStream(nullptr);
  if (quiet_ != nullptr) std::fclose(quiet_);
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

void BenchGame::Enter() {
  gGameDirectory = directory_;
  gRootDirectory = ZENOMAP_DATA_DIR;
  random_.Seed(42);
}

const GeneratorSettings& DefaultSettings() {
  static const GeneratorSettings defaults;
  return defaults;
}

}  // namespace zenomap
