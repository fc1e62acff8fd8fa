#pragma once
// The content of a game-speed panel: the speed slider over the speed table in use, the chosen
// multiplier and its description, an accept button shown after a change, and a save button
// (offered once the player has changed the speed five times) that remembers the speed.
// Opening the panel applies the saved speed, or 1 when none is saved.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
namespace anim {
class Animator;
}
}  // namespace engine
class Slider;

class Tut_Settings1 : public engine::Component {
 public:
  static constexpr int kSaveOfferedAfter = 4;  // changes counted before the save button shows
  static constexpr float kWidthWithSave = 7.2f, kWidthWithoutSave = 6.0f;

  // ---- scene data ----
  engine::Ref<Slider> sliderTimeScale;
  engine::Ref<engine::TextLabel> textTimeScale;  // the multiplier, "0.0"
  engine::Ref<engine::TextLabel> textInfo;       // what the chosen speed level means
  engine::Ref<engine::GameObject> btnAccept;
  engine::Ref<engine::SpriteRenderer> bgRend;
  std::vector<engine::Ref<engine::SpriteRenderer>> allTimeSliderRends;
  std::vector<engine::Sprite> allTimeSliderBlueSprites, allTimeSliderRedSprites;
  engine::Ref<engine::anim::Animator> focusGameSpeed;
  engine::Ref<engine::GameObject> btnSave;
  engine::Ref<engine::SpriteRenderer> boxSave;
  std::vector<engine::Sprite> boxSprites;  // [0] not saved, [1] saved

  // ---- panel-local state ----
  bool stopFocus = false;  // the focus has been stopped
  bool addCount = false;   // this panel has counted its change
  bool isChange = false;   // the speed was changed since the panel was made

  void Start() override;
  void OnEnable() override;
  // The save button: forgets a saved speed, or saves the current one.
  void OnPressedButtonSave();
  // The slider's change handler.
  void OnChangeSlider(float value);

 private:
  // One mark under each stop of the slider for the table in use; the others hidden.
  void PlaceMarks(std::size_t entries);
  void ShowSaveButton();
  void ShowSavedBox();
  void ShowSpeedTexts(int level);  // the description of `level` and the multiplier
};
