#include "engine/core/BlockPool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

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
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlockLink {
  FreeBlockLink* next;
};

struct SizeClass {
  FreeBlockLink* free = nullptr;
  char* bump = nullptr;  // the unused rest of the newest chunk
  char* end = nullptr;
};

struct Pool {
  std::mutex mutex;  // objects are made on the main thread, but loaders may make some elsewhere
  std::array<SizeClass, kClassCount> classes;
  std::size_t reserved = 0;
};

// Never destroyed: objects of static worlds may be freed after the pool's own static lifetime.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

}  // namespace

void* AllocateBlock(std::size_t size) {
  if (size > kLargestPooledBlock) return ::operator new(size);
  const std::size_t blockBytes = (ClassOf(size) + 1) * kGranule;
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  SizeClass& sizeClass = pool.classes[ClassOf(size)];
  if (FreeBlockLink* block = sizeClass.free) {
    GAME_UNPOISON(block, blockBytes);
    sizeClass.free = block->next;
    return block;
  }
  if (!sizeClass.bump || sizeClass.bump + blockBytes > sizeClass.end) {
    sizeClass.bump = static_cast<char*>(::operator new(kChunkBytes));
    sizeClass.end = sizeClass.bump + kChunkBytes - kChunkBytes % blockBytes;
    pool.reserved += kChunkBytes;
    GAME_POISON(sizeClass.bump, kChunkBytes);
  }
  void* block = sizeClass.bump;
  sizeClass.bump += blockBytes;
  GAME_UNPOISON(block, blockBytes);
  return block;
}

void FreeBlock(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargestPooledBlock) {
    ::operator delete(block);
    return;
  }
  const std::size_t blockBytes = (ClassOf(size) + 1) * kGranule;
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  SizeClass& sizeClass = pool.classes[ClassOf(size)];
  auto* link = static_cast<FreeBlockLink*>(block);
  link->next = sizeClass.free;
  sizeClass.free = link;
  GAME_POISON(block, blockBytes);
}

std::size_t PooledBytesReserved() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return pool.reserved;
}

}  // namespace engine
