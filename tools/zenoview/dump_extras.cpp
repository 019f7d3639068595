// Minefields, ion storms, the reference file, the messages and the wormhole
// list as text.
#include "core/status.h"
#include "gamedata/game_data.h"
#include "players/ion_storms.h"
#include "players/message_reader.h"
#include "players/wormholes.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// Turns minefields, ion storms, homeworlds, messages and wormholes into numbered text records,
// each dumper reading its source first and giving up with false before it touches the dump if that
// read fails. The two minefield dumpers share DumpMinefieldRange, which fills data.Minefields and
// prints one range of ids from it. The others read into a local table and leave data alone.
// Summaries that count dump.Records have to be built after the loop, and they are right as long as
// the dump arrives empty.
bool DumpMinefieldRange(GameData& data, FileDump& dump, const char* file, uint16_t first, uint16_t last) {
  if (!PrintedOk(ReadMinefields(data.Minefields))) return false;
  // Both ends are included. last has to stay below 65535, or the 16-bit id would wrap to 0 and the
  // loop would not end.
  for (uint16_t id = first; id <= last; ++id) {
    const MinefieldRecord& field = data.Minefields.At(id);
    // Units alone decides whether a slot is in use, so a position or owner left in a slot without
    // units is not printed. The ids are not closed up: if 3 and 7 are in use, the records read 3
    // and 7.
    if (field.Units == 0) continue;
    RecordLine line("minefield", id);
    line.Number("X", field.X).Number("Y", field.Y).Number("Owner", field.Owner);
    dump.Records.push_back(line.Number("Units", field.Units).Number("IsWeb", IsWebOf(field)));
  }
  dump.Summary = std::string("# ") + file + ": " + std::to_string(dump.Records.size()) + " minefields";
  return true;
}

}  // namespace

bool DumpMines(GameData& data, FileDump& dump) {
  return DumpMinefieldRange(data, dump, "mines.hst", 1, kMinefieldsInMinesFile);
}

bool DumpExtMines(GameData& data, FileDump& dump) {
  // Starts one past the last id of mines.hst, so the two dumps neither overlap nor leave an id
  // out, and the ids here do not restart at 1.
  return DumpMinefieldRange(data, dump, "extmines.hst", kMinefieldsInMinesFile + 1, kMinefieldCount);
}

bool DumpIonStorms(GameData& /*data*/, FileDump& dump) {
  IonStormTable storms;
  if (!PrintedOk(ReadIonStormFile(storms))) return false;
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    const IonStorm& s = storms[slot];
    if (!s.Taken) continue;
    RecordLine line("storm", slot);
    line.Number("X", s.X).Number("Y", s.Y).Number("Radius", s.Radius).Number("Voltage", s.Voltage);
    dump.Records.push_back(line.Number("Heading", s.Heading));
  }
  dump.Summary = "# grey.hst: " + std::to_string(dump.Records.size()) + " ion storms";
  return true;
}

bool DumpReference(GameData& /*data*/, FileDump& dump) {
  // Twelve entries let the player number 1 to 11 serve as the index; entry 0 is not printed.
  std::array<uint16_t, 12> homeworlds{};
  if (!PrintedOk(ReadReferenceFile(homeworlds))) return false;
  for (int player = 1; player <= 11; ++player) {
    if (homeworlds[player] != 0)
      dump.Records.push_back(RecordLine("player", player).Number("Homeworld", homeworlds[player]));
  }
  dump.Summary = "# refdata.hst: " + std::to_string(dump.Records.size()) + " homeworlds";
  return true;
}

bool DumpMessages(GameData& /*data*/, FileDump& dump) {
  std::vector<StoredMessage> messages;
  if (!PrintedOk(ReadPlayerMessages(messages))) return false;
  // Can be set before the loop because it counts the messages read, and each of them becomes a
  // record.
  dump.Summary = "# messpnt.ext with mess.ext: " + std::to_string(messages.size()) +
                 " messages (a carriage return, the end of a line, shows as \\x0D)";
  // Numbers the messages from 1 in the order the reader returned them; the number is not a field
  // of the message.
  long number = 0;
  for (const StoredMessage& m : messages) {
    RecordLine line("message", ++number);
    line.Number("Player", m.Player).Number("Position", m.Position).Number("Length", m.Length);
    dump.Records.push_back(line.Text("Text", m.Text, false));
  }
  return true;
}

bool DumpWormholes(GameData& /*data*/, FileDump& dump) {
  std::vector<WormholeRecord> wormholes;
  if (!PrintedOk(ReadWormholeFile(wormholes))) return false;
  dump.Summary = "# wormhole.txt: " + std::to_string(wormholes.size()) + " wormholes (negative mass: one-way)";
  long number = 0;
  for (const WormholeRecord& w : wormholes) {
    RecordLine line("wormhole", ++number);
    line.Number("StartX", w.StartX).Number("StartY", w.StartY).Number("EndX", w.EndX).Number("EndY", w.EndY);
    line.Number("Mass", w.Mass).Number("Instability", w.Instability);
    line.Number("StartTargetX", w.StartTargetX).Number("StartTargetY", w.StartTargetY);
    dump.Records.push_back(line.Number("EndTargetX", w.EndTargetX).Number("EndTargetY", w.EndTargetY));
  }
  return true;
}

}  // namespace zenomap
