/*
 * Redeems a typed gift code and shows what it gave. Control runs through a chain of callbacks: the
 * text is looked up, the record checked and its action parsed, the account marked, and only then
 * are the rewards saved and drawn. The loading object is both what the player sees and the busy
 * flag across that chain, so each answer hides it before reporting. Direct steps and the bundle go
 * through one reward grant, which is held until the reward cover is closed.
 */
#include "game/online/boards/BoardGiftCode.h"

#include <utility>
#include <variant>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/foundation/config/GameHyperlinks.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/online/boards/OnlineTemplateParts.h"
#include "game/online/boards/Popup_Ban.h"
#include "game/online/giftcode/GiftCode.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/rewards/RewardTemplates.h"

namespace {

constexpr int kFreeUnlock = 0;  // how the ship or drone was obtained, for the analytics
constexpr int kDroneCardsIndex = Shop_Pack::DroneCards;
constexpr int kShipCardsIndex = Shop_Pack::PlayerCards;
constexpr double kDaySeconds = 86400;
constexpr float kDeviceScale = 0.8f;

}  // namespace

std::string BoardGiftCode::id() {
  const auto& user = FirebaseAuthManager::Instance()->user;
  return user ? user->uid : std::string();
}

// A reopened popup starts empty: the code kept from the last visit is dropped together with the
// text on screen, so the two never disagree.
void BoardGiftCode::OnEnable() {
  codeId.clear();
  if (giftCodeInput) giftCodeInput->SetText({});
  if (textNotice) textNotice->SetText(language::LanguageManager::GetText("txt_giftcode_status_typing"));
}

void BoardGiftCode::OnChangeText(const std::string& text) {
  codeId = text;
  if (giftCodeInput) giftCodeInput->SetText(text);
}

// There is no separate flag: the busy state is whether the loading object is active, and it reads
// false when none is assigned.
bool BoardGiftCode::loading() const { return loadingObj && loadingObj->activeSelf(); }

void BoardGiftCode::SetLoading(bool shown) {
  if (loadingObj) loadingObj->SetActive(shown);
}

void BoardGiftCode::Message(const char* key) {
  Morvix::Utility::Debug::Log(key);
  if (!popupFailed) return;
  popupFailed->SetPopup({}, {}, true);
  if (popupFailed->textInfo) popupFailed->textInfo->SetText(language::LanguageManager::GetText(key));
}

void BoardGiftCode::GetGiftCode() {
  if (loading()) return;
  SetLoading(true);
  // The lookup answers later, when the popup may be gone, so the callback holds a Ref and checks
  // it before touching a member.
  GiftCode::Get(codeId, [self = engine::Ref<BoardGiftCode>(this)](std::optional<GiftCodeStruct> record) {
    BoardGiftCode* popup = self.get();
    if (!popup) return;
    popup->SetLoading(false);
    if (!record) return popup->Message("txt_giftcode_status_not_available");
    // Tested before the maximum: with max 1, the player who took that one mark is told the code
    // was received, not that it expired. Without a signed-in account there is no id to look for.
    if (!id().empty() && record->listReceived.Contains(id())) return popup->Message("txt_giftcode_status_received");
    // The list's entries are counted, so max 3 admits redemptions at sizes 0, 1 and 2, and a max
    // of 0 refuses everyone.
    if (static_cast<int>(record->listReceived.size()) >= record->max)
      return popup->Message("txt_giftcode_status_expired");
    popup->Redeem(*record);
  });
}

void BoardGiftCode::Redeem(const GiftCodeStruct& record) {
  std::optional<GiftCodeGrant> grant = ParseGiftCodeAction(record.action);
  if (!grant) return Message("txt_giftcode_status_errors");
  SetLoading(true);
  // The code and the parsed grant are held by the callback itself, because the record belongs to
  // the lookup's answer and may be gone when the mark comes back. It takes a bool so that it can
  // serve directly as the sign-in's answer.
  auto mark = [self = engine::Ref<BoardGiftCode>(this), code = record.idCode,
               grant = std::move(*grant)](bool signedIn) {
    if (!signedIn) {
      BoardGiftCode* popup = self.get();
      if (!popup) return;
      popup->SetLoading(false);
      popup->Message("txt_giftcode_status_errors");
      return;
    }
    // id() is read here and not before the sign-in, when it would still be empty for a new player.
    // The grant waits for the mark: a failed one gives nothing.
    GiftCode::InsertId(code, id(), [self, grant](bool marked) {
      BoardGiftCode* popup = self.get();
      if (!popup) return;
      popup->SetLoading(false);
      if (!marked) return popup->Message("txt_giftcode_status_errors");
      popup->HandleAction(grant);
    });
  };
  // The server takes a mark only from a signed-in player: a player who never signed in gets an
  // anonymous account, which a later games-service sign-in links.
  FirebaseAuthManager& auth = *FirebaseAuthManager::Instance();
  if (auth.user) return mark(true);
  auth.SignInAnonymously(std::move(mark));
}

