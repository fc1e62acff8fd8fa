#pragma once
// The premium membership offer, as far as other boards open it: the offer's own room installs
// the opener when it registers its template. Without one (a scene or test that has no offer)
// the callback hears at once that nothing was bought, then onExit runs.
#include <functional>

namespace engine {
class Transform;
}

class Premium_Pack {
 public:
  using Callback = std::function<void(bool)>;
  using ExitCallback = std::function<void(engine::Transform*)>;
  using Opener = std::function<void(Callback, bool, ExitCallback)>;

  // callback(bought); autoExit: hide the offer on exit; onExit (may be none) gets the
  // offer's transform (none while there is no offer).
  static void SetPopup(const Callback& callback, bool autoExit, const ExitCallback& onExit);
  // The opener of this run's offer; none until the offer's template is registered.
  static Opener& opener();
};
