#pragma once
// The names and tags of objects, each distinct text kept once for the life of the program: the
// many copies of a pooled object share theirs, and an object holds a pointer, not a string.
#include <string>
#include <string_view>

namespace engine {

// The one kept copy of `text`; the reference stays valid to the end of the program.
const std::string& SharedName(std::string_view text);

}  // namespace engine
