// The files of a game directory, by what zenomap does with them: the one
// list of the game's own files and the one list of its inputs, for the run,
// its recovery and the tools that copy a game.
#pragma once

#include <array>
#include <string_view>

namespace zenomap {

// The game: every file a run writes into the game directory, in the order it
// writes them. Nothing else is ever staged, and the recovery of a stopped
// replacement trusts no other name (settings and every other file of the
// directory are never removed or replaced by it).
inline constexpr std::array<std::string_view, 14> kGameFileNames = {
    "xyplan.dat", "xyplan.hst", "wormhole.txt", "grey.hst", "refdata.hst",  "pdata.hst",   "ship.hst",
    "bdata.hst",  "mines.hst",  "extmines.hst", "gen.hst",  "nextturn.hst", "messpnt.ext", "mess.ext"};

// What a run reads from the game directory besides its settings file
// (zenomap.src, or the name of -f) and a map mask (-k): the host
// configuration and its ship list, the component and name files, a given
// map and the message files the greetings are added to. Each is looked for
// under its name in upper case too. (nextturn.hst is read as well, but only
// to refuse a game the host has played: a copy of a game is a new game.)
inline constexpr std::array<std::string_view, 12> kGameInputNames = {
    "zconfig.src",  "shiplist.txt", "hullspec.dat", "engspec.dat", "beamspec.dat", "torpspec.dat",
    "truehull.dat", "race.nm",      "planet.nm",    "xyplan.dat",  "messpnt.ext",  "mess.ext"};

bool IsGameFileName(std::string_view name);

}  // namespace zenomap
