// cloakc.hst: N cloak words for ship ids 1..N, then N shield words.
#include <algorithm>
#include <cstdio>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/record_encoding.h"
#include "gamedata/ships.h"
#include "hostfiles/auxdata.h"
#include "hostfiles/auxdata_state.h"

namespace zenomap {

namespace {

constexpr const char* kCloakFileName = "cloakc.hst";
constexpr uint16_t kCloakedBit = 0x8000;

long FileLength(FILE* stream) {
  if (std::fseek(stream, 0, SEEK_END) != 0) return 0;
  long length = std::ftell(stream);
  std::rewind(stream);
  return length < 0 ? 0 : length;
}

bool ReadCloakWords(AuxState& aux, long count, FILE* stream) {
  for (long id = 1; id <= count; ++id) {
    uint16_t word;
    if (!ReadWords16(&word, 1, stream)) {
      PrintError("Unable to read info for ship %u in CLOAKC.HST file", static_cast<unsigned>(id));
      return false;
    }
    if (id > kShipCount || !ShipExists(static_cast<uint16_t>(id))) continue;
    uint16_t& status = aux.ShipStatusWords[id];
    status = word != 0 ? (status | kCloakedBit) : (status & ~kCloakedBit);
  }
  return true;
}

bool ReadShieldWords(AuxState& aux, long count, FILE* stream) {
  for (long id = 1; id <= count; ++id) {
    uint16_t word;
    if (!ReadWords16(&word, 1, stream)) {
      PrintError("Unable to read shield info for ship %u in CLOAKC.HST file", static_cast<unsigned>(id));
      return false;
    }
    if (id <= kShipCount && ShipExists(static_cast<uint16_t>(id))) aux.ShipShieldWords[id] = word;
  }
  return true;
}

uint16_t CloakShipsToWrite(const AuxState& aux) {
  if (aux.Version.Major == 3) return 500;
  if (aux.CloakShipCount < 0) return kShipCount;
  return static_cast<uint16_t>(std::min<int>(aux.CloakShipCount, kShipCount));
}

// The cloak word of a ship: 1 when it is in use and its status word says
// cloaked. (The host can also derive it from the mission and the hull's
// special functions; those are not kept here, so the status word decides.)
uint16_t CloakWord(const AuxState& aux, uint16_t id) {
  return ShipExists(id) && (aux.ShipStatusWords[id] & kCloakedBit) != 0 ? 1 : 0;
}

bool WriteCloakWords(const AuxState& aux, uint16_t count, FILE* stream) {
  for (uint16_t id = 1; id <= count; ++id) {
    uint16_t word = CloakWord(aux, id);
    if (!WriteWords16(&word, 1, stream)) return false;
  }
  for (uint16_t id = 1; id <= count; ++id) {
    uint16_t word = ShipExists(id) ? aux.ShipShieldWords[id] : 0;
    if (!WriteWords16(&word, 1, stream)) return false;
  }
  return true;
}

}  // namespace

bool ReadCloakControl() {
  Aux();  // set up also when the file is missing
  FileHandle stream(OpenForRead(kCloakFileName, InGameDir | Optional));
  if (stream == nullptr) {
    PrintWarning("CLOAKC.HST file does not exist!");
    return false;
  }
  return ReadCloakControlFrom(stream.get());
}

bool ReadCloakControlFrom(FILE* stream) {
  AuxState& aux = Aux();
  long count = FileLength(stream) / 4;
  aux.CloakShipCount = static_cast<int>(std::min<long>(count, kShipCount));
  return ReadCloakWords(aux, count, stream) && ReadShieldWords(aux, count, stream);
}

bool WriteCloakControl() {
  const AuxState& aux = Aux();
  FileHandle stream(OpenForWrite(kCloakFileName, InGameDir));
  bool ok = WriteCloakWords(aux, CloakShipsToWrite(aux), stream.get());
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) PrintError("Unable to write to file '%s'", kCloakFileName);
  return ok;
}

}  // namespace zenomap
