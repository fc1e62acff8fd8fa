/*
 * Fills the tabs the first time the board opens, then on each opening scrolls the list to the boss
 * TargetBoss picks. A tap travels from Tab_Boss through its callback to OnSelectBoss, which stores
 * the choice in Board_FightBoss::indexBoss and posts the event that opens the fight board. That
 * stored index is also what the next opening scrolls to.
 */
#include "game/campaign/boss_boards/Board_SelectBossView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/campaign/boss_boards/BossRewardCells.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/UpperText.h"
#include "game/records/fight_boss/Board_FightBoss.h"
#include "game/records/fight_boss/Board_SelectBoss.h"
#include "game/ui/boards/BoardEvent.h"

using language::LanguageManager;

// Only the name is upper-cased, so the markup tags keep their case. Stored levels count from 0, so
// a stored 0 reads LV1.
std::string Board_SelectBossView::BossName(int boss) {
  return language::ToUpperText(LanguageManager::GetText("txt_boss_name_" + std::to_string(boss))) +
         " <size=6><color=yellow>LV" + std::to_string(Board_FightBoss::GetFightBossLevel(boss) + 1);
}

int Board_SelectBossView::TargetBoss(const std::vector<engine::Ref<Tab_Boss>>& tabs) {
  if (Board_FightBoss::indexBoss() != -1) return Board_FightBoss::indexBoss();
  // Walking backwards makes the first open tab found the highest, which relies on the tabs being
  // in position order.
  for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab)
    if (*tab && Board_SelectBoss::IsBossOpen((*tab)->indexBoss)) return (*tab)->indexBoss;
  return 0;
}

void Board_SelectBossView::FillTabs() {
  initialized_ = true;
  if (!parentTabs) return;
  for (Tab_Boss* tab : parentTabs->GetComponentsInChildren<Tab_Boss>(true)) tabs_.emplace_back(tab);
  for (std::size_t position = 0; position < tabs_.size(); ++position) {
    Tab_Boss& tab = *tabs_[position];
    const int boss = tab.indexBoss;
    const bool open = Board_SelectBoss::IsBossOpen(boss);
    tab.SetLock(!open);
    if (tab.textBossName) tab.textBossName->SetText(open ? BossName(boss) : "??????");
    // The power figure goes by the tab's position, while lock, name and rewards go by indexBoss. A
    // position past BossPowers shows question marks.
    if (tab.textBossPower)
      tab.textBossPower->SetText(open && position < Board_SelectBoss::BossPowers().size()
                                     ? "<color=#9E8EBF><size=5>" + LanguageManager::GetText("txt_power") +
                                           "</size></color> " + Board_SelectBoss::PowerText(static_cast<int>(position))
                                     : "??????");
    tab.callback = [this](int chosen) { OnSelectBoss(chosen); };
    if (tab.parentRewards) BossRewardCells::Fill(*tab.parentRewards, boss);
  }
}

void Board_SelectBossView::Awake() {
  if (interestWatch)
    interestWatch->scrollActive = [this](bool on) {
      if (scrollView) scrollView->SetEnableScrollView(on);
    };
}

void Board_SelectBossView::OpenBoard() {
  gameObject().SetActive(true);
  if (!initialized_) FillTabs();
  if (interestWatch) interestWatch->StartWatching(true);
  const int target = TargetBoss(tabs_);
  for (const engine::Ref<Tab_Boss>& tab : tabs_) {
    if (!tab || tab->indexBoss != target || !listParent) continue;
    engine::Vector3 at = listParent->transform().localPosition();
    // With listParent at unit scale and the tab its direct child, a tab at y -12 puts the list at
    // 12, so the tab lands at 0.
    at.y = -tab->transform().localPosition().y;
    listParent->transform().SetLocalPosition(at);
  }
}

void Board_SelectBossView::CloseBoard() { gameObject().SetActive(false); }

void Board_SelectBossView::OnSelectBoss(int boss) {
  if (!Board_SelectBoss::IsBossOpen(boss)) return;
  // Stored before the event is posted, since the fight board takes its boss from here.
  Board_FightBoss::indexBoss() = boss;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardFightBoss, LoadBoardMode::Single));
}

void Board_SelectBossView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(Board_SelectBoss::backBoard(), LoadBoardMode::Single));
}
