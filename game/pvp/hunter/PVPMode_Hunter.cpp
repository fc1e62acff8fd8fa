/*
 * Runs the hunter panel: it shows season progress on the track, hands out the rewards of reached
 * points, keeps the season text current and decides whether a search may start. Board_PVP holds
 * the progress, the losses and the collected marks, and SetupHunters copies them onto the objects.
 * StartHunter starts a routine that does this once and then refreshes the season every second.
 * CheckToPlay relies on the flag that refresh leaves behind, and starts the rival search when play
 * is allowed.
 */
#include "game/pvp/hunter/PVPMode_Hunter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Show.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/GameDatas.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/buttons/WinPoint.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace {

bool IsCards(int index) { return index == Shop_Pack::DroneCards || index == Shop_Pack::PlayerCards; }

engine::Sprite IconOf(int index) {
  if (index == Shop_Pack::DroneCards) return DataShopPack::CardDroneRandom();
  if (index == Shop_Pack::PlayerCards) return DataShopPack::CardPlayerRandom();
  return DataShopPack::SpriteReward(index);
}

// Medals are added straight to the player's balance; other rewards go through RewardGrant. Only
// card rewards need cardsOf, which says whose cards they are and stays 0 for the rest.
void Grant(const engine::Component& sender, const Board_PVP::HunterReward& reward) {
  if (reward.index == Shop_Pack::PvPMedal) {
    GameDatas::SetPvPMedal(GameDatas::PvPMedal() + reward.value);
    return;
  }
  RewardGrant grant(sender, GrantBoard::Board_PVP);
  int cardsOf = 0;
  if (reward.index == Shop_Pack::DroneCards) cardsOf = engine::Random::Global().Range(0, Drone_Get_Datas::CountDrones);
  // Subtracting kFirstShip turns the drawn ship number into an index from zero.
  if (reward.index == Shop_Pack::PlayerCards)
    cardsOf = Player_Get_Datas::GetRandomPlayerCard(false) - Player_Saved_Datas::kFirstShip;
  grant.SaveDataReward(reward.index, reward.value, nullptr, cardsOf);
}

void ShowCollected(WinPoint& point, bool collected) {
  if (point.collectedObject) point.collectedObject->SetActive(collected);
}

}  // namespace

void PVPMode_Hunter::OnEnable() {
  engine::Show(popupRivals, false);  // a search left with the panel does not come back
  if (!scrollView) return;
  // Only x goes back to the left end; y and z keep the view port's current values.
  const engine::Vector3 at =
      scrollView->viewPort ? scrollView->viewPort->transform().localPosition() : engine::Vector3{};
  scrollView->SetPosition({scrollView->GetLeft(), at.y, at.z});
}

// Can be called again at any time: each pass first hides the collected mark and drops the click
// handler, then restores them for reached points only.
void PVPMode_Hunter::SetupHunters() {
  const int dies = Board_PVP::SeasonDies(), progress = Board_PVP::SeasonProgress();
  // With two losses, markers 0 and 1 are on and the rest off.
  for (std::size_t i = 0; i < chanceMarkers.size(); ++i)
    if (chanceMarkers[i]) chanceMarkers[i]->SetActive(static_cast<int>(i) < dies);
  if (parentPoints) {
    for (int i = 0; i < parentPoints->childCount(); ++i) {
      auto* point = parentPoints->GetChild(i)->gameObject().GetComponent<WinPoint>();
      if (!point) continue;
      if (point->textNumber) point->textNumber->SetText(std::to_string(i + 1));
      // Every second point carries a reward: index 1 takes reward 0, index 3 reward 1, index 11
      // reward 5. A point beyond the reward table gets none.
      const bool rewarded = i % 2 == 1 && (i - 1) / 2 < static_cast<int>(Board_PVP::kHunterRewards.size());
      if (point->boxRewards) {
        point->boxRewards->gameObject().SetActive(rewarded);
        if (rewarded) {
          const Board_PVP::HunterReward& reward = Board_PVP::kHunterRewards[(i - 1) / 2];
          point->boxRewards->SetInfo(DataShopPack::GetBoxSpriteGeneral(reward.index), IconOf(reward.index),
                                     reward.value, IsCards(reward.index), reward.scale, "");
        }
      }
      ShowCollected(*point, false);
      point->onClick = nullptr;
      if (i < progress) {
        point->SetPointActive();
        ShowCollected(*point, Board_PVP::IsCollected(i));
        // Points without a reward and those already collected get the handler too;
        // OnClickHunterCollect turns them away.
        point->onClick = [this](WinPoint& clicked) { OnClickHunterCollect(clicked); };
      }
    }
  }
  // Only the width follows progress, one kLinePerPoint for each point reached.
  if (lineProgress) lineProgress->SetSize({kLinePerPoint * static_cast<float>(progress), lineProgress->size().y});
  if (lineStart) lineStart->SetActive(progress >= 1);
  if (lineEnd) lineEnd->SetActive(progress >= Board_PVP::kHunterPoints);
}

void PVPMode_Hunter::OnClickHunterCollect(WinPoint& point) {
  const int index = point.transform().GetSiblingIndex();
  // Even indices are refused here, so index 0 never reaches the subtraction below, where -1 / 2
  // would round to 0 and pick the first reward.
  if (index >= Board_PVP::SeasonProgress() || Board_PVP::IsCollected(index) || index % 2 == 0) return;
  const std::size_t reward = static_cast<std::size_t>((index - 1) / 2);
  if (reward >= Board_PVP::kHunterRewards.size()) return;
  point.SetPointActive();
  // Marked before the reward is granted, so another tap on this point is turned away by the check
  // above.
  Board_PVP::SetCollected(index);
  ShowCollected(point, true);
  point.onClick = nullptr;
  Grant(*this, Board_PVP::kHunterRewards[reward]);
}

void PVPMode_Hunter::RefreshSeason(DateTime now) {
  isInTimeHunter = Board_PVP::IsInTimeHunter(now);
  if (textSeason) textSeason->SetText(Board_PVP::GetHunterSeasonText(now));
}

void PVPMode_Hunter::StartHunter() {
  // Stopping first keeps a second call from leaving two routines running.
  StopHunter();
  hunterRoutine = StartRoutine(HunterRoutine());
}

void PVPMode_Hunter::StopHunter() {
  if (hunterRoutine) StopRoutine(hunterRoutine);
  // The cleared handle makes a repeated stop harmless.
  hunterRoutine = {};
}

// Returns true only when a search was started; a refused player sees a popup, except when the
// season is closed.
bool PVPMode_Hunter::CheckToPlay() {
  switch (Board_PVP::CheckHunterPlay(isInTimeHunter)) {
    case Board_PVP::HunterPlay::NoChance:
      if (popupNoChance) popupNoChance->SetActive(true);
      return false;
    case Board_PVP::HunterPlay::Completed:
      if (popupCompleted) popupCompleted->SetActive(true);
      return false;
    case Board_PVP::HunterPlay::Search:
      // Two searches at once would write to the same cards and opponent lists.
      if (rivalSearch) StopRoutine(rivalSearch);
      rivalSearch = StartRoutine(IELoadDataPlay());
      return true;
    case Board_PVP::HunterPlay::Closed: return false;
  }
  return false;
}

engine::Routine PVPMode_Hunter::HunterRoutine() {
  // Done once for each start. The loop renews only the season flag and text, so a change in
  // progress needs another SetupHunters call to show.
  SetupHunters();
  for (;;) {
    RefreshSeason(DateTime::Now());
    // Counts real time, so a changed game time scale does not slow the clock.
    co_await engine::WaitForSecondsRealtime{1};
  }
}
