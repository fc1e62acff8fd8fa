#pragma once
// Store keys of the passes: a key family with an index appended as decimal text, and the 0/1
// flags they hold.
#include <initializer_list>
#include <string>
#include <string_view>

namespace PassKeys {

std::string Indexed(std::string_view family, int index);
// Set when the stored value is 1.
bool Flag(std::string_view key);
void SetFlag(std::string_view key, bool value);
// Clears the flags of every family for the indexes from `first` (at least 0) below `end`.
void ClearFlags(std::initializer_list<std::string_view> families, int first, int end);

}  // namespace PassKeys
