#pragma once
// The values of the device store, in memory and as changes waiting to be committed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

using StoreValue = std::variant<std::int32_t, float, std::string>;

struct StoreKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

template <class Value>
using StoreKeyMap = std::unordered_map<std::string, Value, StoreKeyHash, std::equal_to<>>;

using StoreValues = StoreKeyMap<StoreValue>;

// What changed since the last commit: everything deleted first when `deleteAll`, then
// each changed key's new value, or none for a deleted key.
struct StoreChanges {
  bool deleteAll = false;
  StoreKeyMap<std::optional<StoreValue>> keys;

  bool empty() const { return !deleteAll && keys.empty(); }
};

}  // namespace engine
