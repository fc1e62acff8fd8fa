/*
 * Works out from the star total, the open zone and the stage target whether a gate waits, can be
 * claimed or still needs a stage won, and turns the player's answer into one call of the stored
 * confirm. SetPopupInformations stores the gate and the confirm and fills the scene objects before
 * the popup becomes active. Claim, collect and back all end in Callback, which takes the confirm
 * out before calling it. An empty confirm therefore marks a finished showing, and late presses or
 * pack callbacks then do nothing. Display reads progress afresh, so it can be run again.
 */
#include "game/campaign/map_board/Popup_Fotification.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/maps/Bonus_Get_Datas.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/stage_content/tables/Stage_Datas.h"

using language::LanguageManager;

namespace {

// Replaces the first "{0}" only; a text without one comes back unchanged, so the value is then not
// shown.
std::string Fill(const std::string& format, const std::string& value) {
  std::string text = format;
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// Centres the label and sets its height; the height differs between the claim text and the hints.
void Place(const engine::Ref<engine::TextLabel>& label, float y) {
  if (label) label->transform().SetLocalPosition({0, y, -0.1f});
}

void SetX(engine::Transform& transform, float x) {
  const engine::Vector3 at = transform.localPosition();
  transform.SetLocalPosition({x, at.y, at.z});
}

// The index of -1 means the pack was never activated or was reset, so its expiry is asked only
// after that check.
bool UnlockZonePackOn() {
  return Shop_Gifts::GetSpecPackIndex(Gift_Pack::kUnlockZonePack) != -1 &&
         !Shop_Gifts::IsTimeSpecExpired(Gift_Pack::kUnlockZonePack);
}

}  // namespace

// Built once, on the first call. Pair 3 is {20, 21} and the last, pair 10, is {34, 35}, so
// allAbilities needs 36 sprites to cover the whole table.
const std::array<std::array<int, 2>, Popup_Fotification::kAbilityPairs>& Popup_Fotification::listAllAbilityIndexs() {
  static const std::array<std::array<int, 2>, kAbilityPairs> pairs = [] {
    std::array<std::array<int, 2>, kAbilityPairs> built{};
    for (int k = 0; k < kAbilityPairs; ++k) built[static_cast<std::size_t>(k)] = {14 + 2 * k, 15 + 2 * k};
    return built;
  }();
  return pairs;
}

void Popup_Fotification::SetPopupInformations(int index, Confirm confirm) {
  fIndex = index;
  confirmAction = std::move(confirm);
  Display(index);
  ShowAbilities(index);
  gameObject().SetActive(true);
}

// The negative test comes before the index is cast to an unsigned type. Without abilities the
// rewards return to x 0, since an earlier gate may have left them at -2.25.
void Popup_Fotification::ShowAbilities(int index) {
  const bool shown = index >= 0 && index != Stage_Datas::MAX_ZONE_INDEX && index < kAbilityPairs;
  engine::Show(parentAbiUnlock, shown);
  if (parentGiftRewards) SetX(*parentGiftRewards, shown ? kRewardsBesideAbilities : 0);
  if (!shown) return;
  const std::array<int, 2>& pair = listAllAbilityIndexs()[static_cast<std::size_t>(index)];
  for (std::size_t j = 0; j < pair.size() && j < iconAbilities.size(); ++j)
    if (iconAbilities[j] && static_cast<std::size_t>(pair[j]) < allAbilities.size())
      iconAbilities[j]->SetSprite(allAbilities[static_cast<std::size_t>(pair[j])]);
}

// A type without a sprite in the list gives an empty sprite instead of reading past the end.
engine::Sprite Popup_Fotification::GetBonusSprite(BonusType type) const {
  const auto at = static_cast<std::size_t>(type);
  return at < listBonusSprites.size() ? listBonusSprites[at] : engine::Sprite{};
}

void Popup_Fotification::SetBoxGift(Gift_Behaviour& box, const Bonus& bonus) {
  box.SetBonus(GetBonusSprite(bonus.bonusType), bonus);
}

void Popup_Fotification::Display(int index) {
  const std::vector<Bonus>& bonus = Bonus_Get_Datas::GetFortificationBonus(index);
  for (std::size_t j = 0; j < gifts.size(); ++j) {
    // Boxes beyond the gate's bonuses are hidden, and one shown for an earlier gate is switched
    // off here too.
    if (!gifts[j]) continue;
    gifts[j]->gameObject().SetActive(j < bonus.size());
    if (j < bonus.size()) SetBoxGift(*gifts[j], bonus[j]);
  }
  if (parentGifts) parentGifts->OnUpdateList(-1);
  const int stars = GameDatas::StarCount(), need = Stage_Datas::GetStarFotificationUnlock(index);
  const int zone = Stage_Datas::ZoneUnlocked(), target = Stage_Datas::StageTarget();
  const bool lastWon = Stage_Datas::GetStarStageMaster(target, 0) > 0;
  // Stages count from 0 and a zone has ten, so zone 0 ends at stage 9 and zone 1 at stage 19. That
  // last stage must also have a star in mode 0.
  const bool ready = target >= zone * 10 + 9 && lastWon;
  const std::string condition = LanguageManager::GetText("txt_fortification_condition") + ": <sprite=3> " +
                                std::to_string(stars) + "/" + std::to_string(need);
  // The last gate stands before stages still to come: it only ever says so.
  const bool waiting = stars < need || index != zone || index >= Stage_Datas::MAX_ZONE_INDEX;
  // The current gate, until it can be claimed, offers the unlock-zone pack while that is on.
  const bool offer = index == zone && index < Stage_Datas::MAX_ZONE_INDEX && (waiting || !ready) && UnlockZonePackOn();
  engine::Show(btnUnlockZone, offer);
  // Claim and collect are never shown together; the one helper switches both.
  auto show = [this](bool claim) {
    engine::Show(btnClaim, claim);
    if (btnCollectStars) {
      btnCollectStars->SetActive(!claim);
      SetX(btnCollectStars->transform(), 0);
    }
  };
  if (waiting) {
    textDesc->SetText(LanguageManager::GetText("txt_fortification_desc"));
    textCondition->SetText(condition);
    // The last gate says only that more is coming, with no star sprite, as the sprite belongs to
    // the second choice alone. A gate that is not the current one may have more stars than it
    // needs, so the number missing stops at 0.
    textCondition2->SetText(index >= Stage_Datas::MAX_ZONE_INDEX
                                ? LanguageManager::GetText("txt_commingsoon")
                                : Fill(LanguageManager::GetText("txt_fortification_gotocollectstar"),
                                       std::to_string(std::max(0, need - stars))) +
                                      "<sprite=3>");
    Place(textCondition2, 2.2f);
    show(false);
    // Must follow show(false), which has just turned the button on; gates past the last one turn
    // it off again.
    engine::Show(btnCollectStars, index <= Stage_Datas::MAX_ZONE_INDEX);
  } else if (ready) {
    textCondition->SetText("");
    textCondition2->SetText(LanguageManager::GetText("txt_fortification_claim"));
    Place(textCondition2, 2.5f);
    textDesc->SetText(LanguageManager::GetText("txt_fortification_done"));
    show(true);
  } else {
    // The text counts stages from 1: target 7 not yet won gives "8", and once won it gives "9".
    const std::string next = std::to_string(target + 1 + (lastWon ? 1 : 0));
    textDesc->SetText(Fill(LanguageManager::GetText("txt_fortification_gostage"), next));
    textCondition->SetText(condition);
    textCondition2->SetText(Fill(LanguageManager::GetText("txt_fortification_gotostage"), next));
    Place(textCondition2, 2.2f);
    show(false);
  }
}

void Popup_Fotification::OnPressedButtonClaim() {
  if (!confirmAction) return;
  // Only boxes that Display filled are paid; the hidden ones hold no bonus of this gate.
  const std::size_t paid = Bonus_Get_Datas::GetFortificationBonus(fIndex).size();
  for (std::size_t j = 0; j < gifts.size() && j < paid; ++j) {
    if (!gifts[j]) continue;
    if (pointGift) gifts[j]->pointCollect = pointGift;
    gifts[j]->SkipUnbox();
  }
  Callback(true, false);
}

void Popup_Fotification::OnPressedButtonUnlockZone() {
  const Gift_Pack::ShowPack& show = Gift_Pack::showPack();
  if (!confirmAction || !show || !parentOffer) return;
  const engine::Ref<Popup_Fotification> self(*this);
  // Both callbacks may run long after this call, so they hold a reference to the popup and test it
  // before use.
  const bool shown = show(
      *parentOffer, Gift_Pack::kUnlockZonePack,
      [self](bool) {
        // After a purchase has claimed the gate the confirm is empty, so closing the pack does not
        // bring the popup back.
        if (!self || !self->confirmAction) return;
        self->Display(self->fIndex);
        self->gameObject().SetActive(true);
      },
      [self](bool success) {
        if (self) self->OnPurchased(success);
      });
  // If the pack's popup could not be shown, this one stays, so the player is not left without
  // either.
  if (shown) gameObject().SetActive(false);
}

// A failed purchase leaves the popup hidden; it returns when the pack's exit callback runs.
void Popup_Fotification::OnPurchased(bool success) {
  if (success) OnPressedButtonClaim();
}

void Popup_Fotification::Callback(bool claimed, bool closed) {
  // The confirm is emptied before it is called, so a confirm that shows this popup again can store
  // a new one without losing it.
  Confirm confirm = std::move(confirmAction);
  confirmAction = nullptr;
  gameObject().SetActive(false);
  if (confirm) confirm(claimed, closed);
}
