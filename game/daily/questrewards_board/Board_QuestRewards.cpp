/*
 * Runs the opening of the box picked in typeBox: it takes keys, a one-time free opening or a
 * rewarded video as the price, then shows what came out. The two open buttons settle the price and
 * hand over to OpenBoxNow, whose OpenBox routine grants the rewards through DrawAndGrant before it
 * reveals their cells. isOpening locks the open and back buttons from that start until the reveal
 * ends or the cover closes. Beside this, AdsTimer keeps the cooldown text, the video marker and
 * the free button's look in step with the saved opening time.
 */
#include "game/daily/questrewards_board/Board_QuestRewards.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/render/Material.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/daily/common/DailyCells.h"
#include "game/daily/questrewards_board/KeyBoxDraws.h"
#include "game/daily/quests/Board_Quest.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/analytics/AdPos.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"
#include "game/ui/templates/PooledMarks.h"

using Morvix::Utility::FormatText;

using DailyCells::SetText;

namespace {

using language::LanguageManager;
using BQ = Board_Quest;
using P = Shop_Pack;

struct Statics {
  int typeBox = 0;
};

std::string FirstFreeKey(int box) { return "FIRST_FREE_BOX" + std::to_string(box); }
// Box 2 has no first free opening. For boxes 0 and 1 a missing preference reads as 0, meaning
// still unused, and the free opening writes 1.
bool HasFirstFree(int box) { return box <= 1 && PlayerPreferences::GetInt(FirstFreeKey(box), 0) == 0; }

}  // namespace

// Returned by reference so that the box can be set from outside before OpenBoard reads it.
int& Board_QuestRewards::typeBox() { return foundation::RunState<Statics>().typeBox; }

// Built on first use and then kept, so the leftover payment, the grants of an opening and the
// closing of the cover all go through the same object.
RewardGrant& Board_QuestRewards::Grant() {
  if (!grant_) grant_.emplace(*this, GrantBoard::Board_QuestRewards);
  return *grant_;
}

void Board_QuestRewards::OpenBoard() {
  for (int i = 0; i < 3; ++i)
    if (allBoxes[static_cast<std::size_t>(i)]) allBoxes[static_cast<std::size_t>(i)]->SetActive(i == typeBox());
  ResfreshRewards();
  gameObject().SetActive(true);
  if (auto& anim = boxAnimators[static_cast<std::size_t>(typeBox())]) anim->SetTrigger("Appear");
}

void Board_QuestRewards::CloseBoard() { gameObject().SetActive(false); }

void Board_QuestRewards::OnEnable() {
  // What a game killed with the cover open left pending is paid once now.
  DailyCells::ShowReachVip(Grant().PayLeftover().vipLevel, {});
  isVideoReady = AdsCaller::IsRewardedVideoReady();
  isTimeOk = IsTimeAdsReady() && isVideoReady;
  // Written here without a comparison, because UpdateStateButton touches the material only when
  // isTimeOk changes and would leave the starting look unset.
  if (btnFreeRenderer) btnFreeRenderer->material().SetFloat("_EffectAmount", isTimeOk ? 0.f : 1.f);
  StartRoutine(AdsTimer());
  if (listRewards) listRewards->gameObject().SetActive(false);
  SetButtonStates();
}

bool Board_QuestRewards::IsTimeAdsReady() {
  // Refreshes totalSecs as a side effect. AdsTimer counts down from that value, so it has to call
  // this before it writes the time.
  totalSecs = MyLibrary::GetTotalSecondsTravelTime(BQ::BoxTimeKey(typeBox()));
  return BQ::IsTimeAdsReady(typeBox());
}

engine::GameObject* Board_QuestRewards::Marker(engine::Ref<engine::GameObject>& marker, int button) {
  const engine::Ref<engine::Transform>& parent = allBtnOpen[static_cast<std::size_t>(button)];
  // Without a pool or a parent the marker stays empty and null is returned, so callers check it;
  // the next call tries again.
  if (!marker && parent && PoolingManager::instance) {
    if (engine::GameObject* made = PoolingManager::GetObject(PooledMarks::kFocusRing)) {
      PooledMarks::PlaceOn(*made, parent->gameObject(), kFocusAt);
      marker = *made;
    }
  }
  return marker.get();
}

