#pragma once
// The value name of an enumeration numbered 0, 1, 2, ... from its table; "" outside it.
#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t N, class E>
std::string_view EnumName(const std::array<std::string_view, N>& names, E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view{};
}
