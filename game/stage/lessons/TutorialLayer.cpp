#include "game/stage/lessons/TutorialLayer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageText.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/stage/effects/Sub_Effect.h"
#include "game/stage/lessons/GP_TutorialLessons.h"
#include "game/stage/lessons/SpeedLessonGuide.h"
#include "game/stage/lessons/Tut_Settings.h"
#include "game/stage/lessons/Tut_Settings1.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/sliders/Slider.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- values of the layer (the design screen is 10.8 x 19.2 units) ----
// In front of the play field and the heads-up display: the cover at 60, the panels over it; on
// a game-speed panel the focus glows behind the slider's track, its marks and its handle.
constexpr int kCoverOrder = 60, kPanelOrder = 61, kPanelContentOrder = 62;
constexpr int kFocusOrder = kPanelContentOrder, kTrackOrder = kFocusOrder + 1, kMarkOrder = kTrackOrder + 1,
              kHandleOrder = kMarkOrder + 1;
constexpr engine::Color kFocusColor{1, 1, 1, 0.35f};
constexpr float kLayerZ = -5;                        // in front of the ship and the display
constexpr Vector2 kCoverSize{10.8f, 24.84f};         // the tallest fitted screen
constexpr engine::Color kCoverColor{0, 0, 0, 0.6f};  // dark enough to lift the focused button
constexpr Vector2 kHintSize{5.4f, 1.6f};             // a hint bubble over the ship
constexpr float kHintAboveShip = 2.2f;               // the bubble sits this far above the ship
constexpr Vector2 kTextPanelSize{8.4f, 2.4f};        // the drone lesson's explanation
constexpr Vector3 kTextPanelAt{0, 3, 0};
constexpr Vector3 kControlHintAt{0, -4, 0};
constexpr Vector2 kControlHintSize{5.4f, 2};
constexpr Vector3 kNoteAt{0, 3, 0};  // what a lesson says once its hint is done
constexpr float kHintZ = -1;         // hints in front of their panel
constexpr float kTextZ = -0.1f;      // texts in front of what they sit on
constexpr float kTextMargin = 0.4f;  // kept free inside a bubble's edge
constexpr float kHintTextSize = 4.5f, kTitleTextSize = 5, kMultiplierTextSize = 6.5f, kGuideTextSize = 4;
// The game-speed panels: a 6.0-wide card (7.2 with the save button) above the centre. Top
// down: the title, the speed, the slider in its glow, the guide (up to three lines) and the
// buttons, each clear of the next.
constexpr Vector3 kSpeedPanelAt{0, 2, 0};
constexpr Vector2 kSpeedPanelSize{6.0f, 5.8f};
constexpr float kTitleY = 2.2f, kSpeedTextY = 1.45f, kSliderY = 0.65f, kGuideY = -0.7f, kButtonsY = -2.05f;
constexpr float kGuideHeight = 1.4f;
constexpr float kTrackWidth = 4.8f, kTrackHeight = 0.3f, kHandleSize = 0.5f, kMarkSize = 0.25f;
constexpr Vector2 kFocusSize{kTrackWidth + 0.6f, 1};
constexpr int kSpeedMarks = 6;  // the longer of the two speed tables
constexpr Vector2 kButtonSize{2.0f, 0.8f};
constexpr float kSaveButtonX = 2.3f;  // inside the 7.2-wide card it widens to, clear of Accept and the frame
constexpr float kSaveBoxX = -0.72f;   // the check box at the save button's left end
constexpr float kFocusMarkerSize = 1.6f;

using SceneParts::Child;
using SceneParts::Sprite;

// A text in front of the panel, wrapped in `rect`: the text of `key` in the player's language.
engine::TextLabel& Label(GameObject& parent, const char* name, const std::string& key, Vector3 at, float fontSize,
                         Vector2 rect) {
  GameObject& object = Child(name, parent, at);
  auto& label = object.AddComponent<engine::TextLabel>();
  label.SetFontSize(fontSize);
  label.SetRectSize(rect);
  label.SetSortingOrder(kPanelContentOrder);
  if (!key.empty()) {
    auto& text = object.AddComponent<LanguageText>();
    text.text = label;
    text.key = key;
  }
  return label;
}

