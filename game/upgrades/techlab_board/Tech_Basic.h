#pragma once
// The tech lab's basic tab: the five stat rows, the selected stat's panel, the lab display and
// the dialog. A point is bought for the selected row only; the tenth point of a level opens
// an ability and its notice; a row at the lab's cap opens the lab-upgrade dialog, whose
// confirm raises the lab for gems (choice 1) or opens the full-upgrade offer. The slot demo
// follows the selected stat, a line links the sliding row to its slot, and the tutorial pointer
// shows the first point (step 3) and then the way back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class LineRenderer;
class TextLabel;
}  // namespace engine
class Ability;
class Stat_Upgrade;
class Tech_Popup;
class Tech_TalentView;
class TechDemo;

class Tech_Basic : public engine::Component {
 public:
  static constexpr float kStarBarWidth = 4.52f, kStarBarHeight = 0.58f;
  static constexpr int kFocusArrowPool = 90006;
  static constexpr float kBackPointerDelay = 5;

  // ---- scene data ----
  std::vector<engine::Ref<Stat_Upgrade>> allStatUpgrade;  // row i = basic stat i
  engine::Ref<Tech_Popup> techPopupScript;
  engine::Ref<Tech_TalentView> techTalent;  // its rows follow the lab's cap and the coins
  engine::Ref<engine::TextLabel> textTechLevel, textTechStarProgress, textName, textLevel, textDescr;
  engine::Ref<engine::GameObject> techStarProgress, dotFocus, dotFocusUpgrade;
  // The expandable panel: the selected stat's ten abilities in place of its texts.
  std::vector<engine::Ref<Ability>> allStatAbility;
  engine::Ref<engine::GameObject> parentAbilities, parentDisplayStats, abiSelected;
  engine::Ref<engine::TextLabel> textAbiName, textAbiInfo;
  engine::Ref<TechDemo> techDemo;
  engine::Ref<engine::LineRenderer> lineRenderer;                // from the selected row to its demo slot
  engine::Ref<engine::GameObject> fxBtn;                         // glow on the expand button
  engine::Ref<engine::GameObject> btnTechStatUpgrade1, btnBack;  // where the tutorial pointer goes

  // The lab-upgrade dialog was opened since the game started.
  static bool& isOpenUpgrade();

  void Awake() override;
  void Update() override;
  // Each showing: the rows, the lab display and the stored selection.
  void Init();

  void OnSelectTechStat(Stat_Upgrade& row);
  void OnUpgradeTechStat(Stat_Upgrade& row);
  void OnPressedButtonUpgrageTechLab();
  void OnAcceptToUpgrade(int index);
  void OnSelectTechStatAbility(Ability& icon);
  // Expands or collapses the panel (`hide` only collapses); expanding marks the stat's new
  // ability as seen.
  void ExpandOrHideMainPanel(bool hide);
  void OnPressedButtonTip() { ExpandOrHideMainPanel(false); }
  bool isExpanded() const { return expanded; }
  void SetStarProgress();
  void CheckFocusUpgradeButton();
  Stat_Upgrade* selected() const { return crtStat; }
  engine::GameObject* focusPointer() const { return efxFocusButton.get(); }

 private:
  void RefreshRows();
  void RebuildTalents();
  void ShowStat(int stat);
  void SetListStatAbility();
  void PlacePointer(engine::GameObject& target);
  void ShowTutorialPointer();
  engine::Routine PointBackLater();
  bool expanded = false;
  bool BackHome() const;
  Stat_Upgrade* crtStat = nullptr;
  bool isUpdateLine = false;
  int currentIndexLine = -1;
  engine::Ref<engine::GameObject> efxFocusButton;
  engine::RoutineHandle pointBack;
};
