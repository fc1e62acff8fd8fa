#pragma once
// Position of the first entry whose `name` matches, or -1.
#include <string_view>

namespace engine::anim {

template <class List>
int IndexByName(const List& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine::anim