// A card with its words on it; its frame keeps its width whatever the card's size.
void Bubble(GameObject& object, const char* sprite, Vector2 size, const char* key) {
  Sprite(object, sprite, size, kPanelOrder).SetDrawMode(engine::SpriteDrawMode::Sliced);
  Label(object, "Text", key, {0, 0, kTextZ}, kHintTextSize, {size.x - kTextMargin, size.y - kTextMargin / 2});
}

ButtonEvents& Button(GameObject& parent, const char* name, const char* sprite, const char* caption, Vector3 at) {
  GameObject& object = Child(name, parent, at);
  object.SetLayer(PhysicsLayers::touchControls);
  Sprite(object, sprite, kButtonSize, kPanelContentOrder);
  object.AddComponent<engine::BoxCollider2D>().SetSize(kButtonSize);
  auto& button = object.AddComponent<ButtonEvents>();
  button.type = ButtonType::ScaleIn;
  Label(object, "Text", caption, {0, 0, kTextZ}, kGuideTextSize, kButtonSize).SetSortingOrder(kPanelContentOrder + 1);
  return button;
}

// A panel whose first child is its hint, a bubble over the ship, and whose "Note" (shown by the
// lesson once the hint is done) says what just happened and how to go on.
GameObject& HintPanel(const char* name, GameObject& layer, const char* hintSprite, const char* hintKey,
                      const char* noteKey = nullptr) {
  GameObject& panel = Child(name, layer);
  GameObject& hint = Child("Hint", panel, {0, 0, kHintZ});  // moved over the ship by its lesson
  Bubble(Child("Bubble", hint, {0, kHintAboveShip, 0}), hintSprite, kHintSize, hintKey);
  if (noteKey) {
    GameObject& note = Child(Astrapod::Gameplay::GP_TutorialLessons::kNoteName, panel, {kNoteAt.x, kNoteAt.y, kHintZ});
    Bubble(note, "Tut_NotePanel", kTextPanelSize, noteKey);
    note.SetActive(false);
  }
  panel.SetActive(false);
  return panel;
}

GameObject& TextPanel(const char* name, GameObject& layer, const char* sprite, const char* key) {
  GameObject& panel = Child(name, layer);
  Bubble(Child("Hint", panel, kTextPanelAt), sprite, kTextPanelSize, key);
  panel.SetActive(false);
  return panel;
}

void SpeedSlider(GameObject& panel, Tut_Settings1& content) {
  GameObject& track = Child("Slider", panel, {0, kSliderY, kTextZ});
  Sprite(track, "Tut_SpeedTrack", {kTrackWidth, kTrackHeight}, kTrackOrder);
  auto& trackBox = track.AddComponent<engine::BoxCollider2D>();
  trackBox.SetSize({kTrackWidth, kTrackHeight});
  GameObject& handle = Child("Handle", track);
  handle.SetLayer(PhysicsLayers::touchControls);
  Sprite(handle, "Tut_SpeedHandle", {kHandleSize, kHandleSize}, kHandleOrder);
  auto& handleBox = handle.AddComponent<engine::BoxCollider2D>();
  handleBox.SetSize({kHandleSize, kHandleSize});
  auto& slider = track.AddComponent<Slider>();
  slider.handleBox = handleBox;
  slider.backgroundBox = trackBox;
  slider.step = 1;
  content.sliderTimeScale = slider;
  for (int i = 0; i < kSpeedMarks; ++i) {
    const float x = -kTrackWidth / 2 + kTrackWidth * static_cast<float>(i) / (kSpeedMarks - 1);
    GameObject& mark = Child("Mark" + std::to_string(i), track, {x, 0, -0.05f});
    content.allTimeSliderRends.emplace_back(Sprite(mark, "Tut_SpeedMark", {kMarkSize, kMarkSize}, kMarkOrder));
    content.allTimeSliderBlueSprites.push_back(engine::Sprite::Named("Tut_SpeedMark_Blue" + std::to_string(i)));
    content.allTimeSliderRedSprites.push_back(engine::Sprite::Named("Tut_SpeedMark_Red" + std::to_string(i)));
  }
}

