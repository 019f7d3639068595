/*
 * Checks how a game header keeps player passwords, in memory and in gen.hst. A password character
 * is stored as a code, character + mask - 32 in one byte, beside a mask letter drawn from a
 * generator that lives in the GameData. The tests set passwords through InitGameHeader or
 * SetPlayerPassword, then read them back decoded or compare the raw codes, masks and file bytes
 * with kMasks. That comparison depends on the order of draws: a header start uses 110 masks, and a
 * later password takes the next ten.
 */
#include "gamedata/gameheader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "run_stops.h"
#include "table_file_fixture.h"

namespace zenomap {

namespace {

// The first mask bytes (65 + Below(26)) of a fresh header's generator, ten
// per password.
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
  // Goes through data at each call, so after RestartStore a test gets the header of the fresh
  // GameData and not a stale one.
  GameHeader& Header() { return data->Header; }
  // Players count from 1 and the array from 0. The value is wider than the 16 bits the file keeps,
  // which GenFileHasTheHostLayout relies on.
  void SetActive(int player, uint32_t active) { Header().Record().PlayerActive[player - 1] = active; }
  // The player's decoded password; null while the player is not active.
  const char* Password(int player) { return PlayerPasswordOf(Header(), static_cast<uint16_t>(player), decoded_); }

