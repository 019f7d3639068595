#include "universe/map_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "random/ranmar.h"
#include "support/file_bytes.h"
#include "support/game_directory.h"
#include "universe/star_map_create.h"

namespace {

class MapMaskTest : public GameDirectoryTest {
 protected:
  void TearDown() override {
    ClearMapMask();
    GameDirectoryTest::TearDown();
  }
  // Loads the text as mask.pgm; the exit status of a fatal stop, or -1.
  int Load(const std::string& contents) {
    WriteFileBytes(Path("mask.pgm"), contents);
    try {
      LoadMapMask("mask.pgm");
    } catch (const FatalStop& stop) {
      return stop.status;
    }
    return -1;
  }
  std::vector<uint8_t> Pixels() { return GetMapMask().Pixels; }
};

TEST_F(MapMaskTest, BinaryMaskKeepsDimensionsMaximumAndPixels) {
  ASSERT_EQ(Load(std::string("P5\n3 2\n255\n") + std::string("\0\xff\0\0\0\0", 6)), -1);
  const MapMask& mask = GetMapMask();
  EXPECT_EQ(mask.MaskWidth, 3);
  EXPECT_EQ(mask.MaskHeight, 2);
  EXPECT_EQ(mask.MaskMaxValue, 255);
  EXPECT_EQ(Pixels(), (std::vector<uint8_t>{0, 255, 0, 0, 0, 0}));
}

TEST_F(MapMaskTest, PlainMaskIgnoresHowValuesAreSeparated) {
  ASSERT_EQ(Load("P2\n3 2\n9\n1 2 3 4 5 6\n"), -1);
  std::vector<uint8_t> single = Pixels();
  for (const char* data : {"1  2\n\n3\r\n 4   5\n6", "\n\n  1 2 3\n4 5 6\n", "1\n2\n3\n4\n5\n6"}) {
    ASSERT_EQ(Load(std::string("P2\n3 2\n9\n") + data), -1) << data;
    EXPECT_EQ(Pixels(), single) << data;
  }
  EXPECT_EQ(single, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(MapMaskTest, PlainValueKeepsItsLowEightBits) {
  ASSERT_EQ(Load("P2\n2 1\n255\n300 256\n"), -1);
  EXPECT_EQ(Pixels(), (std::vector<uint8_t>{44, 0}));
}

TEST_F(MapMaskTest, AcceptedHeaderShapes) {
  struct Case {
    const char* header;
    int32_t width, height, maxValue;
  };
  const Case cases[] = {
      {"P2\n# made by hand\n2 1\n7\n", 2, 1, 7},
      {"P2\n2 1\n# between\n7\n", 2, 1, 7},
      {"P2\n2 1 # size\n7 # brightest\n", 2, 1, 7},
      {"P2 # plain\n2 1\n7\n", 2, 1, 7},
      {"P5 then P2 # both\n2 1\n7\n", 2, 1, 7},  // P2 wins: the data is read as text
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Load(std::string(c.header) + "3 7\n"), -1) << c.header;
    EXPECT_EQ(GetMapMask().MaskWidth, c.width) << c.header;
    EXPECT_EQ(GetMapMask().MaskHeight, c.height) << c.header;
    EXPECT_EQ(GetMapMask().MaskMaxValue, c.maxValue) << c.header;
    EXPECT_EQ(Pixels(), (std::vector<uint8_t>{3, 7})) << c.header;
  }
}

TEST_F(MapMaskTest, BinaryDataStartsRightAfterTheMaximumLine) {
  // The data bytes look like a header line; they are pixels all the same.
  ASSERT_EQ(Load("P5\n# comment\n4 1\n255\n12\n\n"), -1);
  EXPECT_EQ(Pixels(), (std::vector<uint8_t>{'1', '2', '\n', '\n'}));
}

TEST_F(MapMaskTest, FirstLineWithoutMagicIsRefused) {
  for (const char* contents : {"P6\n1 1\n255\n\x01", "", "2 1\n7\n3 7\n"}) {
    EXPECT_EQ(Load(contents), 255) << contents;
    EXPECT_EQ(Console(), "Error: It is not PGM file : mask.pgm\n") << contents;
    ClearConsole();
  }
}

TEST_F(MapMaskTest, BrokenMasksAreRefusedWithTheReason) {
  struct Case {
    std::string contents;
    const char* reason;
  };
  const Case cases[] = {
      {"P2\n0 1\n255\n", "width 0 and height 1 must both be 1 to 65535"},
      {"P2\n1 -3\n255\n", "width 1 and height -3 must both be 1 to 65535"},
      {"P2\n65536 1\n255\n", "width 65536 and height 1 must both be 1 to 65535"},
      {"P2\n5000 5000\n255\n", "image of 5000 x 5000 pixels is larger than 16777216 pixels"},
      {"P2\n1 1\n0\n1\n", "maximum value 0 must be 1 to 2147483647"},
      {"P2\n1 1\n1\n1\n", nullptr},
      {"P2\n# one\n# two\n1 1\n9\n1\n", "width 0 and height 0 must both be 1 to 65535"},
      {"P2\n1 1 9\n1\n", "the image data ends after 0 of 1 values"},
      {"P2\n2 1\n9\n1 x\n", "value 2 of the image data is not a number: \"x\""},
      {"P2\n2 1\n9\n1\t2\n", "value 1 of the image data is not a number: \"1\\t2\""},  // the tab shown escaped
      {"P2\n2 2\n9\n1 2 3\n", "the image data ends after 3 of 4 values"},
      {"P2\n2 2\n9\n", "the image data ends after 0 of 4 values"},
      {std::string("P5\n2 2\n255\n\x01\x02\x03", 14), "the image data holds 3 of 4 bytes"},
      {std::string("P5\n2 1\n255\n\0\0", 13), "no pixel is above 0, so no planet could be placed"},
      {"P2\n2 1\n9\n256 512\n", "no pixel is above 0, so no planet could be placed"},
  };
  for (const Case& c : cases) {
    ClearConsole();
    if (c.reason == nullptr) {
      EXPECT_EQ(Load(c.contents), -1) << c.contents;
      continue;
    }
    EXPECT_EQ(Load(c.contents), 255) << c.contents;
    EXPECT_EQ(Console(), std::string("Error: mask.pgm: ") + c.reason +
                             "\nError: Cannot load PGM file : mask.pgm\n")
        << c.contents;
    EXPECT_FALSE(MapMaskLoaded()) << c.contents;
  }
}

TEST_F(MapMaskTest, MissingFileStopsTheRun) {
  try {
    LoadMapMask("absent.pgm");
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, 255);
  }
  EXPECT_EQ(Console().rfind("Error: unable to open ", 0), 0u);
}

}  // namespace
