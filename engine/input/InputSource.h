#pragma once
// Where a run's input comes from: the window's event queue or an input script.
#include <vector>

namespace engine {

class InputState;

// Window notices a source reports besides input; the engine passes them to the world.
enum class AppNotice { Quit, FocusGained, FocusLost, Paused, Resumed };

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Pushes what the platform reported before frame `frame` (1 is the first frame of the run)
  // into `state`, and appends the window's notices to `notices`.
  virtual void Poll(int frame, InputState& state, std::vector<AppNotice>& notices) = 0;
};

}  // namespace engine
