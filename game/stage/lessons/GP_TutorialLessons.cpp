/*
 * Picks the lesson branch that fits the stage and plays it as routines, reporting steps through
 * onStep. A lesson that freezes the game first waits out its delay, then stops time, shows its
 * panel, clears the flag it is about to wait for and suspends until that flag is set. Clearing the
 * flag so late keeps an earlier action from counting as the answer. The locks in GP_Controller and
 * GP_Datas are shared with the rest of the stage, so a lesson that sets one must also release it
 * before it ends.
 */
#include "game/stage/lessons/GP_TutorialLessons.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/core/IPlayerSkill.h"
#include "game/ship/core/IPlayerTalent.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/control/GP_Controller.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/lessons/DataTutorials.h"
#include "game/stage/lessons/TutorialFunnel.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/upgrades/talents/Board_Talents.h"

namespace Astrapod::Gameplay {
namespace {

constexpr float kFirstChangeDelay = 9, kSecondChangeDelay = 5;
constexpr float kDroneLessonDelay = 2, kTalentLessonDelay = 3, kGameSpeedLessonDelay = 1;
constexpr float kMoveHintSeconds = 0.8f;
constexpr float kAfterDroneEntry = 3.9f;
constexpr float kLessonSlowMotion = 0.1f;
constexpr float kAfterChangeSeconds = 0.05f, kBeforeCloseSeconds = 1;
constexpr int kMainSkillTechStat = 4;
constexpr int kStageOfTalentLesson = 2;

// Gives null for a missing or childless object; front() on an empty child list would be undefined.
engine::Transform* FirstChild(const engine::GameObject* object) {
  if (!object || object->transform().childCount() == 0) return nullptr;
  return object->transform().children().front();
}

}  // namespace

void GP_TutorialLessons::CheckRunTutorialNew(StepCallback onStep) {
  // Completions run long after this call returns, so they hold this reference and test it before
  // using the component.
  engine::Ref<GP_TutorialLessons> self(this);
  if (DataTutorials::hasTutStage1()) {
    SetActiveBtnPause(true);
    onStep(0);
    StartRoutine(MoveHint());
    // The two change lessons are chained: the second starts from the first one's completion, so
    // its 5 seconds count from the closing of the first panel. MoveHint runs alongside the first.
    StartRoutine(ChangeShipLesson(1, tutobjChangePlane, kFirstChangeDelay, [self] {
      if (self) self->StartRoutine(self->ChangeShipLesson(2, self->tutobjChangePlane2, kSecondChangeDelay, nullptr));
    }));
  } else if (DataTutorials::hasTutStage2()) {
    SetActiveBtnPause(true);
    for (int step : {0, 1, 2}) onStep(step);
    GP_Datas::Instance().isLockChange = false;
    StartRoutine(DroneLesson(tutobjUseDroneSkill, kDroneLessonDelay, onStep));
  } else if (DataTutorials::hasTutStage3()) {
    // No talent chosen, or one this run cannot fire: nothing to teach, counted as done. A
    // lesson waiting for a talent that never fires would hold the frozen game for ever.
    if (!RunHasLiveTalent()) {
      onStep(8);
      onStep(-1);
      SetActiveBtnPause(true);
      PlayerPreferences::SetInt(kTouchSkillDoneKey, 1);
      return;
    }
    // The pause button stays off for the whole talent lesson; its completion turns it on again.
    SetActiveBtnPause(false);
    onStep(8);
    StartRoutine(TalentLesson(tutobjTouchSkill, kTalentLessonDelay, onStep, [self] {
      PlayerPreferences::SetInt(kTouchSkillDoneKey, 1);
      // The step moves on only from exactly 2 and only in this lesson's stage, so progress already
      // at 3 or beyond is never set back. The done-key is written in either case.
      if (IndexTutorial() == 2 && Stage_Datas::StageCurrent() == kStageOfTalentLesson) SetIndexTutorial(3);
      if (self) self->SetActiveBtnPause(true);
    }));
  } else if (DataTutorials::hasTutStage4()) {
    SetActiveBtnPause(true);
    onStep(8);
    // Needs no component reference: the key, inTutorial() and the copied onStep are all it
    // touches.
    StartRoutine(GameSpeedLesson(tutSettings, kGameSpeedLessonDelay, [onStep] {
      PlayerPreferences::SetInt(DataTutorials::kGameSpeedDoneKey, 1);
      inTutorial() = false;
      onStep(-1);
    }));
  } else {
    onStep(8);
    SetActiveBtnPause(true);
    inTutorial() = false;
    onStep(-1);
    // This lesson is offered only when no stage lesson is due, and needs at least one point in the
    // tech stat.
    if (Tech_Datas::GetTechStatPoints(kMainSkillTechStat) >= 1 && !IsTutMainSkillDone())
      StartRoutine(MainSkillLesson([] { PlayerPreferences::SetInt(kMainSkillDoneKey, 1); }));
  }
}

// ---- the lessons (times are game seconds) ----

engine::Routine GP_TutorialLessons::MoveHint() {
  if (GP_Controller::hasChangePosition()) co_return;
  Show(tutobjControl, true);
  // Ends at the first touch move or after 0.8 game seconds, whichever comes first.
  for (float waited = 0; !hasTouchMove() && waited < kMoveHintSeconds; waited += engine::Time::deltaTime())
    co_await engine::NextFrame{};
  Show(tutobjControl, false);
}

engine::Routine GP_TutorialLessons::ChangeShipLesson(int index, engine::Ref<engine::GameObject> panel, float delay,
                                                     Completion done) {
  co_await engine::WaitForSeconds{delay};
  // A change already under way when the delay ends is left to finish, with the lock set against
  // another one. The lock opens again below, once the panel is up and the game is frozen.
  if (GP_Datas::Instance().isTransforming) {
    GP_Datas::Instance().isLockChange = true;
    co_await engine::WaitWhile{[] { return GP_Datas::Instance().isTransforming; }};
  }
  engine::Ref<engine::Transform> hint;
  if (panel) {
    // Only the depth comes from the talent panel's first child, or 0 without one; x and y come
    // from the ship.
    const engine::Transform* depth = FirstChild(tutobjTouchSkill.get());
    hint = engine::Ref<engine::Transform>(PlaceHintOverShip(*panel, depth ? depth->position().z : 0));
  }
  Show(panel, true);
  engine::Time::SetTimeScale(0);
  TutorialFunnel::TransformPlayerStart(index);
  GP_Datas::Instance().isLockChange = false;
  // Both locks hold until the change is over or noTouch() turns false, and are then released
  // together.
  GP_Controller::lockOnlyPosition() = true;
  GP_Controller::lockRestoreTime() = true;
  // Cleared right before the wait, so a ship change made during the delay does not complete the
  // lesson.
  hasChangePlayer = false;
  co_await engine::WaitUntil{[this] { return hasChangePlayer; }};

  if (hint) hint->gameObject().SetActive(false);
  ShowNote(panel);  // what the change did, and how to play on
  // The game has to move again for the change to play out and for the game-time wait below to end.
  // At a tenth of normal speed, 0.05 game seconds last about half a real second.
  engine::Time::SetTimeScale(kLessonSlowMotion);
  if (IPlayerSkill* skill = player ? player->gameObject().GetComponentInParent<IPlayerSkill>(true) : nullptr)
    skill->UnlockSpecialCannon();
  co_await engine::WaitForSeconds{kAfterChangeSeconds};
  while (GP_Datas::Instance().isTransforming && noTouch()) co_await engine::NextFrame{};
  // Frozen again only while noTouch() holds; otherwise slow motion carries on into the wait for a
  // touch move.
  if (noTouch()) engine::Time::SetTimeScale(0);
  GP_Controller::lockOnlyPosition() = false;
  GP_Controller::lockRestoreTime() = false;
  co_await engine::WaitUntil{[] { return hasTouchMove(); }};

  engine::Time::SetTimeScale(kLessonSlowMotion);
  TutorialFunnel::TransformPlayerEnd(index);
  co_await engine::WaitForSeconds{kBeforeCloseSeconds};
  Show(panel, false);
  // Comes last, so a chained lesson starts with this panel already hidden.
  if (done) done();
}

engine::Routine GP_TutorialLessons::DroneLesson(engine::Ref<engine::GameObject> panel, float delay,
                                                StepCallback onStep) {
  co_await engine::WaitForSeconds{delay};
  onStep(8);
  // Without a drone in the run none will ever come in: the lesson is skipped.
  if (!RunHasDrone()) co_return;
  // The flag is not cleared here, so a drone that arrived during the delay counts.
  co_await engine::WaitUntil{[this] { return droneAppear; }};
  co_await engine::WaitForSeconds{kAfterDroneEntry};
  // A skill used before the lesson (the drone keys work at any time) must be over and the
  // slot ready again: the frozen game would otherwise never let the button fire.
  const int slot = Drone_Saved_Datas::GetDroneUsed(0) > 0 ? 0 : 1;
  co_await engine::WaitUntil{
      [slot] { return !GP_Datas::Instance().isUsingSkill && GP_Datas::IsDroneAbilityReady(slot); }};

  engine::Time::SetTimeScale(0);
  TutorialFunnel::UseDroneSkillStart();
  onStep(4);
  Show(panel, true);
  Show(coverObject, true);
  // The marker goes to the slot whose readiness was just awaited: with slot 0 empty, slot is 1 and
  // the second button gets it.
  FocusOn(slot == 0 ? btnSkillDrone : btnSkillDrone2);
  hasUseDroneSkill = false;
  co_await engine::WaitUntil{[this] { return hasUseDroneSkill; }};

  onStep(2);
  TutorialFunnel::UseDroneSkillEnd();
  HideFocusMarker(true);
  Show(coverObject, false);
  Show(panel, false);
  // Goes back to the scale GP_Time holds, which need not be 1.
  engine::Time::SetTimeScale(GP_Time::timeScale());
}

engine::Routine GP_TutorialLessons::TalentLesson(engine::Ref<engine::GameObject> panel, float delay,
                                                 StepCallback onStep, Completion done) {
  // The talent stays locked through the delay and the setup, and is released only once the button
  // is marked and the wait is about to begin.
  GP_Controller::lockTalent() = true;
  co_await engine::WaitForSeconds{delay};

  TutorialFunnel::UseTalent();
  inTutorial() = false;
  GP_Controller::lockRestoreTime() = true;
  GP_Controller::lockMove() = true;
  onStep(-1);
  engine::Time::SetTimeScale(0);
  engine::Ref<engine::Transform> hint;
  if (panel) {
    if (const engine::Transform* own = FirstChild(panel.get()))
      hint = engine::Ref<engine::Transform>(PlaceHintOverShip(*panel, own->position().z));
    // Moved from the panel to the ship, so the hint follows the ship and is no longer shown or
    // hidden with the panel.
    if (hint && player) hint->SetParent(player.get(), true);
  }
  Show(panel, true);
  Show(coverObject, true);
  onStep(5);
  FocusOn(btnTalent);
  GP_Controller::lockTalent() = false;
  hasTouchBurst = false;
  co_await engine::WaitUntil{[this] { return hasTouchBurst; }};

  GP_Controller::lockMove() = false;
  GP_Controller::lockRestoreTime() = false;
  inTutorial() = false;
  onStep(7);
  Show(coverObject, false);
  Show(panel, false);
  // Needs its own call, because a hint attached to the ship does not disappear with the panel.
  if (hint) hint->gameObject().SetActive(false);
  HideFocusMarker(false);
  engine::Time::SetTimeScale(GP_Time::timeScale());
  if (done) done();
}

// Freezes nothing and shows no panel: the marker just stays on the button until the skill is used.
// The done-key is written only then, so a stage left earlier leaves the lesson due.
engine::Routine GP_TutorialLessons::MainSkillLesson(Completion done) {
  FocusOn(btnSkillPlayer);
  hasUseSkill = false;
  co_await engine::WaitUntil{[this] { return hasUseSkill; }};
  HideFocusMarker(true);
  if (done) done();
}

// ---- helpers ----

engine::Transform* GP_TutorialLessons::PlaceHintOverShip(engine::GameObject& panel, float z) {
  engine::Transform* hint = FirstChild(&panel);
  // Without a ship the hint is returned where it stands; without a child the result is null, which
  // callers must check.
  if (!hint || !player) return hint;
  const engine::Vector3 ship = player->position();
  hint->SetPosition({ship.x, ship.y + deltaPosCam, z});
  // Must follow the positioning, since the correction is worked out from the hint's new x.
  KeepBubbleOnScreen(*hint);
  return hint;
}

void GP_TutorialLessons::KeepBubbleOnScreen(engine::Transform& hint) {
  engine::Transform* bubble = hint.childCount() > 0 ? hint.children().front() : nullptr;
  const auto* card = bubble ? bubble->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (!card || !camera) return;
  constexpr float kEdgeMargin = 0.2f;  // the card's frame stands clear of the screen's side
  // Half the card's width in world units; abs keeps it positive for a mirrored bubble.
  const float half = card->size().x * std::abs(bubble->lossyScale().x) / 2;
  // How far the card's centre may lie from the screen's centre. With camera size 5, aspect 0.5 and
  // half a card of 1, room is 2.5 - 1 - 0.2 = 1.3; a hint at x = 2 with the camera at 0 then gives
  // a shift of -0.7.
  const float room = camera->orthographicSize() * camera->aspect() - half - kEdgeMargin;
  const float centre = camera->transform().position().x;
  const float x = hint.position().x;
  // A card too wide for the screen leaves no room and is centred instead; std::clamp must not be
  // given a lower bound above the upper one.
  const float shift = room > 0 ? std::clamp(x, centre - room, centre + room) - x : centre - x;
  const engine::Vector3 local = bubble->localPosition();
  // Only the bubble moves, so the hint itself stays over the ship. The shift replaces the old
  // local x, so repeated calls do not add up.
  bubble->SetLocalPosition({shift, local.y, local.z});
}

void GP_TutorialLessons::ShowNote(const engine::Ref<engine::GameObject>& panel) {
  if (!panel) return;
  if (engine::Transform* note = panel->transform().Find(kNoteName)) note->gameObject().SetActive(true);
}

void GP_TutorialLessons::FocusOn(const engine::Ref<engine::Transform>& button) {
  if (!efxFocusButton) return;
  // Without a button the marker is still shown, at the place it last had.
  if (button) {
    efxFocusButton->transform().SetParent(button.get(), true);
    efxFocusButton->transform().SetLocalPosition(engine::Vector3::zero());
  }
  efxFocusButton->SetActive(true);
}

void GP_TutorialLessons::HideFocusMarker(bool backToPool) {
  if (!efxFocusButton) return;
  if (backToPool) PoolingManager::PoolObject(efxFocusButton.get());
  else efxFocusButton->SetActive(false);
}

bool GP_TutorialLessons::RunHasLiveTalent() const {
  const IPlayerTalent* talent = player ? player->gameObject().GetComponentInChildren<IPlayerTalent>(true) : nullptr;
  // All three must hold: an index other than -1, a talent component on the ship or its children,
  // and that talent started.
  return Board_Talents::GetTalentIndex() != -1 && talent && talent->isStarted;
}

bool GP_TutorialLessons::RunHasDrone() {
  // Entries of 0 or less count as empty: {0, 0} gives false, {0, 3} gives true.
  for (int drone : GP_Setup::Instance().indexDrones())
    if (drone > 0) return true;
  return false;
}

}  // namespace Astrapod::Gameplay
