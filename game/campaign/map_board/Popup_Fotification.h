#pragma once
// The zone-gate popup: the gate's two rewards, its star condition, and the claim button when
// the gate can open (else the hint where the missing stars or stage are). Each showing reports
// once to the map: claimed (after paying the rewards), collect stars, or closed.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/stage_boards/endgame/Gift_Behaviour.h"

class Popup_Fotification : public engine::Component {
 public:
  using Confirm = std::function<void(bool claimed, bool closed)>;

  // ---- scene data ----
  std::vector<engine::Ref<Gift_Behaviour>> gifts;  // two boxes
  engine::Ref<engine::TextLabel> textDesc;
  engine::Ref<engine::TextLabel> textCondition;
  engine::Ref<engine::TextLabel> textCondition2;
  engine::Ref<engine::GameObject> btnCollectStars;
  engine::Ref<engine::GameObject> btnClaim;
  engine::Ref<engine::Transform> pointGift;

  void SetPopupInformations(int index, Confirm confirm);
  void Display(int index);
  void OnPressedButtonClaim();
  void OnPressedButtonCollectStar() { Callback(false, false); }
  void OnPressedButtonBack() { Callback(false, true); }

  int fIndex = 0;

 private:
  void Callback(bool claimed, bool closed);

  Confirm confirmAction;
};
