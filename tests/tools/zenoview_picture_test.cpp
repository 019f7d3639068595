// What zenoview's picture says and shows, read back through an XML parser
// for a table of pictures of the known game: the key lists exactly the
// kinds of symbol the map draws, everything of the game is drawn inside the
// map panel on its side of the map rectangle, and no two texts of the notes
// and the fairness table cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include "support/case_names.h"
#include "support/svg_elements.h"
#include "tools/zenoview/svg_text.h"
#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

// A line of the key and the class of what the map draws for it. A picture
// lists the line exactly when the map draws something of the class; a new
// kind of symbol adds its row.
enum class Pictures { Both, WholeMap, Handouts };

struct KeyRow {
  const char* meaning;  // the key's text, or its start when a number follows
  const char* drawn;    // class of the map's element
  Pictures on = Pictures::Both;
};

constexpr KeyRow kKeyRows[] = {
    {"planet, nobody's", "unowned", Pictures::WholeMap},
    {"planet, not yours", "unowned", Pictures::Handouts},
    {"planet, in its owner's colour", "owned", Pictures::WholeMap},
    {"your planet", "owned", Pictures::Handouts},
    {"natives on the planet", "natives"},
    {"homeworld", "homeworld"},
    {"HomeworldsRadius ", "homeworld-ring"},
    {"search radii ", "check-ring"},
    {"starbase", "starbase"},
    {"ship (dashed: its course)", "ship"},
    {"wormhole, both ways: its two ends", "two-way"},
    {"wormhole, one way", "one-way"},
    {"where a wormhole end drifts", "wormhole-target"},
    {"ion storm (line: heading)", "ion-storm"},
    {"wrap-around seam", "wrap-seam"},
    {"territory: nearer its homeworld than any other", "territory"},
    {"nearest rival, in light years", "rival"},
    {"planet colour: ", "resource"},
};

bool Applies(const KeyRow& row, bool handout) {
  return row.on == Pictures::Both || (row.on == Pictures::Handouts) == handout;
}

bool Matches(const KeyRow& row, const std::string& text) {
  const std::string meaning = row.meaning;
  return meaning.back() == ' ' ? text.rfind(meaning, 0) == 0 : text == meaning;
}

class ZenoviewPictureTest;

const std::vector<std::string> kRevealFull = {"--reveal", "full"};

struct PictureCase {
  const char* what;
  std::function<void(ZenoviewPictureTest&)> prepare;  // changes to the known game
  std::vector<std::string> options;                   // before --svg
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.what; }

// A text's box as the label placement reckons it.
struct TextBox {
  std::string text;
  double x1, y1, x2, y2;
};

TextBox BoxOf(const SvgElement& text) {
  const double size = text.Number("font-size"), width = TextWidth(text.Text, size, text.Get("font-weight") == "bold");
  const std::string anchor = text.Get("text-anchor");
  const double left = text.Number("x") - (anchor == "middle" ? width / 2 : anchor == "end" ? width : 0);
  const double bottom = text.Number("y") + TextDescent(size);
  return {text.Text, left, bottom - TextHeight(size), left + width, bottom};
}

// The point a map symbol is drawn at: a circle's centre, a path's first point.
std::pair<double, double> PointOf(const SvgElement& e) {
  if (e.Tag == "circle") return {e.Number("cx"), e.Number("cy")};
  std::smatch m;
  const std::string d = e.Get("d");
  if (std::regex_search(d, m, std::regex(R"(^M(-?[0-9.]+),(-?[0-9.]+))"))) return {std::stod(m[1]), std::stod(m[2])};
  ADD_FAILURE() << "no point in " << e.Tag << " " << d;
  return {0, 0};
}

