#pragma once
// Named sorting layers in drawing order: a renderer on a later layer is drawn over every
// renderer on an earlier one, whatever their orders within the layer.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  SortingLayers() : names_{std::string(kDefault)} {}
  // Replaces the layers, back to front; "Default" is added first when missing.
  void Define(std::vector<std::string> backToFront);
  // Drawing rank of a layer; unknown names draw as "Default".
  int IndexOf(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
