// Whole runs with a map mask (-k, with -u so that the coordinate sums leave
// the planets where the mask put them): 16-bit masks steer the planets,
// exactly as their 8-bit twins do, and so do masks made by the usual tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files.h"
#include "game_run_fixture.h"
#include "gamedata/starmap.h"
#include "support/file_bytes.h"
#include "support/game_data.h"
#include "support/image_tools.h"
#include "universe/map_mask.h"

namespace zenomap {

namespace {

// The planets of the default rectangle 1000,1000,3000,3000 by the grey of
// the mask pixel under them, and by the half of the map they lie in.
struct Placement {
  int OnBlack = 0;
  int OnLit = 0;
  int LeftHalf = 0;
  int RightHalf = 0;
};

// A grey level 0..255 of each pixel (column, row from the top).
using GreyPattern = std::function<int(int column, int row)>;

// A binary mask of the pattern: 8-bit, or 16-bit with 257 x the grey (the
// same level over 65535).
std::string BinaryMask(int width, int height, const GreyPattern& grey, bool sixteen) {
  std::string image =
      "P5\n" + std::to_string(width) + " " + std::to_string(height) + "\n" + (sixteen ? "65535\n" : "255\n");
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const char value = static_cast<char>(grey(column, row));
      image += sixteen ? std::string{value, value} : std::string{value};
    }
  return image;
}

std::string PlainMask(int width, int height, const GreyPattern& grey, bool sixteen) {
  std::string image =
      "P2\n" + std::to_string(width) + " " + std::to_string(height) + "\n" + (sixteen ? "65535\n" : "255\n");
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column)
      image += std::to_string(grey(column, row) * (sixteen ? 257 : 1)) + " ";
    image += "\n";
  }
  return image;
}

int Halves(int column, int /*row*/) { return column < 4 ? 0 : 255; }

// A bright ring round a dim disc; black outside and in the corners.
int Ring(int column, int row) {
  const int dx = 2 * column - 15, dy = 2 * row - 15, d = dx * dx + dy * dy;
  if (d < 64) return 40;
  return d < 225 ? 200 : 0;
}

const char* const kGameFiles[] = {"xyplan.dat", "pdata.hst", "bdata.hst", "ship.hst", "gen.hst"};

class MaskRun : public GameRunTest {
 protected:
  // Runs zenomap -u -s 42 -k mask.pgm in a fresh game of default settings
  // whose mask the function writes; false when it does not end with 0.
  bool RunWithMask(const std::string& name, const std::function<void(const std::string&)>& writeMask) {
    game_ = MakeGame(name, "");
    writeMask(game_);
    const ProcessResult result =
        RunProcess({ZENOMAP_EXE, "-u", "-s", "42", "-k", "mask.pgm", game_, ZENOMAP_DATA_DIR}, base_.string());
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    return result.status == 0;
  }
  bool RunWithMask(const std::string& name, const std::string& image) {
    return RunWithMask(name, [&](const std::string& game) { WriteFileBytes(game + "/mask.pgm", image); });
  }

  // Where the planets of the last run lie on its mask.
  Placement CountPlacement() {
    Placement placement;
    gGameDirectory = gRootDirectory = game_;
    const MaskRead mask = ReadMapMask("mask.pgm");
    if (!mask.Mask) {
      ADD_FAILURE() << "the run's mask is refused";
      return placement;
    }
    GameData& read = FreshData();
    EXPECT_TRUE(Succeeds(ReadStarMap(read)));
    for (uint16_t id = 1; id <= 500; ++id) {
      const uint16_t x = read.StarMap.At(id).X, y = read.StarMap.At(id).Y;
      if (x <= 1000 || x >= 3000 || y <= 1000 || y >= 3000) continue;
      const uint16_t pixel = MaskPixelAt(*mask.Mask, x - 1001u, 1999, y - 1001u, 1999);
      (pixel == 0 ? placement.OnBlack : placement.OnLit) += 1;
      (x < 2000 ? placement.LeftHalf : placement.RightHalf) += 1;
    }
    return placement;
  }

  std::string GameFiles() const {
    std::string bytes;
    for (const char* name : kGameFiles) bytes += ReadFileBytes(game_ + "/" + name);
    return bytes;
  }

  std::string game_;
};

TEST_F(MaskRun, SixteenBitMasksPlaceThePlanetsLikeTheirEightBitTwins) {
  struct Case {
    const char* what;
    std::function<std::string(bool sixteen)> image;
  };
  const Case cases[] = {
      {"binary halves", [](bool sixteen) { return BinaryMask(8, 4, Halves, sixteen); }},
      {"plain ring", [](bool sixteen) { return PlainMask(16, 16, Ring, sixteen); }},
  };
  int games = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(RunWithMask("g" + std::to_string(++games), c.image(false))) << c.what;
    const std::string eightBitGame = GameFiles();
    ASSERT_TRUE(RunWithMask("g" + std::to_string(++games), c.image(true))) << c.what;
    const Placement placement = CountPlacement();
    EXPECT_EQ(placement.OnBlack, 0) << c.what;
    EXPECT_GT(placement.OnLit, 400) << c.what;
    EXPECT_TRUE(GameFiles() == eightBitGame) << c.what << ": the 16-bit mask made another game";
  }
}

// The sample masks of examples/ with the example settings, as the README
// shows them.
TEST_F(MaskRun, SampleMasksKeepTheirBlackPartsEmpty) {
  for (const char* sample : {"ring.pgm", "halves.pgm"}) {
    ASSERT_TRUE(RunWithMask(sample, [&](const std::string& game) {
      for (const std::string name : {"zenomap.src", "zconfig.src"})
        std::filesystem::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + name, game + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
      std::filesystem::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + sample, game + "/mask.pgm");
    }));
    const Placement placement = CountPlacement();
    EXPECT_EQ(placement.OnBlack, 0) << sample;
    EXPECT_EQ(placement.OnLit, 500) << sample;
  }
}

TEST_F(MaskRun, ImageMagickSixteenBitHalvesKeepTheBlackHalfEmpty) {
  if (!ImageMagickPresent()) GTEST_SKIP() << "ImageMagick's convert is not installed (Debian: imagemagick)";
  for (const char* extra : {"", " -compress none"}) {
    ASSERT_TRUE(RunWithMask(std::string("convert") + extra, [&](const std::string& game) {
      ASSERT_TRUE(RunShellIn(
          game, std::string("convert -size 40x40 xc:black xc:white +append -depth 16") + extra + " mask.pgm"));
    }));
    const Placement placement = CountPlacement();
    EXPECT_EQ(placement.OnBlack, 0) << extra;
    EXPECT_EQ(placement.LeftHalf, 0) << extra;
    EXPECT_GT(placement.RightHalf, 400) << extra;
  }
}

TEST_F(MaskRun, NetpbmRampDrawsThePlanetsToItsBrightSide) {
  if (!NetpbmPresent()) GTEST_SKIP() << "netpbm's pgmramp is not installed (Debian: netpbm)";
  ASSERT_TRUE(RunWithMask("ramp", [](const std::string& game) {
    ASSERT_TRUE(RunShellIn(game, "pgmramp -maxval 65535 -lr 80 80 > mask.pgm"));
  }));
  // Grey rising from left to right: three quarters of the planets go right.
  const Placement placement = CountPlacement();
  EXPECT_EQ(placement.OnBlack, 0);
  EXPECT_GT(placement.RightHalf, 2 * placement.LeftHalf);
}

}  // namespace

}  // namespace zenomap
