// gen.hst as text. The passwords are left out: the text form is meant to be
// shown and shared, and a password has no place in either.
#include <cstdio>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

std::string Hex(const uint8_t* bytes, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", unsigned{bytes[i]});
    text += pair;
  }
  return text;
}

}  // namespace

bool DumpGameHeader(GameData& data, FileDump& dump) {
  if (!PrintedOk(ReadGameHeader(data.Header))) return false;
  const GameHeaderRecord& header = data.Header.Record();
  dump.Summary = "# gen.hst: players taking part and the three uninterpreted blocks; passwords are not shown";
  dump.Records.push_back(RecordLine("blocks", 0)
                             .Token("FirstBlock", Hex(header.FirstBlock, 24))
                             .Token("SecondBlock", Hex(header.SecondBlock, 11))
                             .Token("ThirdBlock", Hex(header.ThirdBlock, 11)));
  for (uint16_t player = 1; player <= kPlayerCount; ++player) {
    const uint32_t active = header.PlayerActive[player - 1];
    if (active != 0) dump.Records.push_back(RecordLine("player", player).Number("PlayerActive", active));
  }
  return true;
}

}  // namespace zenomap
