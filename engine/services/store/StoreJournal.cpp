#include "engine/services/store/StoreJournal.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine::StoreJournal {
namespace fs = std::filesystem;
namespace {

// The journal: a 32-byte header (magic, version, page size, checkpoint count, two salts, its
// checksum), then frames of a 24-byte header (page number, the page count when the frame ends
// a commit, the salts, the running checksum) and one page each. Its numbers are big-endian.
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit: checksum words big-endian
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
// The index: two copies of a 48-byte header (version, ..., the frame count at 16, the salts at
// 32), then the count of frames already folded into the store at 96. Native byte order.
constexpr std::size_t kIndexHeaderSize = 48;
constexpr std::size_t kIndexRead = 100;
constexpr std::uint32_t kIndexVersion = 3007000;
// The store folds its journal in at 1000 pages; a journal far beyond that is not read whole.
constexpr std::uintmax_t kLargestJournal = std::uintmax_t{64} << 20;
// Reads of a journal whose index moved under them before it is taken for one in use.
constexpr int kSteadyReadAttempts = 3;

std::string ReadUpTo(const fs::path& path, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (!in) return bytes;
  bytes.resize(limit);
  in.read(bytes.data(), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

const unsigned char* At(const std::string& bytes, std::size_t offset) {
  return reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
}

std::uint32_t BigEndian(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
std::uint32_t LittleEndian(const unsigned char* p) {
  return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}
std::uint32_t Native(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

struct Checksum {
  std::uint32_t first = 0, second = 0;
  bool operator==(const Checksum&) const = default;
};

// SQLite's running checksum over whole 8-byte steps.
void Add(Checksum& sum, const unsigned char* data, std::size_t size, bool bigEndian) {
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    sum.first += (bigEndian ? BigEndian(data + i) : LittleEndian(data + i)) + sum.second;
    sum.second += (bigEndian ? BigEndian(data + i + 4) : LittleEndian(data + i + 4)) + sum.first;
  }
}

Checksum Stored(const unsigned char* p) { return {BigEndian(p), BigEndian(p + 4)}; }

// What the journal holds that SQLite can replay.
struct Frames {
  bool headerSound = false;
  std::string salts;              // the header's, as raw bytes
  std::uint32_t replayable = 0;   // frames up to the last whole commit SQLite will replay
  std::uint32_t firstUnread = 0;  // the first frame it stops at
  bool commitBeyond = false;      // a commit of this journal lies beyond where replay stops
};

Frames Read(const std::string& journal) {
  Frames frames;
  if (journal.size() < kHeaderSize || (BigEndian(At(journal, 0)) & ~1u) != kMagic) return frames;
  const bool bigEndian = (BigEndian(At(journal, 0)) & 1u) != 0;
  const std::uint32_t pageSize = BigEndian(At(journal, 8));
  Checksum sum;
  Add(sum, At(journal, 0), 24, bigEndian);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 || !(sum == Stored(At(journal, 24)))) {
    return frames;
  }
  frames.headerSound = true;
  frames.salts = journal.substr(16, 8);
  const std::size_t frameSize = kFrameHeaderSize + pageSize;
  bool replaying = true;
  std::uint32_t number = 1;
  for (std::size_t offset = kHeaderSize; offset + frameSize <= journal.size(); offset += frameSize, ++number) {
    const unsigned char* frame = At(journal, offset);
    const bool ours = std::memcmp(frame + 8, journal.data() + 16, 8) == 0;
    const bool commit = BigEndian(frame + 4) != 0;
    if (replaying) {
      Checksum next = sum;
      Add(next, frame, 8, bigEndian);
      Add(next, frame + kFrameHeaderSize, pageSize, bigEndian);
      replaying = ours && next == Stored(frame + 16);
      if (replaying) {
        sum = next;
        if (commit) frames.replayable = number;
        continue;
      }
      frames.firstUnread = number;
    }
    if (ours && commit) frames.commitBeyond = true;
  }
  if (replaying) frames.firstUnread = number;
  return frames;
}

// The index's count of saved frames and of those already folded into the store, when the
// index is whole.
struct Index {
  std::string salts;
  std::uint32_t saved = 0, folded = 0;
};

std::optional<Index> ParseIndex(const std::string& bytes) {
  if (bytes.size() < kIndexRead || bytes.compare(0, kIndexHeaderSize, bytes, kIndexHeaderSize, kIndexHeaderSize) != 0 ||
      Native(bytes, 0) != kIndexVersion || bytes[12] != 1) {
    return std::nullopt;
  }
  return Index{bytes.substr(32, 8), Native(bytes, 16), Native(bytes, 96)};
}

std::optional<std::string> Judge(const std::optional<Index>& index, const std::string& journal) {
  const Frames frames = Read(journal);
  if (index && (!frames.headerSound || index->salts == frames.salts) && index->saved > index->folded &&
      index->saved > frames.replayable) {
    if (journal.empty()) return "it is empty, but its index counts " + std::to_string(index->saved) + " saved frames";
    return "only " + std::to_string(frames.replayable) + " of its " + std::to_string(index->saved) +
           " saved frames can be read";
  }
  if (!journal.empty() && !frames.headerSound && (!index || index->saved > index->folded)) {
    return "its header is damaged";
  }
  if (frames.commitBeyond) {
    return "frame " + std::to_string(frames.firstUnread) + " cannot be read, and saved changes follow it";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LostChanges(const fs::path& storePath) {
  const fs::path indexPath = storePath.string() + "-shm";
  const fs::path journalPath = storePath.string() + "-wal";
  // The journal is judged between two reads of its index that agree. Another program's
  // connection that writes or folds the journal in meanwhile moves the index (its change
  // counter, its frame counts): a journal in use is whole under SQLite's own locks, and only
  // one a crash left behind holds still to be judged.
  for (int attempt = 0; attempt < kSteadyReadAttempts; ++attempt) {
    // The index first: a writer adds frames to the journal before it counts them there.
    const std::string indexBefore = ReadUpTo(indexPath, kIndexRead);
    std::error_code error;
    const auto size = fs::file_size(journalPath, error);
    if (!error && size > kLargestJournal) return std::nullopt;  // no journal the store writes, nothing to judge
    const std::string journal = error ? std::string() : ReadUpTo(journalPath, size);
    if (ReadUpTo(indexPath, kIndexRead) == indexBefore) return Judge(ParseIndex(indexBefore), journal);
  }
  return std::nullopt;
}

}  // namespace engine::StoreJournal
