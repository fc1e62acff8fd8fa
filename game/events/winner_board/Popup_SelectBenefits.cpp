/*
 * Lets the player pick one of five benefits and buy a multiplier that raises their amounts. A tap
 * changes currentIndex and the display alone; the choice leaves the popup through onSelectBennefit
 * on confirm, and the board stores it. Showing the popup runs OnSetupBenefits, which redraws
 * everything from Board_WinnerBenefits, and buying the multiplier runs it again. The gem text
 * follows GRUpdate events from the first showing until the popup is destroyed.
 */
#include "game/events/winner_board/Popup_SelectBenefits.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"

using language::LanguageManager;
using W = Board_WinnerBenefits;

namespace {

constexpr float kCardScale = 0.65f;

}  // namespace

// The benefit must be a valid index and its bundle must hold a reward, as neither is checked here.
// The first reward kind stands for the whole bundle: 15 of it under multiplier 3 shows 45.
void Popup_SelectBenefits::ShowBenefit(Box_Rewards& box, int benefit, int multiple) {
  const Shop_Pack& bundle = W::allBenefits()[static_cast<std::size_t>(benefit)];
  const int kind = Shop_Pack::GetListIndexRewards(bundle).front();
  const int count = Shop_Pack::GetValueByIndex(bundle, kind) * multiple;
  const engine::Sprite frame = DataShopPack::GetBoxSpriteGeneral(kind);
  if (kind == Shop_Pack::PlayerCards) box.SetInfo(frame, DataShopPack::CardPlayerRandom(), count, true, kCardScale, "");
  else if (kind == Shop_Pack::DroneCards)
    box.SetInfo(frame, DataShopPack::CardDroneRandom(), count, true, kCardScale, "");
  else box.SetInfo(frame, DataShopPack::SpriteReward(kind), count, false, 1, "");
}

std::string Popup_SelectBenefits::GemsText(int gems) { return NumberText::Format(gems, "###,###,###"); }

void Popup_SelectBenefits::OnEnable() {
  // OnEnable runs on each showing, so the flag keeps the listener from being registered again. It
  // stays registered while the popup is hidden.
  if (!listening_) {
    listening_ = true;
    EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, &Popup_SelectBenefits::OnGemsChanged);
  }
  OnSetupBenefits();
}

void Popup_SelectBenefits::OnDestroy() {
  if (listening_)
    EventDispatcherExtension::RemoveListener(*this, EventID::GRUpdate, &Popup_SelectBenefits::OnGemsChanged);
}

void Popup_SelectBenefits::OnGemsChanged() {
  if (textGems) textGems->SetText(GemsText(GameDatas::Gems()));
}

void Popup_SelectBenefits::OnSetupBenefits() {
  const int m = W::MultipleBenefit();
  // The multiplier is on offer just while it is still 1, so a bought one hides the button.
  if (objectX10) objectX10->SetActive(m == 1);
  if (textPriceX10)
    textPriceX10->SetText(
        Morvix::Utility::FormatText("x{0} <sprite=1> {1}", {std::to_string(mul), std::to_string(price)}));
  if (textGems) textGems->SetText(GemsText(GameDatas::Gems()));
  if (textBenCoins) textBenCoins->SetText(std::to_string(W::valueBenefits[0] * m) + "%");
  if (textDroneExp) textDroneExp->SetText(std::to_string(W::valueBenefits[2] * m) + "%");
  for (std::size_t slot = 0; slot < parentSlots.size(); ++slot)
    if (parentSlots[slot]) ShowBenefit(*parentSlots[slot], static_cast<int>(slot), m);
  // Returns to the stored choice, so a slot tapped but not confirmed is forgotten on reopening and
  // also when the multiplier is bought.
  currentIndex = W::IndexBenefit();
  ShowSelection();
}

void Popup_SelectBenefits::ShowSelection() {
  // Also guards the array accesses below against -1, the value for no choice.
  const bool chosen = currentIndex >= 0 && currentIndex < static_cast<int>(parentSlots.size());
  if (objectSelect) {
    objectSelect->SetActive(chosen);
    if (chosen && parentSlots[static_cast<std::size_t>(currentIndex)])
      objectSelect->transform().SetLocalPosition(
          parentSlots[static_cast<std::size_t>(currentIndex)]->transform().localPosition());
  }
  if (!textInfo) return;
  if (!chosen) {
    textInfo->SetText("");
    return;
  }
  const int value = W::valueBenefits[static_cast<std::size_t>(currentIndex)] * W::MultipleBenefit();
  // The text key ends in the index: slot 2 reads "txt_benefit_info_2", with the multiplied value
  // filled in.
  textInfo->SetText(Morvix::Utility::FormatText(
      LanguageManager::GetText("txt_benefit_info_" + std::to_string(currentIndex)), {std::to_string(value)}));
}

void Popup_SelectBenefits::OnPressedButtonSlot(int slot) {
  currentIndex = slot;
  ShowSelection();
}

void Popup_SelectBenefits::OnPressedButtonConfirm() {
  // Without a tap or a stored choice this passes -1, which the board takes as none.
  if (onSelectBennefit) onSelectBennefit(currentIndex);
  OnPressedButtonExit();
}

void Popup_SelectBenefits::OnPressedButtonExit() { gameObject().SetActive(false); }

void Popup_SelectBenefits::OnPressedButtonBuyX10() {
  // Exactly 800 gems are enough; 799 bring up the notice and change nothing.
  if (GameDatas::Gems() < price) {
    if (popupNoGems) popupNoGems->SetActive(true);
    return;
  }
  // The balance is lowered before the event, because listeners such as OnGemsChanged read it
  // afresh.
  GameDatas::SetGems(GameDatas::Gems() - price);
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  // Has to precede the set-up, which reads the multiplier for the amounts and for hiding the
  // offer.
  W::SetMultipleBenefit(mul);
  OnSetupBenefits();
}
