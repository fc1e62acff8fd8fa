/*
 * Lets the player spin for one of the day's free slots and starts the reward it lands on. Both
 * spin buttons run their checks and then start IESpin, which records the slot in the shared state
 * of Popup_WatchVideos, applies the reward and fills the box. Refresh redraws the popup from that
 * state and resets the button flags, while Status updates the countdown and closes the popup once
 * nothing is left. isSpinning blocks a second spin from the press until the landing ends.
 */
#include "game/ads_analytics/spinner/Popup_WatchVideosView.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Show.h"
#include "engine/render/Material.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/ads_analytics/reward_box/SupplyGiftRewardBox.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/Network.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/home/notices/Popup_CheatTime.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/drones_hub/DronesRequest.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/shop/Board_Shop.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

namespace {

using State = Popup_WatchVideos;

std::string Text(const std::string& key) { return language::LanguageManager::GetText(key); }
using engine::SetText;
void Notice(const std::string& header, const std::string& info) {
  if (Popup_Notices* notice = Popup_Notices::Shared()) notice->SetPopup(header, info, {}, {}, true);
}
using Box = SupplyGiftRewardBox;
void Open(const engine::Component& sender, BoardID board) {
  EventDispatcherExtension::PostEvent(sender, EventID::OpenBoard, BoardEvent(board, LoadBoardMode::Single));
}

}  // namespace

std::vector<int> Popup_WatchVideosView::FreeSlots() {
  std::vector<int> free;
  // A locked slot stays out of the draw even when it is not done yet.
  for (int slot = 0; slot < State::NumberSlots; ++slot)
    if (!State::IsVideoDone(slot) && State::IsVideoUnlock(slot)) free.push_back(slot);
  return free;
}

void Popup_WatchVideosView::OnEnable() {
  Refresh();
  StartRoutine(Reload());
  // The result is ignored here: the popup stays open with the notice, and each spin button checks
  // the clock again.
  RefuseOnClockCheat();
}

engine::Routine Popup_WatchVideosView::Reload() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime{1};
    // The flag is a request left by others, such as the premium purchase; Refresh clears it, so
    // one request gives one redraw.
    if (State::isReload()) Refresh();
  }
}

void Popup_WatchVideosView::Refresh() {
  const std::string coins = Box::CoinBonusText();
  const std::string gems = Box::GemBonusText();
  for (const auto& label : {textValue4, textValueReward4}) SetText(label, coins);
  for (const auto& label : {textValue5, textValueReward5}) SetText(label, gems);
  Box::ShowLucky(objLucky4, boxLucky4, State::LuckyValue4() > 1);
  Box::ShowLucky(objLucky5, boxLucky5, State::LuckyValue5() > 1);
  Show(coverButton, false);
  State::isReload() = false;
  // Only a snapshot for the button's look and first check; the video button asks again before it
  // shows a video.
  isVideoReady = AdsCaller::IsRewardedVideoReady();
  isSpinning = false;
  isQuiting = false;
  SetText(textTipPremium, Text("txt_tip_premium"));
  if (!statusRunning_) StartRoutine(Status());
  SetText(textPriceCoins, NumberText::Format(priceCoins, "###,###") + " <sprite=0>");
  SetText(textTimeReady, Text("txt_quest_reward") + ":\n--:--:--");
  const bool shipTrial = ShipTrial::GetShipToTry().ID != -1, droneTrial = ShipTrial::GetDroneToTry().ID != -1;
  if (textShipTrial) textShipTrial->gameObject().SetActive(shipTrial);
  if (textDroneTrial) textDroneTrial->gameObject().SetActive(droneTrial);
  if (shipSlot) shipSlot->SetSprite(SlotPicture(2));
  if (droneSlot) droneSlot->SetSprite(SlotPicture(0));
  for (int slot = 0; slot < State::NumberSlots; ++slot) {
    SetText(allTextUnlock[static_cast<std::size_t>(slot)],
            Text("txt_unlock") + "\n<sprite=1> " + std::to_string(UnlockCost(slot)));
    Show(allCheckObjects[static_cast<std::size_t>(slot)], State::IsVideoDone(slot));
    Show(allLockObjects[static_cast<std::size_t>(slot)], !State::IsVideoUnlock(slot));
    if (currentSlot == -1 && !State::IsVideoDone(slot)) currentSlot = slot;
  }
  Show(objectSelect, false);
}

