// The one place that converts between the host's little-endian, gap-free
// record files and the in-memory structures. Each record type is described
// by a static RecordLayout; one reader and one writer walk it field by field,
// byte by byte, so the files come out the same on any machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace zenomap {

enum FieldKind : uint32_t {
  FieldBytes = 0,   // ByteCount bytes copied as they are (no terminator)
  FieldWord16 = 1,  // 16-bit memory word, 2 file bytes
  FieldWord32 = 2,  // 32-bit memory word, 4 file bytes
  FieldEnum16 = 3,  // 32-bit memory word, low 16 bits in 2 file bytes
};

struct RecordLayoutEntry {
  uint32_t MemoryPlace;  // byte offset inside the in-memory structure
  uint16_t ByteCount;    // FieldBytes only
  uint32_t Kind;         // a FieldKind
};
using RecordLayout = RecordLayoutEntry;  // a layout is an array of entries

// Entry helpers for layout tables: ZM_FIELD(Planet, Owner, FieldEnum16),
// ZM_BYTES(Planet, FriendlyCode, 3).
#define ZM_FIELD(Type, member, kind) \
  RecordLayoutEntry { static_cast<uint32_t>(offsetof(Type, member)), 0, kind }
#define ZM_BYTES(Type, member, count) \
  RecordLayoutEntry { static_cast<uint32_t>(offsetof(Type, member)), count, FieldBytes }

// True when every field was read; false at the first field that comes up
// short (the fields before it keep their new values).
bool ReadRecord(const RecordLayout* layout, uint16_t entries, void* record, FILE* stream);
// count records one after the other, records[k] at records + k *
// recordSize: the same values as count calls of ReadRecord, a record cut
// short included, with the bytes read in one block. False when the stream
// ends first.
bool ReadRecords(const RecordLayout* layout, uint16_t entries, void* records, std::size_t recordSize, uint16_t count,
                 FILE* stream);
// True when every field was written; false at the first failed write.
bool WriteRecord(const RecordLayout* layout, uint16_t entries, const void* record, FILE* stream);
// Puts the record's file bytes (RecordFileSize of them) at out, for writers
// that write many records in one block; returns the place after them.
unsigned char* EncodeRecord(const RecordLayout* layout, uint16_t entries, const void* record, unsigned char* out);
// The record's size in the file; 0 for an absent layout or no entries.
uint16_t RecordFileSize(const RecordLayout* layout, uint16_t entries);

// Plain arrays of 16-bit words, low byte first. A count of 0 touches nothing
// and succeeds.
bool ReadWords16(uint16_t* words, uint16_t count, FILE* stream);
bool WriteWords16(const uint16_t* words, uint16_t count, FILE* stream);
// Bytes as they are; true when all were written.
bool WriteRawBytes(const void* bytes, std::size_t count, FILE* stream);

// Single values inside byte buffers.
uint16_t GetWord16(const void* bytes);
uint32_t GetWord32(const void* bytes);
void PutWord16(void* bytes, uint16_t value);
void PutWord32(void* bytes, uint32_t value);

// Turns a raw block between file and machine order, for records read and
// written whole (truehull.dat rows): blocks of 16-bit words, in place.
void ConvertWords16Block(void* block, std::size_t wordCount);

}  // namespace zenomap
