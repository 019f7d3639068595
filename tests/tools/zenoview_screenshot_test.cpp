// The picture of the demo game as a browser draws it: made by the real
// programs, rendered by headless Chromium (scripts/render-svg) and checked
// for content.
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "tools/zenoview/svg_render.h"
#include "support/temporary_directory.h"
#include "tools/zenoview_fixture.h"

namespace {

namespace fs = std::filesystem;

// Width, height, number of distinct colours and the share of pixels that
// differ from the most common colour, as "W H COLOURS SHARE".
const char* const kPngSummary = R"PY(
import sys, zlib, struct
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
assert depth == 8 and colour in (2, 6), "unexpected PNG kind %d/%d" % (depth, colour)
bpp = 3 if colour == 2 else 4
raw, stride = zlib.decompress(idat), width * bpp
prev, counts, at = bytearray(stride), {}, 0
for y in range(height):
    kind, row = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        a = row[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if kind == 1: row[i] = (row[i] + a) & 255
        elif kind == 2: row[i] = (row[i] + b) & 255
        elif kind == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    for x in range(0, stride, bpp):
        key = bytes(row[x:x + 3])
        counts[key] = counts.get(key, 0) + 1
    prev = row
print(width, height, len(counts), 1 - max(counts.values()) / (width * height))
)PY";

// Finds the heading line that starts with "# " and the file name, and returns the number standing
// right before the noun: "# ship.hst: 12 ships" with "ships" gives 12. The pattern cannot cross a
// newline, so a count is never taken from another file's lines. Without a match the result is -1,
// which no count of elements can equal, so a missing heading fails the comparison instead of
// passing as zero.
int RecordsInDump(const std::string& dump, const std::string& file, const std::string& noun) {
  const std::regex pattern("# " + file + ":[^\\n]* ([0-9]+) " + noun);
  std::smatch match;
  if (!std::regex_search(dump, match, pattern)) return -1;
  return std::stoi(match[1]);
}

// Each test gets its own freshly made game in a scratch directory. Both programs run as separate
// processes here, unlike ZenoviewGameTest, which calls the viewer inside the test process.
class ZenoviewDemoTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on svg_
    // naming a picture the viewer reported as written without error.
    ASSERT_TRUE(scratch_.Made());
    game_ = scratch_.string() + "/demo-game";
    fs::create_directory(game_);
    // These two files are all the test puts there; the .hst files dumped later come from the run
    // below, which must therefore finish before the viewer starts.
    for (const char* name : {"zenomap.src", "zconfig.src"})
      fs::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + name, game_ + "/" + name);
    const ProcessResult run = RunProcess({ZENOMAP_EXE, "-s", "42", game_, ZENOMAP_DATA_DIR}, scratch_.string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    svg_ = scratch_.string() + "/demo.svg";
    const ProcessResult view = RunProcess({ZENOVIEW_EXE, "--svg", svg_, game_, ZENOMAP_DATA_DIR}, scratch_.string());
    ASSERT_EQ(view.status, 0) << view.out << view.err;
    EXPECT_NE(view.out.find("Picture of the universe written to " + svg_), std::string::npos) << view.out;
  }

  // Dumps all the named files in one viewer run, so the text holds several headings and
  // RecordsInDump picks by file name. A failed run is recorded but still returns its output, since
  // ASSERT_EQ cannot be used in a function that returns a value.
  std::string Dump(const std::vector<std::string>& names) {
    std::vector<std::string> arguments = {ZENOVIEW_EXE, "--text"};
    for (const std::string& name : names) arguments.push_back(game_ + "/" + name);
    const ProcessResult dump = RunProcess(arguments, scratch_.string());
    EXPECT_EQ(dump.status, 0) << dump.out << dump.err;
    return dump.out;
  }

  // Keeps the picture and its screenshot where ZENOVIEW_SCREENSHOT_DIR says,
  // for a person to look at.
  void KeepForInspection(const std::string& png) {
    const char* directory = std::getenv("ZENOVIEW_SCREENSHOT_DIR");
    if (directory == nullptr) return;
    // Without overwrite_existing the copy would throw when an earlier run had left a picture
    // there.
    fs::copy_file(svg_, std::string(directory) + "/demo.svg", fs::copy_options::overwrite_existing);
    // The PNG is absent when the rendering failed, and copying a missing file would throw.
    if (fs::exists(png)) fs::copy_file(png, std::string(directory) + "/demo.png", fs::copy_options::overwrite_existing);
  }

  TempDirectory scratch_;
  std::string game_;
  std::string svg_;
};

