// The JSON Lines and CSV forms of the text dump, read back by Python's own
// json and csv modules and compared with the records and with the store's
// readers.
#include <map>
#include <sstream>

#include "gamedata/hostconfig.h"
#include "tools/zenoview/text_dump.h"
#include "tools/zenoview/text_formats.h"
#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

// Reads each "FORMAT:PATH" (jsonl or csv) and prints "== PATH", then one line
// per record,
// "file|kind id: Field=value ...", with texts in the escaped form of the
// lines format (printable ASCII kept, every other byte, the quote and the
// backslash as \xNN) and lists joined by commas.
const char* const kReadBack = R"PY(
import csv, json, sys
def text(value):
    out = ""
    for ch in value:
        c = ord(ch)
        assert c < 256, "a character beyond one byte: %r" % ch
        out += ch if 0x20 <= c < 0x7F and ch not in '"\\' else "\\x%02X" % c
    return out
def shown(value):
    if isinstance(value, bool): raise SystemExit("a JSON boolean")
    if isinstance(value, int): return str(value)
    if isinstance(value, list): return ",".join(str(v) for v in value)
    return text(value)
def read_back(form, path):
    if form == "jsonl":
        for line in open(path, encoding="ascii"):
            record = json.loads(line)
            assert isinstance(record, dict)
            file, kind, ident = record.pop("file"), record.pop("kind"), record.pop("id")
            print("%s|%s %d:%s" % (file, kind, ident, "".join(" %s=%s" % (k, shown(v)) for k, v in record.items())))
        return
    for table in open(path, encoding="ascii", newline="").read().split("\n\n"):
        if not table.strip(): continue
        rows = list(csv.reader(table.strip("\n").split("\n")))
        head = rows[0]
        assert head[:3] == ["file", "kind", "id"], head
        for row in rows[1:]:
            assert len(row) == len(head), row
            print("%s|%s %s:%s" % (row[0], row[1], row[2], "".join(" %s=%s" % (k, v) for k, v in zip(head[3:], row[3:]))))
for argument in sys.argv[1:]:
    form, path = argument.split(":", 1)
    print("== " + path)
    read_back(form, path)
)PY";

