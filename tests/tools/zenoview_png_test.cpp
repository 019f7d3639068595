// The picture as PNG through each of librsvg's two ways, read back pixel by
// pixel.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tools/png_pixels.h"
#include "tools/zenoview/picture_png.h"
#include "tools/zenoview/svg_render.h"
#include "tools/zenoview_fixture.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

bool ConverterInstalled() { return RunProcess({"/bin/sh", "-c", "command -v rsvg-convert"}, "/").status == 0; }

struct Renderer {
  const char* name;
  const char* missing;  // why the case is skipped when it is absent
  bool (*present)();
  bool (*write)(const std::string&, const std::string&, int);
};

// A case shows as its label in test names and messages.
void PrintTo(const Renderer& c, std::ostream* os) { *os << c.name; }

class ZenoviewPngTest : public ZenoviewGameTest, public testing::WithParamInterface<Renderer> {};

// The background, and each homeworld in its race's colour, where the SVG
// puts it, at a width other than the picture's own.
TEST_P(ZenoviewPngTest, PixelsAreThoseOfThePicture) {
  const Renderer& r = GetParam();
  if (!r.present()) GTEST_SKIP() << r.missing;
  ASSERT_EQ(RunViewer({"--svg", Picture(), game_, root_}), 0) << TakeConsole();
  const std::string svg = ReadFileBytes(Picture()), png = base_ + "/picture.png";
  // A link at the name is replaced by the picture, never written through.
  const std::string linked = base_ + "/private";
  WriteFileBytes(linked, "private\n");
  fs::create_symlink(linked, png);
  ASSERT_TRUE(r.write(png, svg, 600)) << TakeConsole();
  EXPECT_EQ(LeftParts(base_), std::vector<std::string>{});
  EXPECT_EQ(ReadFileBytes(linked), "private\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(png)));
  const auto [x1, y1] = PlanetPlace(Picture(), 1);  // race 1's homeworld
  const auto [x3, y3] = PlanetPlace(Picture(), 3);  // race 2's
  const auto half = [](double v) { return static_cast<int>(std::lround(v / 2)); };
  const PngPixels pixels = ReadPngPixels(png, {{2, 2}, {half(x1), half(y1)}, {half(x3), half(y3)}});
  ASSERT_TRUE(pixels.Read);
  EXPECT_EQ(pixels.Width, 600);
  EXPECT_EQ(pixels.Height, static_cast<int>(std::lround(PictureHeight(svg) / 2.0)));
  EXPECT_EQ(pixels.Colours[0], Rgb("#0b1020"));
  EXPECT_EQ(pixels.Colours[1], Rgb(PlayerColour(1)));
  EXPECT_EQ(pixels.Colours[2], Rgb(PlayerColour(2)));
}

INSTANTIATE_TEST_SUITE_P(Renderers, ZenoviewPngTest,
                         testing::Values(Renderer{"library",
                                                  "zenoview was built without librsvg (Debian: librsvg2-dev, then a "
                                                  "fresh build directory)",
                                                  HasLibrsvg, WritePngWithLibrary},
                                         Renderer{"converter", "rsvg-convert is not installed (Debian: librsvg2-bin)",
                                                  ConverterInstalled, WritePngWithConverter}),
                         [](const testing::TestParamInfo<Renderer>& info) { return std::string(info.param.name); });

TEST_F(ZenoviewGameTest, PngOptionWritesThePictureAtTheAskedWidth) {
  if (!HasLibrsvg() && !ConverterInstalled()) GTEST_SKIP() << "no librsvg here (Debian: librsvg2-dev or librsvg2-bin)";
  const std::string png = base_ + "/picture.png";
  ASSERT_EQ(RunViewer({"--png", png, "--size", "800", game_, root_}), 0) << TakeConsole();
  EXPECT_NE(TakeConsole().find("Picture of the universe written to " + png), std::string::npos);
  const PngPixels pixels = ReadPngPixels(png, {{0, 0}});
  EXPECT_EQ(pixels.Width, 800);
  EXPECT_FALSE(fs::exists(GamePath(kDefaultPictureName)));  // only what was asked for
}

// Without the program on the path, the converter way says what to install
// and leaves nothing behind.
TEST_F(ZenoviewGameTest, MissingConverterIsNamed) {
  const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  setenv("PATH", base_.c_str(), 1);
  const std::string png = base_ + "/picture.png";
  const bool written =
      WritePngWithConverter(png, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1200 100\"/>", 300);
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(written);
  EXPECT_NE(TakeConsole().find("rsvg-convert (Debian package librsvg2-bin) is not installed"), std::string::npos);
  for (const auto& entry : fs::directory_iterator(base_))
    EXPECT_EQ(entry.path().string().find("picture.png"), std::string::npos) << entry.path();
}

TEST_F(ZenoviewGameTest, PngNeverReplacesAGameFile) {
  const std::string before = ReadFileBytes(GamePath("pdata.hst"));
  EXPECT_EQ(RunViewer({"--png", GamePath("pdata.hst"), game_, root_}), 1);
  EXPECT_NE(TakeConsole().find("must end in .png"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(GamePath("pdata.hst")), before);
}

}  // namespace

}  // namespace zenomap
