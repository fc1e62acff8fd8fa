/*
 * Shows the drop-item tabs, the details of one selected stat and the wing-coin balance. Opening
 * the board fills the tabs and selects the first stat of the first tab; a tap on a stat comes back
 * through the callback given to its tab and redraws the panel. The panel and the upgrade button
 * rely on the same purchase rules, so what is shown as locked is also refused. After a purchase
 * the counter, the panel and the tab are brought up to date, and the counter moves to the new
 * balance over several frames.
 */
#include "game/upgrades/drop_items_board/Board_ItemsView.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/items/Board_Items.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/drop_items/DropItemPurchase.h"
#include "game/upgrades/drop_items_board/Tab_Item.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;

namespace {

constexpr int kCounterFrames = 88;
constexpr engine::Color kCompletedColor{146 / 255.f, 214 / 255.f, 47 / 255.f, 1};

using engine::SetText;
// Falls back to plain digits when the number has no Roman form.
std::string Roman(int number) { return MyLibrary::ToRoman(number).value_or(std::to_string(number)); }

}  // namespace

void Board_ItemsView::OpenBoard() {
  gameObject().SetActive(true);
  Refresh();
}

void Board_ItemsView::CloseBoard() { gameObject().SetActive(false); }

void Board_ItemsView::Refresh() {
  CheckWingCoins();
  const std::vector<ItemSprites>& sprites = Data_Items();
  // Tabs and pictures are paired by position, so the scene's tabs must stand in the order of
  // Data_Items. The shorter list ends the loop.
  for (std::size_t j = 0; j < allTabs.size() && j < sprites.size(); ++j)
    allTabs[j]->SetTabInfo(sprites[j], [this](Tab_Item& tab, int stat) { OnSelectStat(tab, stat); });
  // A refresh puts the selection back on stat 0 of the first tab, so reopening the board does not
  // keep the last choice.
  if (!allTabs.empty()) OnSelectStat(*allTabs.front(), 0);
}

void Board_ItemsView::OnSelectStat(Tab_Item& tab, int stat) {
  // The position in allTabs is stored, not the tab's own index: the fourth tab is position 3 but
  // has index 101. The tab passed in must be one of allTabs, since the position is used to look it
  // up again.
  currentTab =
      static_cast<int>(std::find_if(allTabs.begin(), allTabs.end(), [&tab](const auto& t) { return t.get() == &tab; }) -
                       allTabs.begin());
  currentStat = stat;
  if (selectObject && stat < static_cast<int>(tab.allStatButtons.size())) {
    const engine::Vector3 at = tab.allStatButtons[static_cast<std::size_t>(stat)]->transform().position();
    // The marker takes the button's x and y but sits 0.5 lower in z, so the two do not share a
    // depth.
    selectObject->transform().SetPosition({at.x, at.y, at.z - 0.5f});
    selectObject->SetActive(true);
  }
  OnDisplayStatInfo();
}

