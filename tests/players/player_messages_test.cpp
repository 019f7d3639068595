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
#include "support/console_capture.h"
#include "support/file_bytes.h"
#include "support/game_directory.h"

namespace zenomap {

namespace {

using PlayerMessagesTest = GameDirectoryTest;

TEST_F(PlayerMessagesTest, GreetingIsEightySixCharacters) {
  EXPECT_EQ(GreetingText(),
            "(-a0000)<< ZENOMAP v3.10g >>\r\rThis universe was created\rby ZenoMap v3.10g \r\rHave fun.\r");
  EXPECT_EQ(GreetingText().size(), 86u);
}

// Sends the text and expects it sent: an Ok status that says nothing.
void Send(MessageFiles& files, int player, const std::string& text) {
  const Status status = SendPlayerMessage(files, player, text.c_str());
  EXPECT_TRUE(status.Ok());
  EXPECT_EQ(PrintedText(status), "");
}

void Close(MessageFiles& files) {
  const Status status = CloseMessageFiles(files);
  EXPECT_TRUE(status.Ok());
  EXPECT_EQ(PrintedText(status), "");
}

void ExpectRead(std::vector<StoredMessage>& messages) {
  const Status status = ReadPlayerMessages(messages);
  EXPECT_TRUE(status.Ok());
  EXPECT_EQ(PrintedText(status), "");
}

TEST_F(PlayerMessagesTest, ThreeGreetingsMakeTheIndexAndTexts) {
  MessageFiles files;
  for (int player : {1, 4, 9}) Send(files, player, GreetingText());
  Close(files);
  std::string index = ReadFileBytes(Path("messpnt.ext"));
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
  ExpectRead(messages);
  ASSERT_EQ(messages.size(), 3u);
  for (const StoredMessage& message : messages) EXPECT_EQ(message.Text, GreetingText());
}

TEST_F(PlayerMessagesTest, ASecondRunAppends) {
  for (int run = 0; run < 2; ++run) {
    MessageFiles files;
    for (int player : {2, 3, 5}) Send(files, player, GreetingText());
    Close(files);
  }
  std::vector<StoredMessage> messages;
  ExpectRead(messages);
  ASSERT_EQ(messages.size(), 6u);
  for (std::size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i].Position, 1 + 86 * i);
  EXPECT_EQ(ReadFileBytes(Path("mess.ext")).size(), 6u * 86u);
}

// Files still open when their value goes keep what was written, without
// the new count: the index still counts the messages it had.
TEST_F(PlayerMessagesTest, FilesNotClosedKeepTheirOldCount) {
  {
    MessageFiles files;
    Send(files, 3, "Hi");
  }
  EXPECT_EQ(ReadFileBytes(Path("messpnt.ext")), std::string("\x00\x00\x03\x00\x01\x00\x00\x00\x03\x00", 10));
  std::vector<StoredMessage> messages;
  ExpectRead(messages);
  EXPECT_TRUE(messages.empty());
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
    MessageFiles files;
    for (int player : {2, 6}) Send(files, player, GreetingText());
    Close(files);
    std::vector<StoredMessage> messages;
    ExpectRead(messages);
    const std::string whole = ReadFileBytes(Path(c.file));
    WriteFileBytes(Path(c.file), whole.substr(0, whole.size() - 1));
    const Status read = ReadPlayerMessages(messages);
    EXPECT_TRUE(read.Failed()) << c.file;
    EXPECT_EQ(PrintedText(read), c.console) << c.file;
    EXPECT_EQ(Console(), "") << "the reader printed itself";
  }
}

TEST_F(PlayerMessagesTest, ReaderNamesAMissingFileAndRefusesOneThatCannotBeRead) {
  std::vector<StoredMessage> messages;
  Status read = ReadPlayerMessages(messages);
  EXPECT_TRUE(read.Failed());
  EXPECT_EQ(PrintedText(read), "Error: Can't read file 'messpnt.ext'\n");
  ASSERT_EQ(mkdir(Path("messpnt.ext").c_str(), 0700), 0);
  read = ReadPlayerMessages(messages);
  EXPECT_TRUE(read.Failed());
  EXPECT_EQ(PrintedText(read),
            "Error: unable to open '" + Path("messpnt.ext") + "' for reading: it is a directory, not a regular file\n");
}

TEST_F(PlayerMessagesTest, ShortTextGetsItsCarriageReturn) {
  MessageFiles files;
  Send(files, 7, "Hi");
  Close(files);
  EXPECT_EQ(ReadFileBytes(Path("mess.ext")), std::string("\x55\x76\x1A"));
  EXPECT_EQ(ReadFileBytes(Path("messpnt.ext")), std::string("\x01\x00\x07\x00\x01\x00\x00\x00\x03\x00", 10));
}

