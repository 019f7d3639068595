#include "fuzz/harnesses.h"

#include <vector>

#include "core/status.h"
#include "fuzz/harness_session.h"
#include "gamedata/game_data.h"
#include "hostfiles/auxdata.h"
#include "hostfiles/gamefiles.h"
#include "players/message_reader.h"
#include "players/player_messages.h"
#include "players/wormholes.h"
#include "settings/check_settings.h"
#include "settings/generator_reader.h"
#include "settings/zconfig.h"
#include "universe/map_mask.h"

namespace zenomap {

namespace {

// A reader of one whole file.
HarnessOutcome RunFileReader(const char* name, const uint8_t* data, std::size_t size,
                             const std::function<void(GameData&)>& reader) {
  return RunHarness([&] { WriteGameFile(name, data, size); }, reader);
}

// A failed read or check ends the input as it ends the run.
HarnessOutcome FuzzSettings(const uint8_t* data, std::size_t size) {
  return RunFileReader("zenomap.src", data, size, [](GameData& game) {
    SettingsRead read = ReadGeneratorSettings("zenomap.src");
    PrintMessagesAndStopOnFailure(read.Status);
    PrintMessagesAndStopOnFailure(
        CheckSettings(read.Settings, read.Templates, game.Host, HostSharedOptions{}, SettingsCheckOptions{}));
  });
}

HarnessOutcome FuzzHostConfig(const uint8_t* data, std::size_t size) {
  return RunFileReader("zconfig.src", data, size, [](GameData& game) {
    const HostConfigRead read = ReadHostConfig(game, true);
    PrintMessagesAndStopOnFailure(read.Status);
  });
}

HarnessOutcome FuzzMapMask(const uint8_t* data, std::size_t size) {
  return RunFileReader("mask.pgm", data, size,
                       [](GameData&) { PrintMessagesAndStopOnFailure(ReadMapMask("mask.pgm").Status); });
}

// The index and the texts are read back, then one message is appended to
// them, which reads the index's count again.
HarnessOutcome FuzzMessages(const uint8_t* data, std::size_t size) {
  return RunHarness([&] { WriteSplitInput("messpnt.ext", "mess.ext", data, size); },
                    [](GameData&) {
                      std::vector<StoredMessage> messages;
                      PrintMessages(ReadPlayerMessages(messages));
                      MessageFiles files;
                      PrintMessagesAndStopOnFailure(SendPlayerMessage(files, 1, "Appended\r"));
                      PrintMessagesAndStopOnFailure(CloseMessageFiles(files));
                    });
}

HarnessOutcome FuzzPlanets(const uint8_t* data, std::size_t size) {
  return RunFileReader("pdata.hst", data, size, [](GameData& game) {
    uint16_t countWord = 0;
    if (PrintedOk(ReadPlanets(game.Planets, countWord))) PrintMessages(WritePlanets(game, countWord));
  });
}

HarnessOutcome FuzzShips(const uint8_t* data, std::size_t size) {
  return RunFileReader("ship.hst", data, size, [](GameData& game) {
    uint16_t countWord = 0;
    if (PrintedOk(ReadShips(game.Ships, countWord))) PrintMessages(WriteShips(game, countWord));
  });
}

HarnessOutcome FuzzStarbases(const uint8_t* data, std::size_t size) {
  return RunFileReader("bdata.hst", data, size, [](GameData& game) {
    uint16_t countWord = 0, trailerWord = 0;
    if (PrintedOk(ReadStarbases(game.Starbases, countWord, trailerWord)))
      PrintMessages(WriteStarbases(game.Starbases, countWord, trailerWord));
  });
}

HarnessOutcome FuzzGameHeader(const uint8_t* data, std::size_t size) {
  return RunFileReader("gen.hst", data, size, [](GameData& game) {
    if (PrintedOk(ReadGameHeader(game.Header))) PrintMessages(WriteGameHeader(game.Header));
  });
}

HarnessOutcome FuzzMinefields(const uint8_t* data, std::size_t size) {
  return RunHarness([&] { WriteSplitInput("mines.hst", "extmines.hst", data, size); },
                    [](GameData& game) {
                      ConsoleSink console;
                      if (PrintedOk(ReadMinefields(game.Minefields)))
                        PrintMessages(WriteMinefields(game.Minefields, console));
                    });
}

HarnessOutcome FuzzAuxData(const uint8_t* data, std::size_t size) {
  return RunFileReader("auxdata.hst", data, size, [](GameData&) {
    HostGame game(AuxVersionFromEnvironment());
    Status read = ReadAuxData(game.Aux, game.Turns);
    PrintMessages(read);
    if (read.Ok()) PrintMessages(WriteAuxData(game.Aux, game.Turns));
  });
}

// The same bytes as each of the five component files.
HarnessOutcome FuzzSpecs(const uint8_t* data, std::size_t size) {
  return RunHarness(
      [&] {
        for (const char* name : {"hullspec.dat", "engspec.dat", "beamspec.dat", "torpspec.dat", "truehull.dat"})
          WriteGameFile(name, data, size);
      },
      [](GameData& game) {
        if (PrintedOk(ReadHullSpecs(game))) PrintMessages(WriteHullSpecs(game.Hulls));
        if (PrintedOk(ReadEngineSpecs(game))) PrintMessages(WriteEngineSpecs(game.Engines));
        if (PrintedOk(ReadBeamSpecs(game))) PrintMessages(WriteBeamSpecs(game.Beams));
        if (PrintedOk(ReadTorpSpecs(game))) PrintMessages(WriteTorpSpecs(game.Torps));
        if (PrintedOk(ReadTrueHull(game))) PrintMessages(WriteTrueHull(game.TrueHulls));
      });
}

HarnessOutcome FuzzRaceNames(const uint8_t* data, std::size_t size) {
  return RunFileReader("race.nm", data, size, [](GameData& game) {
    if (PrintedOk(ReadRaceNames(game))) PrintMessages(WriteRaceNames(game.RaceNames));
  });
}

HarnessOutcome FuzzStarMap(const uint8_t* data, std::size_t size) {
  return RunFileReader("xyplan.dat", data, size, [](GameData& game) {
    if (PrintedOk(ReadStarMap(game))) PrintMessages(WriteStarMap(game.StarMap));
  });
}

HarnessOutcome FuzzPlanetNames(const uint8_t* data, std::size_t size) {
  return RunFileReader("planet.nm", data, size, [](GameData& game) {
    if (PrintedOk(ReadPlanetNames(game))) PrintMessages(WritePlanetNames(game.PlanetNames));
  });
}

HarnessOutcome FuzzWormholes(const uint8_t* data, std::size_t size) {
  return RunFileReader("wormhole.txt", data, size, [](GameData&) {
    std::vector<WormholeRecord> wormholes;
    PrintMessages(ReadWormholeFile(wormholes));
  });
}

}  // namespace

const std::vector<Harness>& GetHarnesses() {
  static const std::vector<Harness> harnesses = {
      {"settings", FuzzSettings},     {"hostconfig", FuzzHostConfig},
      {"mapmask", FuzzMapMask},       {"messages", FuzzMessages},
      {"planets", FuzzPlanets},       {"ships", FuzzShips},
      {"starbases", FuzzStarbases},   {"gameheader", FuzzGameHeader},
      {"minefields", FuzzMinefields}, {"auxdata", FuzzAuxData},
      {"specs", FuzzSpecs},           {"racenames", FuzzRaceNames},
      {"starmap", FuzzStarMap},       {"planetnames", FuzzPlanetNames},
      {"wormholes", FuzzWormholes},
  };
  return harnesses;
}

const Harness* FindHarness(const std::string& name) {
  for (const Harness& harness : GetHarnesses())
    if (name == harness.name) return &harness;
  return nullptr;
}

}  // namespace zenomap
