#pragma once
// The boss-fight board: the chosen boss's picture, name, level and rewards. Shown, it sets the
// next run up as a fight against that boss; Play pays 20 energy (nothing for premium players
// or while the free-energy buff is active) and loads scene Game. Its statics are
// Board_FightBoss (game/records/fight_boss).
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/interest/InterestBuffWatch.h"
#include "game/ui/boards/Board.h"

class Board_FightBossView : public Board {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textBossName;
  engine::Ref<engine::GameObject> parentRewards;
  engine::Ref<engine::GameObject> parentBossPictures;  // child b is boss b's picture
  engine::Ref<engine::SpriteRenderer> btnPlayRenderer;
  engine::Ref<engine::TextLabel> textPlay;
  engine::Ref<InterestBuffWatch> interestWatch;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnPressedButtonPlay();
  void OnPressedButtonPlayThrowGetStrongest();
  void OnPressedButtonUpgrade();
  void OnPressedButtonBack();
  // Pays and starts the fight; once per board, and only while it is paid for.
  void ThrowGetStrongest();

  // No energy is paid: premium, or the free-energy buff is active.
  static bool IsFree();
  static bool HasEnergy();
  static std::string PlayText();

  bool isQuiting = false;
  bool noPopup = false;

 private:
  float rowX_ = 0;
  bool rowKept_ = false;
};
