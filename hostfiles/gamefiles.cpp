/*
 * Reads and writes a whole game as chains of per-file calls, where the first failure ends the
 * chain and prints one message. The count words and the trailer word sit in file-level variables:
 * a read fills them and a later write hands them back, so both must happen in the same run for the
 * words to survive.
 */
#include "hostfiles/gamefiles.h"

#include <cstdint>

#include "core/messages.h"
#include "gamedata/gameheader.h"
#include "gamedata/minefields.h"
#include "gamedata/planets.h"
#include "gamedata/ships.h"
#include "gamedata/starbases.h"
#include "hostfiles/auxdata.h"
#include "hostfiles/hostio.h"

namespace zenomap {

namespace {

HostConfigReader hostConfigReader = nullptr;

// The words of the three counted files, kept from the read for the write.
uint16_t planetCountWord = 500;
uint16_t shipCountWord = 500;
uint16_t baseCountWord = 500;
uint16_t baseTrailerWord = 0;

bool ReadTables() {
  if (hostConfigReader != nullptr && !hostConfigReader()) return false;
  LoadTurnState();
  return ReadPlanets(&planetCountWord) && ReadShips(&shipCountWord) &&
         ReadStarbases(&baseCountWord, &baseTrailerWord) && ReadMinefields() && ReadGameHeader();
}

bool ReadAuxiliary() {
  // IsNoTurnYet answers from the LoadTurnState call in ReadTables, so the tables must be read
  // first.
  if (IsNoTurnYet()) {
    InitAuxData();
  } else if (!ReadAuxData()) {
    return false;
  }
  ReadCloakControl();  // a game may lack it
  return true;
}

}  // namespace

void SetHostConfigReader(HostConfigReader reader) { hostConfigReader = reader; }

bool ReadGameData() {
  if (ReadTables() && ReadAuxiliary()) return true;
  PrintError("Unable to read game data files");
  return false;
}

bool WriteGameData() {
  // Files written before the failing step stay written; nothing here rolls them back.
  bool ok = WritePlanets(planetCountWord) && WriteShips(shipCountWord) &&
            WriteStarbases(baseCountWord, baseTrailerWord) && WriteMinefields() && WriteAuxData() &&
            WriteGameHeader() && WriteCloakControl();
  if (!ok) PrintError("Unable to successfully write game data files");
  return ok;
}

}  // namespace zenomap
