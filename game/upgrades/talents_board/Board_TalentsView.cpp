/*
 * Dresses and orders the talent cells whenever the view is enabled, then replays the stored choice
 * through the same path that a touch takes. OnEnable places the no-talent cell, SortTalents wires
 * and moves the active cells, and OnClickTalent stores the choice, swaps the demo and the
 * highlight and restarts the typed description. The previous demo, cell and routine are kept
 * between clicks so that the next click can undo them. Preference keys limit the analytics events
 * to one sending.
 */
#include "game/upgrades/talents_board/Board_TalentsView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/tech/Tech_Talent.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/upgrades/talents/Board_Talents.h"
#include "game/upgrades/talents/TalentPicker.h"
#include "game/upgrades/talents_board/Talent.h"

using language::LanguageManager;
using Tutorial = Astrapod::Gameplay::GP_Tutorials;

namespace {

constexpr int kTutorialShowsNone = 3;
constexpr int kLastTutorialStage = 4;

bool Flag(const char* key) { return PlayerPreferences::GetInt(key, 0) == 1; }

// Sets a one-time key; true the first time.
bool FirstTime(const char* key) {
  // Asking uses up the key, so callers put this last in an `&&` chain. Asked earlier, it would
  // spend the only chance to log on a stage that does not count.
  if (Flag(key)) return false;
  PlayerPreferences::SetInt(key, 1);
  return true;
}

bool TouchSkillDone() { return Flag(Tutorial::kTouchSkillDoneKey); }

// The first campaign stages of the tutorial, where the picker's funnel markers count.
bool EarlyCampaignStage() {
  return GameMode::playMode() == PlayMode::Normal && !Stage_Datas::IsBranch() &&
         Stage_Datas::StageTarget() <= kLastTutorialStage;
}

std::string Label(int talent) {
  // Text keys use tech stat numbers, which are shifted from talent indices: talent 2 reads the
  // label of stat 7.
  return LanguageManager::GetText("txt_techstat_label_" + std::to_string(talent + Tech_Talent::startIndex));
}

// The cells are collected before any sorting because moving siblings changes the child indices.
// Inactive cells are left out, so a hidden no-talent cell is neither sorted nor selected.
std::vector<Talent*> ActiveCells(const engine::Transform& parent) {
  std::vector<Talent*> cells;
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject& child = parent.GetChild(i)->gameObject();
    if (auto* cell = child.GetComponent<Talent>(); cell && child.activeSelf()) cells.push_back(cell);
  }
  return cells;
}

}  // namespace

void Board_TalentsView::OnEnable() {
  if (btnNone) {
    const bool shown = Tutorial::IndexTutorial() >= kTutorialShowsNone;
    btnNone->SetActive(shown);
    if (shown) btnNone->transform().SetAsFirstSibling();
    else btnNone->transform().SetAsLastSibling();
  }
  SortTalents();
  if (Flag("FirstOpenTalentBoard")) {
    // The marks are set after SortTalents because the click it replays may set them too, and the
    // values given here must win.
    Show(focusTalent, false);
    Show(focusTalentRocket, false);
    return;
  }
  Show(focusTalent, true);
  Show(focusTalentRocket, Board_Talents::GetTalentIndex() != 1);
  if (FirstTime("First_TutClickBtnTalent")) LogEvents::LogEventTutClickBtnTalent();
}

void Board_TalentsView::Dress(Talent& cell) const {
  const auto sprite = [this](std::size_t index) {
    // The index is clamped to the last picture. Asking for `size()` therefore gives the locked
    // one: with 8 sprites, index 8 becomes 7.
    return allTalentSprites.empty() ? engine::Sprite{} : allTalentSprites[std::min(index, allTalentSprites.size() - 1)];
  };
  const engine::Sprite locked = sprite(allTalentSprites.size());
  const bool open = TalentPicker::CanChoose(cell.indexTalent, GameDatas::PlayerVipLevel());
  // A talent whose need is the coming-soon value counts as coming soon, so no VIP number is shown
  // for it.
  const bool talent = cell.indexTalent >= 0 && cell.indexVip != TalentPicker::kComingSoonNeed;
  // The no-talent case must be tested before `open`, since CanChoose accepts -1 as well and Label
  // would then build a key for the stat just below the first talent.
  if (cell.indexTalent == TalentPicker::kNoTalent) cell.SetTalent(sprite(0), LanguageManager::GetText("txt_none"));
  else if (open) cell.SetTalent(sprite(static_cast<std::size_t>(cell.indexTalent) + 1), Label(cell.indexTalent));
  else if (talent)
    cell.SetTalent(locked,
                   LanguageManager::GetText("txt_unlockatvip") + " " + std::to_string(static_cast<int>(cell.indexVip)));
  else cell.SetTalent(locked, LanguageManager::GetText("txt_commingsoon"));
  if (cell.box) cell.box->SetEnabled(open);
  if (cell.circleRenderer) cell.circleRenderer->SetEnabled(open);
  // Every cell starts unselected here. SortTalents brightens the stored choice afterwards.
  cell.Select(false, open ? kDimmed : kClosed);
}

