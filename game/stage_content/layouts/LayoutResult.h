#pragma once
// A layout read from its text, or why it could not be read.
#include <optional>
#include <string>

template <class T>
struct LayoutResult {
  std::optional<T> value;
  std::string error;  // empty when `value` is set

  explicit operator bool() const { return value.has_value(); }
};