 private:
  // Ten characters and the closing zero. Password passes this same buffer at each call, so compare
  // a result before asking for the next one.
  char decoded_[kPasswordLength + 1] = {};
};

TEST_F(GameHeaderTest, InitialPasswordIsEncodedWithPinnedMasks) {
  InitGameHeader(Header(), "NOPASSWORD");
  const GameHeaderRecord& header = Header().Record();
  // Player 1: masks "PYIRBIZHMI" for positions 0..9, kept last position first.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(header.PasswordMask[0]), 10), "IMHZIBRIYP");
  // Codes run forwards while the masks beside them run backwards: code i pairs with mask 9 - i.
  // The first code is 'N' (78) + 80 - 32 = 126.
  const uint8_t expectedCodes[10] = {'N' + 80 - 32, 'O' + 89 - 32, 'P' + 73 - 32, 'A' + 82 - 32, 'S' + 66 - 32,
                                     'S' + 73 - 32, 'W' + 90 - 32, 'O' + 72 - 32, 'R' + 77 - 32, 'D' + 73 - 32};
  EXPECT_EQ(std::memcmp(header.PasswordCode[0], expectedCodes, 10), 0);
  EXPECT_EQ(header.PasswordMask[10][9], 90) << "player 11 draws the 101st mask for position 0";
  // InitGameHeader gives all eleven players the same text but leaves them inactive, so a player
  // must be activated before the password can be read.
  for (int p = 1; p <= kPlayerCount; ++p) {
    EXPECT_EQ(Header().Record().PlayerActive[p - 1], 0u);
    SetActive(p, 1);
    EXPECT_STREQ(Password(p), "NOPASSWORD") << p;
  }
}

TEST_F(GameHeaderTest, PasswordsDecodeToWhatWasSet) {
  struct Case {
    const char* text;
    const char* decoded;
  };
  InitGameHeader(Header(), "NOPASSWORD");
  SetActive(4, 1);
  // The cases reuse player 4 in this order on purpose: the eight characters of " sp ace~" follow a
  // ten-character password, so codes left over from it would show up as extra text. The last case
  // has a byte above 127, whose code can pass 255 and must still decode.
  for (Case c : {Case{"a", "a"}, Case{"secret", "secret"}, Case{"0123456789", "0123456789"},
                 Case{"ABCDEFGHIJKL", "ABCDEFGHIJ"}, Case{" sp ace~", " sp ace~"}, Case{"A\xE9", "A\xE9"}}) {
    SetPlayerPassword(Header(), 4, c.text);
    EXPECT_STREQ(Password(4), c.decoded) << c.text;
  }
}

// Empty text means "no change" to SetPlayerPassword, whereas InitGameHeader takes it as a real,
// empty password.
TEST_F(GameHeaderTest, EmptyTextKeepsTheStoredPassword) {
  InitGameHeader(Header(), "NOPASSWORD");
  SetActive(3, 1);
  SetPlayerPassword(Header(), 3, "");
  EXPECT_STREQ(Password(3), "NOPASSWORD");
  SetPlayerPassword(Header(), 3, "mine");
  SetPlayerPassword(Header(), 3, "");
  EXPECT_STREQ(Password(3), "mine");
}

// A zero code marks a position past the end of the text. The four letters cannot produce one: the
// smallest possible code is 'a' + 'A' - 32 = 130 and the largest 'd' + 'Z' - 32 = 158. Masks are
// drawn for all ten positions, so the generator moves on by ten whatever the length.
TEST_F(GameHeaderTest, ShortPasswordLeavesZeroCodesButFillsEveryMask) {
  InitGameHeader(Header(), "NOPASSWORD");
  SetPlayerPassword(Header(), 5, "abcd");
  const GameHeaderRecord& header = Header().Record();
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
  InitGameHeader(Header(), "NOPASSWORD");
  EXPECT_EQ(Password(7), nullptr);
  SetActive(7, 1);
  EXPECT_NE(Password(7), nullptr);
  SetActive(7, 0);
  EXPECT_EQ(Password(7), nullptr);
}

TEST_F(GameHeaderTest, InitialPasswordIsCutToTenCharacters) {
  InitGameHeader(Header(), "longer than ten");
  SetActive(1, 1);
  EXPECT_STREQ(Password(1), "longer tha");
  InitGameHeader(Header(), "");
  // Needed again, because InitGameHeader clears the activity flags along with the rest of the
  // header.
  SetActive(1, 1);
  EXPECT_STREQ(Password(1), "");
}

// Every header the run starts continues the masks of the one before, as the
// generator of a run's GameData keeps its state.
TEST_F(GameHeaderTest, EachHeaderStartContinuesTheMaskSequence) {
  InitGameHeader(Header(), "NOPASSWORD");
  InitGameHeader(Header(), "NOPASSWORD");
  // The first start used masks 0 to 109 (11 players by 10 positions), so the second begins at
  // index 110. Position 0 is stored last, hence element 9.
  EXPECT_EQ(Header().Record().PasswordMask[0][9], kMasks[110]);
  RestartStore();
  InitGameHeader(Header(), "NOPASSWORD");
  EXPECT_EQ(Header().Record().PasswordMask[0][9], kMasks[0]) << "a fresh GameData starts the sequence afresh";
}

TEST_F(GameHeaderTest, PlayerOutsideOneToElevenStops) {
  InitGameHeader(Header(), "NOPASSWORD");
  EXPECT_STOP(SetPlayerPassword(Header(), 12, "x"), AssertionIn("gameheader.cpp"));
  EXPECT_STOP(SetPlayerPassword(Header(), 0, "x"), AssertionIn("gameheader.cpp"));
  EXPECT_STOP(Password(0), AssertionIn("gameheader.cpp"));
  EXPECT_STOP(Password(12), AssertionIn("gameheader.cpp"));
  EXPECT_STOP(SetPlayerPassword(Header(), 1, nullptr), AssertionIn("gameheader.cpp"));
  EXPECT_STOP(InitGameHeader(Header(), nullptr), AssertionIn("gameheader.cpp"));
}

TEST_F(GameHeaderTest, GenFileHasTheHostLayout) {
  // Empty text leaves all codes zero but still draws 110 masks, so the password set for player 2
  // below gets masks 110 to 119.
  InitGameHeader(Header(), "");
  SetActive(1, 1);
  SetActive(3, 0x12345);  // only the low 16 bits reach the file
  SetActive(11, 7);
  SetPlayerPassword(Header(), 2, "A\xE9");  // 0xE9 + 87 - 32 wraps round to 32
  ASSERT_TRUE(Succeeds(WriteGameHeader(Header())));

  // The file is 46 carried bytes, 11 activity words of 2 bytes (22), 110 codes and 110 masks: 46 +
  // 22 + 110 + 110 = 288.
  std::string expected(46, '\0');
  expected += Le16(1) + Le16(0) + Le16(0x2345) + std::string(7 * 2, '\0') + Le16(7);
  std::string codes(110, '\0');
  codes[10] = static_cast<char>('A' + 88 - 32);
  codes[11] = static_cast<char>(32);
  expected += codes;
  std::string masks(110, '\0');
  // Player 2 (p == 1) shows the redrawn masks and the others those of the header start. The index
  // 10 * p + 9 - i puts position 0 last within a player's ten.
  for (int p = 0; p < 11; ++p)
    for (int i = 0; i < 10; ++i)
      masks[10 * p + 9 - i] = static_cast<char>(p == 1 ? kMasks[110 + i] : kMasks[10 * p + i]);
  expected += masks;
  ASSERT_EQ(expected.size(), 288u);
  EXPECT_EQ(ReadFileBytes("gen.hst"), expected);
}

TEST_F(GameHeaderTest, ReadCarriesTheOpaqueBlocksAndInitClearsThem) {
  std::string file;
  // A changing pattern, so that a block moved or dropped on the way through would be noticed.
  for (int i = 0; i < 288; ++i) file += static_cast<char>(i * 7 + 1);
  file.replace(46, 22, Le16(1) + std::string(20, '\0'));  // player 1 plays, nobody else
  WriteFileBytes("gen.hst", file);
  ASSERT_TRUE(Succeeds(ReadGameHeader(Header())));
  EXPECT_NE(Header().Record().PlayerActive[1 - 1], 0u);
  EXPECT_EQ(Header().Record().PlayerActive[2 - 1], 0u);
  // With the file gone, the bytes compared below can only come from the write.
  std::remove(Path("gen.hst").c_str());
  ASSERT_TRUE(Succeeds(WriteGameHeader(Header())));
  EXPECT_EQ(ReadFileBytes("gen.hst"), file);

  InitGameHeader(Header(), "NOPASSWORD");
  ASSERT_TRUE(Succeeds(WriteGameHeader(Header())));
  // 68 bytes are the 46 carried ones and the 22 of the activity flags.
  EXPECT_EQ(ReadFileBytes("gen.hst").substr(0, 68), std::string(68, '\0'));
}

TEST_F(GameHeaderTest, WrittenHeaderReadsBackWithItsPasswords) {
  InitGameHeader(Header(), "NOPASSWORD");
  for (int p = 1; p <= 11; p += 2) {
    SetActive(p, 1);
    SetPlayerPassword(Header(), p, ("pw" + std::to_string(p)).c_str());
  }
  ASSERT_TRUE(Succeeds(WriteGameHeader(Header())));
  // Drops the header held in memory, so the passwords below must come from the file.
  RestartStore();
  ASSERT_TRUE(Succeeds(ReadGameHeader(Header())));
  for (int p = 1; p <= 11; ++p) {
    if (p % 2 == 1)
      EXPECT_STREQ(Password(p), ("pw" + std::to_string(p)).c_str());
    else
      EXPECT_EQ(Password(p), nullptr);
  }
  EXPECT_EQ(TakeConsole(), "") << "passwords never reach the console";
}

TEST_F(GameHeaderTest, ReadAndWriteFailures) {
  EXPECT_FALSE(Succeeds(ReadGameHeader(Header()))) << "no file";
  EXPECT_EQ(TakeConsole(), "");
  // One byte short of 288. A short file is reported on the console, while a missing one fails
  // silently.
  WriteFileBytes("gen.hst", std::string(287, '\0'));
  EXPECT_FALSE(Succeeds(ReadGameHeader(Header())));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'gen.hst'\n");

  // A fresh store has neither read nor started a header, and writing is refused until one of the
  // two has happened.
  RestartStore();
  EXPECT_FALSE(Succeeds(WriteGameHeader(Header())));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write gen file without first reading it.\n\n");

  InitGameHeader(Header(), "NOPASSWORD");
  WriteFileBytes("gen.hst", "the old header");
  {
    // The block ends the disk-full condition before the old file is inspected; a failed write must
    // leave that file whole.
    const FullDisk full("gen.hst");
    EXPECT_FALSE(Succeeds(WriteGameHeader(Header())));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'gen.hst'\n");
  ExpectWholeFile(directory_, "gen.hst", "the old header");
}

}  // namespace

}  // namespace zenomap
