#pragma once
// The droid board: droids 101 to 103 in a grid, the selected droid's name (typed in), rank,
// level, attack and info under fading covers, levels for coins or gems up to 50, and the unlock
// popup: gems once the stars reach the threshold, or for the free first droid a rewarded video
// (AdsCaller, place BoardItems).
// No board identifier names it: it shows when its object is activated, and Back goes home.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/ui/boards/Board.h"
#include "game/ui/templates/PooledMarks.h"
#include "game/upgrades/droids/DroidActions.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
class Transform;
namespace anim {
class Animator;
}
}  // namespace engine
class Cell;

class Board_Droids : public Board {
 public:
  static constexpr int indexDefault = 101, maxLevel = 50, kRingPool = PooledMarks::kFocusRing;

  // ---- scene data ----
  std::vector<engine::Sprite> listAvatars;      // one per droid shown, in id order
  std::vector<engine::Sprite> listCellSprites;  // 0 not owned, rank + 1 owned
  std::vector<engine::Ref<Cell>> cells;         // grid index order
  std::vector<engine::Color> allRankColors;
  engine::Ref<engine::SpriteRenderer> avatarRenderer, arrowRenderer, lightCoverRenderer, rankLightCoverRenderer,
      popupUnlockIconRenderer;
  engine::Ref<engine::TextLabel> textDispName, textDispRank, textDispLevel, textDispDamage, textDispInfo, textTip,
      textUnlock, textUpgradeCostCoins, textUpgradeCostGems, textPopupUnlockHeader, textPopupUnlockCondition,
      textPopupUnlockCost, textPopupUnlockEffect;
  engine::Ref<engine::GameObject> btnUpByCoins, btnUpByGems, btnUnlock, cellSelected, tipCover, popupUnlock;
  engine::Ref<engine::Transform> panelMain;
  engine::Vector3 panelTopPosition, panelBotPosition;
  engine::Ref<engine::anim::Animator> animStarConditionTex;  // optional: "Pop"

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnPressedButtonCell(int gridIndex);
  void OnPressedButtonUpByCoins();
  void OnPressedButtonUpByGems();
  void OnPressedButtonOpenPopupUnlock();
  void OnPressedButtonUnlock();
  void OnPressedButtonExitPopupUnlock();
  void OnPressedButtonTip();
  void OnPressedButtonBack();

  int cellIndexCurrent() const { return selectedId; }
  bool expanded() const { return expanded_; }
  engine::GameObject* focusUnlockRing() const { return focusUnlock.get(); }

 private:
  void DrawCell(int gridIndex);
  void Select(int gridIndex);
  void SetButtons();
  void SetPrices();
  // A level-up's answer: the refusal's notice, or the display's refresh; the prices again.
  void AfterLevelUp(DroidActions::Outcome outcome);
  void RefreshContent();
  void RestartFade();
  void Finish();
  void CheckFocus();
  void UnlockByVideo();

  int selectedId = 0;
  bool expanded_ = false;
  engine::RoutineHandle changeNameCoroutine, fadeDisplayerCoroutine;
  engine::Ref<engine::GameObject> focusUnlock;
};