void Board_QuestRewards::ResfreshRewards() {
  const int t = typeBox();
  const int b = BQ::KeyCount(t), cost = BQ::BoxKeyCost[static_cast<std::size_t>(t)];
  const std::string sprite = std::to_string(t + 5);
  if (engine::GameObject* marker = Marker(focusOpen, 0)) marker->SetActive(b >= cost);
  if (gemIcon) gemIcon->SetActive(b < cost);
  // With 12 of 30 keys the count reads 12/30, the button offers +18, and the gem line shows 18
  // times the price of one key of this kind.
  if (b < cost) {
    SetText(textKeyCount, FormatText("<sprite={0}> {1}<color=#878787>/{2}</color>",
                                     {sprite, std::to_string(b), std::to_string(cost)}));
    SetText(textLabelBtnOpenNow2,
            FormatText("<sprite=1>{0}", {std::to_string(BQ::KeyPrices[static_cast<std::size_t>(t)] * (cost - b))}));
    SetText(textLabelBtnOpenNow,
            FormatText("<color=#062B53>{0} </color><color=#1C66EC>+{1}</color><sprite={2}>",
                       {LanguageManager::GetText("txt_open_now"), std::to_string(cost - b), sprite}));
  } else {
    SetText(textKeyCount, FormatText("<sprite={0}> {1}/{2}", {sprite, std::to_string(b), std::to_string(cost)}));
    SetText(textLabelBtnOpenNow, "");
    SetText(textLabelBtnOpenNow2, LanguageManager::GetText("txt_open_now"));
  }
  // The gem price sits lower to leave room for the label above it. With enough keys that label is
  // empty and this one moves to the middle.
  if (textLabelBtnOpenNow2) textLabelBtnOpenNow2->transform().SetLocalPosition({0, b < cost ? -0.3f : 0.f, -0.2f});
}

void Board_QuestRewards::OnPressedButtonOpenNow() {
  // OpenBoxNow also refuses while an opening runs, but the keys are taken before it is called, so
  // the press has to be turned away here or it would cost keys for nothing.
  if (isOpening) return;
  const int t = typeBox();
  const int b = BQ::KeyCount(t), cost = BQ::BoxKeyCost[static_cast<std::size_t>(t)];
  if (b >= cost) {
    BQ::SetKeyCount(t, b - cost);
    OpenBoxNow();
    ResfreshRewards();
    return;
  }
  const int missing = cost - b, price = missing * BQ::KeyPrices[static_cast<std::size_t>(t)];
  SetText(textPriceKeys, FormatText("<sprite=1> {0}", {std::to_string(price)}));
  // Relies on the three key kinds following each other from Key0 in box order.
  if (boxKeyBuy) DailyCells::Show(*boxKeyBuy, P::Key0 + t, missing, DailyCells::Place::Cover);
  Popup_Notices* notice = Popup_Notices::Shared();
  if (!notice) return;
  engine::Ref<Board_QuestRewards> self(*this);
  engine::Show(keyBuyGroup, true);
  // The count and price are fixed when the notice opens and passed to BuyKeys as shown. Confirming
  // buys the keys without opening the box; that takes another press. Both callbacks check self
  // because the notice is shared and does not belong to this board.
  notice->SetPopup(
      LanguageManager::GetText("txt_header_getkeys"), LanguageManager::GetText("txt_info_getkeys"),
      [self, missing, price] {
        if (self) self->BuyKeys(missing, price);
      },
      [self] {
        if (self) engine::Show(self->keyBuyGroup, false);
      },
      true);
}

bool Board_QuestRewards::BuyKeys(int missing, int price) {
  // Gems are compared at the moment of confirming, and a shortfall returns before keys or gems
  // have changed.
  if (GameDatas::Gems() < price) {
    Popup_Notices::NoGems({});
    return false;
  }
  const int t = typeBox();
  // Adds to the current count instead of setting it to the cost, so keys gained since the notice
  // opened are kept.
  BQ::SetKeyCount(t, BQ::KeyCount(t) + missing);
  if (Popup_Notices* notice = Popup_Notices::Shared(); notice && textKeyCount)
    Sub_EfxGcoinExp::CallEffectStatic(static_cast<TypeEfxGcoinExp>(static_cast<int>(TypeEfxGcoinExp::Key0) + t),
                                      notice->transform(), &textKeyCount->transform(), 0.4f, missing);
  GameDatas::SetGems(GameDatas::Gems() - price);
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  SetButtonStates();
  ResfreshRewards();
  return true;
}