engine::Routine Popup_WatchVideosView::Status() {
  statusRunning_ = true;
  // A reward runs from 0 up to but not including 900 s. A negative travel counts as not running.
  const auto running = [] {
    const double travel = State::GetTimeTravel();
    return travel >= 0 && travel < State::duration;
  };
  // Reopened during a run, the popup shows that reward again. A new win fills the box from IESpin
  // instead.
  if (State::IsHasVideo() && running()) FillRewardBox(State::IndexCurrent());
  for (;;) {
    const bool premium = GameDatas::IsProVersion();
    Show(btnSpendCoin, !premium);
    Show(skipVideo, premium);
    if (btnWatchVideo && btnSpendCoin) {
      const engine::Vector3 coin = btnSpendCoin->transform().localPosition();
      // The video button mirrors the coin button, so coins at x 200 put it at -200. A premium
      // member has no coin button, and it moves to the middle.
      btnWatchVideo->transform().SetLocalPosition({premium ? 0 : -coin.x, coin.y, coin.z});
    }
    if (btnWatchVideoRenderer)
      btnWatchVideoRenderer->material().SetFloat(engine::Material::kEffectAmount, isVideoReady ? 0 : 1);
    SetText(textVideo,
            isVideoReady ? Text("txt_free") + (premium ? "" : " <sprite=4>") : "PREMIUM\n" + Text("txt_free"));
    if (!State::IsHasVideo()) break;
    if (running()) {
      // The label counts down: 100 s into the run it shows the remaining 800 s.
      SetText(textTimeReady,
              Text("txt_quest_reward") + ":\n" + MyLibrary::SecondsToString(State::duration - State::GetTimeTravel()));
    } else {
      SetText(textTimeReady, Text("txt_video_ready"));
      // The run is over but slots remain, so only the box goes and the loop carries on for the
      // next spin.
      Show(parentReward, false);
    }
    co_await engine::WaitForSeconds{0.5f};
  }
  SetText(textTimeReady, Text("txt_video_ready"));
  Show(parentReward, false);
  // Cleared so that a later Refresh can start the routine again.
  statusRunning_ = false;
  Shop_Gifts::ResetDailyPack(0);  // the gift shop's free video pack is taken too
  OnPressedButtonExit();          // nothing left to offer today
}

bool Popup_WatchVideosView::RefuseOnClockCheat() {
  if (!Popup_CheatTime::IsClockSetBack()) return false;
  Notice("txt_notice", "txt_ban_spin");
  return true;
}

void Popup_WatchVideosView::OnPressedButtonSpinWithVideo() {
  if (RefuseOnClockCheat() || FreeSlots().empty() || isSpinning) return;
  isSpinning = true;
  if (!State::IsTimeReady()) return;  // a reward still runs: blocked until the next refresh
  // Without a video at the last refresh the button offers premium instead, and the flag is
  // released for another press.
  if (!isVideoReady) {
    isSpinning = false;
    Premium_Pack::SetPopup([](bool) {}, true, nullptr);
    return;
  }
  if (!Network::InternetAccess()) {
    isSpinning = false;
    Notice("txt_notice", "txt_nointernet");
    return;
  }
  // The video may have gone since the refresh that set isVideoReady.
  if (!AdsCaller::IsRewardedVideoReady()) {
    isSpinning = false;
    return;
  }
  engine::Ref<Popup_WatchVideosView> self = this;
  // The answer can come after the popup is gone, hence the test of self. When the video was
  // watched, isSpinning stays true and IESpin clears it at its end.
  AdsCaller::ShowRewardedVideo(AdPos::SupplyGift, nullptr, [self](bool watched) {
    if (!self) return;
    if (watched) self->StartRoutine(self->IESpin());
    else self->isSpinning = false;  // the spin buttons are free again
  });
}

void Popup_WatchVideosView::OnPressedButtonSpinWithCoins() {
  if (RefuseOnClockCheat() || FreeSlots().empty() || isSpinning) return;
  // Exactly the price is enough: 5000 coins pay for a spin at 5000.
  if (GameDatas::Coins() < priceCoins) {
    // Only its confirm leaves the spinner, for the coin shop; its exit leaves it open.
    engine::Ref<Popup_WatchVideosView> self = this;
    Popup_Notices::NoCoins({}, [self] {
      if (self) self->OnPressedButtonExit();
    });
    return;
  }
  // Checked before anything is paid, so a press while a reward runs costs nothing.
  if (!State::IsTimeReady()) return;
  isSpinning = true;
  StartRoutine(IESpin());
  GameDatas::SetCoins(GameDatas::Coins() - priceCoins);
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Coins);
}

