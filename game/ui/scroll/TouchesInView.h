#pragma once
// On a scroll view: after every frame's scrolling, each touch box under the list takes taps only
// while its centre lies inside the view's visible area ("BoundImage"), so a row scrolled out of
// sight (hidden by the list's mask, under the bars beside the board) takes no tap from what is
// drawn there.
//
//   scrollObject.AddComponent<TouchesInView>().list = listRoot.transform();
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class TouchesInView : public engine::Component {
 public:
  engine::Ref<engine::Transform> list;  // the rows; their touch boxes at any depth

  void LateUpdate() override;
};
