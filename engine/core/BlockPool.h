#pragma once
// Block storage for engine objects: every object and component is cut from large chunks in the
// order it is made, without the general heap's per-block header, so the bullets of one pool lie
// one after the other, each with its transform, components and life token beside it. A freed
// block goes to its chunk's free list of its 16-byte size class and is among the next of that
// size handed out; a chunk whose blocks are all freed (a scene torn down) is cut again from its
// start, so what is made next lies in creation order again. Chunks are kept for the life of the
// program.
//
// Address sanitizer builds poison free blocks, so a stale pointer still reads as an error.
#include <cstddef>
#include <memory>

namespace engine {

// Sizes up to this come from the block pool, larger ones from the general heap.
constexpr std::size_t kLargestPooledBlock = 1024;

void* AllocateBlock(std::size_t size);
// `size` must be the one the block was allocated with.
void FreeBlock(void* block, std::size_t size) noexcept;

// The bytes the pool holds in chunks (used or free); for the benches' memory figures.
std::size_t PooledBytesReserved();

// A standard allocator over the block pool, for the small records that go with every object.
template <class T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) noexcept {}  // NOLINT: rebinding
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateBlock(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }
  template <class U>
  friend bool operator==(const BlockAllocator&, const BlockAllocator<U>&) {
    return true;
  }
};

}  // namespace engine