// Moves the marker into the slot by giving it the same parent as the slot's check mark, at local
// zero. Without a check mark it stays where it is.
void Popup_WatchVideosView::SetSelect(int slot) {
  const engine::Ref<engine::GameObject>& check = allCheckObjects[static_cast<std::size_t>(slot)];
  if (!objectSelect || !check) return;
  objectSelect->transform().SetParent(check->transform().parent(), false);
  objectSelect->transform().SetLocalPosition(engine::Vector3::zero());
}

// There is no separate draw for the prize: the slot of the last hop is the one won. Eight hops of
// 0.2 s and a landing of 1 s take about 2.6 s before the reward is recorded.
engine::Routine Popup_WatchVideosView::IESpin() {
  Show(coverButton, true);
  const std::vector<int> free = FreeSlots();
  if (free.empty()) co_return;
  Show(objectSelect, true);
  int slot = free.front();
  if (free.size() > 1) {
    // No index is -1, so the first hop may go to any free slot.
    int previous = -1;
    for (int hop = 0; hop < kHops; ++hop) {
      int at = previous;
      while (at == previous) at = engine::Random::Global().Range(0, static_cast<int>(free.size()));
      previous = at;
      slot = free[static_cast<std::size_t>(at)];
      SetSelect(slot);
      co_await engine::WaitForSecondsRealtime{0.2f};
    }
  } else {
    SetSelect(slot);
  }
  if (const auto& animator = allAnimators[static_cast<std::size_t>(slot)]) animator->SetTrigger("Pop");
  co_await engine::WaitForSecondsRealtime{1};

  Show(allCheckObjects[static_cast<std::size_t>(slot)], true);
  // The slot is recorded and its reward applied before the box starts to move, so closing the
  // popup during the flight does not lose the reward.
  State::SetVideoDone(slot, true);
  MyLibrary::UpdateSystemTimeSaved(State::kTimeKey);
  State::SetIndexCurrent(slot);
  ApplyReward(slot);
  FillRewardBox(slot);
  if (parentReward) {
    engine::Transform& box = parentReward->transform();
    if (const auto& check = allCheckObjects[static_cast<std::size_t>(slot)]) {
      const engine::Vector3 from = check->transform().position();
      // The box starts over the won slot but keeps its own depth.
      box.SetPosition({from.x, from.y, box.position().z});
    }
    box.SetLocalScale(engine::Vector3::one());
    const engine::Vector3 start = box.localPosition();
    const engine::Vector3 target{0, 1, start.z};
    // The flight is counted in frames, not seconds. Step 10 is halfway at scale 1.25, and step 20
    // ends on the target at 1.5.
    for (int step = 1; step <= 20; ++step) {
      const float t = static_cast<float>(step) / 20;
      box.SetLocalPosition(start + (target - start) * t);
      const float scale = 1 + 0.025f * static_cast<float>(step);
      box.SetLocalScale({scale, scale, scale});
      co_await engine::NextFrame{};
    }
  }
  isSpinning = false;
  Show(coverButton, false);
  Show(objectSelect, false);
}

// Changes the saved loadout for slots 0 to 2. Slots 3 to 5 change nothing here; for them the slot
// number stored by SetIndexCurrent is all that IESpin leaves.
void Popup_WatchVideosView::ApplyReward(int slot) {
  constexpr double kRun = Popup_WatchVideos::duration;
  if (slot == 0) {
    for (int s = 0; s < 2; ++s) {
      // Asked anew in each pass, so the second drone place goes by what is offered then; -1 leaves
      // it untouched.
      const ShipTrial drone = ShipTrial::GetDroneToTry();
      if (drone.ID == -1) continue;
      ShipTrial::SetTimeTrial(drone, kRun);
      // The drone in use must be saved before SetDroneUsed replaces it, or the trial drone itself
      // would be stored.
      ShipTrial::SetSaveSlotDrone(s, Drone_Saved_Datas::GetDroneUsed(s));
      if (Drone_Saved_Datas::GetDroneUsed(0) != drone.ID && Drone_Saved_Datas::GetDroneUsed(1) != drone.ID)
        Drone_Saved_Datas::SetDroneUsed(s, drone.ID);
    }
  } else if (slot == 1) {
    // An item that is already free is kept and only gains time. Otherwise one of the items 0 to 3
    // is drawn and selected.
    if (Panel_Items::IndexItemFree() == -1) {
      const int item = engine::Random::Global().Range(0, 4);
      Panel_Items::SetIndexItemFree(item);
      Stage_Datas::SetItemSelected(item, true);
    }
    Panel_Items::AddTimeFree(kRun);
  } else if (slot == 2) {
    const ShipTrial ship = ShipTrial::GetShipToTry();
    if (ship.ID == -1) return;
    ShipTrial::SetTimeTrial(ship, kRun);
    // Both ships are saved before place 0 is overwritten. With ships 3 and 7 in use, a trial of 9
    // gives 9 and 7, while a trial of 7 changes neither.
    for (int s = 0; s < 2; ++s) ShipTrial::SetSaveSlotShip(s, Player_Saved_Datas::GetPlayerUsed(s));
    if (Player_Saved_Datas::GetPlayerUsed(0) != ship.ID && Player_Saved_Datas::GetPlayerUsed(1) != ship.ID)
      Player_Saved_Datas::SetPlayerUsed(0, ship.ID);
  }
}