TEST_F(PlayerMessagesTest, EmptyTextTouchesNoFile) {
  MessageFiles files;
  Send(files, 1, "");
  Close(files);
  struct stat status;
  EXPECT_NE(stat(Path("messpnt.ext").c_str(), &status), 0);
  EXPECT_NE(stat(Path("mess.ext").c_str(), &status), 0);
}

// A report leaves the files as they were and the status Ok, so that the run
// goes on: the greeting is not sent, the game is still written. Each later
// message reports again.
TEST_F(PlayerMessagesTest, IndexShorterThanItsCountIsReportedAndTheRunGoesOn) {
  std::ofstream(Path("messpnt.ext"), std::ios::binary) << std::string("\x05\x00\x01\x00", 4);
  MessageFiles files;
  const std::string report = "Error: External message file is corrupt\nError: '" + Path("messpnt.ext") +
                             "' counts 5 messages but holds only 4 bytes\n";
  for (int player : {1, 2}) {
    const Status sent = SendPlayerMessage(files, player, "Hi");
    EXPECT_TRUE(sent.Ok());
    EXPECT_EQ(PrintedText(sent), report);
  }
  Close(files);
  EXPECT_EQ(ReadFileBytes(Path("messpnt.ext")), std::string("\x05\x00\x01\x00", 4));
  struct stat status;
  EXPECT_NE(stat(Path("mess.ext").c_str(), &status), 0);
}

// One more message would wrap the count word to 0 and hide all the others.
TEST_F(PlayerMessagesTest, FullIndexRefusesAnotherMessageAndKeepsItsCount) {
  const std::string index = std::string("\xFF\xFF", 2) + std::string(8 * 65535, '\0');
  std::ofstream(Path("messpnt.ext"), std::ios::binary) << index;
  MessageFiles files;
  const Status sent = SendPlayerMessage(files, 1, "Hi");
  EXPECT_TRUE(sent.Ok());
  EXPECT_EQ(PrintedText(sent),
            "Error: '" + Path("messpnt.ext") + "' already holds 65535 messages, the most it can count\n");
  Close(files);
  EXPECT_EQ(ReadFileBytes(Path("messpnt.ext")), index);
}

// A message file that cannot be written fails the status, so that no game
// is put in place with its greeting cut short.
TEST_F(PlayerMessagesTest, UnwritableTextFileFailsTheMessage) {
  ASSERT_EQ(symlink("/dev/full", Path("mess.ext").c_str()), 0);
  MessageFiles files;
  const Status sent = SendPlayerMessage(files, 1, "Hi");
  EXPECT_TRUE(sent.Failed());
  EXPECT_EQ(PrintedText(sent), "Error: Can't write file 'mess.ext'\n");
}

TEST_F(PlayerMessagesTest, MessageFilesThatCannotBeCreatedFailTheMessage) {
  for (const char* name : {"messpnt.ext", "mess.ext"}) {
    SCOPED_TRACE(name);
    std::remove(Path("messpnt.ext").c_str());
    std::remove(Path("mess.ext").c_str());
    ASSERT_EQ(symlink("/nonexistent-directory/x", Path(name).c_str()), 0);
    MessageFiles files;
    const Status sent = SendPlayerMessage(files, 1, "Hi");
    EXPECT_TRUE(sent.Failed());
    EXPECT_EQ(PrintedText(sent), "Error: unable to open '" + Path(name) + "' for update: No such file or directory\n");
  }
}

// A message file that is there but cannot be opened is never replaced by an
// empty one, which would lose its messages.
TEST_F(PlayerMessagesTest, MessageFileThatCannotBeOpenedIsNotStartedAfresh) {
  ASSERT_EQ(mkdir(Path("messpnt.ext").c_str(), 0700), 0);
  MessageFiles files;
  const Status sent = SendPlayerMessage(files, 1, "Hi");
  EXPECT_TRUE(sent.Failed());
  EXPECT_EQ(PrintedText(sent), "Error: unable to open '" + Path("messpnt.ext") + "' for update: Is a directory\n");
  EXPECT_TRUE(std::filesystem::is_directory(Path("messpnt.ext")));
}

// The count that cannot be written at the end fails the close, which stops
// the run ("Cannot write message files.").
TEST_F(PlayerMessagesTest, AnIndexThatCannotBeFinishedFailsTheClose) {
  MessageFiles files;
  files.Index.reset(std::fopen("/dev/full", "w"));
  files.Count = 1;
  const Status closed = CloseMessageFiles(files);
  EXPECT_TRUE(closed.Failed());
  EXPECT_EQ(PrintedText(closed), "Error: Can't write file 'messpnt.ext'\n");
  EXPECT_TRUE(CloseMessageFiles(files).Ok()) << "a second close finds nothing to do";
}

}  // namespace

}  // namespace zenomap
