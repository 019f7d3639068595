// cloakc.hst: N cloak words for ship ids 1..N, then N shield words.
#include <algorithm>
#include <cstdio>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/record_encoding.h"
#include "hostfiles/auxdata.h"

namespace zenomap {

namespace {

constexpr const char* kCloakFileName = "cloakc.hst";

// Rewinds after measuring, so the caller can read from the start. A failed seek or tell counts as
// length 0, which the reader takes as zero ships.
long FileLength(FILE* stream) {
  if (std::fseek(stream, 0, SEEK_END) != 0) return 0;
  long length = std::ftell(stream);
  std::rewind(stream);
  return length < 0 ? 0 : length;
}

bool ReadCloakWords(AuxState& aux, const ShipTable& ships, long count, FILE* stream, Status& status) {
  for (long id = 1; id <= count; ++id) {
    uint16_t word;
    if (!ReadWords16(&word, 1, stream)) {
      status.Fail("Unable to read info for ship %u in CLOAKC.HST file", static_cast<unsigned>(id));
      return false;
    }
    // The word is already consumed here, so skipping an id without a ship keeps later words
    // matched to their ids. Has also refuses ids beyond the ship table, which bounds the index
    // below.
    if (!ships.Has(static_cast<int>(id))) continue;
    uint16_t& status = aux.ShipStatusWords[id];
    // Only bit 15 changes: a status word of 0x0005 becomes 0x8005 for any non-zero file word and
    // returns to 0x0005 for zero.
    status = word != 0 ? (status | kShipCloakedBit) : (status & ~kShipCloakedBit);
  }
  return true;
}

// Expects the stream just behind the last cloak word, and like the cloak pass reads a word for
// every id, whether or not the ship exists.
bool ReadShieldWords(AuxState& aux, const ShipTable& ships, long count, FILE* stream, Status& status) {
  for (long id = 1; id <= count; ++id) {
    uint16_t word;
    if (!ReadWords16(&word, 1, stream)) {
      status.Fail("Unable to read shield info for ship %u in CLOAKC.HST file", static_cast<unsigned>(id));
      return false;
    }
    if (ships.Has(static_cast<int>(id))) aux.ShipShieldWords[id] = word;
  }
  return true;
}

// Version 3 ignores the count of the last read. A count of 0 differs from -1: it is kept and gives
// a file without words.
uint16_t CloakShipsToWrite(const AuxState& aux) {
  if (aux.Version.Major == 3) return 500;
  if (aux.CloakShipCount < 0) return kShipCount;
  return static_cast<uint16_t>(std::min<int>(aux.CloakShipCount, kShipCount));
}

// The cloak word of a ship: 1 when it is in use and its status word says
// cloaked. (The host can also derive it from the mission and the hull's
// special functions; those are not kept here, so the status word decides.)
uint16_t CloakWord(const AuxState& aux, const ShipTable& ships, uint16_t id) {
  return ships.Has(id) && (aux.ShipStatusWords[id] & kShipCloakedBit) != 0 ? 1 : 0;
}

// Ids without a ship still get a zero word in both passes, because a word's position is all that
// ties it to its id.
bool WriteCloakWords(const AuxState& aux, const ShipTable& ships, uint16_t count, FILE* stream) {
  for (uint16_t id = 1; id <= count; ++id) {
    uint16_t word = CloakWord(aux, ships, id);
    if (!WriteWords16(&word, 1, stream)) return false;
  }
  for (uint16_t id = 1; id <= count; ++id) {
    uint16_t word = ships.Has(id) ? aux.ShipShieldWords[id] : 0;
    if (!WriteWords16(&word, 1, stream)) return false;
  }
  return true;
}

}  // namespace

Status ReadCloakControl(AuxState& aux, const ShipTable& ships) {
  Status status;
  FileHandle stream(OpenForRead(kCloakFileName, InGameDir | Optional, status));
  // Tested before the null stream, since both cases leave no stream and only a missing file should
  // get the warning.
  if (status.Failed()) return status;
  if (stream == nullptr) {
    status.Warning("CLOAKC.HST file does not exist!");
    status.MarkFailed();
    return status;
  }
  return ReadCloakControlFrom(aux, ships, stream.get());
}

Status ReadCloakControlFrom(AuxState& aux, const ShipTable& ships, FILE* stream) {
  Status status;
  // Each ship takes two 16-bit words, so 2000 bytes mean N = 500; a remainder below 4 bytes is
  // dropped.
  long count = FileLength(stream) / 4;
  // The stored count is capped for later writes, but the loops run over the full N because the
  // shield words start only after all N cloak words.
  aux.CloakShipCount = static_cast<int>(std::min<long>(count, kShipCount));
  if (ReadCloakWords(aux, ships, count, stream, status)) ReadShieldWords(aux, ships, count, stream, status);
  return status;
}

Status WriteCloakControl(const AuxState& aux, const ShipTable& ships) {
  Status status;
  FileHandle stream(OpenForWrite(kCloakFileName, InGameDir, status));
  if (!stream) return status;
  bool ok = WriteCloakWords(aux, ships, CloakShipsToWrite(aux), stream.get());
  // The close stands first so that it runs even after a failed write.
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) status.Fail("Unable to write to file '%s'", kCloakFileName);
  return status;
}

}  // namespace zenomap
