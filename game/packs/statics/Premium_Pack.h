#pragma once
// The premium membership offer, as far as other boards open it. Until the offer is built it
// shows nothing: the callback hears at once that nothing was bought, then onExit runs.
#include <functional>

namespace engine {
class Transform;
}

class Premium_Pack {
 public:
  // callback(bought); autoExit: hide the offer on exit; onExit (may be none) gets the
  // offer's transform (none while there is no offer).
  static void SetPopup(const std::function<void(bool)>& callback, bool autoExit,
                       const std::function<void(engine::Transform*)>& onExit);
};
