#include "gamedata/gameheader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gamedata/store_random.h"
#include "table_file_fixture.h"

namespace zenomap {

namespace {

// The store generator's first mask bytes (65 + StoreRandomBelow(26)) after
// ResetStoreRandom, ten per password.
constexpr uint8_t kMasks[] = {
    80, 89, 73, 82, 66, 73, 90, 72, 77, 73,  // player 1
    75, 71, 82, 90, 78, 70, 85, 79, 79, 68,  // player 2
    69, 81, 90, 68, 76, 65, 80, 83, 76, 83,  //
    74, 76, 73, 66, 77, 73, 74, 80, 76, 78,  //
    71, 67, 65, 75, 86, 81, 69, 83, 69, 77,  //
    67, 73, 82, 69, 74, 75, 88, 79, 81, 75,  //
    84, 82, 88, 90, 74, 84, 76, 66, 65, 75,  //
    83, 85, 74, 76, 76, 81, 72, 86, 81, 71,  //
    87, 89, 77, 79, 76, 72, 78, 83, 82, 82,  //
    77, 69, 75, 69, 72, 79, 83, 65, 71, 86,  //
    90, 86, 85, 69, 85, 73, 82, 89, 66, 81,  // player 11
    88, 87, 87, 90, 82, 87, 79, 90, 78, 67,  // the next password
};

class GameHeaderTest : public TableFileTest {
 protected:
  void SetUp() override {
    TableFileTest::SetUp();
    ResetStoreRandom();
  }
  void TearDown() override {
    SetInitialPassword("NOPASSWORD");
    TableFileTest::TearDown();
  }
};

TEST_F(GameHeaderTest, InitialPasswordIsEncodedWithPinnedMasks) {
  InitGameHeader();
  const GameHeaderRecord& header = GetGameHeader();
  // Player 1: masks "PYIRBIZHMI" for positions 0..9, kept last position first.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(header.PasswordMask[0]), 10), "IMHZIBRIYP");
  const uint8_t expectedCodes[10] = {'N' + 80 - 32, 'O' + 89 - 32, 'P' + 73 - 32, 'A' + 82 - 32, 'S' + 66 - 32,
                                     'S' + 73 - 32, 'W' + 90 - 32, 'O' + 72 - 32, 'R' + 77 - 32, 'D' + 73 - 32};
  EXPECT_EQ(std::memcmp(header.PasswordCode[0], expectedCodes, 10), 0);
  EXPECT_EQ(header.PasswordMask[10][9], 90) << "player 11 draws the 101st mask for position 0";
  for (int p = 1; p <= kPlayerCount; ++p) {
    EXPECT_EQ(GetPlayerActive(p), 0u);
    SetPlayerActive(p, 1);
    EXPECT_STREQ(GetPlayerPassword(p), "NOPASSWORD") << p;
  }
}

TEST_F(GameHeaderTest, PasswordsDecodeToWhatWasSet) {
  struct Case {
    const char* text;
    const char* decoded;
  };
  InitGameHeader();
  SetPlayerActive(4, 1);
  for (Case c : {Case{"a", "a"}, Case{"secret", "secret"}, Case{"0123456789", "0123456789"},
                 Case{"ABCDEFGHIJKL", "ABCDEFGHIJ"}, Case{" sp ace~", " sp ace~"}, Case{"A\xE9", "A\xE9"}}) {
    SetPlayerPassword(4, c.text);
    EXPECT_STREQ(GetPlayerPassword(4), c.decoded) << c.text;
  }
}

TEST_F(GameHeaderTest, EmptyTextKeepsTheStoredPassword) {
  InitGameHeader();
  SetPlayerActive(3, 1);
  SetPlayerPassword(3, "");
  EXPECT_STREQ(GetPlayerPassword(3), "NOPASSWORD");
  SetPlayerPassword(3, "mine");
  SetPlayerPassword(3, "");
  EXPECT_STREQ(GetPlayerPassword(3), "mine");
}

TEST_F(GameHeaderTest, ShortPasswordLeavesZeroCodesButFillsEveryMask) {
  InitGameHeader();
  SetPlayerPassword(5, "abcd");
  const GameHeaderRecord& header = GetGameHeader();
  for (int i = 0; i < 10; ++i) {
    if (i < 4)
      EXPECT_NE(header.PasswordCode[4][i], 0) << i;
    else
      EXPECT_EQ(header.PasswordCode[4][i], 0) << i;
    EXPECT_GE(header.PasswordMask[4][i], 'A');
    EXPECT_LE(header.PasswordMask[4][i], 'Z');
  }
}

TEST_F(GameHeaderTest, InactivePlayerHasNoPassword) {
  InitGameHeader();
  EXPECT_EQ(GetPlayerPassword(7), nullptr);
  SetPlayerActive(7, 1);
  EXPECT_NE(GetPlayerPassword(7), nullptr);
  SetPlayerActive(7, 0);
  EXPECT_EQ(GetPlayerPassword(7), nullptr);
}

TEST_F(GameHeaderTest, InitialPasswordSettingIsCutToTenCharacters) {
  SetInitialPassword("longer than ten");
  InitGameHeader();
  SetPlayerActive(1, 1);
  EXPECT_STREQ(GetPlayerPassword(1), "longer tha");
  SetInitialPassword("");
  InitGameHeader();
  SetPlayerActive(1, 1);
  EXPECT_STREQ(GetPlayerPassword(1), "");
}

TEST_F(GameHeaderTest, PlayerOutsideOneToElevenStops) {
  InitGameHeader();
  EXPECT_TRUE(Stops([] { SetPlayerActive(0, 1); }));
  EXPECT_TRUE(Stops([] { GetPlayerActive(12); }));
  EXPECT_TRUE(Stops([] { SetPlayerPassword(12, "x"); }));
  EXPECT_TRUE(Stops([] { GetPlayerPassword(0); }));
  EXPECT_TRUE(Stops([] { SetPlayerPassword(1, nullptr); }));
  EXPECT_TRUE(Stops([] { SetInitialPassword(nullptr); }));
}

TEST_F(GameHeaderTest, GenFileHasTheHostLayout) {
  SetInitialPassword("");
  InitGameHeader();
  SetPlayerActive(1, 1);
  SetPlayerActive(3, 0x12345);  // only the low 16 bits reach the file
  SetPlayerActive(11, 7);
  SetPlayerPassword(2, "A\xE9");  // 0xE9 + 87 - 32 wraps round to 32
  ASSERT_TRUE(WriteGameHeader());

  std::string expected(46, '\0');
  expected += Le16(1) + Le16(0) + Le16(0x2345) + std::string(7 * 2, '\0') + Le16(7);
  std::string codes(110, '\0');
  codes[10] = static_cast<char>('A' + 88 - 32);
  codes[11] = static_cast<char>(32);
  expected += codes;
  std::string masks(110, '\0');
  for (int p = 0; p < 11; ++p)
    for (int i = 0; i < 10; ++i)
      masks[10 * p + 9 - i] = static_cast<char>(p == 1 ? kMasks[110 + i] : kMasks[10 * p + i]);
  expected += masks;
  ASSERT_EQ(expected.size(), 288u);
  EXPECT_EQ(ReadFileBytes("gen.hst"), expected);
}

TEST_F(GameHeaderTest, ReadCarriesTheOpaqueBlocksAndInitClearsThem) {
  std::string file;
  for (int i = 0; i < 288; ++i) file += static_cast<char>(i * 7 + 1);
  file.replace(46, 22, Le16(1) + std::string(20, '\0'));  // player 1 plays, nobody else
  WriteFileBytes("gen.hst", file);
  ASSERT_TRUE(ReadGameHeader());
  EXPECT_NE(GetPlayerActive(1), 0u);
  EXPECT_EQ(GetPlayerActive(2), 0u);
  std::remove(Path("gen.hst").c_str());
  ASSERT_TRUE(WriteGameHeader());
  EXPECT_EQ(ReadFileBytes("gen.hst"), file);

  InitGameHeader();
  ASSERT_TRUE(WriteGameHeader());
  EXPECT_EQ(ReadFileBytes("gen.hst").substr(0, 68), std::string(68, '\0'));
}

TEST_F(GameHeaderTest, WrittenHeaderReadsBackWithItsPasswords) {
  InitGameHeader();
  for (int p = 1; p <= 11; p += 2) {
    SetPlayerActive(p, 1);
    SetPlayerPassword(p, ("pw" + std::to_string(p)).c_str());
  }
  ASSERT_TRUE(WriteGameHeader());
  RestartStore();
  ASSERT_TRUE(ReadGameHeader());
  for (int p = 1; p <= 11; ++p) {
    if (p % 2 == 1)
      EXPECT_STREQ(GetPlayerPassword(p), ("pw" + std::to_string(p)).c_str());
    else
      EXPECT_EQ(GetPlayerPassword(p), nullptr);
  }
  EXPECT_EQ(TakeConsole(), "") << "passwords never reach the console";
}

TEST_F(GameHeaderTest, ReadAndWriteFailures) {
  EXPECT_FALSE(ReadGameHeader()) << "no file";
  EXPECT_EQ(TakeConsole(), "");
  WriteFileBytes("gen.hst", std::string(287, '\0'));
  EXPECT_FALSE(ReadGameHeader());
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'gen.hst'\n");

  RestartStore();
  EXPECT_FALSE(WriteGameHeader());
  EXPECT_EQ(TakeConsole(), "Error: Cannot write gen file without first reading it.\n\n");

  InitGameHeader();
  WriteFileBytes("gen.hst", "the old header");
  {
    const FullDisk full("gen.hst");
    EXPECT_FALSE(WriteGameHeader());
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'gen.hst'\n");
  ExpectWholeFile(directory_, "gen.hst", "the old header");
}

}  // namespace

}  // namespace zenomap
