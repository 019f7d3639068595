/*
 * Converts records between their in-memory structures and low-byte-first file bytes, guided by a
 * table that gives each field's kind and memory offset. Reading goes field by field from the
 * stream, or through a block on the stack when a whole run of records fits in it; both ways must
 * store the same values and fail at the same field. Writing encodes a record into a buffer and
 * hands that to the stream. No state is kept between calls, and table order alone decides file
 * order. Fields are moved with memcpy, so a field's address needs no particular alignment.
 */
#include "gamedata/record_encoding.h"

#include <algorithm>
#include <cstring>

#include "core/messages.h"

namespace zenomap {

namespace {

// Builds the number by shifts, so the machine's byte order plays no part: the bytes 34 12 (hex)
// give 0x1234. After a false return value may hold some of the bytes, so callers use it only on
// success.
bool ReadBytesLowFirst(FILE* stream, int count, uint32_t& value) {
  value = 0;
  for (int i = 0; i < count; ++i) {
    int byte = std::fgetc(stream);
    if (byte == EOF) return false;
    value |= static_cast<uint32_t>(byte) << (8 * i);
  }
  return true;
}

bool ReadField(const RecordLayoutEntry& entry, unsigned char* field, FILE* stream) {
  uint32_t value = 0;
  switch (entry.Kind) {
    case FieldBytes: return std::fread(field, 1, entry.ByteCount, stream) == entry.ByteCount;
    case FieldWord16: {
      if (!ReadBytesLowFirst(stream, 2, value)) return false;
      uint16_t word = static_cast<uint16_t>(value);
      std::memcpy(field, &word, sizeof word);
      return true;
    }
    case FieldWord32:
      if (!ReadBytesLowFirst(stream, 4, value)) return false;
      std::memcpy(field, &value, sizeof value);
      return true;
    // Two file bytes fill a four-byte memory field, with the upper half set to zero: FFFF in the
    // file becomes 65535, not -1.
    case FieldEnum16:
      if (!ReadBytesLowFirst(stream, 2, value)) return false;
      std::memcpy(field, &value, sizeof value);
      return true;
  }
  // Reached only when Kind is none of the four kinds, as each case returns.
  AssertionFailed(__FILE_NAME__, __LINE__);
}

// Puts the field's file bytes at out; returns the place after them.
unsigned char* EncodeField(const RecordLayoutEntry& entry, const unsigned char* field, unsigned char* out) {
  switch (entry.Kind) {
    case FieldBytes: std::memcpy(out, field, entry.ByteCount); return out + entry.ByteCount;
    case FieldWord16: {
      uint16_t word;
      std::memcpy(&word, field, sizeof word);
      PutWord16(out, word);
      return out + 2;
    }
    case FieldWord32:
    case FieldEnum16: {
      uint32_t value;
      std::memcpy(&value, field, sizeof value);
      if (entry.Kind == FieldEnum16) {
        // Only the low 16 bits survive: 0x12345 is written as 0x2345 and reads back as that.
        PutWord16(out, static_cast<uint16_t>(value));
        return out + 2;
      }
      PutWord32(out, value);
      return out + 4;
    }
  }
  AssertionFailed(__FILE_NAME__, __LINE__);
}

// Records up to this size are encoded whole and written with one call.
constexpr uint16_t kEncodedRecordRoom = 1024;

// These widths must agree with what EncodeField writes and DecodeField consumes, because buffers
// and block reads are sized from them.
uint16_t FileWidth(const RecordLayoutEntry& entry) {
  switch (entry.Kind) {
    case FieldBytes: return entry.ByteCount;
    case FieldWord16: return 2;
    case FieldWord32: return 4;
    case FieldEnum16: return 2;
  }
  AssertionFailed(__FILE_NAME__, __LINE__);
}

// Takes the field from the bytes at in..end as ReadField would from a
// stream holding them; false when they end first (a byte field then keeps
// the bytes there were, a word field is left alone).
bool DecodeField(const RecordLayoutEntry& entry, unsigned char* field, const unsigned char*& in,
                 const unsigned char* end) {
  const auto left = static_cast<std::size_t>(end - in);
  switch (entry.Kind) {
    case FieldBytes: {
      // A cut-off byte field still takes the bytes that are left, as fread would have stored them
      // in ReadField.
      const std::size_t count = std::min<std::size_t>(left, entry.ByteCount);
      std::memcpy(field, in, count);
      in += count;
      return count == entry.ByteCount;
    }
    case FieldWord16: {
      if (left < 2) return false;
      const uint16_t word = GetWord16(in);
      std::memcpy(field, &word, sizeof word);
      in += 2;
      return true;
    }
    case FieldWord32:
    case FieldEnum16: {
      const std::size_t size = entry.Kind == FieldWord32 ? 4 : 2;
      if (left < size) return false;
      const uint32_t value = size == 4 ? GetWord32(in) : GetWord16(in);
      std::memcpy(field, &value, sizeof value);
      in += size;
      return true;
    }
  }
  AssertionFailed(__FILE_NAME__, __LINE__);
}

}  // namespace

bool ReadRecords(const RecordLayout* layout, uint16_t entries, void* records, std::size_t recordSize, uint16_t count,
                 FILE* stream) {
  constexpr std::size_t kRoom = 8192;
  const std::size_t bytes = std::size_t{RecordFileSize(layout, entries)} * count;
  auto* base = static_cast<unsigned char*>(records);
  // Runs too big for the stack block are read one record at a time. With 100-byte records, 81 of
  // them (8100 bytes) use the block and 82 (8200) do not.
  if (bytes > kRoom) {
    for (uint16_t k = 0; k < count; ++k)
      if (!ReadRecord(layout, entries, base + k * recordSize, stream)) return false;
    return true;
  }
  unsigned char block[kRoom];
  const unsigned char* in = block;
  // end marks what fread really delivered, not what was asked for. A short file thus needs no
  // check here: DecodeField fails at the very field where the bytes run out, with the earlier
  // fields already stored.
  const unsigned char* const end = block + std::fread(block, 1, bytes, stream);
  for (uint16_t k = 0; k < count; ++k)
    for (uint16_t i = 0; i < entries; ++i)
      if (!DecodeField(layout[i], base + k * recordSize + layout[i].MemoryPlace, in, end)) return false;
  return true;
}

bool ReadRecord(const RecordLayout* layout, uint16_t entries, void* record, FILE* stream) {
  auto* base = static_cast<unsigned char*>(record);
  for (uint16_t i = 0; i < entries; ++i)
    if (!ReadField(layout[i], base + layout[i].MemoryPlace, stream)) return false;
  return true;
}

unsigned char* EncodeRecord(const RecordLayout* layout, uint16_t entries, const void* record, unsigned char* out) {
  const auto* base = static_cast<const unsigned char*>(record);
  for (uint16_t i = 0; i < entries; ++i) out = EncodeField(layout[i], base + layout[i].MemoryPlace, out);
  return out;
}

bool WriteRecord(const RecordLayout* layout, uint16_t entries, const void* record, FILE* stream) {
  // A record above the limit goes out field by field, so a failed write can leave its first fields
  // in the stream. The buffer then holds one field at a time, which means a single field may take
  // at most 1024 bytes.
  if (RecordFileSize(layout, entries) > kEncodedRecordRoom) {
    const auto* base = static_cast<const unsigned char*>(record);
    for (uint16_t i = 0; i < entries; ++i) {
      unsigned char field[kEncodedRecordRoom];
      const unsigned char* end = EncodeField(layout[i], base + layout[i].MemoryPlace, field);
      if (!WriteRawBytes(field, static_cast<std::size_t>(end - field), stream)) return false;
    }
    return true;
  }
  unsigned char bytes[kEncodedRecordRoom];
  const unsigned char* end = EncodeRecord(layout, entries, record, bytes);
  return WriteRawBytes(bytes, static_cast<std::size_t>(end - bytes), stream);
}

uint16_t RecordFileSize(const RecordLayout* layout, uint16_t entries) {
  if (layout == nullptr) return 0;
  uint16_t size = 0;
  // The sum is kept in 16 bits, so a layout has to stay below 65536 file bytes.
  for (uint16_t i = 0; i < entries; ++i) size = static_cast<uint16_t>(size + FileWidth(layout[i]));
  return size;
}

bool ReadWords16(uint16_t* words, uint16_t count, FILE* stream) {
  for (uint16_t i = 0; i < count; ++i) {
    uint32_t value;
    // Words read before the failure stay stored in the array.
    if (!ReadBytesLowFirst(stream, 2, value)) return false;
    words[i] = static_cast<uint16_t>(value);
  }
  return true;
}

bool WriteWords16(const uint16_t* words, uint16_t count, FILE* stream) {
  constexpr uint16_t kChunk = 512;
  unsigned char bytes[2 * kChunk];
  // Stepping by what is left, not by a fixed 512, makes first land exactly on count: 1200 words go
  // out as 512, 512 and 176. It also prevents a wrap: with a count of 65535 the last step goes
  // from 65024 to 65535, whereas a full step would reach 65536, become 0 and start over.
  for (uint16_t first = 0; first < count; first = static_cast<uint16_t>(first + std::min<int>(kChunk, count - first))) {
    const uint16_t chunk = static_cast<uint16_t>(std::min<int>(kChunk, count - first));
    for (uint16_t i = 0; i < chunk; ++i) PutWord16(bytes + 2 * i, words[first + i]);
    if (!WriteRawBytes(bytes, 2u * chunk, stream)) return false;
  }
  return true;
}

bool WriteRawBytes(const void* bytes, std::size_t count, FILE* stream) {
  return count == 0 || std::fwrite(bytes, 1, count, stream) == count;
}

uint16_t GetWord16(const void* bytes) {
  const auto* b = static_cast<const unsigned char*>(bytes);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t GetWord32(const void* bytes) {
  const auto* b = static_cast<const unsigned char*>(bytes);
  // Each byte is widened to unsigned before its shift, because a top byte of 128 or more shifted
  // by 24 would not fit a signed int.
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
         (static_cast<uint32_t>(b[3]) << 24);
}

void PutWord16(void* bytes, uint16_t value) {
  auto* b = static_cast<unsigned char*>(bytes);
  b[0] = static_cast<unsigned char>(value & 0xFF);
  b[1] = static_cast<unsigned char>(value >> 8);
}

void PutWord32(void* bytes, uint32_t value) {
  auto* b = static_cast<unsigned char*>(bytes);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

// The size is in words, not bytes. On a little-endian machine the block stays as it is; on a
// big-endian one each pair of bytes is swapped, so the same call serves before writing and after
// reading.
void ConvertWords16Block(void* block, std::size_t wordCount) {
  auto* bytes = static_cast<unsigned char*>(block);
  for (std::size_t i = 0; i < wordCount; ++i) {
    uint16_t value = GetWord16(bytes + 2 * i);
    std::memcpy(bytes + 2 * i, &value, sizeof value);
  }
}

}  // namespace zenomap
