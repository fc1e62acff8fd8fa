#pragma once
// The zone-gate popup: the gate's two rewards, the two abilities its zone brings, its star
// condition, and the claim button when the gate can open (else the hint where the missing
// stars or stage are). While the unlock-zone pack is on, a gate still waiting offers it: bought,
// it claims the gate. Each showing reports once to the map: claimed (after paying the
// rewards), collect stars, or closed.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/stage_boards/endgame/Gift_Behaviour.h"
#include "game/ui/rewards/List_Rewards.h"

class Popup_Fotification : public engine::Component {
 public:
  using Confirm = std::function<void(bool claimed, bool closed)>;
  static constexpr int kAbilityPairs = 11;
  static constexpr float kRewardsBesideAbilities = -2.25f;

  // The two ability sprites of each gate's block: pair k is (14 + 2k, 15 + 2k).
  static const std::array<std::array<int, 2>, kAbilityPairs>& listAllAbilityIndexs();

  // ---- scene data ----
  std::vector<engine::Ref<Gift_Behaviour>> gifts;  // two boxes, the children of `parentGifts`
  engine::Ref<List_Rewards> parentGifts;
  std::vector<engine::Sprite> listBonusSprites;  // one per BonusType
  engine::Ref<engine::Transform> parentGiftRewards;
  engine::Ref<engine::GameObject> parentAbiUnlock;
  std::vector<engine::Ref<engine::SpriteRenderer>> iconAbilities;
  std::vector<engine::Sprite> allAbilities;
  engine::Ref<engine::TextLabel> textDesc;
  engine::Ref<engine::TextLabel> textCondition;
  engine::Ref<engine::TextLabel> textCondition2;
  engine::Ref<engine::GameObject> btnCollectStars;
  engine::Ref<engine::GameObject> btnClaim;
  engine::Ref<engine::GameObject> btnUnlockZone;  // the unlock-zone pack's offer
  engine::Ref<engine::Transform> parentOffer;     // where the pack's popup is made (the map)
  engine::Ref<engine::Transform> pointGift;

  void SetPopupInformations(int index, Confirm confirm);
  void Display(int index);
  void OnPressedButtonClaim();
  void OnPressedButtonCollectStar() { Callback(false, false); }
  void OnPressedButtonBack() { Callback(false, true); }
  // Opens the unlock-zone pack's popup in this popup's place; closed unbought, this one shows
  // again.
  void OnPressedButtonUnlockZone();
  // The grant of the unlock-zone pack: with success the same as the claim, else nothing.
  void OnPurchased(bool success);

  void SetBoxGift(Gift_Behaviour& box, const Bonus& bonus);
  engine::Sprite GetBonusSprite(BonusType type) const;

  int fIndex = 0;

 private:
  void ShowAbilities(int index);
  void Callback(bool claimed, bool closed);

  Confirm confirmAction;
};
