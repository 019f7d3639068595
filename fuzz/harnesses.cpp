/*
 * Turns one fuzz input at a time into the files a reader expects and runs that reader on them
 * inside RunHarness. Each harness supplies two callbacks, one that writes the files and one that
 * reads them, and the Status returned by the second decides between Completed and Stopped. The
 * settings, host configuration, map mask and message harnesses return the Status of the code they
 * exercise. The others print what was said and return an empty Status, so a refused file still
 * counts as Completed. The table at the end ties each harness to the name that FindHarness looks
 * up.
 */
#include "fuzz/harnesses.h"

#include <utility>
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
HarnessOutcome RunFileReader(const char* name, const uint8_t* data, std::size_t size, const HarnessReader& reader) {
  // The lambda holds references to the parameters. That works because RunHarness calls it before
  // returning, and it must run there, after the game directory has been emptied, or the file would
  // be deleted again.
  return RunHarness([&] { WriteGameFile(name, data, size); }, reader);
}

// A failed read or check ends the input as it ends the run.
HarnessOutcome FuzzSettings(const uint8_t* data, std::size_t size) {
  return RunFileReader("zenomap.src", data, size, [](GameData& game) {
    SettingsRead read = ReadGeneratorSettings("zenomap.src");
    // Only the Status member is moved out, so Settings and Templates are still whole for the check
    // below.
    Status said = std::move(read.Status);
    // The check runs only on settings that were read without failure. Its messages join the
    // reader's in one Status, which RunHarness prints after the reader callback returns.
    if (said.Ok())
      said.Append(CheckSettings(read.Settings, read.Templates, game.Host, HostSharedOptions{}, SettingsCheckOptions{}));
    return said;
  });
}

HarnessOutcome FuzzHostConfig(const uint8_t* data, std::size_t size) {
  // RunHarness has already given the host options their defaults, so the file is read over those
  // and not over zeros.
  return RunFileReader("zconfig.src", data, size, [](GameData& game) { return ReadHostConfig(game, true).Status; });
}

HarnessOutcome FuzzMapMask(const uint8_t* data, std::size_t size) {
  // The mask itself is dropped with the temporary result; only the reader's verdict counts.
  return RunFileReader("mask.pgm", data, size, [](GameData&) { return ReadMapMask("mask.pgm").Status; });
}

// The index and the texts are read back, then one message is appended to
// them, which reads the index's count again.
HarnessOutcome FuzzMessages(const uint8_t* data, std::size_t size) {
  // With the input bytes 3, 0 and ten more, messpnt.ext gets the first three of the ten and
  // mess.ext the other seven. An input of fewer than two bytes leaves both files empty.
  return RunHarness([&] { WriteSplitInput("messpnt.ext", "mess.ext", data, size); },
                    [](GameData&) {
                      std::vector<StoredMessage> messages;
                      // A refused index does not end the input here: its messages are printed and
                      // the append below still runs, so the sending code meets damaged files too.
                      PrintMessages(ReadPlayerMessages(messages));
                      MessageFiles files;
                      Status sent = SendPlayerMessage(files, 1, "Appended\r");
                      // The files are closed only after a successful send, and what the close says
                      // is joined to the returned Status.
                      if (sent.Ok()) sent.Append(CloseMessageFiles(files));
                      return sent;
                    });
}

// A record file read back is written again; what either says is printed,
// and neither ends the input.
HarnessOutcome FuzzPlanets(const uint8_t* data, std::size_t size) {
  return RunFileReader("pdata.hst", data, size, [](GameData& game) {
    uint16_t countWord = 0;
    // The count word travels from the reader to the writer, since it is not part of the planet
    // table. A failed read skips the write, so only a table that was read whole is written back.
    if (PrintedOk(ReadPlanets(game.Planets, countWord))) PrintMessages(WritePlanets(game, countWord));
    return Status{};
  });
}

HarnessOutcome FuzzShips(const uint8_t* data, std::size_t size) {
  return RunFileReader("ship.hst", data, size, [](GameData& game) {
    uint16_t countWord = 0;
    if (PrintedOk(ReadShips(game.Ships, countWord))) PrintMessages(WriteShips(game, countWord));
    return Status{};
  });
}

HarnessOutcome FuzzStarbases(const uint8_t* data, std::size_t size) {
  return RunFileReader("bdata.hst", data, size, [](GameData& game) {
    uint16_t countWord = 0, trailerWord = 0;
    // This file has a trailer word besides the count word, and both must be handed on for the
    // write.
    if (PrintedOk(ReadStarbases(game.Starbases, countWord, trailerWord)))
      PrintMessages(WriteStarbases(game.Starbases, countWord, trailerWord));
    return Status{};
  });
}

