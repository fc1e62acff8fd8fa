/*
 * Turns a value tree into leaf rows keyed by storage path and rebuilds a tree from such rows.
 * Flattening walks depth first, and nulls and empty containers vanish because neither yields a
 * row. Rebuilding sorts the rows so that a node's descendants are contiguous, then recurses over
 * index ranges of that one vector and shapes each finished group of children as an object or an
 * array. Normalize is the round trip through both halves, so it gives the shape a read would give.
 */
#include "engine/services/database/JsonTree.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/services/database/DatabaseError.h"
#include "engine/services/database/NodeOrder.h"

namespace engine::database {
namespace {

void FlattenInto(const std::string& key, const Json& value, std::vector<LeafRow>& rows) {
  if (value.is_null()) return;
  if (value.is_object()) {
    for (const auto& [name, child] : value.items()) {
      // A "/" inside a name would come back as two levels and an empty name would leave a key
      // ending in "/", so neither could be rebuilt as written. The throw leaves the caller with no
      // rows at all.
      if (name.empty() || name.find('/') != std::string::npos) {
        throw DatabaseError("invalid member name \"" + name + "\" below \"" + key + "\"");
      }
      FlattenInto(key + '/' + name, child, rows);
    }
    return;
  }
  if (value.is_array()) {
    // A null element yields no row but still uses up its index: [5,null,7] at "/a" gives "/a/0"
    // and "/a/2".
    for (std::size_t i = 0; i < value.size(); ++i) {
      FlattenInto(key + '/' + std::to_string(i), value[i], rows);
    }
    return;
  }
  rows.push_back({key, value.dump()});
}

// Byte order with "/" lowest, so a node's rows sit together right after the node itself.
bool StorageKeyLess(const std::string& a, const std::string& b) {
  // Plain byte order puts "-" (0x2D) before "/" (0x2F), so "/a-b" would fall between "/a" and
  // "/a/c" and split the group that Build expects to be contiguous. Weight 0 for "/" and byte
  // value plus 1 for the rest rules that out.
  const auto weight = [](char c) { return c == '/' ? 0 : static_cast<unsigned char>(c) + 1; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return weight(x) < weight(y); });
}

// The row's value when it is a leaf: a bool, number or text the reader takes.
std::optional<Json> LeafValue(const LeafRow& row) {
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // line turns into an empty result.
  Json leaf = Json::parse(row.value, nullptr, false);
  if (leaf.is_discarded() || leaf.is_structured()) return std::nullopt;
  return leaf;
}

Json ParseLeaf(const LeafRow& row) {
  std::optional<Json> leaf = LeafValue(row);
  if (!leaf) throw DatabaseError("stored value at \"" + row.key + "\" is damaged");
  return std::move(*leaf);
}

// Children sorted by key; an array when every key is an index and more than half of
// the indexes up to the highest are present.
Json MakeNode(std::vector<std::pair<std::string, Json>> children) {
  std::sort(children.begin(), children.end(),
            [](const auto& a, const auto& b) { return CompareKeys(a.first, b.first) < 0; });
  // The children must not be empty, as back() is read here. After the sort the last key holds the
  // highest index whenever every key is an index.
  const auto last = IndexKey(children.back().first);
  const bool allIndexes = std::all_of(children.begin(), children.end(), [](const auto& child) {
    const auto index = IndexKey(child.first);
    return index && *index >= 0;
  });
  // Keys 0, 1 and 3 give 3 * 2 > 4, so they become an array with null at 2. Keys 0 and 5 give 4 >
  // 6, which fails, so they stay an object.
  if (allIndexes && static_cast<long long>(children.size()) * 2 > *last + 1) {
    Json array = Json::array();
    for (auto& [key, child] : children) {
      const auto index = static_cast<std::size_t>(*IndexKey(key));
      while (array.size() < index) array.push_back(nullptr);
      array.push_back(std::move(child));
    }
    return array;
  }
  Json object = Json::object();
  auto& members = *object.get_ptr<Json::object_t*>();
  members.reserve(children.size());
  // Keys are unique here, so the members go straight in without a lookup each.
  for (auto& [key, child] : children) members.emplace_back(key, std::move(child));
  return object;
}

// rows[begin, end) all lie at or below the node whose storage key has length depth.
Json Build(const std::vector<LeafRow>& rows, std::size_t begin, std::size_t end, std::size_t depth) {
  // In storage order the node's own key comes ahead of its descendants, so the first row is the
  // place to look for a leaf at the node itself.
  if (rows[begin].key.size() == depth) {
    if (end - begin == 1) return ParseLeaf(rows[begin]);
    ++begin;  // a stale leaf under children: the children win
  }
  std::vector<std::pair<std::string, Json>> children;
  while (begin < end) {
    const std::string& key = rows[begin].key;
    // For depth 2 ("/a") and key "/a/bc/d" the next "/" is at 5, so the name is "bc" and 5 is the
    // depth handed to the child's own Build.
    const auto nameEnd = std::min(key.find('/', depth + 1), key.size());
    const std::string_view name(key.data() + depth + 1, nameEnd - depth - 1);
    std::size_t groupEnd = begin + 1;
    while (groupEnd < end) {
      const std::string& next = rows[groupEnd].key;
      if (next.compare(depth + 1, name.size(), name) != 0) break;
      // A matching prefix is not enough: "/a/bcd" also starts with "/a/bc". The key must end at
      // nameEnd or go on with "/" there.
      if (next.size() != nameEnd && next[nameEnd] != '/') break;
      ++groupEnd;
    }
    children.emplace_back(std::string(name), Build(rows, begin, groupEnd, nameEnd));
    begin = groupEnd;
  }
  return MakeNode(std::move(children));
}

}  // namespace

