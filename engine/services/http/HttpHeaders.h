#pragma once
// Response header fields in arrival order; names compare without regard to case.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpHeaders {
 public:
  void Add(std::string name, std::string value);
  // The value of the first field called `name` (any letter case), or nothing.
  std::optional<std::string_view> Find(std::string_view name) const;
  void Clear() { fields_.clear(); }  // a new answer begins

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
