#pragma once
// How a value tree is kept: one row per leaf (bool, number or text) under its storage key.
// Reading builds the tree back in the database's shape: no nulls, no empty objects,
// children in key order, and objects whose keys are mostly 0..n turned into arrays.
#include <functional>
#include <string>
#include <vector>

#include "engine/services/database/Json.h"
#include "engine/services/database/Path.h"

namespace engine::database {

struct LeafRow {
  std::string key;    // Path::StorageKey() of the leaf
  std::string value;  // the leaf as JSON text
};

// The leaves of value placed at path. Throws DatabaseError for a member name that is
// empty or holds "/".
std::vector<LeafRow> Flatten(const Path& path, const Json& value);

// The tree at path from the rows at and below it (any order). Null when there are none.
Json BuildTree(const Path& path, std::vector<LeafRow> rows);

// The same from the rows that hold a leaf; the path of each row that does not (a damaged
// value) goes to damaged instead, so the rest can still be read.
Json BuildTreeOfSoundLeaves(const Path& path, std::vector<LeafRow> rows, std::vector<std::string>& damaged);

// value in the shape the database stores and answers.
Json Normalize(const Json& value);

// Calls visit for each child of node, in order: object members, array elements that are
// not null (keyed by index). Leaves have no children.
void ForEachChild(const Json& node, const std::function<void(const std::string&, const Json&)>& visit);

// The node below root at names; null when absent.
Json ChildAt(const Json& root, const std::vector<std::string>& names);

}  // namespace engine::database
