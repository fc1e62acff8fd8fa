/*
 * Runs the board before a stage starts: opening it draws one ability per slot, resets the picks
 * and redraws the words. Slot taps and the purchase popup both work on the stored chance count,
 * and ShowSlots reads that count again on each call, so it has to run after a change. Picks gather
 * in picked_ in tap order and reach the stage only when play is pressed, as events. From a certain
 * stage target on, the talent picker is opened with the board.
 */
#include "game/stage_boards/begin/Board_BeginView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/LoadingTipText.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ingame/Board_Begin.h"
#include "game/shop/buyitem/Popup_BuyMoreChanceAbility.h"
#include "game/stage_boards/abilities/AbilityOffers.h"
#include "game/stage_boards/ingame/Board_Pause.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/stage_tables/StageTitle.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardID.h"
#include "game/upgrades/talents/Board_Talents.h"
#include "game/upgrades/talents_board/Board_TalentsView.h"

void Board_BeginView::OpenBoard() {
  gameObject().SetActive(true);
  LoadingTipText::isBossTheme = false;
  picked_.clear();
  selected_ = {};
  // Each draw is handed the abilities already on offer, so the list has to grow slot by slot. A
  // negative index marks a slot without an ability: it shows no name and cannot be picked.
  std::vector<int> onOffer;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int ability = AbilityOffers::GetModeAbilityIndex(slot, onOffer);
    offered_[static_cast<std::size_t>(slot)] = ability;
    onOffer.push_back(ability);
  }
  ShowSlots();
  if (textStage) textStage->SetText(GameMode::playMode() == PlayMode::Normal ? StageTitle::OfCurrentRun() : "");
  if (Stage_Datas::StageTarget() >= Board_Begin::stageUnlockTalents) ShowTalentPicker();
}

void Board_BeginView::ShowTalentPicker() {
  constexpr const char* kFirstOpen = "FirstOpenTalentBoard";
  // Loaded once and kept for later openings. If the template or its component is missing,
  // talentPicker_ stays unset and the next opening tries again.
  if (!talentPicker_) {
    const engine::Template* source = engine::Resources::TryLoad(Board_TalentsView::kTemplate);
    engine::GameObject* made = source ? engine::Instantiate(*source, &transform()) : nullptr;
    Board_TalentsView* picker = made ? made->GetComponent<Board_TalentsView>() : nullptr;
    if (!picker) return;
    talentPicker_ = *picker;
    picker->onExit = [this] {
      talentPicker_->gameObject().SetActive(false);
      PlayerPreferences::SetInt(kFirstOpen, 1);
    };
  }
  // Both must hold: an index of -1 means no talent is chosen, so an existing choice is kept.
  if (PlayerPreferences::GetInt(kFirstOpen, 0) == 0 && Board_Talents::GetTalentIndex() == -1)
    Board_Talents::SetTalentIndex(1);
  talentPicker_->gameObject().SetActive(true);
}

void Board_BeginView::CloseBoard() { gameObject().SetActive(false); }

void Board_BeginView::OnPressedButtonSlot(int slot) {
  if (slot < 0 || slot >= kSlots || selected_[static_cast<std::size_t>(slot)] ||
      offered_[static_cast<std::size_t>(slot)] < 0)
    return;
  const int chances = Board_Begin::ChanceSelectAbility();
  if (chances <= 0) {
    ShowBuyMoreChanceAbility();
    return;
  }
  // The stored count drops first, so ShowSlots below already writes the new number: a tap at 1
  // leaves 0 and, with picked_ filled, the kPicksUsedKey words.
  Board_Begin::SetChanceSelectAbility(chances - 1);
  selected_[static_cast<std::size_t>(slot)] = true;
  picked_.push_back(offered_[static_cast<std::size_t>(slot)]);
  ShowSlots();
}

void Board_BeginView::OnPressedButtonPlay() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardBeginPlay);
  for (int ability : picked_) EventDispatcherExtension::PostEvent(*this, EventID::OnGetDropAbility, ability);
  EventDispatcherExtension::PostEvent(*this, EventID::GameStartedEvent);
}

void Board_BeginView::OnPressedButtonBack() { Board_Pause::QuitToHome(*this, BoardID::BoardBeginPlay); }

void Board_BeginView::ShowBuyMoreChanceAbility() {
  // The callback may run after the board is gone, so it holds a Ref and tests it instead of
  // capturing a bare this.
  Popup_BuyMoreChanceAbility::SetPopup(0, [self = engine::Ref<Board_BeginView>(this)] {
    if (self) self->ShowSlots();
  });
}

void Board_BeginView::ShowSlots() {
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    if (textAbilities[slot])
      textAbilities[slot]->SetText(offered_[slot] < 0 ? ""
                                                      : language::LanguageManager::GetText(
                                                            "txt_ability_name_" + std::to_string(offered_[slot])));
    if (markSelected[slot]) markSelected[slot]->SetActive(selected_[slot]);
  }
  const int chances = Board_Begin::ChanceSelectAbility();
  if (textChance) textChance->SetText(std::to_string(chances));
  const char* words = chances > 0 ? kInfoKey : picked_.empty() ? kNoPicksKey : kPicksUsedKey;
  if (textInfo) textInfo->SetText(language::LanguageManager::GetText(words));
}
