/*
 * Ranks layers by their place in a list that always contains "Default".
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

void SortingLayers::Define(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), kDefault) == backToFront.end())
    backToFront.insert(backToFront.begin(), std::string(kDefault));
  names_ = std::move(backToFront);
}

int SortingLayers::IndexOf(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  // The fallback always finds an entry, since the constructor and Define both ensure one. Of
  // duplicate names the first counts.
  if (it == names_.end()) it = std::find(names_.begin(), names_.end(), kDefault);
  return static_cast<int>(it - names_.begin());
}

}  // namespace engine
