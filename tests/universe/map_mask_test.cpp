/*
 * Writes small PGM images into a game directory, reads them with ReadMapMask and compares the
 * outcome: width, height, maximum and pixels of an accepted mask, or the error text of a refused
 * one. Load writes the bytes and passes the name to LoadFile, which keeps the result in read_.
 * Mask and Pixels look at that last result, so a test has to load before it inspects. One test
 * also places positions through the loaded masks, and two others make their images with external
 * tools and are skipped where these are not installed.
 */
#include "universe/map_mask.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "random/ranmar.h"
#include "support/file_bytes.h"
#include "support/game_directory.h"
#include "support/image_tools.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

// GoogleTest makes a new fixture object for each test, so read_ never carries a mask from one test
// to the next. Within a test each load replaces the result before it.
class MapMaskTest : public GameDirectoryTest {
 protected:
  // Reads the text as the named file; what the read says, as the run
  // prints it ("" for a mask read).
  std::string Load(const std::string& contents, const std::string& name = "mask.pgm") {
    // The contents are a std::string with its own length, so zero bytes among binary pixels are
    // part of the file and do not end it.
    WriteFileBytes(Path(name), contents);
    return LoadFile(name);
  }
  // Split from Load for files that a test did not write itself: those made by a shell command and
  // the one that is absent. The reader gets the bare name and not Path(name), because its messages
  // quote the name as given.
  std::string LoadFile(const std::string& name) {
    read_ = ReadMapMask(name.c_str());
    // Either a mask or a failure, never both and never neither. Because the check sits here, it
    // covers every file that any test in this fixture loads.
    EXPECT_EQ(read_.Mask.has_value(), read_.Status.Ok()) << "a mask beside a failure, or neither";
    // The reader hands its messages back in Status and leaves the printing to its caller, so the
    // console has to stay empty even for a refused file.
    EXPECT_EQ(Console(), "") << "the reader printed";
    return PrintedText(read_.Status);
  }
  // The mask read last. REQUIRES: one was read.
  const MapMask& Mask() const { return read_.Mask.value(); }
  // Returns a copy, so a test can keep the pixels of one file and compare them after loading
  // another. A reference from Mask() instead points into read_ and does not outlast the next load.
  std::vector<uint16_t> Pixels() const { return Mask().Pixels; }
  MaskRead read_;
};

TEST_F(MapMaskTest, BinaryMaskKeepsDimensionsMaximumAndPixels) {
  // The pixel part begins with a zero byte, so it is built with an explicit length of 6. Without
  // the length the string would end before its first pixel.
  ASSERT_EQ(Load(std::string("P5\n3 2\n255\n") + std::string("\0\xff\0\0\0\0", 6)), "");
  const MapMask& mask = Mask();
  EXPECT_EQ(mask.MaskWidth, 3);
  EXPECT_EQ(mask.MaskHeight, 2);
  EXPECT_EQ(mask.MaskMaxValue, 255);
  EXPECT_EQ(Pixels(), (std::vector<uint16_t>{0, 255, 0, 0, 0, 0}));
}

