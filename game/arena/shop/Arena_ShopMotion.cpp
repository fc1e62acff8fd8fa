// The medal shop's appear and hide sequences and its renewal clock.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/arena/shop/Arena_Shop.h"
#include "game/arena/shop/Popup_ArenaShopExchange.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace {

void SetAlpha(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha) {
  if (!sprite) return;
  engine::Color color = sprite->color();
  color.a = alpha;
  sprite->SetColor(color);
}

// Moves the alpha toward `target` by Arena_Shop::kFadeSpeed per second.
engine::Routine Fade(engine::Ref<engine::SpriteRenderer> sprite, float target) {
  // The sprite is tested again after each wait because it may be gone by then. The min and max
  // land exactly on the target, which lets the exact float comparison end the loop; going from 0
  // to 1 takes about a sixth of a second.
  while (sprite && sprite->color().a != target) {
    const float step = Arena_Shop::kFadeSpeed * sprite->gameObject().world().time().deltaTime();
    const float alpha = sprite->color().a;
    SetAlpha(sprite, alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
    co_await engine::NextFrame{};
  }
}

// Each frame a share min(1, 18 × frame time) of the distance left; on the target within 0.01.
engine::Routine Glide(engine::Ref<engine::Transform> object, engine::Vector3 target) {
  while (object) {
    const engine::Vector3 at = object->localPosition();
    const engine::Vector3 left = target - at;
    if (std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z) <= Arena_Shop::kGlideSnap) {
      object->SetLocalPosition(target);
      co_return;
    }
    // At 60 frames a second the share is 0.3, so a group 15 away moves 4.5 in the first frame and
    // is within the snap distance after about 21. Without the cap of 1, a frame longer than 1/9
    // second would move the object further past the target than it was before it.
    const float share = std::min(1.f, Arena_Shop::kGlideSpeed * object->gameObject().world().time().deltaTime());
    object->SetLocalPosition(at + left * share);
    co_await engine::NextFrame{};
  }
}

// Takes just the height from the mark. Without a mark the result is the panel's own position, so a
// glide there ends at once. The panel itself must exist.
engine::Vector3 MarkOf(const engine::Ref<engine::Transform>& panel, const engine::Ref<engine::Transform>& mark) {
  engine::Vector3 at = panel->localPosition();
  if (mark) at.y = mark->localPosition().y;
  return at;
}

}  // namespace

engine::Routine Arena_Shop::Appear() {
  if (textTime) textTime->SetText("");
  listArea.Enable(false);
  if (listArea.scrollView) {
    listArea.scrollView->gameObject().SetActive(true);
    const engine::Camera* camera = engine::Camera::main();
    const float halfHeight = camera ? camera->orthographicSize() : 9.6f;
    // A half height of 9.6 puts the list at 0.85, one of 10.6 at 1.85.
    listArea.scrollView->SetPositionForced({0, halfHeight - 9.6f + 0.85f, 0});
  }
  std::vector<engine::Ref<engine::Transform>> groups;
  for (const auto& group : {groupPlayers, groupDrones, groupResources})
    if (group) {
      engine::Vector3 at = group->localPosition();
      at.x = kGroupsAway;
      group->SetLocalPosition(at);
      groups.push_back(group);
    }
  if (panelMedal) panelMedal->SetLocalPosition(MarkOf(panelMedal, pointMedalDown));
  SetAlpha(cover, 0);
  SetAlpha(background, 0);
  engine::Routine fadeIn = Fade(cover, 1);
  co_await std::move(fadeIn);
  SetAlpha(background, 1);
  if (panelMedal) {
    engine::Routine up = Glide(panelMedal, MarkOf(panelMedal, pointMedalUp));
    co_await std::move(up);
  }
  auto arrived = std::make_shared<int>(0);
  for (const engine::Ref<engine::Transform>& group : groups) {
    engine::Vector3 home = group->localPosition();
    home.x = 0;
    // The glide and the counter go in as parameters, which the coroutine keeps in its own frame;
    // captures would sit in the temporary lambda, which is gone before the routine resumes. The
    // groups glide at the same time.
    StartRoutine([](engine::Routine glide, std::shared_ptr<int> count) -> engine::Routine {
      co_await std::move(glide);
      ++*count;
    }(Glide(group, home), arrived));
  }
  // Glide also ends when its object is gone, so the count still reaches the total; with no groups
  // the condition holds from the start.
  engine::WaitUntil allIn{[arrived, total = static_cast<int>(groups.size())] { return *arrived >= total; }};
  co_await allIn;
  listArea.Enable(true);
  if (textTime) textTime->SetText("00:00:00");
  clock_ = StartRoutine(RenewalClock());
}

engine::Routine Arena_Shop::Hide() {
  if (textTime) textTime->SetText("");
  // Appear may have been cut off halfway, so both sprites are first set to the state it ends in.
  SetAlpha(cover, 1);
  SetAlpha(background, 1);
  listArea.Enable(false);
  if (panelMedal) {
    engine::Routine down = Glide(panelMedal, MarkOf(panelMedal, pointMedalDown));
    co_await std::move(down);
  }
  if (listArea.scrollView) listArea.scrollView->gameObject().SetActive(false);
  SetAlpha(background, 0);
  engine::Routine fadeOut = Fade(cover, 0);
  co_await std::move(fadeOut);
  gameObject().SetActive(false);
  // onExit is emptied before the call, so a callback that sets a new one keeps it. The explicit
  // nullptr is needed because a moved-from std::function holds an unspecified value.
  std::function<void()> exit = std::move(onExit);
  onExit = nullptr;
  if (exit) exit();
}

// Renewals wait while the exchange popup is open: it holds the row's sold count and item.
engine::Routine Arena_Shop::RenewalClock() {
  while (true) {
    const double elapsed = MyLibrary::GetTotalSecondsTravelTime(kResetKey);
    // A stamp lost while the panel is open starts a new period without a new draw, unlike in
    // RenewIfDue.
    if (!MyLibrary::ReadSavedMoment(kResetKey)) {
      MyLibrary::UpdateSystemTimeSaved(kResetKey);
      if (textTime) textTime->SetText("");
    } else if (elapsed >= timeToReset) {
      if (textTime) textTime->SetText("");
      // With the popup open the stamp stays old, so the period is found over again at each check
      // until the popup closes.
      if (!ExchangeOpen()) {
        MyLibrary::UpdateSystemTimeSaved(kResetKey);
        ResetShop();
      }
    } else if (textTime) {
      textTime->SetText(MyLibrary::SecondsToStringHHMMSS(std::max(timeToReset - elapsed, 0.0)));
    }
    co_await engine::WaitForSecondsRealtime{1};
  }
}
