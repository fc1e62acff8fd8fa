/*
 * Builds queries step by step and passes reads, listeners and writes on to the client. A Query is
 * a value holding a client pointer, a path and parameters; a Reference is one whose parameters are
 * the defaults, so it reads the whole node. Writes hand the client a function that makes the list
 * of changes, so input is checked when that function runs.
 */
#include "engine/services/database/Reference.h"

#include "engine/services/database/Client.h"
#include "engine/services/database/DatabaseError.h"

namespace engine::database {

Query::Query(Client& client, Path path, QueryParams params)
    : client_(&client), path_(std::move(path)), params_(std::move(params)) {}

// Changes a copy and leaves this query as it was, so one base query can be narrowed in several
// ways. change runs before With returns, which is why the callers' lambdas may capture their
// arguments by reference.
Query Query::With(const std::function<void(QueryParams&)>& change) const {
  Query query = *this;
  change(query.params_);
  return query;
}

Query Query::OrderByChild(std::string_view childPath) const {
  return With([&](QueryParams& params) {
    params.order = OrderBy::Child;
    params.child = Path(childPath);
  });
}

// There is one order at a time and the last call wins. A child path set earlier stays in the
// parameters but is not read under this order.
Query Query::OrderByKey() const {
  return With([](QueryParams& params) { params.order = OrderBy::Key; });
}

Query Query::OrderByValue() const {
  return With([](QueryParams& params) { params.order = OrderBy::Value; });
}

Query Query::StartAt(const Json& value, std::optional<std::string> key) const {
  return With([&](QueryParams& params) { params.start = QueryBound{value, std::move(key)}; });
}

Query Query::EndAt(const Json& value, std::optional<std::string> key) const {
  return With([&](QueryParams& params) { params.end = QueryBound{value, std::move(key)}; });
}

// The key is copied into both bounds. Without one, every child with an equal value is kept; with
// one, only the child under that key, if its value is equal too. When ordering by key, the value
// alone decides.
Query Query::EqualTo(const Json& value, std::optional<std::string> key) const {
  return StartAt(value, key).EndAt(value, key);
}

// Shares its one slot with LimitToLast: the later call replaces the earlier, so the two cannot be
// combined.
Query Query::LimitToFirst(std::size_t count) const {
  return With([&](QueryParams& params) { params.limit = QueryLimit{LimitFrom::First, count}; });
}

Query Query::LimitToLast(std::size_t count) const {
  return With([&](QueryParams& params) { params.limit = QueryLimit{LimitFrom::Last, count}; });
}

Task<Snapshot> Query::Get() const { return client_->Get(path_, params_); }

// Only the path is passed on: the order, bounds and limit do not narrow what is kept synced.
void Query::KeepSynced(bool synced) const { client_->KeepSynced(path_, synced); }

ListenerId Query::Listen(EventKind kind, SnapshotHandler handler) const {
  return client_->Listen(path_, params_, kind, std::move(handler));
}

ListenerId Query::OnValue(SnapshotHandler handler) const { return Listen(EventKind::Value, std::move(handler)); }

ListenerId Query::OnChildAdded(SnapshotHandler handler) const {
  return Listen(EventKind::ChildAdded, std::move(handler));
}

ListenerId Query::OnChildChanged(SnapshotHandler handler) const {
  return Listen(EventKind::ChildChanged, std::move(handler));
}

ListenerId Query::OnChildRemoved(SnapshotHandler handler) const {
  return Listen(EventKind::ChildRemoved, std::move(handler));
}

Reference::Reference(Client& client, Path path) : Query(client, std::move(path), QueryParams{}) {}

Reference Reference::Child(std::string_view path) const { return Reference(*client_, path_.Child(path)); }

Reference Reference::Parent() const { return Reference(*client_, path_.Parent()); }

// Takes a new key at each call, so hold on to the returned reference to write and later read the
// same child.
Reference Reference::Push() const { return Child(client_->NextPushKey()); }

// The function owns copies of the path and the text, so it does not depend on this reference still
// existing. Parsing with exceptions off gives a discarded value on bad text, reported as a
// DatabaseError that names the path and not the text.
Task<void> Reference::SetRawJson(std::string json) const {
  return client_->Write(path_, [path = path_, json = std::move(json)] {
    Json value = Json::parse(json, nullptr, false);
    if (value.is_discarded()) throw DatabaseError("not valid JSON text for \"" + path.Text() + "\"");
    return std::vector<Change>{{path, std::move(value)}};
  });
}

Task<void> Reference::SetValue(PlainValue value) const {
  return client_->Write(path_, [path = path_, value = std::move(value)] {
    return std::vector<Change>{{path, std::visit([](const auto& plain) { return Json(plain); }, value)}};
  });
}

// With this node at "a", {"b": 1, "c/d": 2} makes two changes, at "a/b" and "a/c/d". An empty
// object makes none, and a null member makes the same change as Remove on that path.
Task<void> Reference::UpdateChildren(const Json& children) const {
  return client_->Write(path_, [path = path_, children] {
    if (!children.is_object()) throw DatabaseError("an update of \"" + path.Text() + "\" needs an object");
    std::vector<Change> changes;
    for (const auto& [relative, value] : children.items()) changes.push_back({path.Child(relative), value});
    return changes;
  });
}

// Removing is writing null, the same change SetRawJson makes from the text "null".
Task<void> Reference::Remove() const {
  return client_->Write(path_, [path = path_] { return std::vector<Change>{{path, Json()}}; });
}

Task<TransactionResult> Reference::RunTransaction(TransactionHandler handler) const {
  return client_->Transact(path_, std::move(handler));
}

}  // namespace engine::database
