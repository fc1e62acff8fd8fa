#pragma once
// A ranking record read from a database answer: none when the read failed or the text is no
// such record (an unreadable node is never taken for a missing one); the record's defaults when
// the node is empty.
#include <optional>

#include "game/foundation/store/JsonParse.h"
#include "game/online/access/FirebaseDatabaseManager.h"

template <class T>
std::optional<T> RecordOf(const std::optional<FirebaseDatabaseManager::Snapshot>& node) {
  if (!node) return std::nullopt;
  if (!node->Exists()) return T{};
  auto parsed = JsonParse::FromJson<T>(node->RawJson());
  if (!parsed) return std::nullopt;
  return *parsed.value;
}
