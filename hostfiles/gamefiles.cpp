/*
 * Runs the readers and writers of a game's files as two chains, each ended by its first failure.
 * On reading, the tables come before the auxiliary data, because the turn state decides whether
 * auxdata.hst is read at all and the cloak-control step needs the ships. HostGame carries the
 * count words, turn state and auxiliary data from the read to the write. The two small operations
 * at the end change the game tables and the auxiliary data together, so that they stay in step.
 */
#include "hostfiles/gamefiles.h"

#include <utility>

#include "gamedata/game_data.h"
#include "gamedata/globaldata.h"

namespace zenomap {

namespace {

Status ReadTables(GameData& data, HostGame& game, HostConfigReader reader) {
  Status status;
  if (reader != nullptr && !reader(data)) {
    // The reader has already printed its message, so the status only records the failure.
    status.MarkFailed();
    return status;
  }
  // Uses the version game.Aux holds at this point; ReadAuxData loads the turn state again with the
  // version found in the file.
  status.Append(LoadTurnState(game.Turns, game.Aux.Version.Major));
  if (status.Failed()) return status;
  for (Status (*read)(GameData&, HostGame&) : {
           +[](GameData&d, HostGame&g) { return ReadPlanets(d.Planets, g.Words.Planets); },
           +[](GameData&d, HostGame&g) { return ReadShips(d.Ships, g.Words.Ships); },
           +[](GameData&d, HostGame&g) { return ReadStarbases(d.Starbases, g.Words.Bases, g.Words.BaseTrailer); },
           +[](GameData&d, HostGame&) { return ReadMinefields(d.Minefields); },
           +[](GameData&d, HostGame&) { return ReadGameHeader(d.Header); },
       }) {
    status.Append(read(data, game));
    if (status.Failed()) break;
  }
  return status;
}

Status ReadAuxiliary(GameData& data, HostGame& game) {
  Status status;
  if (game.Turns.NoTurnYet)
    InitAuxData(game.Aux);
  else
    status = ReadAuxData(game.Aux, game.Turns);
  if (status.Failed()) return status;
  // A game may lack the cloak-control file: its warning stays, its failure
  // does not count. One that is there but cannot be opened stops the read.
  Status cloak = ReadCloakControl(game.Aux, data.Ships);
  if (cloak.Stopped())
    status.Append(std::move(cloak));
  else
    PassMessages(cloak, status);
  return status;
}

}  // namespace

Status ReadGameData(GameData& data, HostGame& game, HostConfigReader reader) {
  Status status = ReadTables(data, game, reader);
  if (status.Ok()) status.Append(ReadAuxiliary(data, game));
  // A file that cannot be opened has said all there is to say.
  if (status.Failed() && !status.Stopped()) status.Error("Unable to read game data files");
  return status;
}

Status WriteGameData(const GameData& data, const HostGame& game, MessageSink& out) {
  const CountWords& words = game.Words;
  Status result;
  // Passes on each file's messages at once and keeps only the flags in result. Returning Ok lets
  // the && chain below skip all later files after a failure.
  auto step = [&](const Status& written) {
    PassMessages(written, out);
    if (written.Stopped()) result.MarkStopped();
    if (written.Failed()) result.MarkFailed();
    return written.Ok();
  };
  bool ok = step(WritePlanets(data, words.Planets)) && step(WriteShips(data, words.Ships)) &&
            step(WriteStarbases(data.Starbases, words.Bases, words.BaseTrailer)) &&
            step(WriteMinefields(data.Minefields, out)) && step(WriteAuxData(game.Aux, game.Turns)) &&
            step(WriteGameHeader(data.Header)) && step(WriteCloakControl(game.Aux, data.Ships));
  if (!ok && !result.Stopped()) out.Error("Unable to successfully write game data files");
  return result;
}

uint16_t CreateHostShip(GameData& data, HostGame& game, uint32_t owner) {
  uint16_t id = CreateShip(data, owner);
  // Id 0 means no ship was created, so there are no control words to reset.
  if (id != 0) ResetShipAux(game.Aux, data.Ships, id);
  return id;
}

void CancelHostBuildOrder(GameData& data, HostGame& game, uint16_t planetId) {
  data.Starbases.At(planetId).BuildOrder[BuildOrderHullSlot] = 0;
  // A base without a queued order is fine.
  RemoveFromBuildQueue(game.Aux, planetId);
}

}  // namespace zenomap
