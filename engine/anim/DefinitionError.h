#pragma once
// What the definition readers raise for a file they cannot accept. It never leaves the
// loader: AnimationLibrary turns it into one logged error that names the file.
#include <stdexcept>
#include <string>

namespace engine::anim {

class DefinitionError : public std::runtime_error {
 public:
  explicit DefinitionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::anim