void BoardGiftCode::HandleAction(const GiftCodeGrant& grant) {
  // Cells left from an earlier redemption are hidden, not destroyed; countBox at 0 makes ShowCell
  // fill them again from the first.
  countBox = 0;
  reloadScene = grant.unlocks;
  if (parentRewards)
    for (int i = 0; i < parentRewards->transform().childCount(); ++i)
      parentRewards->transform().GetChild(i)->gameObject().SetActive(false);
  // Kept in a member because closing the cover has to end this same grant; emplace replaces one
  // that is still held.
  grant_.emplace(*this, GrantBoard::BoardGiftCode);
  for (const GiftStep& step : grant.steps) Carry(step, *grant_);
  Shop_Pack pack;
  for (int index = 0; index < kGiftBundleRewards; ++index)
    pack.amounts[static_cast<std::size_t>(index)] = grant.bundle[static_cast<std::size_t>(index)];
  for (const GrantedCell& cell : grant_->Grant(pack, CardForm::SpreadSixAny, engine::Random::Global()))
    ShowGranted(cell);
  if (coverRewards) coverRewards->SetActive(true);
}

// Cards and devices are saved first and then shown. Unlocks and premium days get no cell.
void BoardGiftCode::Carry(const GiftStep& step, RewardGrant& grant) {
  if (const auto* cards = std::get_if<GiftCards>(&step)) {
    // The setters take a total, so the gift is added to what is owned: 15 cards and a gift of 20
    // are stored as 35.
    if (cards->drone)
      Drone_Saved_Datas::SetDroneCards(cards->id, Drone_Saved_Datas::GetDroneCards(cards->id) + cards->count);
    else Player_Saved_Datas::SetPlayerCards(cards->id, Player_Saved_Datas::GetPlayerCards(cards->id) + cards->count);
    ShowGranted({cards->drone ? kDroneCardsIndex : kShipCardsIndex, cards->count, nullptr, cards->id});
  } else if (const auto* devices = std::get_if<GiftDevices>(&step)) {
    // The rank is an offset from DeviceC, so rank 2 gives DeviceC + 2; the device entries must
    // stay consecutive and in rank order.
    const int index = Shop_Pack::DeviceC + devices->rank;
    // Each copy is a Device object of its own: a count of 3 makes three saves of amount 1 and
    // three cells, not one cell reading 3.
    for (int i = 0; i < devices->count; ++i) {
      grant.SaveDataReward(index, 1, std::make_shared<Device>(devices->id, devices->level, devices->rank, -1), 0);
      ShowCell(DataShopPack::RankFrame(devices->rank), DataShopPack::DeviceIcon(devices->id), 1, false, kDeviceScale);
    }
  } else if (const auto* unlock = std::get_if<GiftUnlock>(&step)) {
    if (unlock->drone) {
      Drone_Saved_Datas::SetDroneUnlocked(unlock->id, kFreeUnlock);
      Drone_Saved_Datas::SetDroneRank(unlock->id, unlock->rank);
      // With level 0 the stored level is left untouched; the rank is written in either case.
      if (unlock->level > 0) Drone_Saved_Datas::SetDroneLevel(unlock->id, unlock->level);
    } else {
      Player_Saved_Datas::SetPlayerUnlocked(unlock->id, kFreeUnlock);
      Player_Saved_Datas::SetPlayerRank(unlock->id, unlock->rank);
      if (unlock->level > 0) Player_Saved_Datas::SetPlayerLevel(unlock->id, unlock->level);
    }
  } else if (const auto* premium = std::get_if<GiftPremiumDays>(&step)) {
    SetPremium(premium->days);
  }
}