class ZenoviewPictureTest : public ZenoviewGameTest, public testing::WithParamInterface<PictureCase> {
 public:
  void WriteSettings(const std::string& lines) { WriteFileBytes(GamePath("zenomap.src"), "%ZENOMAP\n" + lines); }
  void Remove(std::initializer_list<const char*> names) {
    for (const char* name : names) fs::remove(GamePath(name));
  }
  // Ships of race 2 at the places, beside the known game's.
  void AddShips(std::initializer_list<std::pair<int, int>> places) {
    uint16_t count = 0;
    ASSERT_TRUE(Succeeds(ReadShips(data->Ships, count)));
    for (const auto& [x, y] : places) {
      ShipRecord& ship = data->Ships.At(CreateShip(*data, 2));
      SetShipX(ship, data->Wrap, static_cast<int16_t>(x));
      SetShipY(ship, data->Wrap, static_cast<int16_t>(y));
      SetWaypointDX(ship, data->Wrap, 0);
      SetWaypointDY(ship, data->Wrap, 0);
    }
    ASSERT_TRUE(Succeeds(WriteShips(*data, 500)));
  }
  // These wormholes in place of the known game's.
  void WriteWormholes(std::initializer_list<WormholeRecord> wormholes) {
    std::string text = "#\n# made by the test\n# now\n#\n";
    for (const WormholeRecord& w : wormholes) text += FormatWormholeLine(w);
    WriteFileBytes(GamePath("wormhole.txt"), text);
  }
  // These ion storms (x, y, radius) in place of the known game's.
  void WriteStorms(std::initializer_list<std::array<unsigned, 3>> storms) {
    std::string grey(2869, '\0');
    int slot = 0;
    for (const auto& [x, y, radius] : storms) grey.replace(1000 + 16 * slot++, 10, Words({x, y, radius, 40, 90}));
    WriteFileBytes(GamePath("grey.hst"), grey);
  }
  // A ship, a wormhole end and an ion storm beyond each side of the map
  // rectangle (1000..3000 both ways).
  void AddObjectsAroundTheMap() {
    AddShips({{2000, 3400}, {2000, 600}, {600, 2000}, {3400, 2000}});
    WriteWormholes({{1500, 3300, 2000, 2000, 100, 0, 1500, 3300, 2000, 2000},
                    {2000, 2000, 3300, 700, 100, 0, 2000, 2000, 3300, 700},
                    {600, 1500, 2000, 2000, -100, 0, 600, 1500, 2000, 2000}});
    WriteStorms({{2500, 3250, 60}, {700, 1500, 80}, {3300, 2500, 50}, {1500, 700, 90}});
  }

  // Race 1's scout gone: only race 2's two freighters are left.
  void LeaveShipsOfRace2Only() {
    data->Ships.Clear();
    for (int i = 0; i < 2; ++i) {
      ShipRecord& ship = data->Ships.At(CreateShip(*data, 2));
      SetShipX(ship, data->Wrap, 2500);
      SetShipY(ship, data->Wrap, 2600);
    }
    ASSERT_TRUE(Succeeds(WriteShips(*data, 500)));
  }

 protected:
  void SetUp() override {
    ZenoviewGameTest::SetUp();
    const PictureCase& c = GetParam();
    if (c.prepare) c.prepare(*this);
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"--svg", Picture(), game_, root_});
    ASSERT_EQ(RunViewer(arguments), 0) << TakeConsole();
    svg_ = ReadSvgElements(Picture());
    ASSERT_TRUE(svg_.WellFormed) << svg_.Error;
  }
  bool Handout() const {
    return std::find(GetParam().options.begin(), GetParam().options.end(), "--player") != GetParam().options.end();
  }
  const SvgElement* OnlyWithClass(const std::string& word) const {
    const std::vector<const SvgElement*> found = svg_.WithClass(word);
    EXPECT_EQ(found.size(), 1u) << word;
    return found.size() == 1 ? found[0] : nullptr;
  }
  // The map draws something of the class that is not switched off.
  bool Draws(const std::string& word) const {
    for (const SvgElement* e : svg_.WithClass(word)) {
      if (svg_.Within(*e, "map") && svg_.Shown(*e)) return true;
    }
    return false;
  }

  SvgDocument svg_;
};

TEST_P(ZenoviewPictureTest, KeyListsExactlyWhatTheMapDraws) {
  std::vector<std::string> key;
  for (const SvgElement* text : svg_.WithClass("key-text")) {
    if (svg_.Shown(*text)) key.push_back(text->Text);
  }
  for (const std::string& text : key) {
    const bool known = std::any_of(std::begin(kKeyRows), std::end(kKeyRows),
                                   [&](const KeyRow& row) { return Applies(row, Handout()) && Matches(row, text); });
    EXPECT_TRUE(known) << "the key lists '" << text << "', which no row of the test knows";
  }
  for (const KeyRow& row : kKeyRows) {
    if (!Applies(row, Handout())) continue;
    const auto listed = std::count_if(key.begin(), key.end(), [&](const std::string& t) { return Matches(row, t); });
    EXPECT_EQ(listed, Draws(row.drawn) ? 1 : 0) << "'" << row.meaning << "' for the map's " << row.drawn;
  }
}

// The whole numbers of the first note the pattern finds, in its groups.
template <std::size_t N>
std::array<int, N> NoteNumbers(const SvgDocument& svg, const std::regex& pattern) {
  std::array<int, N> numbers{};
  std::smatch m;
  for (const SvgElement* note : svg.WithClass("note")) {
    if (!std::regex_search(note->Text, m, pattern)) continue;
    for (std::size_t k = 0; k < N; ++k) numbers[k] = std::stoi(m[k + 1]);
    return numbers;
  }
  ADD_FAILURE() << "no note for the pattern";
  return numbers;
}

