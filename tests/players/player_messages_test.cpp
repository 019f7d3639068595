/*
 * Checks how player messages are written to a pair of files and read back. A send appends the
 * text, its bytes raised by 13, to mess.ext, and a record of player, position and length to
 * messpnt.ext, whose first word counts the records. The tests call CloseMessageFiles before they
 * compare or read back what was sent. Trouble shows in two ways: an index that is corrupt or full
 * makes SendPlayerMessage return false, while a file that cannot be opened or written ends in a
 * FatalStop.
 */
#include "players/player_messages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "players/message_reader.h"
#include "support/data_store.h"
#include "support/file_bytes.h"

namespace zenomap {

namespace {

using PlayerMessagesTest = DataStoreTest;

TEST_F(PlayerMessagesTest, GreetingIsEightySixCharacters) {
  EXPECT_EQ(GreetingText(),
            "(-a0000)<< ZENOMAP v3.10g >>\r\rThis universe was created\rby ZenoMap v3.10g \r\rHave fun.\r");
  EXPECT_EQ(GreetingText().size(), 86u);
}

TEST_F(PlayerMessagesTest, ThreeGreetingsMakeTheIndexAndTexts) {
  for (int player : {1, 4, 9}) ASSERT_TRUE(SendPlayerMessage(player, GreetingText().c_str()));
  CloseMessageFiles();
  std::string index = ReadFileBytes(Path("messpnt.ext"));
  // Little-endian: the count word, then 8 bytes a message, so 2 + 3 x 8 = 26. Positions start at 1
  // and advance by the length 0x56 = 86, giving 1, 87 (0x57) and 173 (0xAD). The explicit size is
  // needed because the literal holds zero bytes.
  const std::string expected(
      "\x03\x00"
      "\x01\x00\x01\x00\x00\x00\x56\x00"
      "\x04\x00\x57\x00\x00\x00\x56\x00"
      "\x09\x00\xAD\x00\x00\x00\x56\x00",
      26);
  EXPECT_EQ(index, expected);
  std::string text = ReadFileBytes(Path("mess.ext"));
  ASSERT_EQ(text.size(), 258u);
  EXPECT_EQ(static_cast<uint8_t>(text[0]), static_cast<uint8_t>('(' + 13));
  std::vector<StoredMessage> messages;
  ASSERT_TRUE(ReadPlayerMessages(messages));
  ASSERT_EQ(messages.size(), 3u);
  for (const StoredMessage& message : messages) EXPECT_EQ(message.Text, GreetingText());
}

// Closing after each round makes the second one reopen files that already hold three messages. Its
// positions must go on from the old text: 259, 345 and 431 after 1, 87 and 173.
TEST_F(PlayerMessagesTest, ASecondRunAppends) {
  for (int run = 0; run < 2; ++run) {
    for (int player : {2, 3, 5}) ASSERT_TRUE(SendPlayerMessage(player, GreetingText().c_str()));
    CloseMessageFiles();
  }
  std::vector<StoredMessage> messages;
  ASSERT_TRUE(ReadPlayerMessages(messages));
  ASSERT_EQ(messages.size(), 6u);
  for (std::size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i].Position, 1 + 86 * i);
  EXPECT_EQ(ReadFileBytes(Path("mess.ext")).size(), 6u * 86u);
}

// The reader of the viewer and the tests refuses files cut short, saying
// which one.
TEST_F(PlayerMessagesTest, ReaderRefusesFilesCutShort) {
  struct Case {
    const char* file;  // cut by one byte
    const char* console;
  };
  const Case cases[] = {
      {"messpnt.ext", "Error: External message file is corrupt\n"},
      {"mess.ext", "Error: Can't read file 'mess.ext'\n"},
  };
  for (const Case& c : cases) {
    for (const char* name : {"messpnt.ext", "mess.ext"}) std::remove(Path(name).c_str());
    for (int player : {2, 6}) ASSERT_TRUE(SendPlayerMessage(player, GreetingText().c_str()));
    CloseMessageFiles();
    std::vector<StoredMessage> messages;
    // Shows that the pair is sound before the cut, so the refusal below can only come from the
    // missing byte.
    ASSERT_TRUE(ReadPlayerMessages(messages)) << "the whole files are read";
    const std::string whole = ReadFileBytes(Path(c.file));
    WriteFileBytes(Path(c.file), whole.substr(0, whole.size() - 1));
    // Drops what was printed so far, so that the next call returns the reader's message alone.
    TakeConsole();
    EXPECT_FALSE(ReadPlayerMessages(messages)) << c.file;
    EXPECT_EQ(TakeConsole(), c.console) << c.file;
  }
}

// 'H' 0x48, 'i' 0x69 and the added '\r' 0x0D are each stored 13 higher, as 0x55, 0x76 and 0x1A.
// The length in the index counts the carriage return too, hence 3 and not 2.
TEST_F(PlayerMessagesTest, ShortTextGetsItsCarriageReturn) {
  ASSERT_TRUE(SendPlayerMessage(7, "Hi"));
  CloseMessageFiles();
  EXPECT_EQ(ReadFileBytes(Path("mess.ext")), std::string("\x55\x76\x1A"));
  EXPECT_EQ(ReadFileBytes(Path("messpnt.ext")), std::string("\x01\x00\x07\x00\x01\x00\x00\x00\x03\x00", 10));
}

// An empty text counts as success, yet neither file may come into being, not even an index with a
// count of 0.
TEST_F(PlayerMessagesTest, EmptyTextTouchesNoFile) {
  ASSERT_TRUE(SendPlayerMessage(1, ""));
  CloseMessageFiles();
  struct stat status;
  EXPECT_NE(stat(Path("messpnt.ext").c_str(), &status), 0);
  EXPECT_NE(stat(Path("mess.ext").c_str(), &status), 0);
}

// Five records would need 2 + 5 x 8 = 42 bytes. The index is checked before the text file is
// created, so a refused send leaves no mess.ext behind.
TEST_F(PlayerMessagesTest, IndexShorterThanItsCountIsCorrupt) {
  std::ofstream(Path("messpnt.ext"), std::ios::binary) << std::string("\x05\x00\x01\x00", 4);
  EXPECT_FALSE(SendPlayerMessage(1, "Hi"));
  EXPECT_EQ(Console(), "Error: External message file is corrupt\nError: '" + Path("messpnt.ext") +
                           "' counts 5 messages but holds only 4 bytes\n");
  struct stat status;
  EXPECT_NE(stat(Path("mess.ext").c_str(), &status), 0);
}

// One more message would wrap the count word to 0 and hide all the others.
TEST_F(PlayerMessagesTest, FullIndexRefusesAnotherMessageAndKeepsItsCount) {
  // The size matches the count, so the refusal comes from the full count and not from the check
  // for a corrupt index.
  const std::string index = std::string("\xFF\xFF", 2) + std::string(8 * 65535, '\0');
  std::ofstream(Path("messpnt.ext"), std::ios::binary) << index;
  EXPECT_FALSE(SendPlayerMessage(1, "Hi"));
  EXPECT_EQ(Console(), "Error: '" + Path("messpnt.ext") + "' already holds 65535 messages, the most it can count\n");
  CloseMessageFiles();
  EXPECT_EQ(ReadFileBytes(Path("messpnt.ext")), index);
}

// A message file that cannot be written stops the run, so that no game is
// put in place with its greeting cut short.
TEST_F(PlayerMessagesTest, UnwritableTextFileStopsTheRun) {
  // Opening /dev/full works but writing to it fails for lack of space. The send itself has to
  // notice this, although three bytes would fit in a stream buffer until the close.
  ASSERT_EQ(symlink("/dev/full", Path("mess.ext").c_str()), 0);
  try {
    SendPlayerMessage(1, "Hi");
    ADD_FAILURE() << "the run went on";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, 255);
  }
  EXPECT_EQ(Console(), "Error: Can't write file 'mess.ext'\n");
}

