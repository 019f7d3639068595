// Reads back the message files that SendPlayerMessage writes (for tests and
// the viewer).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zenomap {

struct StoredMessage {
  uint16_t Player = 0;
  uint32_t Position = 0;  // first byte in mess.ext, counted from 1
  uint16_t Length = 0;
  std::string Text;  // decoded, carriage returns kept
};

// Reads messpnt.ext and mess.ext from the game directory. Returns false with
// a reported error when a file is missing, shorter than its index claims, or
// an index record points outside mess.ext.
bool ReadPlayerMessages(std::vector<StoredMessage>& messages);

}  // namespace zenomap
