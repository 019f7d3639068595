/*
 * Checks the code that moves records between memory and a file by a layout table, and the word
 * helpers beside it. A small sample record and its layout serve the record tests, which write to
 * temporary streams and compare bytes, or read prepared bytes back. Records are compared with
 * memcmp, so their gaps must hold known bytes; that is why samples are built by MakeSample, which
 * zeroes them first. Short input, failed writes and unknown field kinds each have their own test.
 */
#include "gamedata/record_encoding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/messages.h"
#include "run_stops.h"

namespace zenomap {

namespace {

using Bytes = std::vector<unsigned char>;

// One field of every kind, with gaps between them in memory.
struct Sample {
  // Three characters without a terminator. The alignment of Small leaves a gap byte behind them,
  // which the file does not have.
  char Code[3];
  int16_t Small;
  int32_t Large;
  // Four bytes in memory but two in the file: the layout lists it as FieldEnum16, so the upper
  // half is lost on writing and zero after reading.
  uint32_t Owner;
  uint16_t Word;
};

// clang-format off
constexpr RecordLayoutEntry kSampleLayout[] = {
    ZM_BYTES(Sample, Code, 3),
    ZM_FIELD(Sample, Small, FieldWord16),
    ZM_FIELD(Sample, Large, FieldWord32),
    ZM_FIELD(Sample, Owner, FieldEnum16),
    ZM_FIELD(Sample, Word, FieldWord16),
};
// clang-format on
constexpr uint16_t kSampleEntries = sizeof kSampleLayout / sizeof kSampleLayout[0];

// A temporary stream holding the given bytes, positioned at its start.
FILE* StreamWith(const Bytes& bytes) {
  // Opened for reading and writing. The caller closes the stream, which also removes the temporary
  // file.
  FILE* stream = std::tmpfile();
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::rewind(stream);
  return stream;
}

Bytes StreamBytes(FILE* stream) {
  // The flush and rewind allow reading after writing on the same stream. Afterwards the stream
  // stands at its end, so a caller who wants to read again has to rewind it.
  std::fflush(stream);
  std::rewind(stream);
  Bytes bytes;
  // c is an int so that the byte 0xFF stays different from EOF.
  for (int c; (c = std::fgetc(stream)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
  return bytes;
}

Sample MakeSample(const char* code, int16_t small, int32_t large, uint32_t owner, uint16_t word) {
  Sample sample;
  // Sets the gaps between the fields to zero; otherwise the memcmp checks would compare whatever
  // bytes happened to be there.
  std::memset(&sample, 0, sizeof sample);
  // Copies exactly three bytes, so a code with a zero in the middle, such as "\xff\0z", arrives
  // complete.
  std::memcpy(sample.Code, code, 3);
  sample.Small = small;
  sample.Large = large;
  sample.Owner = owner;
  sample.Word = word;
  return sample;
}

// The record written and the one read back are kept apart because they can differ: an owner of
// 0x12345 is written as 45 23 and reads as 0x2345.
struct EncodingCase {
  const char* what;
  Sample record;
  Bytes file;
  Sample readBack;  // what reading the file bytes gives
};

TEST(RecordEncoding, WritesAndReadsEachKindLowByteFirst) {
  const EncodingCase cases[] = {
      {"plain values",
       MakeSample("abc", 0x1234, 0x12345678, 7, 0xBEEF),
       {'a', 'b', 'c', 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 7, 0, 0xEF, 0xBE},
       MakeSample("abc", 0x1234, 0x12345678, 7, 0xBEEF)},
      {"-1 in 16 and 32 bits",
       MakeSample("\xff\0z", -1, -1, 0, 0),
       {0xFF, 0, 'z', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
       MakeSample("\xff\0z", -1, -1, 0, 0)},
      {"kind 3 above 65535 keeps its low 16 bits",
       MakeSample("xyz", 0, 0, 0x12345, 0),
       {'x', 'y', 'z', 0, 0, 0, 0, 0, 0, 0x45, 0x23, 0, 0},
       MakeSample("xyz", 0, 0, 0x2345, 0)},
      {"kind 3 reads zero-extended",
       MakeSample("xyz", 0, 0, 0xFFFF, 0),
       {'x', 'y', 'z', 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0},
       MakeSample("xyz", 0, 0, 0xFFFF, 0)},
      {"most negative values",
       MakeSample("   ", INT16_MIN, INT32_MIN, 1, 0x8000),
       {' ', ' ', ' ', 0x00, 0x80, 0, 0, 0, 0x80, 1, 0, 0x00, 0x80},
       MakeSample("   ", INT16_MIN, INT32_MIN, 1, 0x8000)},
  };
  for (const EncodingCase& c : cases) {
    FILE* out = std::tmpfile();
    // Works on a copy, so that the case stays as the reference for checking that writing did not
    // change the record.
    Sample source = c.record;
    ASSERT_TRUE(WriteRecord(kSampleLayout, kSampleEntries, &source, out)) << c.what;
    EXPECT_EQ(StreamBytes(out), c.file) << c.what;
    // The gaps are compared too: a field written into one must show.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    EXPECT_EQ(std::memcmp(&source, &c.record, sizeof source), 0) << c.what << ": writer changed it";
    std::fclose(out);

    FILE* in = StreamWith(c.file);
    // Starts from values that differ from the expected ones, so a field the reader skips would
    // show.
    Sample read = MakeSample("???", 99, 99, 99, 99);
    ASSERT_TRUE(ReadRecord(kSampleLayout, kSampleEntries, &read, in)) << c.what;
    // The gaps are compared too: a field written into one must show.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    EXPECT_EQ(std::memcmp(&read, &c.readBack, sizeof read), 0) << c.what;
    // The reader must take the 13 bytes of the record and no more, or the next record in a file
    // would start at the wrong place.
    EXPECT_EQ(std::fgetc(in), EOF) << c.what << ": read past the record";
    std::fclose(in);
  }
}

TEST(RecordEncoding, FileSizeAddsTheFileWidths) {
  // 3 + 2 + 4 + 2 + 2 = 13 bytes in the file, fewer than the struct takes in memory. The first two
  // entries alone give 3 + 2 = 5.
  EXPECT_EQ(RecordFileSize(kSampleLayout, kSampleEntries), 13);
  EXPECT_EQ(RecordFileSize(kSampleLayout, 2), 5);
  EXPECT_EQ(RecordFileSize(kSampleLayout, 0), 0);
  // Without a layout the size is 0, whatever the count says.
  EXPECT_EQ(RecordFileSize(nullptr, 5), 0);
}

TEST(RecordEncoding, ShortReadStopsAtTheFieldThatComesUpShort) {
  const Bytes full = {'a', 'b', 'c', 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 7, 0, 0xEF, 0xBE};
  struct ShortCase {
    std::size_t length;
    Sample expected;  // fields before the short one are filled, the rest untouched
  };
  // In the file the fields start at 0, 3, 5, 9 and 11. A number that is cut off leaves its field
  // untouched: with 7 bytes, two of the four for Large are there and it stays 99. Characters are
  // kept as far as they came, so 2 bytes give "ab?".
  const ShortCase cases[] = {
      {0, MakeSample("???", 99, 99, 99, 99)},
      {2, MakeSample("ab?", 99, 99, 99, 99)},  // a partial character field
      {4, MakeSample("abc", 99, 99, 99, 99)},
      {7, MakeSample("abc", 0x1234, 99, 99, 99)},  // in the middle of the 4-byte field
      {12, MakeSample("abc", 0x1234, 0x12345678, 7, 99)},
  };
  for (const ShortCase& c : cases) {
    FILE* in = StreamWith(Bytes(full.begin(), full.begin() + static_cast<long>(c.length)));
    Sample read = MakeSample("???", 99, 99, 99, 99);
    EXPECT_FALSE(ReadRecord(kSampleLayout, kSampleEntries, &read, in)) << c.length;
    // The gaps are compared too: a field written into one must show.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    EXPECT_EQ(std::memcmp(&read, &c.expected, sizeof read), 0) << c.length;
    std::fclose(in);
  }
}

// Records read in one block against one ReadRecord after another, for
// every length of the stream up to whole records and beyond: the same
// result and the same bytes in memory, gaps included.
TEST(RecordEncoding, BlockOfRecordsReadsAsRecordAfterRecord) {
  constexpr uint16_t kRecords = 4;
  Bytes full;
  // Four records of 13 bytes and 5 bytes more, 57 in all. The step of 37 gives no byte twice
  // within that length, so data put in the wrong place is noticed.
  for (int k = 0; k < 13 * kRecords + 5; ++k) full.push_back(static_cast<unsigned char>(k * 37 + 11));
  for (std::size_t length = 0; length <= full.size(); ++length) {
    const Bytes bytes(full.begin(), full.begin() + static_cast<long>(length));
    Sample plain[kRecords], block[kRecords];
    const Sample start = MakeSample("???", 99, 99, 99, 99);
    for (uint16_t k = 0; k < kRecords; ++k) {  // byte copies, so that the gaps agree too
      std::memcpy(&plain[k], &start, sizeof start);
      std::memcpy(&block[k], &start, sizeof start);
    }
    FILE* in = StreamWith(bytes);
    bool plainRead = true;
    // Stops at the first record that fails, so the records after it keep their starting values.
    // The block read has to leave them alone in the same way.
    for (uint16_t k = 0; k < kRecords && plainRead; ++k)
      plainRead = ReadRecord(kSampleLayout, kSampleEntries, &plain[k], in);
    std::fclose(in);
    in = StreamWith(bytes);
    // The size of one struct is passed as the distance between records in memory, since it is
    // larger than the 13 bytes a record has in the file.
    EXPECT_EQ(ReadRecords(kSampleLayout, kSampleEntries, block, sizeof block[0], kRecords, in), plainRead) << length;
    std::fclose(in);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    EXPECT_EQ(std::memcmp(plain, block, sizeof plain), 0) << length;
  }
}

TEST(RecordEncoding, WriteFailureIsReported) {
  FILE* readOnly = StreamWith({1, 2, 3});
  // Reopens the same temporary file for reading only, which makes each write to it fail. From here
  // on the returned stream is the one used and closed.
  FILE* in = std::freopen(nullptr, "rb", readOnly);
  ASSERT_NE(in, nullptr);
  Sample source = MakeSample("abc", 1, 2, 3, 4);
  EXPECT_FALSE(WriteRecord(kSampleLayout, kSampleEntries, &source, in));
  const uint16_t words[] = {1};
  EXPECT_FALSE(WriteWords16(words, 1, in));
  std::fclose(in);
}

TEST(RecordEncoding, UnknownKindIsAnAssertionStop) {
  constexpr RecordLayoutEntry bad[] = {{0, 0, 4}};
  Sample sample = MakeSample("abc", 1, 2, 3, 4);
  FILE* in = StreamWith({1, 2, 3, 4});
  FILE* out = std::tmpfile();
  // The anchors demand that the assertion is the entire output, with nothing printed before or
  // after it.
  const std::string stop = "^" + AssertionIn("record_encoding.cpp") + "\n$";
  // Reading, writing and measuring each go through the layout entries, so each of them has to stop
  // at a kind it does not know.
  EXPECT_STOP(ReadRecord(bad, 1, &sample, in), stop);
  EXPECT_STOP(WriteRecord(bad, 1, &sample, out), stop);
  EXPECT_STOP(RecordFileSize(bad, 1), stop);
  for (FILE* stream : {in, out}) std::fclose(stream);
}

TEST(WordArrays, SixteenBitWordsLowByteFirst) {
  const uint16_t words[] = {0x0102, 0xFFFF, 0};
  FILE* out = std::tmpfile();
  ASSERT_TRUE(WriteWords16(words, 3, out));
  EXPECT_EQ(StreamBytes(out), (Bytes{0x02, 0x01, 0xFF, 0xFF, 0, 0}));
  // StreamBytes has left the stream at its end, so without this the read would find nothing.
  std::rewind(out);
  uint16_t read[3] = {9, 9, 9};
  ASSERT_TRUE(ReadWords16(read, 3, out));
  // The gaps are compared too: a field written into one must show.
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
  EXPECT_EQ(std::memcmp(read, words, sizeof read), 0);
  std::fclose(out);

  // Three bytes for two words: the first word is complete and is stored as 1, while the second has
  // a single byte and keeps its 9.
  FILE* shortStream = StreamWith({1, 0, 2});
  uint16_t partial[2] = {9, 9};
  EXPECT_FALSE(ReadWords16(partial, 2, shortStream));
  EXPECT_EQ(partial[0], 1);
  EXPECT_EQ(partial[1], 9);
  std::fclose(shortStream);
}

TEST(WordArrays, CountZeroTouchesNothing) {
  FILE* stream = StreamWith({5, 6});
  uint16_t word = 77;
  EXPECT_TRUE(ReadWords16(&word, 0, stream));
  EXPECT_TRUE(WriteWords16(&word, 0, stream));
  EXPECT_EQ(word, 77);
  // Asked before StreamBytes, which moves the position itself.
  EXPECT_EQ(std::ftell(stream), 0);
  EXPECT_EQ(StreamBytes(stream), (Bytes{5, 6}));
  std::fclose(stream);
}

TEST(BufferWords, GetAndPutAreLittleEndian) {
  unsigned char buffer[6] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
  // The two writes fill the six bytes without a gap, so a byte left at 0xAA would show that one of
  // them wrote too few.
  PutWord16(buffer, 0x1234);
  PutWord32(buffer + 2, 0x89ABCDEF);
  EXPECT_EQ(Bytes(buffer, buffer + 6), (Bytes{0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89}));
  EXPECT_EQ(GetWord16(buffer), 0x1234);
  EXPECT_EQ(GetWord32(buffer + 2), 0x89ABCDEFu);
  // Reads the upper half of the 32-bit value, 0x89AB, which comes last because the low bytes are
  // stored first.
  EXPECT_EQ(GetWord16(buffer + 4), 0x89AB);
}

}  // namespace

}  // namespace zenomap
