#pragma once
// The weekly sales popup, as far as the shop and the home scene's loader reach it: the first
// store product of its packs, and the opener the popup's own room installs with its template
// (a scene or test without it opens nothing).
#include <functional>

namespace engine {
class Transform;
}

class Popup_WeekSales {
 public:
  static constexpr int startIdProduct = 11;
  using Opener = std::function<void(engine::Transform& loader)>;
  // Shows the popup over the home scene when a weekly pack is on offer and today is not hidden.
  static Opener& showAfterStage();
};
