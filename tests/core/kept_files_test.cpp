// Files kept in memory: read back byte for byte as written, rewritten from
// the first byte, absent until written, gone after the discard.
#include "core/kept_files.h"

#include <gtest/gtest.h>

#include <string>

#include "core/files.h"

namespace zenomap {

namespace {

void Keep(const char* name, const std::string& bytes) {
  FileHandle stream(OpenKeptFileForWrite(name));
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), stream.get()), bytes.size());
  ASSERT_TRUE(CloseWrittenFile(stream));
}

// An absent file gives "(none)" and an empty one gives "", so the tests can tell them apart.
std::string ReadKept(const char* name) {
  FileHandle stream(OpenKeptFileForRead(name));
  if (!stream) return "(none)";
  std::string bytes;
  // The 9000-byte file fills this 1285 times and leaves 5 bytes, so reading has to carry on
  // correctly across calls.
  char buffer[7];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0;) bytes.append(buffer, n);
  // fread also returns 0 on an error; the end-of-file flag shows that the loop stopped because the
  // bytes ran out.
  EXPECT_TRUE(std::feof(stream.get()));
  return bytes;
}

class KeptFilesTest : public testing::Test {
 protected:
  // Kept files outlive their streams, so without this a later test in the same process could find
  // them.
  void TearDown() override { DiscardKeptFiles(); }
};

TEST_F(KeptFilesTest, BytesComeBackAsWritten) {
  std::string bytes;
  // 7 is odd, so the low byte takes all 256 values before repeating; k = 256 gives 1792, again a
  // zero byte.
  for (int k = 0; k < 9000; ++k) bytes.push_back(static_cast<char>(k * 7));  // zero bytes among them
  Keep("xyplan.dat", bytes);
  Keep("xyplan.hst", "other");
  EXPECT_EQ(ReadKept("xyplan.dat"), bytes);
  EXPECT_EQ(ReadKept("xyplan.dat"), bytes) << "a second reader starts at the first byte";
  EXPECT_EQ(ReadKept("xyplan.hst"), "other");
}

TEST_F(KeptFilesTest, RewriteStartsFromTheFirstByte) {
  Keep("xyplan.dat", "a longer first text");
  Keep("xyplan.dat", "short");
  EXPECT_EQ(ReadKept("xyplan.dat"), "short");
  Keep("xyplan.dat", "");
  EXPECT_EQ(ReadKept("xyplan.dat"), "") << "an empty file is there, and empty";
}

TEST_F(KeptFilesTest, NothingIsKeptUntilWrittenOrAfterTheDiscard) {
  EXPECT_EQ(ReadKept("xyplan.dat"), "(none)");
  Keep("xyplan.dat", "map");
  EXPECT_EQ(ReadKept("XYPLAN.DAT"), "(none)") << "names are exact";
  DiscardKeptFiles();
  EXPECT_EQ(ReadKept("xyplan.dat"), "(none)");
}

}  // namespace

}  // namespace zenomap