TEST_F(MapMaskTest, PlainMaskIgnoresHowValuesAreSeparated) {
  ASSERT_EQ(Load("P2\n3 2\n9\n1 2 3 4 5 6\n"), "");
  std::vector<uint16_t> single = Pixels();
  // The variants cover doubled blanks, empty lines before and between values, a CR LF line end,
  // and a last value that ends with the file instead of a line end.
  for (const char* data : {"1  2\n\n3\r\n 4   5\n6", "\n\n  1 2 3\n4 5 6\n", "1\n2\n3\n4\n5\n6"}) {
    ASSERT_EQ(Load(std::string("P2\n3 2\n9\n") + data), "") << data;
    EXPECT_EQ(Pixels(), single) << data;
  }
  EXPECT_EQ(single, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
}

// A value above the maximum is kept as it is; it accepts every position.
TEST_F(MapMaskTest, PlainValuesAreKeptWhole) {
  // Each value here would change if it were stored in one byte: 300 would become 44, 256 would
  // become 0 and 65535 would become 255.
  ASSERT_EQ(Load("P2\n3 1\n255\n300 256 65535\n"), "");
  EXPECT_EQ(Pixels(), (std::vector<uint16_t>{300, 256, 65535}));
}

TEST_F(MapMaskTest, AcceptedHeaderShapes) {
  struct Case {
    const char* header;
    int32_t width, height, maxValue;
  };
  const Case cases[] = {
      {"P2\n# made by hand\n2 1\n7\n", 2, 1, 7},    {"P2\n2 1\n# between\n7\n", 2, 1, 7},
      {"P2\n2 1 # size\n7 # brightest\n", 2, 1, 7}, {"P2 # plain\n2 1\n7\n", 2, 1, 7},
      {"P5 then P2 # both\n2 1\n7\n", 2, 1, 7},  // P2 wins: the data is read as text
  };
  for (const Case& c : cases) {
    // The same data follows every header, so the pixels 3 and 7 also prove where the header ended
    // and how the data was read. Taken as binary, the first two bytes would give 51 and 32, the
    // codes of '3' and the blank.
    ASSERT_EQ(Load(std::string(c.header) + "3 7\n"), "") << c.header;
    EXPECT_EQ(Mask().MaskWidth, c.width) << c.header;
    EXPECT_EQ(Mask().MaskHeight, c.height) << c.header;
    EXPECT_EQ(Mask().MaskMaxValue, c.maxValue) << c.header;
    EXPECT_EQ(Pixels(), (std::vector<uint16_t>{3, 7})) << c.header;
  }
}

TEST_F(MapMaskTest, BinaryDataStartsRightAfterTheMaximumLine) {
  // The data bytes look like a header line; they are pixels all the same.
  ASSERT_EQ(Load("P5\n# comment\n4 1\n255\n12\n\n"), "");
  // The image is 4 pixels wide and has exactly four data bytes: 49, 50, 10 and 10. Skipping
  // further line ends after the maximum, or reading "12" as a number, would leave too little data.
  EXPECT_EQ(Pixels(), (std::vector<uint16_t>{'1', '2', '\n', '\n'}));
}

TEST_F(MapMaskTest, FirstLineWithoutMagicIsRefused) {
  // An empty file, a header that starts with the size, and another image format all get the same
  // single line. None of them is a Netpbm kind for which a conversion could be suggested.
  for (const char* contents : {"", "2 1\n7\n3 7\n", "GIF89a"}) {
    EXPECT_EQ(Load(contents), "Error: It is not PGM file : mask.pgm\n") << contents;
    EXPECT_TRUE(read_.Status.Failed()) << contents;
  }
}

// The other Netpbm kinds are named, with the tool that makes a grey map.
TEST_F(MapMaskTest, OtherNetpbmKindsAreRefusedWithAConversion) {
  // The name is part of the case because the suggested command is built from it: ring.ppm becomes
  // ring.pgm, while a name that already ends in .pgm gets "-grey" added.
  struct Case {
    const char* name;
    std::string contents;
    const char* hint;
  };
  const Case cases[] = {
      {"ring.ppm", "P6\n1 1\n255\n\x01\x02\x03",
       "a PPM colour image, not a grey map; convert it first, "
       "for example: ppmtopgm ring.ppm > ring.pgm"},
      {"ring.ppm", "P3\n1 1\n255\n1 2 3\n",
       "a PPM colour image, not a grey map; convert it first, "
       "for example: ppmtopgm ring.ppm > ring.pgm"},
      {"ring.pam", "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 1\nMAXVAL 255\nTUPLTYPE GRAYSCALE\nENDHDR\n\x05",
       "a PAM image, not a grey map; convert it first, for example: pamtopnm ring.pam | ppmtopgm > ring.pgm"},
      // A colour PAM gets the same commands: ppmtopgm makes the PPM of pamtopnm grey.
      {"ring.pam", "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n\x05\x06\x07",
       "a PAM image, not a grey map; convert it first, for example: pamtopnm ring.pam | ppmtopgm > ring.pgm"},
      {"dots.pbm", "P1\n2 1\n0 1\n",
       "a PBM bitmap, not a grey map; convert it first, "
       "for example: pbmtopgm 1 1 dots.pbm > dots.pgm"},
      {"dots.pbm", "P4\n2 1\n\x40",
       "a PBM bitmap, not a grey map; convert it first, "
       "for example: pbmtopgm 1 1 dots.pbm > dots.pgm"},
      // The converted file never overwrites the given one.
      {"colour.pgm", "P6\n1 1\n255\n\x01\x02\x03",
       "a PPM colour image, not a grey map; convert it first, "
       "for example: ppmtopgm colour.pgm > colour-grey.pgm"},
  };
  for (const Case& c : cases) {
    // Two lines are expected: first the hint for this kind of image, then the general refusal that
    // a file without any magic gets on its own.
    EXPECT_EQ(Load(c.contents, c.name),
              std::string("Error: ") + c.name + ": " + c.hint + "\nError: It is not PGM file : " + c.name + "\n")
        << c.contents;
    EXPECT_TRUE(read_.Status.Failed()) << c.contents;
  }
}

// Header forms of the Netpbm grey map beyond the usual three lines, and the
// two depths; each with the pixels it gives.
TEST_F(MapMaskTest, StandardFormsGiveTheirPixels) {
  struct Case {
    const char* what;
    std::string contents;
    int32_t width, height, maxValue;
    std::vector<uint16_t> pixels;
  };
  // In 16 bits the middle grey is 128 x 256 + 128 = 32896. Its two bytes are equal, so the byte
  // order shows in the case with maximum 256 instead: 01 00 and 00 01 have to give 256 and 1, not
  // 1 and 256.
  const std::vector<uint16_t> greys{0, 32896, 65535};
  // After the maximum of a binary image one separator ends the header, with CR LF counted as one,
  // and what follows is data. In "255 \n\x09" the blank is that separator, so the line feed is
  // already pixel 10. Images with zero bytes state their full length, for example 13 header bytes
  // + 6 data bytes = 19.
  const Case cases[] = {
      {"16-bit binary, most significant byte first", std::string("P5\n3 1\n65535\n\0\0\x80\x80\xff\xff", 19), 3, 1,
       65535, greys},
      {"16-bit plain", "P2\n3 1\n65535\n0 32896 65535\n", 3, 1, 65535, greys},
      {"a maximum of 256 takes two bytes", std::string("P5\n2 1\n256\n\x01\x00\x00\x01", 15), 2, 1, 256, {256, 1}},
      {"one-line header", std::string("P5 3 1 255\n\0\x80\xff", 14), 3, 1, 255, {0, 128, 255}},
      {"one-line header ended by a blank, data holding \"P2\"", "P5 2 1 255 P2", 2, 1, 255, {'P', '2'}},
      {"one-line plain image", "P2 2 1 9 3 7", 2, 1, 9, {3, 7}},
      {"tabs", "P5\t2\t1\t255\t\x01\x02", 2, 1, 255, {1, 2}},
      {"plain values separated by tabs", "P2\n2 1\n9\n3\t7\n", 2, 1, 9, {3, 7}},
      {"numbers on separate lines", "P2\n2\n1\n9\n3\n7\n", 2, 1, 9, {3, 7}},
      {"several comment lines", "P5\n# one\n# two\n#three\n2 1\n# four\n# five\n255\n\x01\x02", 2, 1, 255, {1, 2}},
      {"comments touching the numbers", "P5#a\n2#b\n1 255#c\n\x01\x02", 2, 1, 255, {1, 2}},
      {"CR LF line ends, data starting with CR LF", "P5\r\n3 1\r\n255\r\n\r\n\x05", 3, 1, 255, {13, 10, 5}},
      {"a lone CR behind the maximum", "P5\n2 1\n255\r\x07\x08", 2, 1, 255, {7, 8}},
      {"a blank behind the maximum: the data starts after it", "P5\n2 1\n255 \n\x09", 2, 1, 255, {10, 9}},
      {"comments between plain values", "P2\n2 1\n9 # max\n3 # first\n#\n7#last\n", 2, 1, 9, {3, 7}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Load(c.contents), "") << c.what;
    EXPECT_EQ(Mask().MaskWidth, c.width) << c.what;
    EXPECT_EQ(Mask().MaskHeight, c.height) << c.what;
    EXPECT_EQ(Mask().MaskMaxValue, c.maxValue) << c.what;
    EXPECT_EQ(Pixels(), c.pixels) << c.what;
  }
}

// A 16-bit pixel of 257 x v over 65535 is the grey of v over 255: the two
// masks accept exactly the same positions with the same draws.
TEST_F(MapMaskTest, SixteenBitMaskPlacesLikeItsEightBitTwin) {
  const MapRectangle rectangle{1000, 1000, 3000, 3000};
  // The list has both ends of the range and their neighbours 1 and 254, where a different rounding
  // of the two scales would show first.
  const uint8_t greys[] = {0, 1, 37, 128, 200, 254, 255, 90, 13};
  std::string eight = "P5\n3 3\n255\n", sixteen = "P5\n3 3\n65535\n";
  for (uint8_t grey : greys) {
    eight += static_cast<char>(grey);
    // Writing the same byte twice gives 256 x v + v = 257 x v. Grey 37 becomes 9509, and 9509 /
    // 65535 is the same share as 37 / 255.
    sixteen += std::string{static_cast<char>(grey), static_cast<char>(grey)};  // 257 x grey
  }
  std::vector<std::pair<uint16_t, uint16_t>> placed[2];
  for (int depth = 0; depth < 2; ++depth) {
    ASSERT_EQ(Load(depth == 0 ? eight : sixteen), "");
    // A new generator with the same seed for each depth: both masks have to start from the same
    // draw, or their positions could not be compared.
    Random random;
    random.Seed(7);
    Status status;
    for (int k = 0; k < 2000; ++k) {
      const std::optional<MapPosition> p = PlaceInRectangle(random, rectangle, &Mask(), status);
      ASSERT_TRUE(p.has_value()) << PrintedText(status);
      placed[depth].emplace_back(p->X, p->Y);
    }
    // One further draw is stored behind the 2000 positions. It tells whether both runs used up the
    // same number of draws, which equal positions alone would not show for the last placement.
    placed[depth].emplace_back(static_cast<uint16_t>(random.Below(65535)), 0);  // the draws used up
  }
  EXPECT_EQ(placed[0], placed[1]);
}

// Masks made as a game master would make them; skipped without the tools.
TEST_F(MapMaskTest, ImageMagickMasksAreReadAtSixteenBits) {
  if (!ImageMagickPresent()) GTEST_SKIP() << "ImageMagick's convert is not installed (Debian: imagemagick)";
  // Two tiles of 3 x 2 pixels are joined side by side, so the image is 6 x 2 and each row has
  // three black and then three white pixels.
  const std::string halves = "-size 3x2 xc:black xc:white +append -depth 16";
  ASSERT_TRUE(RunShellIn(directory_, "convert " + halves + " binary.pgm"));
  // With "-compress none" ImageMagick writes the plain text form, so the two files hold the same
  // picture as P5 and as P2.
  ASSERT_TRUE(RunShellIn(directory_, "convert " + halves + " -compress none plain.pgm"));
  for (const char* name : {"binary.pgm", "plain.pgm"}) {
    ASSERT_EQ(LoadFile(name), "") << name;
    EXPECT_EQ(Mask().MaskWidth, 6) << name;
    EXPECT_EQ(Mask().MaskHeight, 2) << name;
    EXPECT_EQ(Mask().MaskMaxValue, 65535) << name;
    EXPECT_EQ(Pixels(), (std::vector<uint16_t>{0, 0, 0, 65535, 65535, 65535, 0, 0, 0, 65535, 65535, 65535})) << name;
  }
  ASSERT_TRUE(RunShellIn(directory_, "convert -size 1x1 xc:red colour.ppm"));
  const std::string refusal = LoadFile("colour.ppm");
  EXPECT_TRUE(read_.Status.Failed());
  // Only the file names in the command are looked for, as the exact wording of the refusal is
  // already fixed in OtherNetpbmKindsAreRefusedWithAConversion.
  EXPECT_NE(refusal.find("ppmtopgm colour.ppm > colour.pgm"), std::string::npos) << refusal;
}

TEST_F(MapMaskTest, NetpbmRampIsReadAtSixteenBits) {
  if (!NetpbmPresent()) GTEST_SKIP() << "netpbm's pgmramp is not installed (Debian: netpbm)";
  ASSERT_TRUE(RunShellIn(directory_, "pgmramp -maxval 65535 -lr 5 1 > ramp.pgm"));
  ASSERT_EQ(LoadFile("ramp.pgm"), "");
  EXPECT_EQ(Mask().MaskMaxValue, 65535);
  const std::vector<uint16_t> pixels = Pixels();
  // Has to be an ASSERT: front() and back() on an empty vector would be undefined.
  ASSERT_EQ(pixels.size(), 5u);
  EXPECT_EQ(pixels.front(), 0);
  EXPECT_EQ(pixels.back(), 65535);
  // Only the two ends are compared with exact values. Between them the greys just have to rise, so
  // the test does not depend on how the tool rounds its steps.
  for (std::size_t i = 1; i < pixels.size(); ++i) EXPECT_GT(pixels[i], pixels[i - 1]) << i;
}

TEST_F(MapMaskTest, BrokenMasksAreRefusedWithTheReason) {
  struct Case {
    std::string contents;
    std::string reason;  // empty: accepted
  };
  // The header is judged before the data, so files with a bad size need no pixels. Both sides of
  // 5000 x 5000 are allowed, but the product 25000000 is above the pixel limit. A number too long
  // for 64 bits is reported as the largest signed one. Values are counted from 1, a quoted word is
  // cut after 64 characters, and binary data is counted in bytes, so 2 x 1 pixels at maximum 65535
  // need 4.
  const Case cases[] = {
      {"P2\n0 1\n255\n", "width 0 and height 1 must both be 1 to 65535"},
      {"P2\n1 -3\n255\n", "width 1 and height -3 must both be 1 to 65535"},
      {"P2\n65536 1\n255\n", "width 65536 and height 1 must both be 1 to 65535"},
      {"P2\n5000 5000\n255\n", "image of 5000 x 5000 pixels is larger than 16777216 pixels"},
      {"P2\n1 1\n0\n1\n", "maximum value 0 must be 1 to 65535"},
      {"P2\n1 1\n1\n1\n", ""},
      {"P2\n1 1\n65536\n1\n", "maximum value 65536 must be 1 to 65535"},
      {"P5\n1 1\n99999999999999999999999\n1\n", "maximum value 9223372036854775807 must be 1 to 65535"},
      {"P2\n", "the header ends before the width"},
      {"P5\n4", "the header ends before the height"},
      {"P5\n4 4 # no maximum\n", "the header ends before the maximum value"},
      {"P2\nwide 1\n9\n", "the header holds \"wide\" where the width should be"},
      {"P2\n2 1\n9x\n", "the header holds \"9x\" where the maximum value should be"},
      {"P2\n2 -\n9\n", "the header holds \"-\" where the height should be"},
      {"P2\n2 1\n9\n1 x\n", "value 2 of the image data is not a number: \"x\""},
      {"P2\n2 1\n9\n1 -2\n", "value 2 of the image data is not a number: \"-2\""},
      {"P2\n2 1\n9\n" + std::string(70, '7') + "x\n",
       "value 1 of the image data is not a number: \"" + std::string(64, '7') + "...\""},
      {"P2\n2 1\n9\n1 2\x1b[31m\n", "value 2 of the image data is not a number: \"2\\x1b[31m\""},  // shown escaped
      {"P2\n2 1\n65535\n1 65536\n", "value 2 of the image data, 65536, is above 65535"},
      {"P2\n2 2\n9\n1 2 3\n", "the image data ends after 3 of 4 values"},
      {"P2\n2 2\n9\n", "the image data ends after 0 of 4 values"},
      {"P2\n2 2\n9\n1 2 3 # four\n", "the image data ends after 3 of 4 values"},
      {std::string("P5\n2 2\n255\n\x01\x02\x03", 14), "the image data holds 3 of 4 bytes"},
      {std::string("P5\n2 1\n65535\n\x01\x02\x03", 16), "the image data holds 3 of 4 bytes"},
      {std::string("P5\n2 1\n255\n\0\0", 13), "no pixel is above 0, so no planet could be placed"},
      {std::string("P5\n2 1\n65535\n\0\0\0\0", 17), "no pixel is above 0, so no planet could be placed"},
      {"P2\n2 1\n9\n0 0\n", "no pixel is above 0, so no planet could be placed"},
  };
  for (const Case& c : cases) {
    if (c.reason.empty()) {
      EXPECT_EQ(Load(c.contents), "") << c.contents;
      continue;
    }
    // These files do have the magic of a grey map, so the closing line is "Cannot load PGM file"
    // and not "It is not PGM file". The reason comes first and names the file.
    EXPECT_EQ(Load(c.contents),
              std::string("Error: mask.pgm: ") + c.reason + "\nError: Cannot load PGM file : mask.pgm\n")
        << c.contents;
    EXPECT_TRUE(read_.Status.Failed()) << c.contents;
    EXPECT_FALSE(read_.Mask.has_value()) << c.contents;
  }
}

TEST_F(MapMaskTest, MissingFileStopsTheRun) {
  const std::string refusal = LoadFile("absent.pgm");
  EXPECT_TRUE(read_.Status.Failed());
  // rfind with position 0 can only match at the very start, so this is a "starts with" check. The
  // message shows the name resolved to a path in the game directory, although the reader was given
  // the bare name.
  EXPECT_EQ(refusal.rfind("Error: unable to open '" + directory_ + "/", 0), 0u) << refusal;
  // Taking everything from the closing quote to the end and comparing it whole rules out a second
  // error line. If the quote is missing, substr throws and the test fails.
  EXPECT_EQ(refusal.substr(refusal.find("' for reading")), "' for reading\n") << "one line: " << refusal;
}

// The name is shown with its control bytes escaped, in the mask too (the
// placement's stop names it).
TEST_F(MapMaskTest, TheNameIsShownEscaped) {
  // The name holds a real escape byte, and the file is written and opened under that raw name.
  // Only the text shown to the user has the four characters \x1b in its place.
  const std::string name = "m\x1b[1m.pgm";
  EXPECT_EQ(Load("P2\n1 1\n9\n9\n", name), "");
  // FileName is meant for messages. With the escape spelled out it no longer matches the name on
  // disk, so it cannot be used to open the file again.
  EXPECT_EQ(Mask().FileName, "m\\x1b[1m.pgm");
  EXPECT_EQ(Load("P2\n0 1\n9\n", name),
            "Error: m\\x1b[1m.pgm: width 0 and height 1 must both be 1 to 65535\n"
            "Error: Cannot load PGM file : m\\x1b[1m.pgm\n");
}

}  // namespace

}  // namespace zenomap
