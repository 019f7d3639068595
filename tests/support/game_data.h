// A game directory fixture with a GameData of its own: every table empty and
// the host options zero, as a run starts before the defaults are set.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "support/game_directory.h"

namespace zenomap {

// Prints the status, so that a test can compare the console, and says
// whether the operation succeeded.
inline bool Succeeds(const Status& status) {
  PrintMessages(status);
  return status.Ok();
}

// A sink that prints at once, for operations that pass their messages on
// while they work.
inline MessageSink& PrintingSink() {
  static ConsoleSink sink;
  return sink;
}

// The characters of a fixed-width text field (a name, a friendly code).
template <std::size_t W>
std::string FieldText(const char (&field)[W]) {
  return std::string(field, W);
}

// A planet's or ship's friendly code as FriendlyCodeOf gives it, and a
// ship's name as ShipNameOf gives it (each up to its first NUL).
inline std::string FriendlyCodeText(const PlanetRecord& planet) {
  char buffer[4];
  return FriendlyCodeOf(planet, buffer);
}
inline std::string FriendlyCodeText(const ShipRecord& ship) {
  char buffer[kShipFriendlyCodeSize];
  return FriendlyCodeOf(ship, buffer);
}
inline std::string ShipNameText(const ShipRecord& ship) {
  char buffer[kShipNameSize];
  return ShipNameOf(ship, buffer);
}

class GameDataTest : public GameDirectoryTest {
 protected:
  // A fresh GameData in place of the one the test used so far.
  void RestartStore() { data = std::make_unique<GameData>(); }

  // What printing the status puts on the console (the console keeps it too).
  std::string Printed(const Status& status) {
    const std::size_t before = Console().size();
    PrintMessages(status);
    return Console().substr(before);
  }

  std::unique_ptr<GameData> data = std::make_unique<GameData>();
};

}  // namespace zenomap
