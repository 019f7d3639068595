#include "app/write_out.h"

#include <string>

#include "core/messages.h"
#include "gamedata/gameheader.h"
#include "gamedata/minefields.h"
#include "gamedata/planets.h"
#include "gamedata/ships.h"
#include "gamedata/starbases.h"

namespace zenomap {

namespace {

void Require(bool written, const char* message) {
  if (!written) FatalError("%s", message);
}

}  // namespace

void SetHeaderPlayersAndPasswords(const GeneratorSettings& settings) {
  for (uint16_t p = 1; p <= kPlayerCount; ++p) SetPlayerActive(p, settings.RaceIsPlaying[p] ? 1 : 0);
  for (uint16_t p = 1; p <= kPlayerCount; ++p) {
    const std::string& password = GetPlayerPassword(settings, p);
    bool keepHeaderPassword = password == "none" && settings.RaceIsPlaying[p];
    SetPlayerPassword(p, keepHeaderPassword ? "" : password.c_str());
  }
}

void WriteGameFiles(int32_t shipLimit) {
  Require(WritePlanets(kPlanetCount), "Cannot write planet file.");
  Require(WriteShips(static_cast<uint16_t>(shipLimit)), "Cannot write ship file.");
  Require(WriteStarbases(kPlanetCount, 0), "Cannot write base file.");
  Require(WriteMinefields(), "Cannot write mines file.");
  Require(WriteGameHeader(), "Cannot write GEN.HST file.");
}

}  // namespace zenomap