// Each ship, wormhole end and ion storm of the whole map lies inside the
// panel, and on the same side of the drawn map rectangle as in the game:
// a ship north of the map is drawn above it.
class ZenoviewWholeMapTest : public ZenoviewPictureTest {};

TEST_P(ZenoviewWholeMapTest, EveryObjectIsDrawnInsideThePanelOnItsSideOfTheMap) {
  const SvgElement* panel = OnlyWithClass("panel");
  const SvgElement* frame = OnlyWithClass("map-rectangle");
  ASSERT_TRUE(panel != nullptr && frame != nullptr);
  // "Map X1,Y1 to X2,Y2, ..."
  const std::array<int, 4> map = NoteNumbers<4>(svg_, std::regex(R"(^Map (-?\d+),(-?\d+) to (-?\d+),(-?\d+),)"));
  const std::regex at(R"(at \((-?\d+), (-?\d+)\)|^Wormhole.*: \((-?\d+), (-?\d+)\) to \((-?\d+), (-?\d+)\))");
  struct Drawn {
    const SvgElement* shape;
    int x, y;  // in the game
    double reach;
  };
  std::vector<Drawn> drawn;
  for (const char* group : {"ship", "ion-storm", "wormhole"}) {
    for (const SvgElement* g : svg_.WithClass(group)) {
      std::string title;
      std::vector<const SvgElement*> shapes;
      for (const SvgElement* part : svg_.Inside(*g)) {
        if (part->Tag == "title") title = part->Text;
        if (part->Tag == "path" ||
            (part->Tag == "circle" && (std::string(group) == "ion-storm" || part->HasClass("wormhole-end"))))
          shapes.push_back(part);
      }
      std::smatch m;
      ASSERT_TRUE(std::regex_search(title, m, at)) << title;
      ASSERT_FALSE(shapes.empty()) << title;
      const bool wormhole = m[3].matched;
      const int x = std::stoi(wormhole ? m[3] : m[1]), y = std::stoi(wormhole ? m[4] : m[2]);
      // A wormhole's ends: the start, then the end of a two-way one.
      drawn.push_back({shapes[0], x, y, shapes[0]->Number("r")});
      if (wormhole && shapes.size() > 1) drawn.push_back({shapes[1], std::stoi(m[5]), std::stoi(m[6]), 0});
    }
  }
  // Every one of them is drawn: a symbol per ship and storm, an end of each
  // wormhole and the other end of a two-way one.
  const std::array<int, 4> counts =
      NoteNumbers<4>(svg_, std::regex(R"((\d+) ships?, (\d+) wormholes? \((\d+) one-way\), (\d+) ion storms?)"));
  EXPECT_EQ(svg_.WithClass("ship").size(), static_cast<std::size_t>(counts[0]));
  EXPECT_EQ(svg_.WithClass("wormhole-end").size(), static_cast<std::size_t>(2 * counts[1] - counts[2]));
  EXPECT_EQ(svg_.WithClass("ion-storm").size(), static_cast<std::size_t>(counts[3]));
  const double left = panel->Number("x"), top = panel->Number("y");
  const double right = left + panel->Number("width"), bottom = top + panel->Number("height");
  const double frameLeft = frame->Number("x"), frameTop = frame->Number("y");
  const double frameRight = frameLeft + frame->Number("width"), frameBottom = frameTop + frame->Number("height");
  for (const Drawn& d : drawn) {
    const auto [px, py] = PointOf(*d.shape);
    SCOPED_TRACE(testing::Message() << d.shape->Tag << " for (" << d.x << ", " << d.y << ") drawn at (" << px << ", "
                                    << py << ")");
    EXPECT_TRUE(left <= px - d.reach && px + d.reach <= right) << "inside the panel across";
    EXPECT_TRUE(top <= py - d.reach && py + d.reach <= bottom) << "inside the panel up and down";
    if (d.y > map[3]) {
      EXPECT_LT(py, frameTop) << "north of the map";
    }
    if (d.y < map[1]) {
      EXPECT_GT(py, frameBottom) << "south of the map";
    }
    if (d.x < map[0]) {
      EXPECT_LT(px, frameLeft) << "west of the map";
    }
    if (d.x > map[2]) {
      EXPECT_GT(px, frameRight) << "east of the map";
    }
  }
}

