/*
 * Offers one trial-sale ship when the component is enabled and, if it is declined, shrinks the
 * popup into the gift button. OnEnable compares the ranks on sale with a memory kept outside the
 * component, so a newly made board does not forget what was shown. The popup is made on first need
 * and then reused, which is why FlyAway restores its scale and position.
 */
#include "game/packs/combo_packs/CheckShowPackTrial.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/debug/RunState.h"
#include "game/hangar/trials/TrialManager.h"
#include "game/packs/combo_packs/MadeOnce.h"
#include "game/packs/combo_packs/Popup_ShipSalePack.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

constexpr engine::Vector3 kPopupAt{0, 0, -30};

struct TrialCheckStatics {
  // -1 equals no rank that can be offered, as ranks of 0 and below are skipped.
  std::array<int, CheckShowPackTrial::kPositions> oldIndex{-1, -1, -1};
};

}  // namespace

int& CheckShowPackTrial::oldIndex(int position) {
  return foundation::RunState<TrialCheckStatics>()
      .oldIndex[static_cast<std::size_t>(std::clamp(position, 0, kPositions - 1))];
}

Popup_ShipSalePack* CheckShowPackTrial::popup() {
  return MadeOnce(popupUnlock, Popup_ShipSalePack::kTemplate, transform().parent(), kPopupAt);
}

void CheckShowPackTrial::OnEnable() {
  const auto ids = TrialManager::GetAllIDShipSalePacks();
  const auto ranks = TrialManager::GetAllRankShipSalePacks();
  for (std::size_t s = 0; s < ids.size(); ++s) {
    // ids and ranks are read in parallel. With valid ids, ranks {0, 3, 5} and 3 last shown, the
    // third is offered; the next time 5 is remembered, so 3 comes up again.
    if (ids[s] <= 0 || ranks[s] <= 0 || ranks[s] == oldIndex(position)) continue;
    oldIndex(position) = ranks[s];
    Popup_ShipSalePack* unlock = popup();
    if (!unlock) return;
    // Ranks above the table's last index take the level of that index.
    const int level = Player_Saved_Datas::MaxLevelPerRanks[static_cast<std::size_t>(
        std::min(ranks[s], Player_Saved_Datas::MAX_RANK_INDEX))];
    unlock->SetPopup(
        ids[s], ranks[s], level,
        [self = engine::Ref<CheckShowPackTrial>(*this)](bool bought) {
          if (self && !bought && self->btnGift) self->StartRoutine(self->FlyAway());
        },
        !btnGift);
    return;
  }
}

engine::Routine CheckShowPackTrial::FlyAway() {
  Popup_ShipSalePack* unlock = popupUnlock.get();
  if (!unlock || !btnGift) co_return;
  engine::Transform& moved = unlock->transform();
  for (engine::ParticleSystem* particles : unlock->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->Stop(true);
    particles->Clear(true);
  }
  const engine::Vector3 from = moved.position(), to = btnGift->position();
  // The step is fixed at the start, and its z is 0 so the popup keeps its depth. The scale falls
  // with it: 0.5 at frame 12, 0 at frame 24.
  const engine::Vector3 step{(to.x - from.x) / kFlyFrames, (to.y - from.y) / kFlyFrames, 0};
  for (int frame = 1; frame <= kFlyFrames; ++frame) {
    const engine::Vector3 at = moved.position();
    moved.SetPosition({at.x + step.x, at.y + step.y, at.z});
    const float scale = 1 - static_cast<float>(frame) / kFlyFrames;
    moved.SetLocalScale({scale, scale, moved.localScale().z});
    co_await engine::NextFrame{};
  }
  // Hidden first, so the popup is not seen at full size over the button when its scale returns to
  // 1.
  unlock->gameObject().SetActive(false);
  moved.SetLocalScale({1, 1, 1});
  moved.SetLocalPosition(kPopupAt);
}
