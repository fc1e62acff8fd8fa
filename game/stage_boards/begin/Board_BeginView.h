#pragma once
// The begin-play board, shown while the ship flies in. It offers three random start abilities;
// tapping an offered slot spends one of the stored picks (Board_Begin::ChanceSelectAbility)
// and takes the ability into the run. The play button closes the board, hands each picked
// ability to the stage as a gained ability and then posts GameStartedEvent, so the start of
// play (the ship's full health among it) already counts the picks. With no pick left its
// words say that a tap asks for more picks instead, and that the picks were used when they
// were spent on this board. Its back button (and the back key) leaves
// the stage for home, as the pause board's Home does.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/boards/Board.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Board_TalentsView;

class Board_BeginView : public Board {
 public:
  static constexpr int kSlots = 3;

  // ---- scene data ----
  std::array<engine::Ref<engine::TextLabel>, kSlots> textAbilities;  // the offered ability's name
  std::array<engine::Ref<engine::GameObject>, kSlots> markSelected;  // shown once a slot is picked
  engine::Ref<engine::TextLabel> textChance;                         // picks left
  engine::Ref<engine::TextLabel> textStage;  // the stage and mode of a campaign run; empty in other modes
  engine::Ref<engine::TextLabel> textInfo;  // how to take an ability, or how to get picks when none is left

  static constexpr const char* kInfoKey = "txt_chooseability";
  static constexpr const char* kNoPicksKey = "txt_chooseability_none";
  // None left after picks taken on this board: they were spent here, the words say so.
  static constexpr const char* kPicksUsedKey = "txt_chooseability_used";

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnPressedButtonSlot(int slot);
  void OnPressedButtonPlay();
  void OnPressedButtonBack();

  const std::array<int, kSlots>& offered() const { return offered_; }
  const std::vector<int>& picked() const { return picked_; }

 private:
  // Where the ability-chance purchase popup opens once the shop offers it; until then a slot
  // tapped without picks left stays unpicked.
  void ShowBuyMoreChanceAbility();
  // The talent picker, loaded into the board on first use: shown from stage target
  // Board_Begin::stageUnlockTalents on, talent 1 chosen on the first opening when none is,
  // "FirstOpenTalentBoard" written when it is left.
  void ShowTalentPicker();
  void ShowSlots();

  std::array<int, kSlots> offered_{};
  std::array<bool, kSlots> selected_{};
  std::vector<int> picked_;
  engine::Ref<Board_TalentsView> talentPicker_;
};