// The notes below the map and the fairness table under them: the heading,
// the settings line, the column heads and every row, none over another.
TEST_P(ZenoviewPictureTest, NotesAndFairnessTableTextsDoNotOverlap) {
  std::vector<TextBox> boxes;
  for (const SvgElement* note : svg_.WithClass("note")) boxes.push_back(BoxOf(*note));
  const std::vector<const SvgElement*> tables = svg_.WithClass("fairness");
  // A handout shows the race's own row only with --reveal full.
  const std::vector<std::string>& options = GetParam().options;
  const bool revealed =
      std::search(options.begin(), options.end(), kRevealFull.begin(), kRevealFull.end()) != options.end();
  ASSERT_EQ(tables.size(), !Handout() || revealed ? 1u : 0u) << "the known game has its fairness table";
  for (const SvgElement* table : tables) {
    for (const SvgElement* e : svg_.Inside(*table)) {
      if (e->Tag == "text") boxes.push_back(BoxOf(*e));
    }
  }
  EXPECT_GT(boxes.size(), tables.empty() ? 1u : 20u);
  constexpr double kRounding = 0.1;  // positions are written to a tenth
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const TextBox &a = boxes[i], &b = boxes[j];
      const bool overlap = std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > kRounding &&
                           std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > kRounding;
      EXPECT_FALSE(overlap) << "'" << a.text << "' at y " << FormatNumber(a.y2) << " and '" << b.text << "' at y "
                            << FormatNumber(b.y2);
    }
  }
}

const PictureCase kWholeMaps[] = {
    {"the known game", nullptr, {}},
    {"without ships bases wormholes and storms",
     [](ZenoviewPictureTest& t) {
       t.Remove({"ship.hst", "bdata.hst", "wormhole.txt", "grey.hst"});
     },
     {}},
    {"with the drift", nullptr, {"--drift"}},
    {"with the settings",
     [](ZenoviewPictureTest& t) { t.WriteSettings("HomeworldsRadius = 350\nAllowWraparoundMap = No\n"); },
     {}},
    {"wrapping around", [](ZenoviewPictureTest& t) { t.WriteSettings("AllowWraparoundMap = Yes\n"); }, {"--drift"}},
    {"objects around the map", [](ZenoviewPictureTest& t) { t.AddObjectsAroundTheMap(); }, {}},
    {"with territories rivals and a resource", nullptr, {"--territories", "--rivals", "--resources", "cash"}},
    // Each alone beyond the map, so that it alone widens the view.
    {"a ship north of the map",
     [](ZenoviewPictureTest& t) {
       t.AddShips({{2000, 3400}});
     },
     {}},
    {"a wormhole end north of the map",
     [](ZenoviewPictureTest& t) {
       t.WriteWormholes({{1500, 3300, 2000, 2000, 100, 0, 1500, 2900, 2000, 2000}});
     },
     {"--drift"}},
    {"an ion storm reaching north of the map",
     [](ZenoviewPictureTest& t) {
       t.WriteStorms({{2500, 2950, 200}});
     },
     {}},
};

const PictureCase kHandouts[] = {
    {"handout with the settings",
     [](ZenoviewPictureTest& t) { t.WriteSettings("AllowWraparoundMap = No\n"); },
     {"--player", "2"}},
    {"handout revealing all with the settings",
     [](ZenoviewPictureTest& t) { t.WriteSettings("AllowWraparoundMap = No\n"); },
     {"--player", "2", "--reveal", "full", "--drift"}},
    {"handout without the settings", nullptr, {"--player", "1", "--drift"}},
    {"handout across the seam",
     [](ZenoviewPictureTest& t) { t.WriteSettings("AllowWraparoundMap = Yes\nHomeworldsRadius = 800\n"); },
     {"--player", "2"}},
    {"handout without search radii",
     [](ZenoviewPictureTest& t) {
       t.WriteSettings("AllowWraparoundMap = No\nNearSearchRadius = 0\nFarSearchRadius = 0\n");
     },
     {"--player", "2"}},
    {"handout of a race without ships",
     [](ZenoviewPictureTest& t) { t.LeaveShipsOfRace2Only(); },
     {"--player", "1", "--reveal", "full"}},
    {"handout among objects around the map",
     [](ZenoviewPictureTest& t) { t.AddObjectsAroundTheMap(); },
     {"--player", "2", "--reveal", "full"}},
};

INSTANTIATE_TEST_SUITE_P(WholeMaps, ZenoviewPictureTest, testing::ValuesIn(kWholeMaps), NameByWhat());
INSTANTIATE_TEST_SUITE_P(Handouts, ZenoviewPictureTest, testing::ValuesIn(kHandouts), NameByWhat());
// A handout shows a window of the map, which leaves out what lies beyond.
INSTANTIATE_TEST_SUITE_P(WholeMaps, ZenoviewWholeMapTest, testing::ValuesIn(kWholeMaps), NameByWhat());

}  // namespace

}  // namespace zenomap
