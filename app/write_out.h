// The write-out of a new game: the game header's players and the host's data
// files, from app/game_setup.cpp. Every failure ends the run with a fatal
// error naming what could not be written.
#pragma once

#include <cstdint>

#include "settings/generator_settings.h"

namespace zenomap {

class GameHeader;
struct GameData;

// Every player's active flag in the game header from RaceIsPlaying, then
// every player's password: a playing race whose setting is "none" keeps the
// header's password, every other player gets the setting's text. Passwords
// are never printed.
void SetHeaderPlayersAndPasswords(GameHeader& header, const GeneratorSettings& settings);

// Planets, ships (data.ShipLimit as the count word), starbases, minefields
// and the game header of data, each failure printing the writer's messages
// and stopping the run with its own.
void WriteGameFiles(const GameData& data);

}  // namespace zenomap
