/*
 * Answers a query over one node in memory. Unless the whole node is asked for, RunQuery pairs each
 * child with its sort value, keeps those within the bounds, sorts them, cuts the list to the limit
 * and copies what is left into a new object in that order.
 */
#include "engine/services/database/QueryParams.h"

#include <algorithm>
#include <vector>

#include "engine/services/database/JsonTree.h"
#include "engine/services/database/NodeOrder.h"

namespace engine::database {
namespace {

// value points into the queried node, so an entry is good only while that node stays unchanged.
struct Entry {
  std::string key;
  const Json* value;
  Json sortValue;
};

Json SortValue(const QueryParams& params, const std::string& key, const Json& child) {
  switch (params.order) {
    case OrderBy::Key: return key;
    case OrderBy::Child: return ChildAt(child, params.child.Names());
    case OrderBy::Value: return child;
  }
  return nullptr;
}

// Order of an entry against a bound: <0 before it, 0 on it, >0 after it.
int CompareToBound(const QueryParams& params, const Entry& entry, const QueryBound& bound) {
  // Keys are compared alone and the bound's own key is ignored. A bound that is not a string is
  // compared by its JSON text, so 5 acts as "5".
  if (params.order == OrderBy::Key) {
    const Json& boundKey = bound.value;
    return CompareKeys(entry.key, boundKey.is_string() ? boundKey.get_ref<const std::string&>() : boundKey.dump());
  }
  const int byValue = CompareValues(entry.sortValue, bound.value);
  if (byValue != 0 || !bound.key) return byValue;
  return CompareKeys(entry.key, *bound.key);
}

// Both ends are inclusive. Ordered by value with start {10, "m"}, an entry of 10 under "c" is
// dropped, while 10 under "m" or "p" stays.
bool WithinBounds(const QueryParams& params, const Entry& entry) {
  if (params.start && CompareToBound(params, entry, *params.start) < 0) return false;
  if (params.end && CompareToBound(params, entry, *params.end) > 0) return false;
  return true;
}

}  // namespace

Json RunQuery(const Json& node, const QueryParams& params) {
  if (params.IsWholeNode()) return node;
  std::vector<Entry> entries;
  ForEachChild(node, [&](const std::string& key, const Json& child) {
    Entry entry{key, &child, SortValue(params, key, child)};
    if (WithinBounds(params, entry)) entries.push_back(std::move(entry));
  });
  // Equal values fall back to the key, which gives one fixed order although std::sort is not
  // stable.
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    const int byValue = params.order == OrderBy::Key ? 0 : CompareValues(a.sortValue, b.sortValue);
    return byValue != 0 ? byValue < 0 : CompareKeys(a.key, b.key) < 0;
  });
  auto begin = entries.begin();
  auto end = entries.end();
  // The limit counts only entries within the bounds. With 5 entries and a count of 2, drop is 3:
  // First keeps entries 0 and 1, Last keeps 3 and 4, still in ascending order. A count of 0 drops
  // them all and answers null.
  if (params.limit && params.limit->count < entries.size()) {
    const auto drop = static_cast<std::ptrdiff_t>(entries.size() - params.limit->count);
    if (params.limit->from == LimitFrom::First) end -= drop;
    else begin += drop;
  }
  if (begin == end) return nullptr;
  Json answer = Json::object();
  // Appended straight to the member list, which keeps the sorted order and skips a search for an
  // equal key.
  auto& members = *answer.get_ptr<Json::object_t*>();
  for (auto it = begin; it != end; ++it) members.emplace_back(it->key, *it->value);
  return answer;
}

}  // namespace engine::database
