#pragma once
// The stage entry board's overdrive panel: the charges a run will take (at most 2) and the
// stock held, and the purchase of one more charge (the very first free, then 50 gems). Until
// basic tech stat 4 has a point it shows a shortcut to the tech lab instead.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/boards/BoardID.h"

class Panel_OverDrive : public engine::Component {
 public:
  static constexpr int kOverDriveStat = 4;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textOverDrive;
  engine::Ref<engine::TextLabel> textPowerCount;
  engine::Ref<engine::SpriteRenderer> boxNumberRenderer;
  engine::Ref<engine::TextLabel> textPowerCost;
  engine::Ref<engine::SpriteRenderer> iconBtnBuyRenderer;
  engine::Ref<engine::GameObject> parentBuyItems;
  engine::Ref<engine::GameObject> parentUnlock;
  engine::Ref<engine::TextLabel> textUnlock;
  engine::Ref<engine::GameObject>
      efxFocusButton;  // the pointer on the buy button before the first charge, from the pool
  BoardID boardParentID = BoardID::BoardStage;

  void Refresh();
  void OnPressedButtonBuyPowerUp();
  void OnPressedButtonUpgrade();
  void CheckButtonBuyItem();

  // The next charge's price in gems: none until the first was taken ("FocusBuyItem").
  static int Price();

 protected:
  void OnEnable() override;

 private:
  bool listening_ = false;
};