GameObject& SpeedPanel(const char* name, GameObject& layer, Astrapod::Gameplay::GP_TutorialLessons& director) {
  GameObject& panel = Child(name, layer, kSpeedPanelAt);
  auto& focus = Child("Focus", panel, {0, kSliderY, -0.3f});
  Sprite(focus, "Tut_SpeedFocus", kFocusSize, kFocusOrder).SetColor(kFocusColor);
  panel.AddComponent<Tut_Settings>().focusEffect = focus;

  auto& content = panel.AddComponent<Tut_Settings1>();
  content.bgRend = Sprite(panel, "Tut_SpeedPanel", kSpeedPanelSize, kPanelOrder);
  content.bgRend->SetDrawMode(engine::SpriteDrawMode::Sliced);  // its frame keeps its width
  const float inside = kSpeedPanelSize.x - kTextMargin;
  Label(panel, "Title", "txt_gamespeed", {0, kTitleY, kTextZ}, kTitleTextSize, {inside, 0.7f});
  content.textTimeScale =
      Label(panel, "Multiplier", "", {-inside / 4, kSpeedTextY, kTextZ}, kMultiplierTextSize, {inside / 2, 0.8f});
  content.textInfo = Label(panel, "Info", "", {inside / 4, kSpeedTextY, kTextZ}, kHintTextSize, {inside / 2, 0.8f});
  SpeedSlider(panel, content);
  engine::TextLabel& guide =
      Label(panel, "Guide", SpeedLessonGuide::kDragKey, {0, kGuideY, kTextZ}, kGuideTextSize, {inside, kGuideHeight});
  panel.AddComponent<SpeedLessonGuide>().guide = guide.GetComponent<LanguageText>();

  ButtonEvents& accept = Button(panel, "Accept", "Btn_Accept", "txt_accept", {0, kButtonsY, kTextZ});
  accept.eventClick.AddListener(director, [&director] { director.OnPressedButtonQuitTutSettings(); });
  content.btnAccept = accept.gameObject();

  ButtonEvents& save = Button(panel, "Save", "Btn_SaveSpeed", "txt_save", {kSaveButtonX, kButtonsY, kTextZ});
  save.eventClick.AddListener(content, [&content] { content.OnPressedButtonSave(); });
  content.btnSave = save.gameObject();
  content.boxSave = Sprite(Child("Box", save.gameObject(), {kSaveBoxX, 0, -0.05f}), "Box_Unchecked", {0.4f, 0.4f},
                           kPanelContentOrder + 1);
  content.boxSprites = {engine::Sprite::Named("Box_Unchecked"), engine::Sprite::Named("Box_Checked")};
  panel.SetActive(false);
  return panel;
}

void BuildFocusMarker(GameObject& root) {
  root.AddComponent<ObjectPool>().id = Astrapod::Gameplay::GP_Tutorials::kFocusMarkerPoolId;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  Sprite(Child("Ring", root, {0, 0, -0.2f}), "Tut_FocusButton", {kFocusMarkerSize, kFocusMarkerSize},
         kPanelContentOrder);
}

}  // namespace

void RegisterTutorialTemplates() {
  engine::Resources::RegisterTemplate("PoolingObjects/Effects/FocusButton_90006", BuildFocusMarker);
}

Astrapod::Gameplay::GP_TutorialLessons& BuildTutorialLayer(engine::Transform& ship) {
  GameObject& layer = GameObject::Create("GP_Tutorials");
  layer.transform().SetPosition({0, 0, kLayerZ});
  auto& director = layer.AddComponent<Astrapod::Gameplay::GP_TutorialLessons>();
  director.player = ship;

  GameObject& cover = Child("Cover", layer);
  Sprite(cover, "Cover_Tutorial", kCoverSize, kCoverOrder).SetColor(kCoverColor);
  cover.SetActive(false);
  director.coverObject = cover;

  GameObject& control = Child("Control", layer, kControlHintAt);
  Bubble(control, "Tut_ControlPanel", kControlHintSize, "txt_tut_move");
  control.SetActive(false);
  director.tutobjControl = control;
  director.tutobjChangePlane =
      HintPanel("ChangePlane", layer, "Tut_ChangePlanePanel", "txt_tut_changeship", "txt_tut_changeship_done");
  director.tutobjChangePlane2 =
      HintPanel("ChangePlane2", layer, "Tut_ChangePlane2Panel", "txt_tut_changeship2", "txt_tut_changeship_done");
  director.tutobjTouchSkill = HintPanel("TouchSkill", layer, "Tut_TouchSkillPanel", "txt_tut_talent");
  director.tutobjUseDroneSkill = TextPanel("UseDroneSkill", layer, "Tut_UseDroneSkillPanel", "txt_tut_droneskill");
  director.tutSettings = SpeedPanel("Settings", layer, director);
  director.tutSettings2 = SpeedPanel("Settings2", layer, director);
  return director;
}
