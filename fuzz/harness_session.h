// The per-input frame every harness runs its reader in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/status.h"
#include "fuzz/harnesses.h"
#include "gamedata/game_data.h"

namespace zenomap {

// Writes bytes to a file of the harness's game directory.
void WriteGameFile(const char* name, const uint8_t* data, std::size_t size);

// The reader of one harness: what it returns is printed after what it
// printed itself; a failed Status ends the input as it ends the run.
using HarnessReader = std::function<Status(GameData&)>;

// Empties the game directory, points the game and root directories at it,
// captures the console, makes a GameData with default host options, and
// calls setUp (which writes the input files), then the reader on the
// GameData and prints what it returns. A stop (an assertion, out of memory) ends the process with the
// console on standard error, as it ends the program; only the fuzzing build
// catches it, so that the fuzzer goes on.
HarnessOutcome RunHarness(const std::function<void()>& setUp, const HarnessReader& reader);

// Splits an input into two files: the first two bytes (little-endian) give
// the length of the first file's part (cut to what remains), the rest is the
// second file.
void WriteSplitInput(const char* first, const char* second, const uint8_t* data, std::size_t size);

}  // namespace zenomap