void BoardGiftCode::SetPremium(int days) {
  // A gift of 3 days passes 259200 seconds; anything below one day passes -1 instead.
  GameDatas::SetProExpiryDateTime(days >= 1 ? days * kDaySeconds : -1);
  EventDispatcherExtension::PostEvent(*this, EventID::UpdatePremium);
  GameDatas::SetIsCollectPremiumDailyGift(false);
  // The pro state is asked after the new expiry is stored, so the energy update depends on the
  // outcome of this gift.
  if (GameDatas::IsProVersion()) EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Energy);
}

// The device test comes first, since a granted device is drawn by its own icon whatever its index.
// The two card kinds follow, drawn as the ship or drone that received them, and the rest take the
// general picture of their index.
void BoardGiftCode::ShowGranted(const GrantedCell& cell) {
  const engine::Sprite box = DataShopPack::GetBoxSpriteGeneral(cell.index);
  if (cell.device) return ShowCell(box, DataShopPack::DeviceIcon(cell.device->id), cell.value, false, kDeviceScale);
  if (cell.index == kDroneCardsIndex) return ShowCell(box, DataShopPack::SpriteDrone(cell.cardsId), cell.value, true);
  if (cell.index == kShipCardsIndex) return ShowCell(box, DataShopPack::SpritePlayer(cell.cardsId), cell.value, true);
  ShowCell(box, DataShopPack::SpriteReward(cell.index), cell.value, false);
}

void BoardGiftCode::ShowCell(const engine::Sprite& box, const engine::Sprite& icon, int count, bool cards,
                             float scale) {
  // Without a parent the rewards are still granted; they are just not drawn, and countBox stays
  // where it is.
  if (!parentRewards) return;
  engine::Transform& cells = parentRewards->transform();
  // countBox grows by one per cell, so at most one child is lacking and the new one stands at
  // index countBox. If the template cannot be loaded, the cell is left out and not counted.
  if (cells.childCount() <= countBox) {
    const engine::Template* cell = engine::Resources::TryLoad(kBoxRewardsTemplate);
    if (!cell) return;
    RaiseCell(*engine::Instantiate(*cell, &cells));
  }
  engine::GameObject& shown = cells.GetChild(countBox)->gameObject();
  constexpr int kColumns = 4;
  constexpr float kStep = 1.8f;
  // Rows of four centred on x = 0: cell 0 sits at x -2.7, cell 3 at 2.7, and cell 5 is the second
  // of the next row, at x -0.9, y -1.8.
  shown.transform().SetLocalPosition(
      {kStep * (static_cast<float>(countBox % kColumns) - 1.5f), -kStep * static_cast<float>(countBox / kColumns), 0});
  ++countBox;
  shown.SetActive(true);
  if (auto* reward = shown.GetComponent<Box_Rewards>()) reward->SetInfo(box, icon, count, cards, scale, "");
}

void BoardGiftCode::OnPressedButtonFanpage() {
  Popup_Ban::OpenSocialLink(GameHyperlinks::LinkFacebookPageApp, GameHyperlinks::LinkFacebookPageAddress);
}

void BoardGiftCode::OnPressedButtonFBGroup() {
  Popup_Ban::OpenSocialLink(GameHyperlinks::LinkFacebookGroupApp, GameHyperlinks::LinkFacebookGroupAddress);
}

void BoardGiftCode::RaiseCell(engine::GameObject& cell) const { OnlineTemplateParts::Raise(cell, cellsInFront); }

void BoardGiftCode::OnPressedButtonExitRewardCover() {
  // CloseCover needs the grant to exist, hence before the reset. The reload for an unlock waits
  // until this press, so the cover can be looked at first.
  if (grant_) grant_->CloseCover();
  grant_.reset();
  if (parentRewards)
    for (int i = 0; i < parentRewards->transform().childCount(); ++i)
      parentRewards->transform().GetChild(i)->gameObject().SetActive(false);
  if (coverRewards) coverRewards->SetActive(false);
  if (reloadScene) ScenesManager::ReloadScene();
  OnPressedButtonExit();
}
