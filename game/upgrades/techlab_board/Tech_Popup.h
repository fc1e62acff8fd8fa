#pragma once
// The basic tab's dialog: the lab-upgrade dialog (what the next lab level brings, the star
// condition, the gem cost and the confirm button, grey while gems or stars fall short) and
// the new-ability notice. Its gem listener is registered once, when it wakes.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/store/TypeResource.h"
#include "game/records/tech/Tech_Ability_Data.h"
#include "game/upgrades/techlab_board/Ability.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Tech_Popup : public engine::Component {
 public:
  static constexpr float kLowTitle = 1, kHighTitle = 2.55f;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textHeader, textNotice, textDescr, textCondition, textCost;
  engine::Ref<engine::GameObject> parentUpgradeTechLab, parentTitle;
  engine::Ref<Ability> statAbi;  // the new ability's icon in the notice
  engine::Ref<engine::SpriteRenderer> btnConfirmRenderer;

  std::function<void(int)> confirmUpgrade;
  std::function<void()> exitEvent;

  void Awake() override;

  // The lab-upgrade dialog.
  void SetNoticeInfo(std::function<void(int)> confirm, std::function<void()> exit);
  // The notice of ability `abiIndex` that stat `statIndex` has just opened.
  void SetNoticeInfo(int statIndex, int abiIndex, const std::vector<Tech_Ability_Data>& listStatAbilityDatas);

  void OnPressedButtonConfirm();
  void OnPressedButtonExit();
  void CheckButton();
  bool IsShown() const;

 private:
  void OnGems(const std::optional<TypeResource>& resource);
  void PlaceTitle(float height);
};