void Board_ItemsView::OnDisplayStatInfo() {
  const Tab_Item& tab = *allTabs[static_cast<std::size_t>(currentTab)];
  const int points = Board_Items::GetStatPoints(tab.index, currentStat);
  const std::vector<ItemSprites>& sprites = Data_Items();
  if (statRenderer && static_cast<std::size_t>(currentTab) < sprites.size())
    statRenderer->SetSprite(engine::Sprite::Named(
        sprites[static_cast<std::size_t>(currentTab)].allStatSprites[static_cast<std::size_t>(currentStat)]));
  SetText(textStatName, FormatText("{0} - {1} {2}", {Board_Items::GetItemName(tab.index),
                                                     LanguageManager::GetText("txt_level"), Roman(currentStat + 1)}));
  SetText(textStatInfo, Board_Items::GetItemInfo(tab.index, currentStat, points));
  const DropItemPurchase::Refusal lock = DropItemPurchase::Check(currentTab, tab.index, currentStat);
  // Too few coins is left out on purpose here: the price and the button stay visible, and pressing
  // the button then opens the notice about more coins.
  if (lock == DropItemPurchase::Refusal::Completed || lock == DropItemPurchase::Refusal::OutOfOrder ||
      lock == DropItemPurchase::Refusal::VipTooLow) {
    Show(btnUpgrade, false);
    const std::string text = lock == DropItemPurchase::Refusal::Completed
                                 ? FormatText("[{0}]", {LanguageManager::GetText("txt_completed")})
                             : lock == DropItemPurchase::Refusal::OutOfOrder
                                 ? LanguageManager::GetText("txt_unlocklevelsinorder")
                                 : FormatText("{0} {1}", {LanguageManager::GetText("txt_unlockatvip"),
                                                          Roman(Board_Items::GetVipUnlock(currentTab, currentStat))});
    SetText(textCompleted, text);
    if (textCompleted)
      textCompleted->SetColor(lock == DropItemPurchase::Refusal::Completed ? kCompletedColor : engine::Color::white());
    return;
  }
  // Clears the lock text that a previously selected stat may have left behind.
  SetText(textCompleted, "");
  SetText(textPrice, "<sprite=8> " + NumberText::Grouped(Board_Items::GetCostUpgrade(tab.index, currentStat, points)));
  Show(btnUpgrade, true);
}

void Board_ItemsView::OnPressedButtonStatUpgrade() {
  Tab_Item& tab = *allTabs[static_cast<std::size_t>(currentTab)];
  const DropItemPurchase::Refusal refusal = DropItemPurchase::Buy(currentTab, tab.index, currentStat);
  if (refusal == DropItemPurchase::Refusal::NotEnoughCoins) {
    OnPressedButtonAddWingCoins();
    return;
  }
  // The remaining refusals are locks for which the panel already hides the button, so nothing
  // needs redrawing.
  if (refusal != DropItemPurchase::Refusal::None) return;
  CheckWingCoins();
  OnDisplayStatInfo();
  // The whole tab is redrawn, because a first point can also make the next stat buyable and change
  // its border.
  tab.UpdateStatInfo();
}

void Board_ItemsView::OnPressedButtonAddWingCoins() {
  if (Popup_Notices* notice = Popup_Notices::Shared())
    notice->SetPopup(LanguageManager::GetText("txt_header_morewingcoins"),
                     LanguageManager::GetText("txt_info_morewingcoins"), {}, {}, true);
}

void Board_ItemsView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardHome, LoadBoardMode::Single));
  gameObject().SetActive(false);
}

void Board_ItemsView::CheckWingCoins() {
  // Stopping the running count first keeps two routines from changing wingCoins together. The new
  // one goes on from the number now shown.
  if (counter) StopRoutine(counter);
  counter = StartRoutine(UpdateWingCoins());
}

engine::Routine Board_ItemsView::UpdateWingCoins() {
  const int target = GameDatas::WingCoins();
  // Even without a change the label is written once, so a balance of 0 on the first opening still
  // gets its text.
  if (wingCoins == target) {
    SetText(textWingCoins, NumberText::Grouped(wingCoins));
    co_return;
  }
  const int from = wingCoins;
  // The gap is split over about 88 frames, with a step of at least 1 so that a small gap still
  // closes. From 0 to 5000 the step is 5000 / 88 = 56; from 5000 to 4900 it is -1.
  const int step = std::max(1, std::abs(wingCoins - target) / kCounterFrames) * (target > wingCoins ? 1 : -1);
  while (wingCoins != target) {
    // The clamp makes the last step land exactly on the target. Without it the count could jump
    // past and the loop would not end: 89 steps of 56 reach 4984, and the 90th stops at 5000.
    wingCoins = std::clamp(wingCoins + step, std::min(from, target), std::max(from, target));
    SetText(textWingCoins, NumberText::Grouped(wingCoins));
    co_await engine::NextFrame{};
  }
}
