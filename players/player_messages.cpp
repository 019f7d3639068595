#include "players/player_messages.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/cleanup.h"
#include "core/files.h"
#include "core/messages.h"
#include "core/version.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

struct IndexRecord {
  uint16_t Player;
  uint32_t Position;  // first byte in mess.ext, counted from 1
  uint16_t Length;
};

// clang-format off
const RecordLayoutEntry kIndexLayout[] = {
    ZM_FIELD(IndexRecord, Player, FieldWord16),
    ZM_FIELD(IndexRecord, Position, FieldWord32),
    ZM_FIELD(IndexRecord, Length, FieldWord16),
};
// clang-format on

constexpr char kIndexFile[] = "messpnt.ext";
constexpr char kTextFile[] = "mess.ext";

FILE* indexFile = nullptr;
FILE* textFile = nullptr;
uint16_t messageCount = 0;
uint32_t textEnd = 0;
bool cleanupRegistered = false;
bool messagesAnew = false;

void CloseAtCleanup() { CloseMessageFiles(); }

long StreamSize(FILE* stream) {
  if (std::fseek(stream, 0, SEEK_END) != 0) return -1;
  return std::ftell(stream);
}

// The two files go together, as the index points into the texts: when
// either is a symbolic link, which is never read into the game, both start
// anew, so that no index record points at texts the new mess.ext lacks.
bool StartMessagesAnew() {
  bool anew = false;
  for (const char* name : {kIndexFile, kTextFile}) {
    if (!GameFileIsLink(name)) continue;
    PrintWarning("'%s' is a symbolic link, which zenomap never reads into the game; both message files start anew",
                 ShownPath(gGameDirectory, name).c_str());
    anew = true;
  }
  return anew;
}

// Opens the staged copy of the file for reading and writing, creating it
// when the game has none (or the files start anew). A file that exists but
// cannot be opened stops the run: creating a new one would lose the
// messages it holds.
FILE* OpenMessageFile(const char* name) {
  if (messagesAnew) return OpenForUpdate(name, InGameDir);
  FILE* stream = OpenForUpdate(name, InGameDir | ExistingFile | Optional);
  if (stream == nullptr && errno != ENOENT)
    FatalError("unable to open '%s' for update: %s", ShownPath(gGameDirectory, name).c_str(), std::strerror(errno));
  return stream != nullptr ? stream : OpenForUpdate(name, InGameDir);
}

// Opens (or creates) the index and moves to the end of its records.
bool OpenIndexFile() {
  indexFile = OpenMessageFile(kIndexFile);
  uint16_t count = 0;
  if (!ReadWords16(&count, 1, indexFile)) {
    count = 0;
    std::rewind(indexFile);
    if (!WriteWords16(&count, 1, indexFile) || std::fflush(indexFile) != 0)
      FatalError("Can't write file '%s'", kIndexFile);
  }
  messageCount = count;
  // A seek past the end succeeds, so the size itself must cover the records.
  long wanted = 2 + 8L * messageCount;
  const long size = StreamSize(indexFile);
  if (size < wanted || std::fseek(indexFile, wanted, SEEK_SET) != 0) {
    PrintError("External message file is corrupt");
    // Name the file and what is wrong with it, so it can be mended or removed.
    PrintError("'%s' counts %u messages but holds only %ld bytes", ShownPath(gGameDirectory, kIndexFile).c_str(),
               static_cast<unsigned>(messageCount), size < 0 ? 0L : size);
    std::fclose(indexFile);
    indexFile = nullptr;
    return false;
  }
  std::fflush(indexFile);
  return true;
}

// Opens the texts at their end; every write goes to the end (WriteText).
void OpenTextFile() {
  textFile = OpenMessageFile(kTextFile);
  long size = StreamSize(textFile);
  textEnd = size < 0 ? 0 : static_cast<uint32_t>(size);
}

std::string EncodeText(const char* text) {
  std::string copy(text);
  if (copy.back() != '\r') copy.push_back('\r');
  for (char& c : copy) c = static_cast<char>(static_cast<uint8_t>(c) + kMessageEncodingShift);
  return copy;
}

// A message file that cannot be written stops the run, so that the game is
// never replaced with a greeting cut short.
void WriteIndexRecord(int player, uint16_t length) {
  IndexRecord record{static_cast<uint16_t>(player), textEnd + 1, length};
  if (!WriteRecord(kIndexLayout, 3, &record, indexFile) || std::fflush(indexFile) != 0)
    FatalError("Can't write file '%s'", kIndexFile);
}

void WriteText(const std::string& encoded) {
  if (std::fseek(textFile, 0, SEEK_END) != 0 ||
      std::fwrite(encoded.data(), 1, encoded.size(), textFile) != encoded.size() || std::fflush(textFile) != 0)
    FatalError("Can't write file '%s'", kTextFile);
}

}  // namespace

bool SendPlayerMessage(int player, const char* text) {
  if (!cleanupRegistered) {
    RegisterCleanup(CloseAtCleanup);
    cleanupRegistered = true;
    messagesAnew = StartMessagesAnew();
  }
  ZM_ASSERT(text != nullptr);
  if (*text == '\0') return true;
  std::string encoded = EncodeText(text);
  uint16_t length = static_cast<uint16_t>(encoded.size());
  if (indexFile == nullptr && !OpenIndexFile()) return false;
  if (textFile == nullptr) OpenTextFile();
  // The count word ends at 65535: one more would wrap it and hide the
  // messages already in the file.
  if (messageCount == UINT16_MAX) {
    PrintError("'%s' already holds %u messages, the most it can count", ShownPath(gGameDirectory, kIndexFile).c_str(),
               static_cast<unsigned>(messageCount));
    return false;
  }
  WriteIndexRecord(player, length);
  WriteText(encoded);
  textEnd += length;
  ++messageCount;
  return true;
}

bool CloseMessageFiles() {
  bool ok = true;
  if (indexFile != nullptr) {
    std::rewind(indexFile);
    bool written = WriteWords16(&messageCount, 1, indexFile);
    if (!CloseWrittenFile(indexFile) || !written) {
      PrintError("Can't write file '%s'", kIndexFile);
      ok = false;
    }
    indexFile = nullptr;
  }
  if (textFile != nullptr) {
    if (!CloseWrittenFile(textFile)) {
      PrintError("Can't write file '%s'", kTextFile);
      ok = false;
    }
    textFile = nullptr;
  }
  cleanupRegistered = false;
  return ok;
}

std::string GreetingText() {
  char version[32];
  std::snprintf(version, sizeof version, " v%u.%u%c ", kVersionMajor, kVersionMinor, kVersionLetter);
  std::string text = "(-a0000)<< ZENOMAP";
  text += version;
  text += ">>\r\rThis universe was created\rby ZenoMap";
  text += version;
  text += "\r\rHave fun.\r";
  return text;
}

}  // namespace zenomap
