// A HandUniverse over a temporary game directory (also the root directory)
// holding stand-in global data files, for the construction driver and the
// test mode: the load checks only the files' sizes. Where the map is not
// created, a test writes xyplan.dat (WriteGridMap).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "core/files.h"
#include "support/temporary_directory.h"
#include "universe/search_fixture.h"

namespace zenomap {

class StandInGame : public HandUniverse {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary_.Made()) << "no temporary directory";
    directory_ = temporary_.string();
    gGameDirectory = gRootDirectory = directory_;
    HandUniverse::SetUp();
    const std::pair<const char*, size_t> files[] = {
        {"beamspec.dat", 360}, {"torpspec.dat", 380}, {"race.nm", 682},     {"hullspec.dat", 6300},
        {"engspec.dat", 594},  {"truehull.dat", 440}, {"planet.nm", 10000},
    };
    for (const auto& [name, size] : files) WriteFile(name, std::string(size, ' '));
    random.Seed(42);
  }
  void TearDown() override {
    HandUniverse::TearDown();
    gGameDirectory = gRootDirectory = ".";
  }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    FILE* out = std::fopen((directory_ + "/" + name).c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  // A map of 500 planets on an 85-light-year grid inside the rectangle.
  void WriteGridMap() const {
    std::string bytes;
    for (int p = 0; p < 500; ++p) {
      for (int word : {1045 + 85 * (p % 22), 1045 + 85 * (p / 22), 0}) {
        bytes += static_cast<char>(word & 0xFF);
        bytes += static_cast<char>(word >> 8);
      }
    }
    WriteFile("xyplan.dat", bytes);
  }

  std::string directory_;

 private:
  TempDirectory temporary_;
};

}  // namespace zenomap
