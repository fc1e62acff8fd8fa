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

struct Pool {
  std::mutex mutex;  // objects are made on the main thread, but loaders may make some elsewhere
  std::array<FreeBlockLink*, kClassCount> free{};  // per size class
  // New blocks of every size are cut in the order asked for, so an object and what is made with
  // it (transform, components, life tokens) lie together.
  char* bump = nullptr;
  char* end = nullptr;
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
  FreeBlockLink*& free = pool.free[ClassOf(size)];
  if (FreeBlockLink* block = free) {
    GAME_UNPOISON(block, blockBytes);
    free = block->next;
    return block;
  }
  if (!pool.bump || pool.bump + blockBytes > pool.end) {
    pool.bump = static_cast<char*>(::operator new(kChunkBytes));
    pool.end = pool.bump + kChunkBytes;
    pool.reserved += kChunkBytes;
    GAME_POISON(pool.bump, kChunkBytes);
  }
  void* block = pool.bump;
  pool.bump += blockBytes;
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
  FreeBlockLink*& free = pool.free[ClassOf(size)];
  auto* link = static_cast<FreeBlockLink*>(block);
  link->next = free;
  free = link;
  GAME_POISON(block, blockBytes);
}

std::size_t PooledBytesReserved() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return pool.reserved;
}

}  // namespace engine
