#pragma once
// The trial-sale offer check as the boards' templates carry it: each time the board becomes
// active it offers one ship whose trial has ended. The packs install how it is placed when they
// register their templates; without that (a scene or test without the packs) nothing is placed.
//
//   PackTrialCheck::Place(root, 0, &giftButton);  // closed unbought, it flies into giftButton
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PackTrialCheck {
 public:
  // board: the template's root; position: 0, 1 or 2, each with its own memory of the rank last
  // shown; giftButton: where the closed offer flies to, none for the popup's own hide.
  using Placer = std::function<void(engine::GameObject& board, int position, engine::Transform* giftButton)>;
  static Placer& placer();
  static void Place(engine::GameObject& board, int position, engine::Transform* giftButton);
};
