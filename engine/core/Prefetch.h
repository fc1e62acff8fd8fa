#pragma once
// Asks the processor early for memory a frame or a physics step is about to read from objects
// scattered over the heap, so the waits overlap instead of adding up.
#include <cstddef>
#include <cstdint>

namespace engine {

// Every cache line of the `size` bytes at `object`, wherever the object starts in its line.
inline void PrefetchLines(const void* object, std::size_t size) {
  constexpr std::uintptr_t kLine = 64;
  const auto start = reinterpret_cast<std::uintptr_t>(object);
  for (std::uintptr_t line = start & ~(kLine - 1); line < start + size; line += kLine)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace engine