SupplyGiftRewardBox Popup_WatchVideosView::RewardBox() const {
  // The values are matched by position, so they must follow the member order of
  // SupplyGiftRewardBox. Swapping two of the same type would still compile and fill the wrong
  // part.
  return {iconReward,     luckyBox,         textRewardInfo1,  textRewardInfo2,      luckyObject, coinBonusObject,
          gemBonusObject, textValueReward4, textValueReward5, allRewardIconSprites, shipCard,    droneCard};
}

// Returned by value because Picture refers into the box, which is a temporary here.
engine::Sprite Popup_WatchVideosView::SlotPicture(int slot) const { return RewardBox().Picture(slot); }

void Popup_WatchVideosView::FillRewardBox(int slot) {
  RewardBox().Fill(slot);
  Show(parentReward, true);
}

void Popup_WatchVideosView::OnPressedButtonSlot(int slotIndex) {
  // Set before the notice opens, because OnPressedButtonUnlock takes its slot from here.
  currentIndexSelect = slotIndex;
  if (State::IsVideoUnlock(slotIndex)) {
    Notice(Text("txt_header_reward"), State::GetRewardString(slotIndex));
    return;
  }
  engine::Ref<Popup_WatchVideosView> self = this;
  if (Popup_Notices* notice = Popup_Notices::Shared())
    notice->SetPopup(
        Text("txt_header_reward"),
        State::GetRewardString(slotIndex) + "\n" + Text("txt_unlock") + "<sprite=1> " +
            std::to_string(UnlockCost(slotIndex)),
        [self] {
          if (self) self->OnPressedButtonUnlock();
        },
        {}, true);
}

// Spends 100 gems for slot 0 and 150 for any other by default. Too few gems change nothing and
// bring up the notice.
void Popup_WatchVideosView::OnPressedButtonUnlock() {
  const int cost = UnlockCost(currentIndexSelect);
  if (GameDatas::Gems() < cost) {
    Popup_Notices::NoGems(nullptr);
    return;
  }
  GameDatas::SetGems(GameDatas::Gems() - cost);
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  State::SetVideoUnlock(currentIndexSelect, true);
  Show(allCheckObjects[static_cast<std::size_t>(currentIndexSelect)], false);
  Show(allLockObjects[static_cast<std::size_t>(currentIndexSelect)], false);
}

void Popup_WatchVideosView::OnPressedButtonGo() {
  gameObject().SetActive(false);
  switch (State::IndexCurrent()) {
    case 0:
      // Set before the board opens, so the request is already there when the event is handled.
      DronesRequest::goTrial() = true;
      Open(*this, BoardID::BoardDrones);
      break;
    case 1:
    case 4:
    case 5: Open(*this, BoardID::BoardMaps); break;
    case 2:
      Board_Players::goTrial() = true;
      Open(*this, BoardID::BoardPlayers);
      break;
    // Slot 3 comes here, as does any value outside 0 to 5.
    default: Board_Shop::Open(*this, ShopTab::Coins); break;
  }
}

void Popup_WatchVideosView::OnPressedButtonOpenPremium() {
  if (isQuiting) return;
  Premium_Pack::SetPopup(
      [](bool bought) {
        // Captures nothing of the popup and only leaves the request; Reload picks it up at its
        // next check, about a second later.
        if (bought) State::isReload() = true;
      },
      true, nullptr);
}

void Popup_WatchVideosView::OnPressedButtonExit() {
  if (isQuiting) return;
  // Makes a second exit do nothing until Refresh clears it, for instance when the popup is next
  // enabled. In auto mode the callback takes the place of the normal closing.
  isQuiting = true;
  if (isAuto) {
    if (animEventCallback) animEventCallback();
    return;
  }
  Popup::OnPressedButtonExit();
}