TEST_F(PlayerMessagesTest, MessageFilesThatCannotBeCreatedStopTheRun) {
  for (const char* name : {"messpnt.ext", "mess.ext"}) {
    SCOPED_TRACE(name);
    // Each round starts with no file open and neither name on disk; remove takes away the link
    // itself, not its target.
    CloseMessageFiles();
    std::remove(Path("messpnt.ext").c_str());
    std::remove(Path("mess.ext").c_str());
    ASSERT_EQ(symlink("/nonexistent-directory/x", Path(name).c_str()), 0);
    // The console text keeps growing over the rounds, so only the part after this mark belongs to
    // the current one.
    const size_t before = Console().size();
    try {
      SendPlayerMessage(1, "Hi");
      ADD_FAILURE() << "the run went on";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.status, 255);
    }
    EXPECT_EQ(Console().substr(before),
              "Error: unable to open '" + Path(name) + "' for update: No such file or directory\n");
  }
}

// A message file that is there but cannot be opened is never replaced by an
// empty one, which would lose its messages.
TEST_F(PlayerMessagesTest, MessageFileThatCannotBeOpenedIsNotStartedAfresh) {
  // A directory under the file's name exists but cannot be opened for update, whatever rights the
  // user running the test has.
  ASSERT_EQ(mkdir(Path("messpnt.ext").c_str(), 0700), 0);
  EXPECT_THROW(SendPlayerMessage(1, "Hi"), FatalStop);
  EXPECT_EQ(Console(), "Error: unable to open '" + Path("messpnt.ext") + "' for update: Is a directory\n");
  EXPECT_TRUE(std::filesystem::is_directory(Path("messpnt.ext")));
}

}  // namespace

}  // namespace zenomap
