#include "fuzz/harnesses.h"

#include <vector>

#include "core/status.h"
#include "fuzz/harness_session.h"
#include "gamedata/gameheader.h"
#include "gamedata/hostconfig.h"
#include "gamedata/minefields.h"
#include "gamedata/planetnames.h"
#include "gamedata/planets.h"
#include "gamedata/racenames.h"
#include "gamedata/ships.h"
#include "gamedata/specs.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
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
                             const std::function<void()>& reader) {
  return RunHarness([&] { WriteGameFile(name, data, size); }, reader);
}

// A failed read or check ends the input as it ends the run.
HarnessOutcome FuzzSettings(const uint8_t* data, std::size_t size) {
  return RunFileReader("zenomap.src", data, size, [] {
    SettingsRead read = ReadGeneratorSettings("zenomap.src");
    PrintMessagesAndStopOnFailure(read.Status);
    PrintMessagesAndStopOnFailure(
        CheckSettings(read.Settings, read.Templates, GetHostConfig(), HostSharedOptions{}, SettingsCheckOptions{}));
  });
}

HarnessOutcome FuzzHostConfig(const uint8_t* data, std::size_t size) {
  return RunFileReader("zconfig.src", data, size, [] {
    const HostConfigRead read = ReadHostConfig(StoreData(), true);
    PrintMessagesAndStopOnFailure(read.Status);
  });
}

HarnessOutcome FuzzMapMask(const uint8_t* data, std::size_t size) {
  HarnessOutcome outcome = RunFileReader("mask.pgm", data, size, [] { LoadMapMask("mask.pgm"); });
  ClearMapMask();
  return outcome;
}

// The index and the texts are read back, then one message is appended to
// them, which reads the index's count again.
HarnessOutcome FuzzMessages(const uint8_t* data, std::size_t size) {
  return RunHarness([&] { WriteSplitInput("messpnt.ext", "mess.ext", data, size); },
                    [] {
                      std::vector<StoredMessage> messages;
                      PrintMessages(ReadPlayerMessages(messages));
                      MessageFiles files;
                      PrintMessagesAndStopOnFailure(SendPlayerMessage(files, 1, "Appended\r"));
                      PrintMessagesAndStopOnFailure(CloseMessageFiles(files));
                    });
}

HarnessOutcome FuzzPlanets(const uint8_t* data, std::size_t size) {
  return RunFileReader("pdata.hst", data, size, [] {
    uint16_t countWord = 0;
    if (ReadPlanets(&countWord)) WritePlanets(countWord);
  });
}

HarnessOutcome FuzzShips(const uint8_t* data, std::size_t size) {
  return RunFileReader("ship.hst", data, size, [] {
    uint16_t countWord = 0;
    if (ReadShips(&countWord)) WriteShips(countWord);
  });
}

HarnessOutcome FuzzStarbases(const uint8_t* data, std::size_t size) {
  return RunFileReader("bdata.hst", data, size, [] {
    uint16_t countWord = 0, trailerWord = 0;
    if (ReadStarbases(&countWord, &trailerWord)) WriteStarbases(countWord, trailerWord);
  });
}

HarnessOutcome FuzzGameHeader(const uint8_t* data, std::size_t size) {
  return RunFileReader("gen.hst", data, size, [] {
    if (ReadGameHeader()) WriteGameHeader();
  });
}

HarnessOutcome FuzzMinefields(const uint8_t* data, std::size_t size) {
  return RunHarness([&] { WriteSplitInput("mines.hst", "extmines.hst", data, size); },
                    [] {
                      if (ReadMinefields()) WriteMinefields();
                    });
}

HarnessOutcome FuzzAuxData(const uint8_t* data, std::size_t size) {
  return RunFileReader("auxdata.hst", data, size, [] {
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
      [] {
        if (ReadHullSpecs()) WriteHullSpecs();
        if (ReadEngineSpecs()) WriteEngineSpecs();
        if (ReadBeamSpecs()) WriteBeamSpecs();
        if (ReadTorpSpecs()) WriteTorpSpecs();
        if (ReadTrueHull()) WriteTrueHull();
      });
}

HarnessOutcome FuzzRaceNames(const uint8_t* data, std::size_t size) {
  return RunFileReader("race.nm", data, size, [] {
    if (ReadRaceNames()) WriteRaceNames();
  });
}

HarnessOutcome FuzzStarMap(const uint8_t* data, std::size_t size) {
  return RunFileReader("xyplan.dat", data, size, [] {
    if (ReadStarMap()) WriteStarMap();
  });
}

HarnessOutcome FuzzPlanetNames(const uint8_t* data, std::size_t size) {
  return RunFileReader("planet.nm", data, size, [] {
    if (ReadPlanetNames()) WritePlanetNames();
  });
}

HarnessOutcome FuzzWormholes(const uint8_t* data, std::size_t size) {
  return RunFileReader("wormhole.txt", data, size, [] {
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