HarnessOutcome FuzzGameHeader(const uint8_t* data, std::size_t size) {
  return RunFileReader("gen.hst", data, size, [](GameData& game) {
    if (PrintedOk(ReadGameHeader(game.Header))) PrintMessages(WriteGameHeader(game.Header));
    return Status{};
  });
}

HarnessOutcome FuzzMinefields(const uint8_t* data, std::size_t size) {
  // The length prefix lets the fuzzer vary the two minefield files separately within one input.
  return RunHarness([&] { WriteSplitInput("mines.hst", "extmines.hst", data, size); },
                    [](GameData& game) {
                      // The writer takes a sink for messages in addition to the Status it returns.
                      ConsoleSink console;
                      if (PrintedOk(ReadMinefields(game.Minefields)))
                        PrintMessages(WriteMinefields(game.Minefields, console));
                      return Status{};
                    });
}

HarnessOutcome FuzzAuxData(const uint8_t* data, std::size_t size) {
  return RunFileReader("auxdata.hst", data, size, [](GameData&) {
    // The auxiliary data and turn state live in a HostGame of this harness's own, so the GameData
    // from RunHarness stays unused.
    HostGame game(AuxVersionFromEnvironment());
    if (PrintedOk(ReadAuxData(game.Aux, game.Turns))) PrintMessages(WriteAuxData(game.Aux, game.Turns));
    return Status{};
  });
}

// The same bytes as each of the five component files.
HarnessOutcome FuzzSpecs(const uint8_t* data, std::size_t size) {
  return RunHarness(
      [&] {
        // One input thus serves five record formats; it can be long enough for one reader and too
        // short for another.
        for (const char* name : {"hullspec.dat", "engspec.dat", "beamspec.dat", "torpspec.dat", "truehull.dat"})
          WriteGameFile(name, data, size);
      },
      [](GameData& game) {
        // The five pairs are independent: a component file that is refused skips only its own
        // write, and the next reader still runs.
        if (PrintedOk(ReadHullSpecs(game))) PrintMessages(WriteHullSpecs(game.Hulls));
        if (PrintedOk(ReadEngineSpecs(game))) PrintMessages(WriteEngineSpecs(game.Engines));
        if (PrintedOk(ReadBeamSpecs(game))) PrintMessages(WriteBeamSpecs(game.Beams));
        if (PrintedOk(ReadTorpSpecs(game))) PrintMessages(WriteTorpSpecs(game.Torps));
        if (PrintedOk(ReadTrueHull(game))) PrintMessages(WriteTrueHull(game.TrueHulls));
        return Status{};
      });
}

HarnessOutcome FuzzRaceNames(const uint8_t* data, std::size_t size) {
  return RunFileReader("race.nm", data, size, [](GameData& game) {
    if (PrintedOk(ReadRaceNames(game))) PrintMessages(WriteRaceNames(game.RaceNames));
    return Status{};
  });
}

HarnessOutcome FuzzStarMap(const uint8_t* data, std::size_t size) {
  return RunFileReader("xyplan.dat", data, size, [](GameData& game) {
    if (PrintedOk(ReadStarMap(game))) PrintMessages(WriteStarMap(game.StarMap));
    return Status{};
  });
}

HarnessOutcome FuzzPlanetNames(const uint8_t* data, std::size_t size) {
  return RunFileReader("planet.nm", data, size, [](GameData& game) {
    if (PrintedOk(ReadPlanetNames(game))) PrintMessages(WritePlanetNames(game.PlanetNames));
    return Status{};
  });
}

HarnessOutcome FuzzWormholes(const uint8_t* data, std::size_t size) {
  return RunFileReader("wormhole.txt", data, size, [](GameData&) {
    std::vector<WormholeRecord> wormholes;
    // Wormholes are only read; there is no write back as for the record files.
    PrintMessages(ReadWormholeFile(wormholes));
    return Status{};
  });
}

}  // namespace

const std::vector<Harness>& GetHarnesses() {
  // Built on the first call and never changed afterwards, so pointers to its elements stay valid
  // until the process ends. A new harness needs an entry here to be found by name.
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
  // Compares the text, not the pointer, since the left side is a std::string. The libFuzzer
  // program aborts when this search finds nothing.
  for (const Harness& harness : GetHarnesses())
    if (name == harness.name) return &harness;
  return nullptr;
}

}  // namespace zenomap
