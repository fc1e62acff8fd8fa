#pragma once
// A text-keyed table that keeps its entries in the order they were first added, as
// the game's stored records list them. Lookups walk the entries: tables are small.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class Value>
class OrderedTable {
 public:
  using Entry = std::pair<std::string, Value>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // The value under `key`; a value-initialized entry is added at the end when absent.
  Value& operator[](std::string_view key) {
    if (Value* found = Find(key)) return *found;
    return entries_.emplace_back(std::string(key), Value{}).second;
  }

  Value* Find(std::string_view key) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  const Value* Find(std::string_view key) const { return const_cast<OrderedTable*>(this)->Find(key); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  friend bool operator==(const OrderedTable&, const OrderedTable&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
