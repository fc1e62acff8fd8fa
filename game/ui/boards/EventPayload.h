#pragma once
// Reads a record from an event payload: the record itself, or a pointer to one.
#include <any>

template <class Record>
const Record& EventPayload(const std::any& param) {
  if (const auto* record = std::any_cast<Record>(&param)) return *record;
  if (const auto* pointer = std::any_cast<const Record*>(&param)) return **pointer;
  return *std::any_cast<Record*>(param);
}
