#pragma once
// A tab of the menu bar. Choosing a tab lifts and enlarges its icon group, raises its caption
// and lights its highlight; the tab glides to its place, the highlight to its width and the
// underline under the chosen tab, over exactly 6 frames. A new choice replaces the glide
// under way. A locked tab shows its lock badge and a grey icon.
#include "engine/core/Component.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class Button_Menu : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider2D> box;  // touch area; its width follows the tab width
  engine::Ref<engine::SpriteRenderer> lightRenderer;
  engine::Ref<engine::SpriteRenderer> iconRenderer;
  engine::Ref<engine::GameObject> lockObject;  // carries a sprite renderer
  bool isChoose = false;
  bool isLocked = false;
  float yIconMin = 0.3f, yIconMax = 0.75f;
  float yTextMin = -0.5f, yTextMax = 0.35f;
  float scaleMin = 1, scaleMax = 1.3f;
  engine::Ref<engine::GameObject> dotFocus;    // notification dot
  engine::Ref<engine::Transform> line;         // underline, optional
  engine::Ref<engine::Transform> parentScale;  // the icon group
  engine::Ref<engine::Transform> textMove;     // the caption

  // `_index` is not used; `_scaleX` is the tab width, `_posX` its x, `_posXLine` the underline's.
  void SetButton(int _index, bool _isChoose, float _scaleX, float _posX, float _posXLine);
  // The dot shows only on a tab that is not the chosen one.
  void SetFocus(bool _focus);
  void LockButton();
  void Unlock();

 private:
  engine::Routine Glide(float scaleX, float posX, float posXLine);
  void SetLocked(bool locked);
};
