#include "engine/core/BlockPool.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GAME_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define GAME_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define GAME_POISON(p, n) ((void)(p), (void)(n))
#define GAME_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr std::size_t kGranule = 16;  // every block is aligned to it, as the heap's chunks are
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kGranule);
constexpr std::size_t kClassCount = kLargestPooledBlock / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;  // chunks are aligned to their size
// Chunks are taken from the heap a region at a time: one huge page, aligned to it, so that a
// frame walking thousands of bullets finds their pages in a handful of address-translation
// entries instead of missing one per bullet.
constexpr std::size_t kRegionBytes = 2 * 1024 * 1024;

struct FreeBlockLink {
  FreeBlockLink* next;
};

// At the start of each chunk: its free blocks by size class and how many blocks are in use.
struct Chunk {
  std::array<FreeBlockLink*, kClassCount> free{};
  std::bitset<kClassCount> listed;  // the chunk is in the pool's list of that class
  std::size_t used = 0;
};
constexpr std::size_t kFirstBlock = (sizeof(Chunk) + kGranule - 1) / kGranule * kGranule;

struct Pool {
  std::mutex mutex;  // objects are made on the main thread, but loaders may make some elsewhere
  // Per size class, the chunks that may have a free block of it; one found empty leaves.
  std::array<std::vector<Chunk*>, kClassCount> withFree;
  // Chunks all of whose blocks were freed, to be cut again from the start.
  std::vector<Chunk*> emptied;
  // New blocks of every size are cut in the order asked for, so an object and what is made with
  // it (transform, components, life tokens) lie together.
  Chunk* cutting = nullptr;
  char* bump = nullptr;
  char* end = nullptr;
  // The aligned chunks not yet used of the region last taken from the heap.
  char* region = nullptr;
  char* regionEnd = nullptr;
  std::size_t reserved = 0;
};

// Never destroyed: objects of static worlds may be freed after the pool's own static lifetime.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

Chunk& ChunkOf(void* block) {
  return *reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1));
}

void StartCutting(Pool& pool, Chunk& chunk) {
  pool.cutting = &chunk;
  pool.bump = reinterpret_cast<char*>(&chunk) + kFirstBlock;
  pool.end = reinterpret_cast<char*>(&chunk) + kChunkBytes;
}

char* NewRegion() {
  void* region = ::operator new (kRegionBytes, std::align_val_t{kRegionBytes});
#if defined(MADV_HUGEPAGE)
  madvise(region, kRegionBytes, MADV_HUGEPAGE);  // a hint: without huge pages the region works the same
#endif
  return static_cast<char*>(region);
}

Chunk* NewChunk(Pool& pool) {
  if (pool.region == pool.regionEnd) {
    pool.region = NewRegion();
    pool.regionEnd = pool.region + kRegionBytes;
  }
  char* memory = pool.region;
  pool.region += kChunkBytes;
  pool.reserved += kChunkBytes;  // counted by the chunk, so the figure follows what is cut
  GAME_POISON(memory + kFirstBlock, kChunkBytes - kFirstBlock);
  return new (memory) Chunk;
}

// Cuts the next block: from the chunk being cut, else from one emptied, else from a new one.
void* CutBlock(Pool& pool, std::size_t blockBytes) {
  if (!pool.bump || pool.bump + blockBytes > pool.end) {
    Chunk* chunk = nullptr;
    if (!pool.emptied.empty()) {
      chunk = pool.emptied.back();
      pool.emptied.pop_back();
    } else {
      chunk = NewChunk(pool);
    }
    StartCutting(pool, *chunk);
  }
  void* block = pool.bump;
  pool.bump += blockBytes;
  ++pool.cutting->used;
  GAME_UNPOISON(block, blockBytes);
  return block;
}

// A chunk with nothing in use forgets its free blocks and is cut again from the start, so the
// objects made after a whole scene was freed lie in the order they are made.
void Empty(Pool& pool, Chunk& chunk) {
  chunk.free.fill(nullptr);
  if (&chunk == pool.cutting) StartCutting(pool, chunk);
  else pool.emptied.push_back(&chunk);
}

}  // namespace

void* AllocateBlock(std::size_t size) {
  if (size > kLargestPooledBlock) return ::operator new(size);
  const std::size_t sizeClass = ClassOf(size);
  const std::size_t blockBytes = (sizeClass + 1) * kGranule;
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  for (auto& chunks = pool.withFree[sizeClass]; !chunks.empty();) {
    Chunk& chunk = *chunks.back();
    if (FreeBlockLink* block = chunk.free[sizeClass]) {
      GAME_UNPOISON(block, blockBytes);
      chunk.free[sizeClass] = block->next;
      ++chunk.used;
      return block;
    }
    chunk.listed.reset(sizeClass);
    chunks.pop_back();
  }
  return CutBlock(pool, blockBytes);
}

void FreeBlock(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargestPooledBlock) {
    ::operator delete(block);
    return;
  }
  const std::size_t sizeClass = ClassOf(size);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  Chunk& chunk = ChunkOf(block);
  if (--chunk.used == 0) {
    GAME_POISON(block, (sizeClass + 1) * kGranule);
    Empty(pool, chunk);
    return;
  }
  auto* link = static_cast<FreeBlockLink*>(block);
  link->next = chunk.free[sizeClass];
  chunk.free[sizeClass] = link;
  GAME_POISON(block, (sizeClass + 1) * kGranule);
  if (!chunk.listed.test(sizeClass)) {
    chunk.listed.set(sizeClass);
    pool.withFree[sizeClass].push_back(&chunk);
  }
}

std::size_t PooledBytesReserved() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return pool.reserved;
}

}  // namespace engine
