/*
 * Takes a box from the tap to its gift. OnEnable resets the boxes and headers, a tap raises
 * isOpenning and starts IEOpenBox, and that routine moves the box, writes the day's claim and then
 * draws the outcome. The ways back to Finish differ: the premium popup's exit, the ship notice's
 * confirm or the reward cover's exit button. isOpenning stays up until the next OnEnable, so one
 * showing opens one box.
 */
#include "game/daily/holiday_popup/Popup_HolidayGiftView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/boards/BoardEvent.h"

using Morvix::Utility::FormatText;

namespace {

// Moves at most `step` along the straight line to `to`. Once the rest is no longer than the step
// it returns `to` itself, so it can't overshoot and a caller may test for equality: from 0 to 1 by
// 0.4 gives 0.4, 0.8, 1.
engine::Vector3 Toward(engine::Vector3 from, engine::Vector3 to, float step) {
  const engine::Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= step || length == 0) return to;
  return {from.x + d.x / length * step, from.y + d.y / length * step, from.z + d.z / length * step};
}

}  // namespace

int Popup_HolidayGiftView::Threshold() {
  // Enough gems decide alone; otherwise the player must be rich and have the lab level. With draws
  // of 0 to 99, a threshold of 65 leaves 35 draws for the premium trial, and 20 leaves 80.
  return GameDatas::Gems() >= Board_WinnerBenefits::richGems ||
                 (Board_WinnerBenefits::IsRichPlayer() && Tech_Datas::GetTechLabLevel() >= 3)
             ? 65
             : 20;
}

HolidayOutcome Popup_HolidayGiftView::Outcome(int r, int threshold, bool premium, bool shipOffered) {
  if (r >= threshold && !premium) return HolidayOutcome::PremiumTrial;
  return shipOffered ? HolidayOutcome::ShipTrial : HolidayOutcome::Rewards;
}

void Popup_HolidayGiftView::OnEnable() {
  if (cover) cover->SetActive(false);
  isOpenning = false;
  if (parentBoxes)
    for (int i = 0; i < parentBoxes->childCount() && i < 3; ++i) {
      engine::Transform& box = *parentBoxes->GetChild(i);
      box.SetLocalPosition(
          {allPositions[static_cast<std::size_t>(i)].x, allPositions[static_cast<std::size_t>(i)].y, 0});
      box.SetLocalScale({kClosedScale, kClosedScale, kClosedScale});
      if (auto& anim = allBoxAnimator[static_cast<std::size_t>(i)]) anim->SetTrigger("Appear");
    }
  const CivilDate today = Today();
  for (auto& label : textHeaders)
    if (label) label->SetText(GetTextHolidayGift(today));
  const int h = CheckHoliday(today);
  // Holidays 1, 4 and 5 have a header of their own and the others share header 0, so 1 May (h = 2)
  // shows header 0. Outside a period the loop below switches all of them off.
  const int header = h == 1 ? 1 : h == 4 ? 4 : h == 5 ? 5 : 0;
  for (std::size_t i = 0; i < allHeaders.size(); ++i)
    if (allHeaders[i]) allHeaders[i]->SetActive(h >= 0 && static_cast<int>(i) == header);
  if (textTime && h >= 0) {
    const CivilDate start = PeriodStart(h, today);
    textTime->SetText(FormatText("{0}-{1}", {YearMonthDay(start), YearMonthDay(AddDays(start, kPeriodDays - 1))}));
  }
}

void Popup_HolidayGiftView::OnPressedButtonOpenBox(int box) {
  if (isOpenning || !parentBoxes || box < 0 || box >= parentBoxes->childCount()) return;
  isOpenning = true;
  engine::Transform& object = *parentBoxes->GetChild(box);
  // The depth jumps to its target at once, which leaves the routine only x and y to move.
  object.SetLocalPosition({object.localPosition().x, object.localPosition().y, kOpenAt.z});
  StartRoutine(IEOpenBox(box));
}

void Popup_HolidayGiftView::RecordClaim() { PlayerPreferences::SetInt(ClaimKey(Today()), 1); }

