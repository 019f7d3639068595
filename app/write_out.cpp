#include "app/write_out.h"

#include <string>

#include "core/messages.h"
#include "core/status.h"
#include "gamedata/game_data.h"

namespace zenomap {

namespace {

// What the writer had to say, then the stop when it failed: with the
// message, unless the writer's own stop says it all (a file that could not
// be opened).
void Require(const Status& written, const char* message) {
  if (written.Stopped()) PrintMessagesAndStopOnFailure(written);
  PrintMessages(written);
  if (written.Failed()) FatalError("%s", message);
}

}  // namespace

void SetHeaderPlayersAndPasswords(GameHeader& header, const GeneratorSettings& settings) {
  GameHeaderRecord& record = header.Record();
  for (uint16_t p = 1; p <= kPlayerCount; ++p) record.PlayerActive[p - 1] = settings.RaceIsPlaying[p] ? 1 : 0;
  for (uint16_t p = 1; p <= kPlayerCount; ++p) {
    const std::string& password = GetPlayerPassword(settings, p);
    bool keepHeaderPassword = password == "none" && settings.RaceIsPlaying[p];
    SetPlayerPassword(header, p, keepHeaderPassword ? "" : password.c_str());
  }
}

void WriteGameFiles(const GameData& data) {
  Require(WritePlanets(data, kPlanetCount), "Cannot write planet file.");
  Require(WriteShips(data, static_cast<uint16_t>(data.ShipLimit)), "Cannot write ship file.");
  Require(WriteStarbases(data.Starbases, kPlanetCount, 0), "Cannot write base file.");
  ConsoleSink console;  // mines.hst's message is out before extmines.hst is opened
  Require(WriteMinefields(data.Minefields, console), "Cannot write mines file.");
  Require(WriteGameHeader(data.Header), "Cannot write GEN.HST file.");
}

}  // namespace zenomap
