#pragma once
// Which children of a node a query keeps, and in what order.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/services/database/Json.h"
#include "engine/services/database/Path.h"

namespace engine::database {

enum class OrderBy { Key, Child, Value };
enum class LimitFrom { First, Last };

struct QueryBound {
  Json value;
  std::optional<std::string> key;  // among equal values, the first (start) or last (end) key kept
};

struct QueryLimit {
  LimitFrom from = LimitFrom::First;
  std::size_t count = 0;
};

struct QueryParams {
  OrderBy order = OrderBy::Key;
  Path child;  // the child compared when order is Child
  std::optional<QueryBound> start;
  std::optional<QueryBound> end;
  std::optional<QueryLimit> limit;

  // True when the query answers the node itself, not a selection of its children.
  bool IsWholeNode() const { return order == OrderBy::Key && !start && !end && !limit; }
};

// The answer of params over node: node itself for a whole-node query, else an object of the
// kept children in query order (null when none is kept).
Json RunQuery(const Json& node, const QueryParams& params);

}  // namespace engine::database