engine::Routine Popup_HolidayGiftView::IEOpenBox(int boxIndex) {
  if (cover) cover->SetActive(true);
  engine::Transform& box = *parentBoxes->GetChild(boxIndex);
  // Both conditions are sure to be met exactly, because Toward ends on kOpenAt itself and min caps
  // the scale. Growing from 0.68 to 1.2 at 2 per second takes about 0.26 seconds.
  while (!(box.localPosition() == kOpenAt) || box.localScale().x < kOpenScale) {
    // Unscaled time keeps the box moving even when the game's time scale is 0.
    const float dt = world().time().unscaledDeltaTime();
    const float s = std::min(box.localScale().x + 2 * dt, kOpenScale);
    box.SetLocalScale({s, s, s});
    box.SetLocalPosition(Toward(box.localPosition(), kOpenAt, 8 * dt));
    co_await engine::NextFrame{};
  }
  if (auto& anim = allBoxAnimator[static_cast<std::size_t>(boxIndex)]) anim->SetTrigger("Open");
  co_await engine::WaitForSecondsRealtime{1};
  // The claim is written before the outcome is drawn, so a game closed while the gift is on screen
  // can't open a second box that day.
  RecordClaim();
  const ShipTrial ship = ShipTrial::GetShipToTry();
  switch (Outcome(random.Range(0, 100), Threshold(), GameDatas::IsProVersion(), ship.ID != -1)) {
    case HolidayOutcome::PremiumTrial:
      if (!popupPremium) break;
      popupPremium->dayTrial = 1;
      popupPremium->SetTextTrial(1);
      popupPremium->exitEvent = [self = engine::Ref<Popup_HolidayGiftView>(*this)] {
        if (self) self->Finish();
      };
      popupPremium->gameObject().SetActive(true);
      break;
    case HolidayOutcome::ShipTrial: {
      // LendShip asks for the offered ship itself; the one fetched above only decides the outcome.
      const ShipTrial lent = DailyCells::LendShip(kTrialSeconds);
      DailyCells::ShowTryShip(transform(), lent, kTrialSeconds, [self = engine::Ref<Popup_HolidayGiftView>(*this)] {
        if (!self) return;
        self->Finish();
        EventDispatcherExtension::PostEvent(*self, EventID::OpenBoard,
                                            BoardEvent(BoardID::BoardPlayers, LoadBoardMode::Single));
        EventDispatcherExtension::PostEvent(*self, EventID::CloseBoard, BoardID::BoardHome);
      });
      break;
    }
    case HolidayOutcome::Rewards: SetListRewards(); break;
  }
}

void Popup_HolidayGiftView::SetListRewards() {
  RewardGrant grant(*this, GrantBoard::Popup_HolidayGift);
  std::vector<GrantedCell> cells =
      grant.Grant(Shop_Pack::Of({{Shop_Pack::Gems, kRewardGems}}), CardForm::Spread, random);
  for (const Cards& entry : Player_Get_Datas::GetListCards(kRewardCards, kCardShips, true)) {
    if (entry.number <= 0) continue;
    // The grant takes the id less 10001 while the cell keeps the full id: a card entry with id
    // 10004 is saved with 3.
    grant.SaveDataReward(Shop_Pack::PlayerCards, entry.number, nullptr, entry.id - 10001);
    cells.push_back({Shop_Pack::PlayerCards, entry.number, nullptr, entry.id});
  }
  // The gems and cards are already granted here, so a missing list costs only the display.
  if (!parentRewards) return;
  int used = 0;
  for (const GrantedCell& cell : cells)
    if (Box_Rewards* box = DailyCells::CellAt(*parentRewards, used++)) DailyCells::Show(*box, cell);
  DailyCells::HideFromAndCentre(*parentRewards, used);
  if (coverRewards) coverRewards->SetActive(true);
  parentRewards->gameObject().SetActive(true);
}

void Popup_HolidayGiftView::OnPressedButtonExitRewardCover() {
  if (parentRewards) parentRewards->gameObject().SetActive(false);
  if (coverRewards) coverRewards->SetActive(false);
  Finish();
}

void Popup_HolidayGiftView::Finish() {
  if (eventCallback) eventCallback();
  OnPressedButtonExit();
}