void Board_TalentsView::SortTalents() {
  if (!parentTalents) return;
  const std::vector<Talent*> cells = ActiveCells(*parentTalents);
  std::vector<int> indices;
  for (Talent* cell : cells) {
    // The need has to be set before Dress, which reads it for the VIP text.
    cell->indexVip = TalentPicker::NeedOf(cell->indexTalent);
    cell->onClick = [this](Talent& clicked) { OnClickTalent(clicked); };
    Dress(*cell);
    indices.push_back(cell->indexTalent);
  }
  const std::vector<int> order = TalentPicker::Order(indices);
  Talent* chosen = nullptr;
  // Each move puts a cell in front of those moved before it, so the order is walked backwards: for
  // -1, 1, 2 the moves are 2, 1, -1. Coming-soon cells are not moved and so end up behind the
  // others.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (Talent* cell : cells)
      if (cell->indexTalent == *it && TalentPicker::NeedOf(*it) != TalentPicker::kComingSoonNeed)
        cell->transform().SetAsFirstSibling();
  for (Talent* cell : cells)
    if (cell->indexTalent == Board_Talents::GetTalentIndex()) chosen = cell;
  // The grid must be laid out before the click, because OnClickTalent copies the cell's position
  // to the selection frame.
  if (gridLayout) gridLayout->UpdateGridLayout();
  if (chosen) OnClickTalent(*chosen);
}

void Board_TalentsView::OnClickTalent(Talent& cell) {
  const int talent = cell.indexTalent;
  // A closed cell returns before anything is stored, so the earlier choice, its demo and its
  // highlight stay as they were.
  if (!TalentPicker::CanChoose(talent, GameDatas::PlayerVipLevel())) {
    if (!TouchSkillDone()) Show(focusTalentRocket, true);
    return;
  }
  if (talentSelect) talentSelect->transform().SetPosition(cell.transform().position());
  if (Board_Talents::GetTalentIndex() != talent) Board_Talents::SetTalentIndex(talent);
  if (oldDemo) oldDemo->SetActive(false);
  oldDemo = {};
  // The no-talent index -1 fails this range test, which leaves no demo showing.
  if (parentDemo && talent >= 0 && talent < parentDemo->childCount()) {
    oldDemo = parentDemo->GetChild(talent)->gameObject();
    oldDemo->SetActive(true);
  }
  // The old cell is dimmed before the new one is lit. When the same cell is clicked again, the
  // reverse order would leave it dimmed.
  if (oldTalent) oldTalent->Select(false, kDimmed);
  cell.Select(true, 1);
  oldTalent = cell;
  // A description still being typed is stopped first, or two routines would write to the same
  // label.
  if (runText) StopRoutine(runText);
  runText = StartRoutine(RunText(talent));
  if (!TouchSkillDone()) {
    const bool none = talent == TalentPicker::kNoTalent;
    // Choosing a talent moves the tutorial mark to the back button, and choosing none points at
    // the talents again.
    Show(focusBack, !none);
    Show(focusTalentRocket, none);
    Show(focusTalent, none);
    if (!none && EarlyCampaignStage() && FirstTime("First_TutClickBtnExitTalent"))
      LogEvents::LogEventTutClickBtnExitTalent();
  }
  if (EarlyCampaignStage() && FirstTime("First_ClickBtnSelectTalent")) LogEvents::LogEventClickBtnSelectTalent(talent);
}

engine::Routine Board_TalentsView::RunText(int index) {
  const bool none = index == TalentPicker::kNoTalent;
  if (textTalentSelectedName)
    textTalentSelectedName->SetText(none ? LanguageManager::GetText("txt_none") : Label(index));
  const std::string info = LanguageManager::GetText(
      none ? std::string("txt_none") : "txt_techstat_desc_" + std::to_string(index + Tech_Talent::startIndex));
  // The loop includes `size()` so that the last pass sets the whole text, and no frame is awaited
  // after it. "abc" takes four passes and three waits, and an empty text just clears the label.
  for (std::size_t shown = 0; shown <= info.size(); ++shown) {
    if (textTalentSelectedInfo) textTalentSelectedInfo->SetText(info.substr(0, shown));
    if (shown < info.size()) co_await engine::WaitForEndOfFrame{};
  }
}

void Board_TalentsView::OnPressedButtonBack() {
  // The view must outlive this call, because the lines after it still use its members.
  if (onExit) onExit();
  if (EarlyCampaignStage() && FirstTime("First_ClickBtnExitTalent")) LogEvents::LogEventClickBtnExitTalent();
  Show(focusTalentRocket, false);
  Show(focusBack, false);
}
