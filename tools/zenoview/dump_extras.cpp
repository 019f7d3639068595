// Minefields, ion storms, the reference file, the messages and the wormhole
// list as text.
#include "gamedata/minefields.h"
#include "players/ion_storms.h"
#include "players/message_reader.h"
#include "players/wormholes.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace {

bool DumpMinefieldRange(DumpLines& lines, const char* file, uint16_t first, uint16_t last) {
  if (!ReadMinefields()) return false;
  DumpLines records;
  for (uint16_t id = first; id <= last; ++id) {
    if (!MinefieldExists(id)) continue;
    RecordLine line("minefield", id);
    line.Number("X", GetMinefieldX(id)).Number("Y", GetMinefieldY(id)).Number("Owner", GetMinefieldOwner(id));
    records.push_back(line.Number("Units", GetMinefieldUnits(id)).Number("IsWeb", GetMinefieldIsWeb(id)).str());
  }
  lines.push_back(std::string("# ") + file + ": " + std::to_string(records.size()) + " minefields");
  lines.insert(lines.end(), records.begin(), records.end());
  return true;
}

}  // namespace

bool DumpMines(DumpLines& lines) { return DumpMinefieldRange(lines, "mines.hst", 1, kMinefieldsInMinesFile); }

bool DumpExtMines(DumpLines& lines) {
  return DumpMinefieldRange(lines, "extmines.hst", kMinefieldsInMinesFile + 1, kMinefieldCount);
}

bool DumpIonStorms(DumpLines& lines) {
  IonStormTable storms;
  if (!ReadIonStormFile(storms)) return false;
  DumpLines records;
  for (int slot = 1; slot <= kIonStormSlots; ++slot) {
    const IonStorm& s = storms[slot];
    if (!s.Taken) continue;
    RecordLine line("storm", slot);
    line.Number("X", s.X).Number("Y", s.Y).Number("Radius", s.Radius).Number("Voltage", s.Voltage);
    records.push_back(line.Number("Heading", s.Heading).str());
  }
  lines.push_back("# grey.hst: " + std::to_string(records.size()) + " ion storms");
  lines.insert(lines.end(), records.begin(), records.end());
  return true;
}

bool DumpReference(DumpLines& lines) {
  std::array<uint16_t, 12> homeworlds{};
  if (!ReadReferenceFile(homeworlds)) return false;
  DumpLines records;
  for (int player = 1; player <= 11; ++player) {
    if (homeworlds[player] != 0)
      records.push_back(RecordLine("player", player).Number("Homeworld", homeworlds[player]).str());
  }
  lines.push_back("# refdata.hst: " + std::to_string(records.size()) + " homeworlds");
  lines.insert(lines.end(), records.begin(), records.end());
  return true;
}

bool DumpMessages(DumpLines& lines) {
  std::vector<StoredMessage> messages;
  if (!ReadPlayerMessages(messages)) return false;
  lines.push_back("# messpnt.ext with mess.ext: " + std::to_string(messages.size()) +
                  " messages (a carriage return, the end of a line, shows as \\x0D)");
  long number = 0;
  for (const StoredMessage& m : messages) {
    RecordLine line("message", ++number);
    line.Number("Player", m.Player).Number("Position", m.Position).Number("Length", m.Length);
    lines.push_back(line.Text("Text", m.Text, false).str());
  }
  return true;
}

bool DumpWormholes(DumpLines& lines) {
  std::vector<WormholeRecord> wormholes;
  if (!ReadWormholeFile(wormholes)) return false;
  lines.push_back("# wormhole.txt: " + std::to_string(wormholes.size()) + " wormholes (negative mass: one-way)");
  long number = 0;
  for (const WormholeRecord& w : wormholes) {
    RecordLine line("wormhole", ++number);
    line.Number("StartX", w.StartX).Number("StartY", w.StartY).Number("EndX", w.EndX).Number("EndY", w.EndY);
    line.Number("Mass", w.Mass).Number("Instability", w.Instability);
    line.Number("StartTargetX", w.StartTargetX).Number("StartTargetY", w.StartTargetY);
    lines.push_back(line.Number("EndTargetX", w.EndTargetX).Number("EndTargetY", w.EndTargetY).str());
  }
  return true;
}
