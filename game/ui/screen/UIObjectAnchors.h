#pragma once
// Moves a world-space interface object to its screen anchor for the real screen: the left or
// right edge from the camera's size and aspect, the top or bottom edge of the safe area. The
// object keeps its design distance from that edge, so an object placed 1 unit below the
// design top ends 1 unit below the safe top. The design position is taken once; every fit
// starts from it, so boards may call ObjectAnchor again after changing their layout. Left and
// Right move only x and keep the object's current y.
//
//   closeButton.GetComponent<Morvix::UIObjectAnchors>()->ObjectAnchor();
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/screen/Anchor.h"

namespace engine {
class Camera;
}

namespace Morvix {

class UIObjectAnchors : public engine::Component {
 public:
  engine::Ref<engine::Camera> uiCamera;  // the main camera when not set
  Anchor anchor = Anchor::None;
  engine::Vector2 anchorRoot;  // the anchor's point on the design screen
  engine::Vector2 anchorReal;  // on the real screen (only the coordinates the anchor moves)
  engine::Vector3 startPos;    // the object's design world position
  float zLocal = 0;            // and its local depth
  bool playOnStart = true;
  bool init = false;  // the design position and the root are taken
  // Caps the screen used for the horizontal position at clampCamSize and aspects 0.43 .. 0.75.
  bool isFixedScreenMaxSize = false;

  void ObjectAnchor();
  // Takes the design position and the root, once.
  void GetRootAnchor();

  void Awake() override { GetRootAnchor(); }
  void Start() override;
};

}  // namespace Morvix