void Board_QuestRewards::OnPressedButtonOpenFree() {
  if (isOpening) return;
  const int t = typeBox();
  // Tested before the video and the cooldown, so the first opening of box 0 or 1 needs neither. It
  // still starts the cooldown.
  if (HasFirstFree(t)) {
    // The time is saved before UpdateStateButton, which reads it back to grey the button out.
    MyLibrary::UpdateSystemTimeSaved(BQ::BoxTimeKey(t));
    UpdateStateButton();
    OpenBoxNow();
    PlayerPreferences::SetInt(FirstFreeKey(t), 1);
    return;
  }
  if (!isVideoReady) return DailyCells::OpenPremiumOffer();
  if (!IsTimeAdsReady()) return;
  engine::Ref<Board_QuestRewards> self(*this);
  engine::Show(loadingObject, true);
  AdsCaller::ShowRewardedVideo(AdPos::OpenBox, nullptr, [self, t](bool success) {
    if (!self) return;
    // The loading object is hidden before the result is looked at, so a failed video clears it
    // too.
    engine::Show(self->loadingObject, false);
    if (!success) return;
    // The cooldown starts only after a successful video, and for the box that was shown when the
    // button was pressed.
    MyLibrary::UpdateSystemTimeSaved(BQ::BoxTimeKey(t));
    self->UpdateStateButton();
    self->OpenBoxNow();
  });
}

void Board_QuestRewards::SetButtonStates() {
  const std::string free = LanguageManager::GetText("txt_free");
  if (HasFirstFree(typeBox()) || GameDatas::IsProVersion()) SetText(textLabelOpenFree, free);
  else SetText(textLabelOpenFree, isVideoReady ? free + " <sprite=4>" : "PREMIUM\n" + free);
}

void Board_QuestRewards::UpdateStateButton() {
  const bool ok = IsTimeAdsReady() && isVideoReady;
  // AdsTimer calls this on each ready tick; leaving early keeps it from writing an unchanged value
  // to the material.
  if (ok == isTimeOk) return;
  isTimeOk = ok;
  if (btnFreeRenderer) btnFreeRenderer->material().SetFloat("_EffectAmount", ok ? 0.f : 1.f);
}

void Board_QuestRewards::OpenBoxNow() {
  if (isOpening) return;
  isOpening = true;
  isBonus = false;
  opening_ = StartRoutine(OpenBox());
}

int Board_QuestRewards::DrawAndGrant() {
  const int t = typeBox();
  const Shop_Pack& bundle = P::BoxRewards()[static_cast<std::size_t>(t)];
  const std::vector<int> kinds =
      KeyBoxDraws::GetListIndexRandomRewards(bundle, BQ::NumberRewards[static_cast<std::size_t>(t)], t, random);
  if (!listRewards) return 0;
  DailyCells::HideFrom(*listRewards, 0);
  RewardGrant& grant = Grant();
  int cells = 0;
  // Hands out the list's cells in order and counts them. The count goes up even when no cell comes
  // back, and the reward is still granted then, as only the display depends on the cell.
  const auto next = [&]() { return DailyCells::CellAt(*listRewards, cells++); };
  for (const int kind : kinds) {
    if (kind == P::PlayerCards) {
      const int ship = Player_Get_Datas::GetRandomPlayerCard(true);
      const int amount = KeyBoxDraws::Amount(kind, t, P::GetValueByIndex(bundle, kind), random);
      if (Box_Rewards* cell = next()) DailyCells::Show(*cell, kind, amount, DailyCells::Place::Cover);
      // The card's ship is passed as an offset from 10001, so id 10003 goes in as 2.
      grant.SaveDataReward(kind, amount, nullptr, ship - 10001);
      continue;
    }
    const int amount = KeyBoxDraws::Amount(kind, t, P::GetValueByIndex(bundle, kind), random);
    if (kind >= P::DeviceC && kind <= P::DeviceSS) {
      // Each device gets its own random id, grant and cell, so a draw of 3 fills three cells. This
      // is why the cells used can outnumber the kinds drawn.
      for (int unit = 0; unit < amount; ++unit) {
        // The rank is the distance from DeviceC, which makes DeviceC rank 0; the device kinds must
        // stay consecutive.
        const int rank = kind - P::DeviceC;
        auto device = std::make_shared<Device>(Device::IdOf(random.Range(1, 6), rank),
                                               Device_Saved_Data::DeviceLevelDefault, rank, -1);
        if (Box_Rewards* cell = next()) DailyCells::Show(*cell, kind, 1, DailyCells::Place::Cover);
        grant.SaveDataReward(kind, 1, device, 0);
      }
      continue;
    }
    if (Box_Rewards* cell = next()) DailyCells::Show(*cell, kind, amount, DailyCells::Place::Cover);
    grant.SaveDataReward(kind, amount, nullptr,
                         kind == P::DroneCards ? random.Range(0, Drone_Get_Datas::CountDrones) : 0);
  }
  DailyCells::HideFromAndCentre(*listRewards, cells);
  return cells;
}

