#pragma once
// Sizes handed to C interfaces that count in int: checked, so an oversized input is refused
// with a clear error instead of wrapping into a negative or short length.
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// `size` as an int; throws std::length_error naming `what` when it does not fit.
inline int IntLength(std::size_t size, std::string_view what) {
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
  if (size > kMax)
    throw std::length_error(std::string(what) + " of " + std::to_string(size) + " bytes is larger than the " +
                            std::to_string(kMax) + " bytes that can be handled");
  return static_cast<int>(size);
}

}  // namespace engine
