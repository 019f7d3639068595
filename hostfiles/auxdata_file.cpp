// auxdata.hst: a 38-byte start (version, turn record, carried block), then
// the data in the layout of the version: tagged blocks for version 4, a
// fixed sequence for version 3.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/record_encoding.h"
#include "hostfiles/auxdata.h"
#include "hostfiles/hostio.h"

namespace zenomap {

namespace {

constexpr const char* kAuxFileName = "auxdata.hst";
// Evaluates to 169 words, a 13 by 13 table, which gives the 338 bytes of kRelationBytes.
constexpr uint16_t kRelationWords = kAuxPlayerSlots * kAuxPlayerSlots;
constexpr uint16_t kRelationBytes = kRelationWords * 2;  // 338
constexpr uint16_t kVersion3Ships = 501;                 // ids 0..500

// The ids double as indexes into kBlockSizes, and WriteVersion4 counts from the first to the last,
// so they must stay consecutive and start at 1.
enum BlockId : uint16_t {
  BlockPlanetBytes = 1,
  BlockRelations = 2,
  BlockShipStatus = 3,
  BlockBuildQueue = 4,
  BlockActivity = 5,
  BlockShipControl = 6,
};

// The order of the entries is the order in the file, for both versions. Their file sizes must add
// up to kBuildQueueEntryFileSize: ReadBlockData divides by it, and WriteBlock asserts the total.
#define QUEUE_WORD(member) ZM_FIELD(BuildQueueEntry, member, FieldWord16)
// clang-format off
constexpr RecordLayoutEntry kQueueLayout[] = {
    QUEUE_WORD(BaseId),   QUEUE_WORD(Order[0]), QUEUE_WORD(Order[1]),
    QUEUE_WORD(Order[2]), QUEUE_WORD(Order[3]), QUEUE_WORD(Order[4]),
    QUEUE_WORD(Order[5]), QUEUE_WORD(MatchWord),
    ZM_FIELD(BuildQueueEntry, Owner, FieldEnum16),
    ZM_FIELD(BuildQueueEntry, Points, FieldWord32),
    ZM_BYTES(BuildQueueEntry, Carried, 4),
};
// clang-format on
constexpr uint16_t kQueueLayoutEntries = sizeof kQueueLayout / sizeof kQueueLayout[0];

// Treats a lone uint32_t as a record of one field, so that activity levels go through the same
// encoding functions as the queue entries.
constexpr RecordLayoutEntry kWord32Layout[] = {{0, 0, FieldWord32}};

// ---- Reading ----

bool ReadBytes(void* target, std::size_t count, FILE* stream) { return std::fread(target, 1, count, stream) == count; }

// Does not check count against the array, so the caller must pass at most kBuildQueueSize. Entries
// from count on keep what they held.
bool ReadQueue(AuxState& aux, uint16_t count, bool version3, FILE* stream) {
  for (uint16_t i = 0; i < count; ++i) {
    BuildQueueEntry& entry = aux.BuildQueue[i];
    if (!ReadRecord(kQueueLayout, kQueueLayoutEntries, &entry, stream)) return false;
    // Version 3 uses the word as a plain yes or no. A 1 in the file becomes 0xFFFF in memory, and
    // WriteQueue turns it back into 1; version 4 words pass through unchanged.
    if (version3 && entry.MatchWord != 0) entry.MatchWord = 0xFFFF;
  }
  return true;
}

// As with ReadQueue, the caller caps count at the size of the array.
bool ReadActivity(AuxState& aux, uint16_t count, FILE* stream) {
  for (uint16_t i = 0; i < count; ++i)
    if (!ReadRecord(kWord32Layout, 1, &aux.ActivityLevels[i], stream)) return false;
  return true;
}

// Nothing in the file marks where a part begins, so the order of the calls is the file format and
// must match WriteVersion3. Ship entries above id 500 are not in the file and keep their earlier
// contents.
bool ReadVersion3(AuxState& aux, FILE* stream) {
  return ReadBytes(aux.PlanetAuxBytes.data(), kAuxPlanetSlots, stream) &&
         ReadWords16(&aux.PlayerRelations[0][0], kRelationWords, stream) &&
         ReadWords16(aux.ShipStatusWords.data(), kVersion3Ships, stream) &&
         ReadQueue(aux, kBuildQueueSize, true, stream) && ReadActivity(aux, kAuxPlayerSlots, stream) &&
         ReadWords16(aux.ShipControl.data(), kVersion3Ships, stream) &&
         ReadWords16(aux.ShipFormerOwner.data(), kVersion3Ships, stream);
}

// Block 6: size / 4 words for each of the two arrays, at most 1000 kept.
bool ReadShipControlBlock(AuxState& aux, uint16_t size, FILE* stream) {
  // Each word is 2 bytes and there are two arrays, hence the 4. A size of 4800 gives 1200 words
  // for each array, of which 1000 are kept.
  uint16_t words = size / 4;
  uint16_t kept = std::min<uint16_t>(words, kAuxShipSlots);
  if (!ReadWords16(aux.ShipControl.data(), kept, stream)) return false;
  // The second array starts after all words of the first, not after the kept ones. With 1200 words
  // and 1000 kept, 400 bytes must be skipped, or ShipFormerOwner would be filled from the tail of
  // ShipControl.
  if (std::fseek(stream, 2L * (words - kept), SEEK_CUR) != 0) return false;
  return ReadWords16(aux.ShipFormerOwner.data(), kept, stream);
}

// A known block may be longer or shorter than its array. The count is capped at the array,
// ReadBlock skips the excess, and a short block leaves the rest of the array as it was. If an id
// occurs twice, the later block overwrites the earlier one.
bool ReadBlockData(AuxState& aux, uint16_t id, uint16_t size, FILE* stream) {
  switch (id) {
    case BlockPlanetBytes:
      return ReadBytes(aux.PlanetAuxBytes.data(), std::min<uint16_t>(size, kAuxPlanetSlots), stream);
    case BlockRelations:
      // The table is read as one flat run, row after row, so another size would not fit its rows.
      // Such a block fails the whole read instead of being cut.
      return size == kRelationBytes && ReadWords16(&aux.PlayerRelations[0][0], kRelationWords, stream);
    case BlockShipStatus:
      return ReadWords16(aux.ShipStatusWords.data(), std::min<uint16_t>(size / 2, kAuxShipSlots), stream);
    case BlockBuildQueue:
      // The division drops an incomplete entry at the end of the block.
      return ReadQueue(aux, std::min<uint16_t>(size / kBuildQueueEntryFileSize, kBuildQueueSize), false, stream);
    case BlockActivity: return ReadActivity(aux, std::min<uint16_t>(size / 4, kAuxPlayerSlots), stream);
    case BlockShipControl: return ReadShipControlBlock(aux, size, stream);
  }
  // Blocks with other ids are kept byte for byte in file order, repeated ids included, so that
  // WriteVersion4 can put them back.
  AuxExtensionBlock block{id, std::vector<uint8_t>(size)};
  if (!ReadBytes(block.Data.data(), size, stream)) return false;
  aux.ExtensionBlocks.push_back(std::move(block));
  return true;
}

// Puts the stream back where it was, because the caller goes on reading from there.
long FileLength(FILE* stream) {
  long here = std::ftell(stream);
  std::fseek(stream, 0, SEEK_END);
  long length = std::ftell(stream);
  std::fseek(stream, here, SEEK_SET);
  return length;
}

// One block; false on a short read or a block that runs past the file's
// end. Reading goes on at the block's start plus its size.
bool ReadBlock(AuxState& aux, FILE* stream, long fileLength) {
  uint16_t header[2];
  if (!ReadWords16(header, 2, stream)) return false;
  uint16_t id = header[0], size = header[1];
  long start = std::ftell(stream);
  // An empty block changes nothing in memory. One with an unknown id is not kept either, so it
  // does not come back on writing.
  if (size == 0) return true;
  // Checked before any data is read or a buffer is allocated. With data starting at byte 100 and a
  // size of 50, the file must be at least 150 bytes long. A negative start means that ftell
  // failed.
  if (start < 0 || start + size > fileLength) return false;
  if (!ReadBlockData(aux, id, size, stream)) return false;
  // Reading may stop short of the block's end when the data was capped, but must not go past it
  // into the next header.
  ZM_ASSERT(std::ftell(stream) <= start + size);
  return std::fseek(stream, start + size, SEEK_SET) == 0;
}

// The blocks must fill the file exactly: one to three stray bytes at the end are too short for a
// header and fail the read. A file with no blocks at all is accepted.
bool ReadVersion4(AuxState& aux, FILE* stream) {
  long fileLength = FileLength(stream);
  while (std::ftell(stream) < fileLength)
    if (!ReadBlock(aux, stream, fileLength)) return false;
  return true;
}

// The minor number does not matter here; it is only kept and written back.
bool VersionIsKnown(const AuxVersion& version) { return version.Major == 3 || version.Major == 4; }

// Version bytes, turn check and carried block; false after its messages.
bool ReadStart(AuxState& aux, TurnState& turns, FILE* stream, Status& status) {
  // The version has to come first, because LoadTurnState needs the major number to decide whether
  // lastturn.hst counts.
  uint8_t version[2];
  if (!ReadBytes(version, 2, stream)) return false;
  aux.Version = AuxVersion{version[0], version[1]};
  if (!VersionIsKnown(aux.Version)) {
    status.Error("Game data files are incompatible -- they are version %u.%u.\n", version[0], version[1]);
    return false;
  }
  if (Status turn = LoadTurnState(turns, aux.Version.Major); turn.Failed()) {
    status.Append(std::move(turn));
    return false;
  }
  TurnRecord fileTurn{};
  if (!ReadTurnRecord(&fileTurn, stream)) return false;
  // The comparison is with Reference, not Current, because WriteAuxFile stamps the file with
  // Reference. The two can differ after LoadTurnState.
  if (!SameTurnRecord(fileTurn, turns.Reference)) {
    status.Error("AUXDATA.HST file is from turn %u. It is stale and must be deleted.\n",
                 static_cast<unsigned>(fileTurn.TurnNumber));
    return false;
  }
  return ReadBytes(aux.CarriedBlock.data(), kCarriedBlockSize, stream);
}

// Recounts the build queue: the entries before the first with base id 0.
void CountBuildQueue(AuxState& aux) {
  // Base ids 12, 7, 0, 9 give a count of 2: an entry behind a gap is not counted. The bound is
  // tested first, so a full queue ends the loop without reading past the array.
  uint16_t count = 0;
  while (count < kBuildQueueSize && aux.BuildQueue[count].BaseId != 0) ++count;
  aux.BuildQueueCount = count;
}

// ---- Writing ----

bool WriteBytes(const void* source, std::size_t count, FILE* stream) {
  return std::fwrite(source, 1, count, stream) == count;
}

// Writes all kBuildQueueSize places, not just the first BuildQueueCount, since both versions give
// the queue a fixed size.
bool WriteQueue(const AuxState& aux, bool version3, FILE* stream) {
  for (const BuildQueueEntry& stored : aux.BuildQueue) {
    // Works on a copy, so the 0xFFFF in memory survives a version 3 write.
    BuildQueueEntry entry = stored;
    if (version3) entry.MatchWord = entry.MatchWord != 0 ? 1 : 0;
    if (!WriteRecord(kQueueLayout, kQueueLayoutEntries, &entry, stream)) return false;
  }
  return true;
}

bool WriteActivity(const AuxState& aux, FILE* stream) {
  for (const uint32_t& level : aux.ActivityLevels)
    if (!WriteRecord(kWord32Layout, 1, &level, stream)) return false;
  return true;
}

// Each case must write exactly the number of bytes kBlockSizes lists for its id.
bool WriteBlockData(const AuxState& aux, uint16_t id, FILE* stream) {
  switch (id) {
    case BlockPlanetBytes: return WriteBytes(aux.PlanetAuxBytes.data(), kAuxPlanetSlots, stream);
    case BlockRelations: return WriteWords16(&aux.PlayerRelations[0][0], kRelationWords, stream);
    case BlockShipStatus: return WriteWords16(aux.ShipStatusWords.data(), kAuxShipSlots, stream);
    case BlockBuildQueue: return WriteQueue(aux, false, stream);
    case BlockActivity: return WriteActivity(aux, stream);
    case BlockShipControl:
      return WriteWords16(aux.ShipControl.data(), kAuxShipSlots, stream) &&
             WriteWords16(aux.ShipFormerOwner.data(), kAuxShipSlots, stream);
  }
  AssertionFailed(__FILE_NAME__, __LINE__);
}

// Indexed by BlockId; place 0 is a filler because ids start at 1. The last entry has 4 bytes for
// each ship because block 6 holds two arrays of 2-byte words.
constexpr uint16_t kBlockSizes[] = {0,
                                    kAuxPlanetSlots,
                                    kRelationBytes,
                                    2 * kAuxShipSlots,
                                    kBuildQueueSize* kBuildQueueEntryFileSize,
                                    4 * kAuxPlayerSlots,
                                    4 * kAuxShipSlots};

// A block header and its data; the data must come out at exactly its size.
bool WriteBlock(const AuxState& aux, uint16_t id, FILE* stream) {
  uint16_t header[2] = {id, kBlockSizes[id]};
  if (!WriteWords16(header, 2, stream)) return false;
  long start = std::ftell(stream);
  if (!WriteBlockData(aux, id, stream)) return false;
  // The header with the size is already in the file by now, so data of another length would make a
  // reader look for the next header in the wrong place.
  ZM_ASSERT(std::ftell(stream) - start == kBlockSizes[id]);
  return true;
}

// All six known blocks are written at full size, even if the file that was read lacked some of
// them or had shorter ones.
bool WriteVersion4(const AuxState& aux, FILE* stream) {
  for (uint16_t id = BlockPlanetBytes; id <= BlockShipControl; ++id)
    if (!WriteBlock(aux, id, stream)) return false;
  for (const AuxExtensionBlock& block : aux.ExtensionBlocks) {
    // The cast loses nothing for blocks from ReadBlockData, whose length came from a 16-bit size
    // word.
    uint16_t header[2] = {block.Id, static_cast<uint16_t>(block.Data.size())};
    if (!WriteWords16(header, 2, stream) || !WriteBytes(block.Data.data(), block.Data.size(), stream)) return false;
  }
  return true;
}

// Must keep the order and counts of ReadVersion3. Extension blocks and ship entries above id 500
// have no place in this layout and are not written.
bool WriteVersion3(const AuxState& aux, FILE* stream) {
  return WriteBytes(aux.PlanetAuxBytes.data(), kAuxPlanetSlots, stream) &&
         WriteWords16(&aux.PlayerRelations[0][0], kRelationWords, stream) &&
         WriteWords16(aux.ShipStatusWords.data(), kVersion3Ships, stream) && WriteQueue(aux, true, stream) &&
         WriteActivity(aux, stream) && WriteWords16(aux.ShipControl.data(), kVersion3Ships, stream) &&
         WriteWords16(aux.ShipFormerOwner.data(), kVersion3Ships, stream);
}

bool WriteAuxFile(const AuxState& aux, const TurnState& turns, FILE* stream) {
  uint8_t version[2] = {aux.Version.Major, aux.Version.Minor};
  if (!WriteBytes(version, 2, stream) || !WriteTurnRecord(turns.Reference, stream) ||
      !WriteBytes(aux.CarriedBlock.data(), kCarriedBlockSize, stream))
    return false;
  return aux.Version.Major == 3 ? WriteVersion3(aux, stream) : WriteVersion4(aux, stream);
}

}  // namespace

Status ReadAuxData(AuxState& aux, TurnState& turns) {
  Status status;
  FileHandle stream(OpenForRead(kAuxFileName, InGameDir | Optional, status));
  if (status.Failed()) return status;
  if (stream == nullptr) {
    InitAuxData(aux);
    // With Loaded false, a later WriteAuxData returns without creating a file.
    aux.Loaded = aux.Complete = false;
    return status;
  }
  // A read starts afresh: nothing of an earlier read may be written back as
  // if this one had succeeded, and extension blocks are not doubled.
  aux.Loaded = aux.Complete = aux.NewGame = false;
  aux.ExtensionBlocks.clear();
  bool ok = ReadStart(aux, turns, stream.get(), status) &&
            (aux.Version.Major == 3 ? ReadVersion3(aux, stream.get()) : ReadVersion4(aux, stream.get()));
  if (!ok) {
    // A turn file that cannot be opened has said all there is to say.
    if (!status.Stopped()) status.Fail("Unable to read from file '%s'", kAuxFileName);
    return status;
  }
  // The count is not stored in the file, so it has to be worked out from the entries just read.
  CountBuildQueue(aux);
  // Set only after every part was read. After a failed read both stay false, and WriteAuxData
  // leaves the file on disk alone.
  aux.Complete = aux.Loaded = true;
  return status;
}

Status WriteAuxData(const AuxState& aux, const TurnState& turns) {
  Status status;
  // Having nothing to write back is no failure: the status is returned without an error and the
  // file is not opened.
  if (!aux.Loaded || aux.NewGame) return status;
  if (!aux.Complete) {
    status.Fail("Cannot write auxdata file without first reading it.\n");
    return status;
  }
  FileHandle stream(OpenForWrite(kAuxFileName, InGameDir, status));
  if (!stream) return status;
  bool ok = WriteAuxFile(aux, turns, stream.get());
  // The close stands first in the condition so that it also runs after a failed write; the other
  // way round, && would skip it.
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) status.Fail("Unable to write to file '%s'", kAuxFileName);
  return status;
}

}  // namespace zenomap