// Covers the board, plays the box's animation for a second, then draws and reveals. The buttons on
// the reward cover stay hidden meanwhile, and collect comes back at the end.
engine::Routine Board_QuestRewards::OpenBox() {
  if (coverUi) coverUi->SetActive(true);
  if (auto& anim = boxAnimators[static_cast<std::size_t>(typeBox())]) anim->SetTrigger("Open");
  if (btnCollect) btnCollect->SetActive(false);
  if (btnBonusVideo) btnBonusVideo->SetActive(false);
  co_await engine::WaitForSeconds{1};
  // The rewards are granted here, ahead of the reveal, so cutting the reveal short loses none of
  // them.
  used = DrawAndGrant();
  if (coverRewards) coverRewards->SetActive(true);
  if (listRewards) {
    // Placed after DrawAndGrant has centred the cells, since the last cell's position is not
    // settled before that. The bounds keep GetChild on an existing child.
    if (btnBonusVideo && used > 0 && used <= listRewards->childCount()) {
      const engine::Vector3 last = listRewards->GetChild(used - 1)->position();
      btnBonusVideo->transform().SetPosition({last.x, last.y, last.z - 0.5f});
    }
    // Hides the filled cells again so that the loop can turn them on one at a time. Five cells
    // take 5 * 0.18 = 0.9 seconds, with one more step before collect appears.
    DailyCells::HideFrom(*listRewards, 0);
    listRewards->gameObject().SetActive(true);
    for (int i = 0; i < used && i < listRewards->childCount(); ++i) {
      listRewards->GetChild(i)->gameObject().SetActive(true);
      co_await engine::WaitForSecondsRealtime{kRevealStep};
    }
  }
  co_await engine::WaitForSecondsRealtime{kRevealStep};
  if (btnCollect) btnCollect->SetActive(true);
  if (coverUi) coverUi->SetActive(false);
  isOpening = false;
  isBonus = false;
}

void Board_QuestRewards::OnPressedButtonExitRewardCover() {
  if (listRewards) listRewards->gameObject().SetActive(false);
  if (coverRewards) coverRewards->SetActive(false);
  const int level = Grant().CloseCover().vipLevel;
  DailyCells::ShowReachVip(level, [self = engine::Ref<Board_QuestRewards>(*this), level] {
    // A level of -1 means no VIP level was reached, so no energy update is posted.
    if (self && level != -1 && GameDatas::IsProVersion())
      EventDispatcherExtension::PostEvent(*self, EventID::GRUpdate, TypeResource::Energy);
  });
  if (auto& anim = boxAnimators[static_cast<std::size_t>(typeBox())]) anim->SetTrigger("Appear");
  // Stopped before the flags are reset, or a reveal still running would go on turning cells on
  // behind the closed cover.
  StopRoutine(opening_);
  if (coverUi) coverUi->SetActive(false);
  isOpening = false;
  isBonus = false;
}

void Board_QuestRewards::OnPressedButtonBonusWatchAds() {
  AdsCaller::ShowRewardedVideo(AdPos::BonusOpenBox, nullptr,
                               [self = engine::Ref<Board_QuestRewards>(*this)](bool success) {
                                 if (success && self) self->isBonus = true;
                               });
}

void Board_QuestRewards::OnPressedButtonBack() {
  // Back is ignored during an opening. Afterwards it closes one layer per press: a notice, then
  // the rewards, then the board itself, which gives way to the quest board.
  if (isOpening) return;
  // A notice over the board (the missing keys' price, not enough gems) closes first.
  if (Popup_Notices* notice = Popup_Notices::Shared(); notice && notice->gameObject().activeSelf())
    return notice->OnPressedButtonExit();
  if (listRewards && listRewards->gameObject().activeSelf()) return OnPressedButtonExitRewardCover();
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardQuest, LoadBoardMode::Single));
}

engine::Routine Board_QuestRewards::AdsTimer() {
  // Premium membership is read again on each pass, so a change shows within one timeUpdate while
  // the board is open.
  while (true) {
    const bool ready = IsTimeAdsReady();
    if (skipVideo) skipVideo->SetActive(GameDatas::IsProVersion());
    if (skipVideo2) skipVideo2->SetActive(GameDatas::IsProVersion());
    engine::GameObject* marker = Marker(focusVideo, 1);
    if (ready) {
      // The marker needs a ready video as well as an ended cooldown, while the waiting text is
      // cleared by the cooldown alone.
      if (marker && !marker->activeSelf() && isVideoReady) marker->SetActive(true);
      UpdateStateButton();
      SetText(textTimeOpenFree, "");
    } else {
      if (marker) marker->SetActive(false);
      SetText(textTimeOpenFree,
              MyLibrary::SecondsToFullString(
                  std::max(BQ::AllTimeAds[static_cast<std::size_t>(typeBox())] - totalSecs, 0.0), false));
    }
    co_await engine::WaitForSeconds{timeUpdate};
  }
}
