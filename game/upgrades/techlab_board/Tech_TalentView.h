#pragma once
// The tech lab's talent tab: the seven talents in order of their VIP need, points for coins
// under the lab's cap (a talent the VIP level does not open is not sold), the selected
// talent's panel and the use button that chooses the talent taken into runs. The VIP gate and
// the order are `Tech_Talent`'s.
#include <vector>

#include "engine/core/Component.h"
#include "game/records/tech/Tech_Talent.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
class Tech_Basic;
class Tech_Stat;

class Tech_TalentView : public engine::Component {
 public:
  // ---- scene data ----
  std::vector<engine::Ref<Tech_Stat>> parentTalentStats;  // screen order
  engine::Ref<engine::TextLabel> textNameDisplay, textLevelDisplay, textInfoDisplay, textUse;
  engine::Ref<engine::GameObject> btnUse, selectObject;
  engine::Ref<Tech_Basic> techBasic;

  void Awake() override;
  // Each showing: the rows and the stored selection.
  void Init();
  void InstanceTechStats();
  void OnSelectTechStat(Tech_Stat& row);
  void OnUpgradeTechStat(Tech_Stat& row);
  void OnPressedButtonUseTalent();
  Tech_Stat* selected() const { return crtStat; }

 private:
  void DisplayStat(int stat);
  void CheckButtonUse(bool unlocked);
  void ShowUseTags();
  std::vector<TalentSort> listVipNeeds;
  Tech_Stat* crtStat = nullptr;
};
