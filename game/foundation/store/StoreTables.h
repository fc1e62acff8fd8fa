#pragma once
// Text-keyed tables of store values, as the cloud snapshot and the public profile carry them,
// and their trips to and from the device store.
#include <optional>
#include <string>

#include "engine/services/json/OrderedTable.h"

using IntTable = engine::OrderedTable<int>;
using FloatTable = engine::OrderedTable<float>;
// A text that is none (the key never set) is kept apart from the empty text.
using TextTable = engine::OrderedTable<std::optional<std::string>>;

// For every key of `keys`, in order: the stored value, or the key's default when absent.
IntTable ReadStoredValues(const IntTable& keys);
FloatTable ReadStoredValues(const FloatTable& keys);
TextTable ReadStoredValues(const TextTable& keys);

// Writes every entry under its key, in order; a text that is none is written empty, which
// every reader takes as never set.
void WriteStoredValues(const IntTable& values);
void WriteStoredValues(const FloatTable& values);
void WriteStoredValues(const TextTable& values);
