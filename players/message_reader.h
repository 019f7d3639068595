// Reads back the message files that SendPlayerMessage writes (for tests and
// the viewer).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/status.h"

namespace zenomap {

struct StoredMessage {
  uint16_t Player = 0;
  uint32_t Position = 0;  // first byte in mess.ext, counted from 1
  uint16_t Length = 0;
  std::string Text;  // decoded, carriage returns kept
};

// Reads messpnt.ext and mess.ext from the game directory. The status fails
// when a file is missing or cannot be read, is shorter than its index
// claims, or an index record points outside mess.ext.
Status ReadPlayerMessages(std::vector<StoredMessage>& messages);

}  // namespace zenomap
