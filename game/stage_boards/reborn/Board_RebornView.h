#pragma once
// The revive board, opened by the stage with time stopped after the ship died. Continuing
// revives the ship that died last: free while revives are free (Board_Reborn::IsFreeReborn),
// else for the gem price of this revive; the gem offer (`popupIAP`) comes up over the board
// when the gems fall short, as the board opens (but for a premium member's first revive of
// the stage) and when continue is pressed. Giving up ends the run.
#include "engine/core/Component.h"
#include "game/ui/boards/Board.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Board_RebornView : public Board {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textCost;   // the gem price, or the free caption
  engine::Ref<engine::GameObject> iconGems;  // hidden while the revive is free
  engine::Ref<engine::GameObject> popupIAP;  // the gem offer

  void OpenBoard() override;
  void CloseBoard() override;
  // The back key hides the gem offer when it is shown.
  void Escape() override;

  void OnPressedButtonContinue();
  void OnPressedButtonGiveUp();

  // Gems this revive costs: the run's revive count was raised before the board opened.
  static int CostOfThisRevive();

 private:
  bool CanAfford() const;
  void ShowGemOffer();
  void Revive();
};
