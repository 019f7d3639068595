// Fixture for tests of the store's tables and their files: a fresh temporary
// game directory, a GameData of the test's own, and the console captured so
// that messages can be compared exactly. Stops are death tests (run_stops.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/game_data.h"

namespace zenomap {

class TableFileTest : public GameDataTest {
 protected:
  // Turns the host's wrap-around map on or off with the given rectangle.
  void SetWraparound(bool on, int x1 = 1000, int y1 = 1000, int x2 = 3000, int y2 = 3000) {
    HostConfig& host = data->Host;
    host.AllowWraparoundMap = on ? 1 : 0;
    host.WraparoundRectangle = {static_cast<uint16_t>(x1), static_cast<uint16_t>(y1), static_cast<uint16_t>(x2),
                                static_cast<uint16_t>(y2)};
    ASSERT_TRUE(LoadWrapGeometry(data->Wrap, host).Ok());
  }

  std::string ReadFileBytes(const char* name) const { return ::ReadFileBytes(Path(name)); }
  void WriteFileBytes(const char* name, const std::string& bytes) const { ::WriteFileBytes(Path(name), bytes); }
};

}  // namespace zenomap
