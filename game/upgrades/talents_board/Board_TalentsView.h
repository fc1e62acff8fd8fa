#pragma once
// The talent picker (the component of Board_Talents) inside the begin-play board: a grid of
// talent cells sorted by VIP need with the no-talent cell and the coming-soon cells, a demo per
// talent, the chosen talent's name and its description typed in, and the tutorial marks. The
// begin-play board shows it and sets `onExit`, which closes it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine
class GridLayoutManager;
class Talent;

class Board_TalentsView : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Board_Talents";
  static constexpr float kDimmed = 0.6f, kClosed = 0.5f;

  // ---- scene data ----
  engine::Ref<engine::Transform> parentTalents;  // the cells
  engine::Ref<engine::GameObject> btnNone;       // the no-talent cell
  engine::Ref<engine::Transform> parentDemo;     // child t: the demo of talent t
  // 0 the no-talent picture, t + 1 talent t's, the last the locked picture.
  std::vector<engine::Sprite> allTalentSprites;
  engine::Ref<engine::GameObject> talentSelect;
  engine::Ref<GridLayoutManager> gridLayout;
  engine::Ref<engine::TextLabel> textTalentSelectedName, textTalentSelectedInfo;
  engine::Ref<engine::GameObject> focusTalent, focusTalentRocket, focusBack;
  std::function<void()> onExit;

  void OnEnable() override;
  void SortTalents();
  void OnClickTalent(Talent& cell);
  void OnPressedButtonBack();

 private:
  void Dress(Talent& cell) const;
  engine::Routine RunText(int index);

  engine::Ref<engine::GameObject> oldDemo;
  engine::Ref<Talent> oldTalent;
  engine::RoutineHandle runText;
};