// The picture and the text form are made by the same reader of the same
// game; every object the files hold appears once in the picture.
TEST_F(ZenoviewDemoTest, PictureShowsEveryObjectOfTheGame) {
  const ParsedSvg svg = ParseSvgFile(svg_);
  // An unparsed picture has no classes, so every count below would be a misleading zero.
  ASSERT_TRUE(svg.WellFormed) << svg.Error;
  const std::string dump = Dump({"pdata.hst", "ship.hst", "bdata.hst", "wormhole.txt", "grey.hst", "refdata.hst"});
  EXPECT_EQ(svg.Count("planet"), RecordsInDump(dump, "pdata.hst", "planets"));
  EXPECT_EQ(svg.Count("ship"), RecordsInDump(dump, "ship.hst", "ships"));
  EXPECT_EQ(svg.Count("starbase"), RecordsInDump(dump, "bdata.hst", "starbases"));
  EXPECT_EQ(svg.Count("wormhole"), RecordsInDump(dump, "wormhole.txt", "wormholes"));
  EXPECT_EQ(svg.Count("ion-storm"), RecordsInDump(dump, "grey.hst", "ion storms"));
  EXPECT_EQ(svg.Count("homeworld"), RecordsInDump(dump, "refdata.hst", "homeworlds"));
  // The comparisons above would also hold if both sides were zero; this rules out an empty game.
  EXPECT_GT(svg.Count("planet"), 0);
  EXPECT_EQ(svg.Count("legend-race"), 11);
}

TEST_F(ZenoviewDemoTest, ScreenshotOfThePictureIsNotBlank) {
  const ParsedSvg svg = ParseSvgFile(svg_);
  ASSERT_TRUE(svg.WellFormed) << svg.Error;  // checked whether or not a browser is at hand
  const std::string png = scratch_.string() + "/demo.png";
  const ProcessResult render =
      RunProcess({std::string(ZENOMAP_SOURCE_DIR) + "/scripts/render-svg", svg_, png}, scratch_.string());
  // Comes before the skip and the status check, so the SVG is kept even when no screenshot was
  // made.
  KeepForInspection(png);
  // Status 3 is tested first, because the next line would turn a missing browser into a failure.
  if (render.status == 3) GTEST_SKIP() << "headless Chromium cannot be had here: " << render.err;
  ASSERT_EQ(render.status, 0) << render.err;
  const ProcessResult summary = RunProcess({"/usr/bin/env", "python3", "-c", kPngSummary, png}, "/");
  ASSERT_EQ(summary.status, 0) << summary.err;
  // If a value cannot be read, it and those after it stay zero, and the checks below fail.
  std::istringstream values(summary.out);
  int width = 0, height = 0, colours = 0;
  double share = 0;
  values >> width >> height >> colours >> share;
  EXPECT_EQ(width, kPictureSize);
  EXPECT_EQ(height, kPictureSize);
  EXPECT_GE(colours, 16) << summary.out;  // the eleven race colours alone
  // A picture of one colour gives a share of 0; if the commonest colour covers 90% of the pixels,
  // the share is 0.1 and passes.
  EXPECT_GT(share, 0.05) << summary.out;  // more than the background
}

}  // namespace
