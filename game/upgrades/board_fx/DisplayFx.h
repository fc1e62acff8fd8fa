#pragma once
// The drone and droid boards' display effects: the name typed in one character at a time, the
// light covers' fade (the hangar's, without its hold), and the guidance marks, pooled rings and
// arrows placed on a control; and what both boards' displays and buttons share: the notice of
// an action refused for want of coins or gems.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/DrawList.h"
#include "game/home/notices/Popup_Notices.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace DisplayFx {

inline constexpr float kLetterSeconds = 0.03f;

// `midpoint` (may be none) runs once, when the covers are opaque; they fade out at once.
engine::Routine FadeCovers(std::vector<engine::Ref<engine::SpriteRenderer>> covers, std::function<void()> midpoint);
// Empties `label`, then shows one more character of `text` every `seconds` of game time.
engine::Routine TypeIn(engine::Ref<engine::TextLabel> label, std::string text, float seconds = kLetterSeconds);

// The mark kept in `mark`, taken from pool `poolId` and placed the first time
// (PooledMarks::PlaceOn); nothing in a scene without a pool.
engine::GameObject* TakeMark(engine::Ref<engine::GameObject>& mark, int poolId, engine::GameObject& parent,
                             engine::Vector3 at, int order,
                             engine::MaskInteraction mask = engine::MaskInteraction::None);
// The tutorial pointer kept in `pointer` (taken from pool `poolId` the first time) moved onto
// `target` and shown: drawn just behind the target's own pictures and a little larger, so it
// frames the button or cell the player is to tap instead of hiding it. Nothing in a scene
// without a pool.
void FrameFromBehind(engine::Ref<engine::GameObject>& pointer, int poolId, engine::GameObject& target);
// Gives the mark back to its pool and forgets it.
void GiveBack(engine::Ref<engine::GameObject>& mark);

// The not-enough-coins or not-enough-gems notice for an action's outcome (any outcome enum
// with NoCoins and NoGems); nothing for another outcome.
template <class Outcome>
void Refused(Outcome outcome) {
  if (outcome == Outcome::NoCoins) Popup_Notices::NoCoins({});
  if (outcome == Outcome::NoGems) Popup_Notices::NoGems({});
}

}  // namespace DisplayFx
