/*
 * Draws the overdrive panel whenever it is enabled and sells one charge per press. Price, cost
 * label and pointer all hang on one saved flag, which the first purchase sets. OnEnable picks the
 * buy or the unlock group and ends in Refresh, which redraws the stock and the button; a gem event
 * redraws the button alone. The purchase writes the store itself and then calls Refresh, because
 * the listener does not react to a change of stock.
 */
#include "game/campaign/stage_board/Panel_OverDrive.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/UpperText.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/techlab_hub/TechLabRequest.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/buttons/CountBadge.h"

using language::LanguageManager;

namespace {

constexpr const char* kFirstBoughtKey = "FocusBuyItem";

// A key not yet saved reads as 0, so a new player counts as not having bought and gets the free
// price.
bool FirstBought() { return PlayerPreferences::GetInt(kFirstBoughtKey, 0) == 1; }

std::string CostText() {
  return FirstBought() ? "<sprite=1>" + std::to_string(Stage_Datas::CostOverDrive)
                       : LanguageManager::GetText("txt_free");
}

}  // namespace

int Panel_OverDrive::Price() { return FirstBought() ? Stage_Datas::CostOverDrive : 0; }

void Panel_OverDrive::OnEnable() {
  // Up to tutorial index 3 the panel leaves before filling a label or registering the listener, so
  // the first enable with a higher index does the whole set-up.
  if (Astrapod::Gameplay::GP_Tutorials::IndexTutorial() <= 3) {
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
    return;
  }
  if (textUnlock)
    textUnlock->SetText(Morvix::Utility::FormatText(
        LanguageManager::GetText("txt_unlocklaser"),
        {"<color=green>",
         language::ToUpperText(LanguageManager::GetText("txt_techstat_label_" + std::to_string(kOverDriveStat))),
         "</color>"}));
  if (textPowerCost) textPowerCost->SetText(CostText());
  const bool open = Tech_Datas::GetTechStatPoints(kOverDriveStat) > 0;
  if (parentBuyItems) parentBuyItems->SetActive(open);
  if (parentUnlock) parentUnlock->SetActive(!open);
  // After the main-skill lesson the pointer shows where the first (free) charge is taken.
  if (!FirstBought() && PlayerPreferences::GetInt("TUT_MAIN_SKILL", 0) == 1 && iconBtnBuyRenderer) {
    BoardMarks::PointAt(efxFocusButton, iconBtnBuyRenderer->gameObject());
  } else if (efxFocusButton) {
    // A pointer held from an earlier showing is switched off here once its conditions no longer
    // hold.
    efxFocusButton->SetActive(false);
  }
  Refresh();
  // Once per panel: the button only needs redrawing when the gems change.
  if (listening_) return;
  // Not cleared in this class, so enabling the panel again adds no second callback.
  listening_ = true;
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this](const std::optional<TypeResource>& type) {
    // The type is optional: an event without one compares unequal to Gems and is ignored.
    if (type == TypeResource::Gems) CheckButtonBuyItem();
  });
}

void Panel_OverDrive::CheckButtonBuyItem() {
  // At a price of 50, 49 gems give 1 and 50 gems give 0. For the free charge the price is 0, so an
  // empty purse gives 0 as well.
  if (iconBtnBuyRenderer)
    iconBtnBuyRenderer->material().SetFloat("_EffectAmount", GameDatas::Gems() < Price() ? 1.f : 0.f);
}

void Panel_OverDrive::Refresh() {
  CheckButtonBuyItem();
  const int stock = GameDatas::OverDrive();
  const int most = Stage_Datas::GetMaxCountOverDrive();
  // The title is capped but the badge is not: a stock of 5 with a cap of 2 reads "2/2" beside a
  // badge of 5.
  if (textOverDrive)
    textOverDrive->SetText(LanguageManager::GetText("txt_overdrive") + " " + std::to_string(std::min(stock, most)) +
                           "/" + std::to_string(most));
  CountBadge::Show(boxNumberRenderer.get(), textPowerCount.get(), std::to_string(stock));
}

void Panel_OverDrive::OnPressedButtonBuyPowerUp() {
  // Read once, before the flag below is set, as Price changes from 0 to the full cost with the
  // first purchase.
  const int price = Price();
  if (GameDatas::Gems() < price) {
    Popup_Notices::NoGems({});
    return;
  }
  GameDatas::SetGems(GameDatas::Gems() - price);
  // Posted after the new balance is stored, so listeners read the reduced gems. On the first
  // purchase the flag is still unset here and Price still gives 0; the closing Refresh tints the
  // button by the paid price.
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  GameDatas::SetOverDrive(GameDatas::OverDrive() + 1);
  if (!FirstBought()) {
    // The flag has to be saved before CostText runs, since that picks between the free text and
    // the cost by reading it.
    PlayerPreferences::SetInt(kFirstBoughtKey, 1);
    if (textPowerCost) textPowerCost->SetText(CostText());
  }
  if (efxFocusButton) efxFocusButton->SetActive(false);
  Refresh();
}

void Panel_OverDrive::OnPressedButtonUpgrade() {
  PlayerPreferences::SetInt("TECH_STATBASIC_CURRENT", kOverDriveStat);
  TechLabRequest::Open(*this, boardParentID);
}
