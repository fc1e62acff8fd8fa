#pragma once
// An annotation for a developer's scene: a list of texts given when it is made, and the index
// of the one chosen.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

class PopString : public engine::Component {
 public:
  explicit PopString(std::vector<std::string> texts = {}) : stringArray(std::move(texts)) {}

  std::vector<std::string> stringArray;
  int index = 0;
};
