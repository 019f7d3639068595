#include "players/player_messages.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

long StreamSize(FILE* stream) {
  if (std::fseek(stream, 0, SEEK_END) != 0) return -1;
  return std::ftell(stream);
}

// The two files go together, as the index points into the texts: when
// either is a symbolic link, which is never read into the game, both start
// anew, so that no index record points at texts the new mess.ext lacks.
bool StartMessagesAnew(Status& status) {
  bool anew = false;
  for (const char* name : {kIndexFile, kTextFile}) {
    if (!GameFileIsLink(name)) continue;
    status.Warning("'%s' is a symbolic link, which zenomap never reads into the game; both message files start anew",
                   ShownPath(gGameDirectory, name).c_str());
    anew = true;
  }
  return anew;
}

// Opens the staged copy of the file for reading and writing, creating it
// when the game has none (or the files start anew). A file that exists but
// cannot be opened fails the status: creating a new one would lose the
// messages it holds.
FILE* OpenMessageFile(const MessageFiles& files, const char* name, Status& status) {
  if (files.Anew) return OpenForUpdate(name, InGameDir, status);
  FILE* stream = OpenForUpdate(name, InGameDir | ExistingFile | Optional, status);
  if (stream != nullptr || status.Failed()) return stream;
  if (errno != ENOENT) {
    status.Fail("unable to open '%s' for update: %s", ShownPath(gGameDirectory, name).c_str(), std::strerror(errno));
    return nullptr;
  }
  return OpenForUpdate(name, InGameDir, status);
}

// Opens (or creates) the index and moves to the end of its records. False
// when the status failed, or after a reported error that leaves it closed.
bool OpenIndexFile(MessageFiles& files, Status& status) {
  files.Index.reset(OpenMessageFile(files, kIndexFile, status));
  if (!files.Index) return false;
  FILE* index = files.Index.get();
  uint16_t count = 0;
  if (!ReadWords16(&count, 1, index)) {
    count = 0;
    std::rewind(index);
    if (!WriteWords16(&count, 1, index) || std::fflush(index) != 0) {
      status.Fail("Can't write file '%s'", kIndexFile);
      return false;
    }
  }
  files.Count = count;
  // A seek past the end succeeds, so the size itself must cover the records.
  long wanted = 2 + 8L * files.Count;
  const long size = StreamSize(index);
  if (size < wanted || std::fseek(index, wanted, SEEK_SET) != 0) {
    status.Error("External message file is corrupt");
    // Name the file and what is wrong with it, so it can be mended or removed.
    status.Error("'%s' counts %u messages but holds only %ld bytes", ShownPath(gGameDirectory, kIndexFile).c_str(),
                 static_cast<unsigned>(files.Count), size < 0 ? 0L : size);
    files.Index.reset();
    return false;
  }
  std::fflush(index);
  return true;
}

// Opens the texts at their end; every write goes to the end (WriteText).
bool OpenTextFile(MessageFiles& files, Status& status) {
  files.Texts.reset(OpenMessageFile(files, kTextFile, status));
  if (!files.Texts) return false;
  long size = StreamSize(files.Texts.get());
  files.TextEnd = size < 0 ? 0 : static_cast<uint32_t>(size);
  return true;
}

std::string EncodeText(const char* text) {
  std::string copy(text);
  if (copy.back() != '\r') copy.push_back('\r');
  for (char& c : copy) c = static_cast<char>(static_cast<uint8_t>(c) + kMessageEncodingShift);
  return copy;
}

// A message file that cannot be written fails the status, so that the game
// is never replaced with a greeting cut short.
bool WriteIndexRecord(MessageFiles& files, int player, uint16_t length, Status& status) {
  IndexRecord record{static_cast<uint16_t>(player), files.TextEnd + 1, length};
  if (WriteRecord(kIndexLayout, 3, &record, files.Index.get()) && std::fflush(files.Index.get()) == 0) return true;
  status.Fail("Can't write file '%s'", kIndexFile);
  return false;
}

bool WriteText(MessageFiles& files, const std::string& encoded, Status& status) {
  FILE* texts = files.Texts.get();
  if (std::fseek(texts, 0, SEEK_END) == 0 && std::fwrite(encoded.data(), 1, encoded.size(), texts) == encoded.size() &&
      std::fflush(texts) == 0)
    return true;
  status.Fail("Can't write file '%s'", kTextFile);
  return false;
}

}  // namespace

Status SendPlayerMessage(MessageFiles& files, int player, const char* text) {
  Status status;
  if (!files.Started) {
    files.Started = true;
    files.Anew = StartMessagesAnew(status);
  }
  ZM_ASSERT(text != nullptr);
  if (*text == '\0') return status;
  std::string encoded = EncodeText(text);
  uint16_t length = static_cast<uint16_t>(encoded.size());
  if (!files.Index && !OpenIndexFile(files, status)) return status;
  if (!files.Texts && !OpenTextFile(files, status)) return status;
  // The count word ends at 65535: one more would wrap it and hide the
  // messages already in the file.
  if (files.Count == UINT16_MAX) {
    status.Error("'%s' already holds %u messages, the most it can count", ShownPath(gGameDirectory, kIndexFile).c_str(),
                 static_cast<unsigned>(files.Count));
    return status;
  }
  if (!WriteIndexRecord(files, player, length, status) || !WriteText(files, encoded, status)) return status;
  files.TextEnd += length;
  ++files.Count;
  return status;
}

Status CloseMessageFiles(MessageFiles& files) {
  Status status;
  if (files.Index) {
    std::rewind(files.Index.get());
    bool written = WriteWords16(&files.Count, 1, files.Index.get());
    if (!CloseWrittenFile(files.Index) || !written) {
      status.Error("Can't write file '%s'", kIndexFile);
      status.MarkFailed();
    }
  }
  if (files.Texts) {
    if (!CloseWrittenFile(files.Texts)) {
      status.Error("Can't write file '%s'", kTextFile);
      status.MarkFailed();
    }
  }
  files.Started = false;
  return status;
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