// The same shape made from the dump's records.
std::vector<std::string> Canonical(const std::string& file, const FileDump& dump) {
  std::vector<std::string> lines;
  for (const RecordLine& record : dump.Records) {
    std::string line = file + "|" + record.Kind() + " " + std::to_string(record.Id()) + ":";
    for (const RecordField& f : record.Fields()) {
      line += " " + f.Name + "=";
      if (f.Kind == RecordField::Number) line += std::to_string(f.Value);
      if (f.Kind == RecordField::Text) line += EscapeText(f.Bytes);
      if (f.Kind == RecordField::Token) line += f.Bytes;
      for (std::size_t i = 0; f.Kind == RecordField::List && i < f.Values.size(); ++i)
        line += (i > 0 ? "," : "") + std::to_string(f.Values[i]);
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ZenoviewFormatsTest : public ZenoviewGameTest {
 protected:
  // Writes the file in the format with the viewer; returns "FORMAT:PATH".
  std::string Write(const std::string& path, const char* format, int number) {
    const std::string out = base_ + "/dump" + std::to_string(number) + "." + format;
    TakeConsole();
    EXPECT_EQ(RunViewer({"--text", "--format", format, path}), 0) << TakeConsole();
    WriteFileBytes(out, TakeConsole());
    return std::string(format) + ":" + out;
  }

  // Each written file as Python read it back, in the order given.
  std::vector<std::vector<std::string>> ReadBack(const std::vector<std::string>& written) {
    std::vector<std::string> arguments = {"/usr/bin/env", "python3", "-c", kReadBack};
    arguments.insert(arguments.end(), written.begin(), written.end());
    const ProcessResult run = RunProcess(arguments, "/");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::vector<std::string>> files;
    for (const std::string& line : Lines(run.out)) {
      if (line.rfind("== ", 0) == 0)
        files.emplace_back();
      else if (!files.empty())
        files.back().push_back(line);
    }
    EXPECT_EQ(files.size(), written.size());
    files.resize(written.size());
    return files;
  }

  FileDump Dump(const std::string& path) {
    RestartStore();
    SetAllDefaults(*data);
    FileDump dump;
    EXPECT_TRUE(DumpGameFile(*data, path, dump)) << TakeConsole();
    return dump;
  }
};

// Every kind of file, through both readers: the same records, the same
// values, byte for byte (the names carry quotes, ampersands and a carriage
// return; the friendly codes zero bytes).
TEST_F(ZenoviewFormatsTest, BothFormatsReadBackToTheRecords) {
  const std::pair<const char*, bool> files[] = {
      {"pdata.hst", false},   {"ship.hst", false},    {"bdata.hst", false},    {"gen.hst", false},
      {"xyplan.dat", true},   {"xyplan.hst", false},  {"mines.hst", false},    {"grey.hst", false},
      {"refdata.hst", false}, {"messpnt.ext", false}, {"wormhole.txt", false}, {"hullspec.dat", true},
      {"engspec.dat", true},  {"truehull.dat", true}, {"race.nm", false},      {"planet.nm", true}};
  std::vector<std::vector<std::string>> expected;
  std::vector<std::string> written;
  for (const auto& [name, inRoot] : files) {
    const std::string path = inRoot ? RootPath(name) : GamePath(name);
    expected.push_back(Canonical(name, Dump(path)));
    written.push_back(Write(path, "jsonl", static_cast<int>(written.size())));
    written.push_back(Write(path, "csv", static_cast<int>(written.size())));
  }
  const std::vector<std::vector<std::string>> read = ReadBack(written);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(files[i].first);
    ASSERT_FALSE(expected[i].empty());
    EXPECT_EQ(read[2 * i], expected[i]);
    EXPECT_EQ(read[2 * i + 1], expected[i]);
  }
}

// The values in the JSON records are those the store's readers give.
TEST_F(ZenoviewFormatsTest, JsonValuesAreThoseOfTheReaders) {
  const auto read = ReadBack({Write(GamePath("pdata.hst"), "jsonl", 0), Write(RootPath("xyplan.dat"), "jsonl", 1)});
  const std::vector<std::string>& planets = read[0];
  const std::vector<std::string>& positions = read[1];
  RestartStore();
  SetAllDefaults(*data);
  gGameDirectory = game_;  // the viewer reads each file in its own directory
  gRootDirectory = root_;
  uint16_t count = 0;
  ASSERT_TRUE(Succeeds(ReadPlanets(data->Planets, count)));
  ASSERT_TRUE(Succeeds(ReadStarMap(*data)));
  ASSERT_EQ(planets.size(), 5u);
  for (const std::string& line : planets) {
    const uint16_t id = static_cast<uint16_t>(std::stoi(line.substr(line.find(' ') + 1)));
    SCOPED_TRACE(line);
    const PlanetRecord& planet = data->Planets.At(id);
    EXPECT_EQ(line.rfind("pdata.hst|planet ", 0), 0u);
    EXPECT_NE(line.find(" Owner=" + std::to_string(planet.Owner) + " "), std::string::npos);
    EXPECT_NE(line.find(" FriendlyCode=" + EscapeText(FieldText(planet.FriendlyCode)) + " "), std::string::npos);
    EXPECT_NE(line.find(" Temperature=" + std::to_string(TemperatureOf(planet)) + " "), std::string::npos);
    EXPECT_NE(line.find(" NativeClans=" + std::to_string(NativesOf(planet) / 100) + " "), std::string::npos);
    EXPECT_NE(line.find(" CoreD=" + std::to_string(planet.CoreD) + " "), std::string::npos);
  }
  ASSERT_EQ(positions.size(), 5u);
  for (const std::string& line : positions) {
    const uint16_t id = static_cast<uint16_t>(std::stoi(line.substr(line.find(' ') + 1)));
    const StarMapEntry& position = data->StarMap.At(id);
    EXPECT_EQ(line, "xyplan.dat|position " + std::to_string(id) + ": X=" + std::to_string(position.X) +
                        " Y=" + std::to_string(position.Y));
  }
}

TEST_F(ZenoviewFormatsTest, CsvHasOneTablePerKindOfRecord) {
  ASSERT_EQ(RunViewer({"--text", "--format", "csv", GamePath("gen.hst")}), 0);
  EXPECT_EQ(TakeConsole(),
            "file,kind,id,FirstBlock,SecondBlock,ThirdBlock\n"
            "gen.hst,blocks,0," +
                std::string(48, '0') + "," + std::string(22, '0') + "," + std::string(22, '0') +
                "\n\n"
                "file,kind,id,PlayerActive\n"
                "gen.hst,player,1,1\n"
                "gen.hst,player,2,1\n\n");
}

}  // namespace

}  // namespace zenomap
