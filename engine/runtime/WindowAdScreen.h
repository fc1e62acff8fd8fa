#pragma once
// The ad screen of a window: while an ad plays, a camera of its own draws a full-screen
// placeholder over the game, with the seconds left and a close button in the top-right
// corner. Pressing it (mouse or touch) ends the ad early; otherwise it ends after its
// length. The placeholder lives apart from the scenes (kept across scene loads) and goes
// when the ad ends.
#include <optional>

#include "engine/services/ads/AdScreen.h"

namespace engine {

class GameObject;
class TextLabel;
class World;

class WindowAdScreen final : public AdScreen {
 public:
  explicit WindowAdScreen(World& world) : world_(world) {}
  ~WindowAdScreen() override;

  void Present(AdFormat format, double seconds, Ended ended) override;
  void Step(double realSeconds) override;

 private:
  struct Playing {
    double secondsLeft;
    Ended ended;
    GameObject* root;
    TextLabel* countdown;
    bool drawn;  // the placeholder has been on the screen for a frame
  };
  bool ClosePressed() const;
  void Finish(AdEnding ending);

  World& world_;
  std::optional<Playing> playing_;
};

}  // namespace engine