std::vector<LeafRow> Flatten(const Path& path, const Json& value) {
  std::vector<LeafRow> rows;
  FlattenInto(path.StorageKey(), value, rows);
  return rows;
}

Json BuildTree(const Path& path, std::vector<LeafRow> rows) {
  if (rows.empty()) return nullptr;
  std::sort(rows.begin(), rows.end(), [](const LeafRow& a, const LeafRow& b) { return StorageKeyLess(a.key, b.key); });
  return Build(rows, 0, rows.size(), path.StorageKey().size());
}

Json BuildTreeOfSoundLeaves(const Path& path, std::vector<LeafRow> rows, std::vector<std::string>& damaged) {
  // The split comes before BuildTree because ParseLeaf throws on the first damaged row and would
  // lose the whole tree. It is stable, so damaged paths are reported in the order the rows
  // arrived.
  const auto sound =
      std::stable_partition(rows.begin(), rows.end(), [](const LeafRow& row) { return LeafValue(row).has_value(); });
  for (auto row = sound; row != rows.end(); ++row) damaged.push_back(Path(row->key).Text());
  rows.erase(sound, rows.end());
  return BuildTree(path, std::move(rows));
}

Json Normalize(const Json& value) { return BuildTree(Path(), Flatten(Path(), value)); }

void ForEachChild(const Json& node, const std::function<void(const std::string&, const Json&)>& visit) {
  if (node.is_object()) {
    for (const auto& [key, child] : node.items()) visit(key, child);
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) {
      if (!node[i].is_null()) visit(std::to_string(i), node[i]);
    }
  }
}

// Walks down by pointer and copies just the node it ends on. A null stored as an array filler and
// an absent node give the same answer.
Json ChildAt(const Json& root, const std::vector<std::string>& names) {
  const Json* node = &root;
  for (const auto& name : names) {
    if (node->is_object()) {
      const auto it = node->find(name);
      if (it == node->end()) return nullptr;
      node = &*it;
    } else if (node->is_array()) {
      const auto index = IndexKey(name);
      if (!index || *index < 0 || static_cast<std::size_t>(*index) >= node->size()) return nullptr;
      node = &(*node)[static_cast<std::size_t>(*index)];
    } else {
      return nullptr;
    }
  }
  return *node;
}

}  // namespace engine::database
