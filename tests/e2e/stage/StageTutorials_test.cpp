// The in-stage lessons through the Game scene: which stage gets which lesson, the lesson steps
// advancing on the player's actions, the tutorial keys in the store, the game-speed lessons
// and their panel.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship/core/IPlayerTalent.h"
#include "game/stage/control/GP_Controller.h"
#include "game/stage/control/GP_UI.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/director/GP_Manager.h"
#include "game/stage/lessons/GP_TutorialLessons.h"
#include "game/stage/lessons/Tut_Settings1.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage_boards/ingame/Board_Pause.h"
#include "game/ui/boards/BoardManager.h"
#include "game/stage_boards/ingame/TimeSlider.h"
#include "game/stage_boards/scene/StageBoardTemplates.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/sliders/Slider.h"
#include "tests/e2e/stage/StageFixture_test.h"
#include "tests/e2e/stage/StagePicture_test.h"

namespace stage_e2e {
namespace {

using Astrapod::Gameplay::GP_Controller;
using Astrapod::Gameplay::GP_TutorialLessons;
using Astrapod::Gameplay::GP_Tutorials;
using Astrapod::Gameplay::GP_UI;

int Stored(const std::string& key) { return PlayerPreferences::GetInt(key, 0); }

// The smallest and largest text sizes the boards use.
constexpr float kSmallestReadable = 3.5f, kLargestText = 9;

// The English text of `key`; a key the tables lack would show as itself.
std::string English(const std::string& key) {
  const std::string text = language::LanguageManager::GetText(key);
  EXPECT_NE(text, key) << "no text for " << key;
  return text;
}

std::string ShownText(const engine::GameObject& root, const char* path) {
  const engine::Transform* found = root.transform().Find(path);
  EXPECT_NE(found, nullptr) << path;
  if (!found || !found->gameObject().activeInHierarchy()) return "";
  const auto* label = found->gameObject().GetComponent<engine::TextLabel>();
  return label ? label->text() : "";
}

// The frame as screenshots/<name>.png under the working folder.
void Screenshot(engine::World& world, const std::string& name) {
  const std::filesystem::path shots = std::filesystem::current_path() / "screenshots";
  std::filesystem::create_directories(shots);
  StagePicture picture;
  EXPECT_GT(picture.Shoot(world, shots / (name + ".png")).width, 0);
}

// Every text shown under `root` has words and a readable size.
void ExpectReadableTexts(const engine::GameObject& root) {
  for (const engine::TextLabel* label : root.GetComponentsInChildren<engine::TextLabel>(false)) {
    SCOPED_TRACE(label->gameObject().name());
    EXPECT_GE(label->fontSize(), kSmallestReadable);
    EXPECT_LE(label->fontSize(), kLargestText);
    EXPECT_FALSE(label->text().empty());
  }
}

// A talent the run can fire; the lesson waits for the touch burst it posts.
class LiveTalent : public IPlayerTalent {
 public:
  void OnActiveTalentByUI() override {}
};

class StageTutorials : public StageTest {
 protected:
  // Plays campaign stage `stage` with the device at tutorial step `step`; with `liveTalent`
  // the stand-in ship carries a talent that is live in the run.
  void PlayStage(int stage, int step, bool liveTalent = false) {
    PlayerPreferences::SetInt("TUTORIAL", step);
    Stage_Datas::StageCurrent() = stage;
    LoadStage();
    if (liveTalent) ship().gameObject().AddComponent<LiveTalent>().isStarted = true;
    StartPlay();
    engine::Time::SetTimeScale(1);  // as after the first touch
  }
  GP_TutorialLessons& lessons() { return *world().FindObjectOfType<GP_TutorialLessons>(); }
  GP_Controller& controller() { return *world().FindObjectOfType<GP_Controller>(); }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  // A stand-in for a button of the heads-up display, at `at`.
  engine::Transform& FakeButton(const char* name, engine::Vector3 at = engine::Vector3::zero()) {
    engine::GameObject& button = engine::GameObject::Create(name);
    button.transform().SetPosition(at);
    return button.transform();
  }
  // Drags the stage speed panel's handle onto its fastest mark, by touch.
  void PickTheFastestSpeed() {
    engine::Transform& panel = lessons().tutSettings->transform();
    const engine::Vector3 handle = panel.Find("Slider/Handle")->position();
    const engine::Vector3 fastest = panel.Find("Slider/Mark4")->position();
    Press({handle.x, handle.y});
    Frames(2);
    MoveTo({fastest.x, fastest.y});
    Frames(2);
    Release();
    Frames(2);
  }
  bool FocusMarkerUnder(const engine::Transform& button) {
    return Shown(lessons().efxFocusButton) && lessons().efxFocusButton->transform().parent() == &button;
  }
};

TEST_F(StageTutorials, FirstStageFreezesForTheShipChangeThenWaitsForTheFingerAndTeachesTheSecondChange) {
  PlayStage(0, 0);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);  // step 0
  EXPECT_TRUE(Shown(lessons().tutobjControl));            // the move hint, until a finger is down
  Seconds(1);
  EXPECT_FALSE(Shown(lessons().tutobjControl));
  EXPECT_FALSE(Shown(lessons().tutobjChangePlane));

  Seconds(8.1f);
  ASSERT_TRUE(Shown(lessons().tutobjChangePlane));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(GP_Datas::Instance().isLockChange);
  EXPECT_TRUE(GP_Controller::lockOnlyPosition());
  EXPECT_TRUE(GP_Controller::lockRestoreTime());
  const engine::Transform& hint = *lessons().tutobjChangePlane->transform().children().front();
  EXPECT_FLOAT_EQ(hint.position().x, ship().position().x);
  EXPECT_FLOAT_EQ(hint.position().y, ship().position().y + lessons().deltaPosCam);
  EXPECT_EQ(Stored("First_TutTransformPlayerStart1"), 1);
  Seconds(5);  // frozen: nothing goes on without the change
  EXPECT_TRUE(hint.gameObject().activeSelf());

  world().FindObjectOfType<GP_UI>()->onClickChangePlayer.Invoke();  // the change-ship button
  Frames(1);
  EXPECT_EQ(shipRoot().changes, 2);  // the set-up's change, then the player's
  EXPECT_FALSE(hint.gameObject().activeSelf());
  Seconds(1);  // 0.05 s at a tenth of the speed, then the game stops for the finger
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(GP_Controller::lockOnlyPosition());
  EXPECT_FALSE(GP_Controller::lockRestoreTime());
  EXPECT_TRUE(Shown(lessons().tutobjChangePlane));

  Press({ship().position().x, ship().position().y});
  Frames(2);
  EXPECT_GT(engine::Time::timeScale(), 0);
  Seconds(1.5f);
  EXPECT_FALSE(Shown(lessons().tutobjChangePlane));
  EXPECT_EQ(Stored("First_TutTransformPlayerEnd1"), 1);
  Seconds(6);  // 5 s later the second change
  EXPECT_TRUE(Shown(lessons().tutobjChangePlane2));
  EXPECT_EQ(Stored("First_TutTransformPlayerStart2"), 1);
  EXPECT_TRUE(GP_Tutorials::inTutorial());  // kept until the scene ends
}

TEST_F(StageTutorials, FirstStageHintsSayThatTheGameWaitsForTheLiftAndWhatTheChangeDid) {
  PlayStage(0, 0);
  ASSERT_TRUE(Shown(lessons().tutobjControl));
  EXPECT_EQ(ShownText(*lessons().tutobjControl, "Text"), English("txt_tut_move"));
  ExpectReadableTexts(*lessons().tutobjControl);
  Press({0, -5});  // the player steers and keeps the finger down
  Frames(2);
  MoveTo({0.5f, -5});
  Seconds(9.2f);

  engine::GameObject& panel = *lessons().tutobjChangePlane;
  ASSERT_TRUE(Shown(lessons().tutobjChangePlane));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(ShownText(panel, "Hint/Bubble/Text"), English("txt_tut_changeship"));
  EXPECT_EQ(ShownText(panel, "Note/Text"), "") << "nothing has changed yet";
  ExpectReadableTexts(panel);
  Screenshot(world(), "lesson_change_ship");
  Seconds(30);  // held: the game waits, and the hint still says for what
  EXPECT_EQ(ShownText(panel, "Hint/Bubble/Text"), English("txt_tut_changeship"));

  Release();  // lifting the finger changes the ship
  Frames(2);
  EXPECT_EQ(shipRoot().changes, 2);
  EXPECT_EQ(ShownText(panel, "Hint/Bubble/Text"), "");
  EXPECT_EQ(ShownText(panel, "Note/Text"), English("txt_tut_changeship_done"));
  ExpectReadableTexts(panel);
  Screenshot(world(), "lesson_ship_changed");
  Seconds(1);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "stopped until the touch the note asks for";
  Press({0, -5});
  Seconds(1.5f);
  EXPECT_FALSE(Shown(lessons().tutobjChangePlane));
  EXPECT_GT(engine::Time::timeScale(), 0);
}

// With the ship at either side of the screen, the ship-change hint's bubble still lies whole on
// the screen, its frame clear of the screen's side.
class ChangeHintBesideAnEdge : public StageTutorials, public ::testing::WithParamInterface<float> {};

TEST_P(ChangeHintBesideAnEdge, StaysWholeOnTheScreen) {
  PlayStage(0, 0);
  Press({0, -5});
  Frames(2);
  MoveTo({GetParam(), -5});
  Seconds(9.2f);
  ASSERT_TRUE(Shown(lessons().tutobjChangePlane));
  const engine::Transform& bubble = *lessons().tutobjChangePlane->transform().Find("Hint/Bubble");
  const auto& card = *bubble.gameObject().GetComponent<engine::SpriteRenderer>();
  const float half = card.size().x * std::abs(bubble.lossyScale().x) / 2;
  const engine::Rect view = engine::Camera::main()->worldRect();
  constexpr float kClear = 0.1f;
  EXPECT_GE(bubble.position().x - half, view.xMin() + kClear) << "ship at " << ship().position().x;
  EXPECT_LE(bubble.position().x + half, view.xMax() - kClear) << "ship at " << ship().position().x;
}

INSTANTIATE_TEST_SUITE_P(EitherSide, ChangeHintBesideAnEdge, ::testing::Values(-5.4f, 5.4f));

TEST_F(StageTutorials, DroneLessonWaitsForTheDroneAndPointsAtTheSlotThatHoldsIt) {
  PlayerPreferences::SetInt("DroneUsed1", 20001);  // the second wingman slot only
  PlayStage(1, 1);
  engine::Transform& first = FakeButton("BtnSkillDrone");
  engine::Transform& second = FakeButton("BtnSkillDrone2");
  lessons().btnSkillDrone = first;
  lessons().btnSkillDrone2 = second;
  EXPECT_FALSE(GP_Datas::Instance().isLockChange);  // changes allowed at once
  Seconds(10);
  EXPECT_FALSE(Shown(lessons().tutobjUseDroneSkill));  // no drone has come in yet

  Post(EventID::OnDroneAppear);
  Seconds(3.8f);
  EXPECT_GT(engine::Time::timeScale(), 0);
  Seconds(0.2f);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Shown(lessons().tutobjUseDroneSkill));
  EXPECT_TRUE(Shown(lessons().coverObject));
  EXPECT_TRUE(FocusMarkerUnder(second));
  EXPECT_EQ(Stored("First_TutUseDroneSkillStart"), 1);

  controller().onSkillDrone.Invoke();
  Frames(1);
  EXPECT_FALSE(Shown(lessons().tutobjUseDroneSkill));
  EXPECT_FALSE(Shown(lessons().coverObject));
  EXPECT_FALSE(lessons().efxFocusButton->activeSelf());
  EXPECT_EQ(lessons().efxFocusButton->transform().parent(), &PoolingManager::instance->transform());
  EXPECT_EQ(engine::Time::timeScale(), GP_Time::timeScale());
  EXPECT_EQ(Stored("First_TutUseDroneSkillEnd"), 1);
}

TEST_F(StageTutorials, DroneLessonWaitsForASkillUsedBeforeItToBeReadyAgainBeforeItFreezesTheGame) {
  PlayerPreferences::SetInt("DroneUsed0", 20001);
  PlayStage(1, 1);
  Post(EventID::OnDroneAppear);
  Seconds(1);
  GP_UI& ui = *world().FindObjectOfType<GP_UI>();
  ui.OnPressButtonUseDroneSkill(0);  // the key W, before the lesson points at the button
  ASSERT_TRUE(GP_Datas::Instance().isUsingSkill);
  ASSERT_FALSE(GP_Datas::IsDroneAbilityReady(0));
  Seconds(6);  // the lesson's own moment, 2 + 3.9 s into play, has come
  // The skill's cooldown still runs: freezing the game now would leave the lesson's button
  // dead for ever.
  EXPECT_FALSE(Shown(lessons().tutobjUseDroneSkill));
  EXPECT_GT(engine::Time::timeScale(), 0);
  Seconds(2.5f);  // the first use's 8 s cooldown is over
  ASSERT_TRUE(Shown(lessons().tutobjUseDroneSkill));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  ui.OnPressButtonUseDroneSkill(0);
  Frames(1);
  EXPECT_FALSE(Shown(lessons().tutobjUseDroneSkill));
  EXPECT_GT(engine::Time::timeScale(), 0);
}

TEST_F(StageTutorials, DroneLessonWithoutADroneIsSkippedInsteadOfWaitingForEver) {
  PlayStage(1, 1);  // no drone in either slot
  Seconds(2.1f);
  Post(EventID::OnDroneAppear);  // even a stray notice does not start it
  Seconds(5);
  EXPECT_FALSE(Shown(lessons().tutobjUseDroneSkill));
  EXPECT_GT(engine::Time::timeScale(), 0);
  EXPECT_EQ(Stored("First_TutUseDroneSkillStart"), 0);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
}

TEST_F(StageTutorials, ThirdStageTalentLessonEndsOnTheTouchBurstAndRaisesStepTwoOnly) {
  struct Case {
    int step, stepAfter;
  } cases[] = {{2, 3}, {6, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    PlayerPreferences::SetInt("TALENT_SELECTED", 0);
    PlayerPreferences::SetInt("TUT_TOUCH_SKILL", 0);
    GP_Tutorials::RefreshDatas();
    PlayStage(2, c.step, true);
    Seconds(3.1f);
    ASSERT_TRUE(Shown(lessons().tutobjTouchSkill));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(GP_Controller::lockMove());
    EXPECT_FALSE(GP_Controller::lockTalent());                                 // unlocked for the lesson's own burst
    EXPECT_EQ(lessons().tutobjTouchSkill->transform().children().size(), 0u);  // the hint rides on the ship
    EXPECT_EQ(Stored("TUT_TOUCH_SKILL"), 0);

    Post(EventID::OnTouchBurst);
    Frames(1);
    EXPECT_FALSE(Shown(lessons().tutobjTouchSkill));
    EXPECT_FALSE(GP_Controller::lockMove());
    EXPECT_FALSE(GP_Controller::lockRestoreTime());
    EXPECT_EQ(engine::Time::timeScale(), GP_Time::timeScale());
    EXPECT_EQ(Stored("TUT_TOUCH_SKILL"), 1);
    EXPECT_EQ(Stored("TUTORIAL"), c.stepAfter);
  }
}

TEST_F(StageTutorials, ThirdStageWithAChosenTalentThatCannotFireSkipsTheLessonInsteadOfFreezingForEver) {
  PlayerPreferences::SetInt("TALENT_SELECTED", 0);  // chosen, but the ship's talent is not live
  PlayStage(2, 2);
  Seconds(4);
  EXPECT_FALSE(Shown(lessons().tutobjTouchSkill));
  EXPECT_GT(engine::Time::timeScale(), 0);
  EXPECT_FALSE(GP_Controller::lockMove());
  EXPECT_EQ(Stored("TUT_TOUCH_SKILL"), 1);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
}

TEST_F(StageTutorials, ThirdStageWithoutATalentMarksTheLessonDoneAndEndsTheLessonPart) {
  PlayStage(2, 2);
  EXPECT_EQ(Stored("TUT_TOUCH_SKILL"), 1);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);  // the lesson part is over
  EXPECT_FALSE(GP_Datas::Instance().isLockChange);
  Seconds(4);
  EXPECT_FALSE(Shown(lessons().tutobjTouchSkill));
}

TEST_F(StageTutorials, FourthStageSpeedLessonPausesUntilAcceptedAndSlidesIntoThePauseButton) {
  PlayStage(3, 6);
  engine::Transform& pause = FakeButton("BtnPause", {4, 8, 0});
  lessons().btnPause = pause.gameObject();
  Seconds(1.1f);
  ASSERT_TRUE(Shown(lessons().tutSettings));
  EXPECT_TRUE(Shown(lessons().coverObject));
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Board_Pause::hasTutTimeScale());
  EXPECT_EQ(Stored("First_TutChangeGameSpeed"), 1);

  lessons().OnPressedButtonQuitTutSettings();
  EXPECT_EQ(Stored("First_ClickAcceptGameSpeed"), 1);
  Frames(10);  // the flight takes real time while the game is stopped
  EXPECT_TRUE(Shown(lessons().tutSettings));
  EXPECT_LT(lessons().tutSettings->transform().localScale().x, 1);
  Seconds(1.5f);
  EXPECT_FALSE(Shown(lessons().tutSettings));
  EXPECT_FALSE(Shown(lessons().coverObject));
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_EQ(engine::Time::timeScale(), GP_Time::timeScale());
  EXPECT_EQ(Stored("TutSettings"), 1);
  EXPECT_FALSE(GP_Tutorials::inTutorial());
}

TEST_F(StageTutorials, FourthStageSpeedLessonWithTheFingerHeldSaysToLiftItAndIsPlayedToTheEndByTouch) {
  PlayStage(3, 6);
  engine::Transform& pause = FakeButton("BtnPause", {4, 8, 0});
  lessons().btnPause = pause.gameObject();
  Press({0, -5});  // steering when the lesson comes
  Frames(2);
  MoveTo({0.5f, -5});
  Seconds(1.1f);
  engine::GameObject& panel = *lessons().tutSettings;
  ASSERT_TRUE(Shown(lessons().tutSettings));
  ExpectReadableTexts(panel);
  EXPECT_EQ(ShownText(panel, "Title"), English("txt_gamespeed"));
  EXPECT_EQ(ShownText(panel, "Info"), English("txt_speed_lv1"));
  EXPECT_EQ(ShownText(panel, "Guide"), English("txt_tut_speed_lift"));
  const auto& content = *panel.GetComponent<Tut_Settings1>();
  for (const auto& mark : content.allTimeSliderRends) {
    ASSERT_TRUE(mark);
    EXPECT_FLOAT_EQ(mark->size().x, 0.25f) << "a mark keeps its size with its table's picture";
    EXPECT_FLOAT_EQ(mark->size().y, 0.25f);
  }
  Seconds(120);  // minutes with the finger down: the panel still says what to do
  EXPECT_EQ(ShownText(panel, "Guide"), English("txt_tut_speed_lift"));
  Screenshot(world(), "lesson_speed_finger_held");
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);

  Release();
  Frames(2);
  EXPECT_EQ(ShownText(panel, "Guide"), English("txt_tut_speed_drag"));
  PickTheFastestSpeed();
  EXPECT_FLOAT_EQ(GP_Time::timeMulti(), 2);
  ASSERT_TRUE(content.btnAccept->activeSelf());
  EXPECT_EQ(ShownText(*content.btnAccept, "Text"), English("txt_accept"));
  EXPECT_EQ(ShownText(panel, "Guide"), English("txt_tut_speed_drag"));
  ExpectReadableTexts(panel);
  Screenshot(world(), "lesson_speed_changed");

  const engine::Vector3 accept = content.btnAccept->transform().position();
  Press({accept.x, accept.y});
  Frames(3);
  Release();
  Seconds(1.5f);
  EXPECT_FALSE(Shown(lessons().tutSettings));
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_EQ(Stored("TutSettings"), 1);
}

// The lesson as it stands before a pause: its panel and cover over the stopped game, not done.
void ExpectSpeedLessonWaiting(GP_TutorialLessons& lessons) {
  EXPECT_TRUE(lessons.tutSettings->activeSelf());
  EXPECT_TRUE(lessons.coverObject->activeSelf());
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(PlayerPreferences::GetInt("TutSettings", 0), 0);
}

// The speed lesson with the stage's real boards: the pause board opens over it as in play.
class SpeedLessonUnderThePause : public StageTutorials,
                                 public ::testing::WithParamInterface<bool /* by the pause button, else the back key */> {
 protected:
  SpeedLessonUnderThePause() { RegisterStageBoardTemplates(); }
  void OpenThePause() {
    if (GetParam()) Tap("GP_Display", "BtnPause/Face");
    else BackKey();
    Frames(2);
  }
};

// Opened over the lesson, the pause board shows its speed hint, keeps its taps from the lesson
// beneath, and its Resume gives the lesson back as it was: the game stays stopped under it
// until the player picks a speed and taps Accept, and then plays on, with the pause working
// as ever.
TEST_P(SpeedLessonUnderThePause, GivesTheLessonBackAsItWasAndTheLessonStillEndsByTouch) {
  PlayStage(3, 6);
  Seconds(1.1f);
  ASSERT_TRUE(Shown(lessons().tutSettings));
  PickTheFastestSpeed();
  const auto& content = *lessons().tutSettings->GetComponent<Tut_Settings1>();
  ASSERT_TRUE(content.btnAccept->activeSelf());

  OpenThePause();
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPause);
  engine::GameObject& board = *world().Find("Board_Pause");
  EXPECT_TRUE(board.transform().Find("SpeedHint")->gameObject().activeSelf()) << "the pause board's speed hint";
  const engine::Vector3 accept = content.btnAccept->transform().position();
  Press({accept.x, accept.y});  // on the pause board's panel, over the lesson's Accept beneath
  Frames(2);
  Release();
  Frames(2);
  EXPECT_TRUE(Shown(lessons().tutSettings)) << "a tap on the pause board reached the lesson";
  Tap("Board_Pause", "Btn_Resume");
  Frames(30);
  EXPECT_FALSE(board.activeSelf()) << "the pause board closed";
  ExpectSpeedLessonWaiting(lessons());

  Tap("GP_Tutorials", "Settings/Accept");
  Seconds(1.5f);
  EXPECT_FALSE(Shown(lessons().tutSettings));
  EXPECT_FALSE(Shown(lessons().coverObject));
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_GT(engine::Time::timeScale(), 0);
  EXPECT_EQ(Stored("TutSettings"), 1);

  OpenThePause();  // the pause works as ever once the lesson is over
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPause);
  Tap("Board_Pause", "Btn_Resume");
  Frames(2);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_GT(engine::Time::timeScale(), 0);
}

INSTANTIATE_TEST_SUITE_P(ByButtonOrBackKey, SpeedLessonUnderThePause, ::testing::Bool());

TEST_F(StageTutorials, BossSpeedLessonShowsOncePerDeviceMarkedBeforeItOpens) {
  PlayStage(14, 6);
  engine::Transform& pause = FakeButton("BtnPause", {4, 8, 0});
  lessons().btnPause = pause.gameObject();
  GP_Tutorials::instance()->StartTutChangeGameSpeedBoss();
  EXPECT_EQ(Stored("TUTTIMESCALE"), 1);
  EXPECT_TRUE(Shown(lessons().tutSettings2));
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  ASSERT_TRUE(Shown(lessons().efxFocusButton));
  EXPECT_EQ(lessons().efxFocusButton->transform().position(), (engine::Vector3{4, 8, -0.5f}));

  lessons().OnPressedButtonQuitTutSettings();
  Seconds(1.5f);
  EXPECT_FALSE(Shown(lessons().tutSettings2));
  EXPECT_FALSE(Shown(lessons().efxFocusButton));
  EXPECT_FALSE(GP_Tutorials::inTutorial());
  EXPECT_EQ(Stored("First_ClickAcceptGameSpeed"), 0);  // counted for the stage lesson only

  GP_Tutorials::instance()->StartTutChangeGameSpeedBoss();
  EXPECT_FALSE(Shown(lessons().tutSettings2));
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
}

TEST_F(StageTutorials, MainSkillLessonIsOfferedUntilTheSkillIsUsedDuringIt) {
  PlayerPreferences::SetInt("PlayerStatPoints4", 1);
  PlayStage(5, 6);
  engine::Transform& skill = FakeButton("BtnSkillPlayer");
  EXPECT_FALSE(GP_Tutorials::inTutorial());
  EXPECT_TRUE(Shown(lessons().efxFocusButton));  // placed before the stand-in button existed
  lessons().btnSkillPlayer = skill;

  controller().onSkillPlayer.Invoke();
  Frames(1);
  EXPECT_EQ(Stored("TUT_MAIN_SKILL"), 1);
  EXPECT_FALSE(Shown(lessons().efxFocusButton));
}

// ---- the speed panel's content ----

class SpeedPanel : public StageTutorials {
 protected:
  // Opens the stage lesson's panel (normal speed table 0.8, 1, 1.2, 1.5, 2).
  Tut_Settings1& Open() {
    PlayStage(3, 6);
    Seconds(1.1f);
    return *lessons().tutSettings->GetComponent<Tut_Settings1>();
  }
};

TEST_F(SpeedPanel, SliderValuesPickTheirTruncatedLevelWithinTheTable) {
  Tut_Settings1& panel = Open();
  Frames(1);  // its start hands the slider the change handler
  struct Case {
    float value, multiplier;
  } cases[] = {{2.9f, 1.2f}, {-1, 0.8f}, {4, 2}, {9, 2}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    panel.OnChangeSlider(c.value);
    EXPECT_FLOAT_EQ(GP_Time::timeMulti(), c.multiplier);
  }
  EXPECT_TRUE(panel.btnAccept->activeSelf());
}

TEST_F(SpeedPanel, OpeningAppliesTheSavedSpeedAndAnUnknownSpeedShowsLevelOne) {
  struct Case {
    float saved, multiplier, sliderValue;
  } cases[] = {{-1, 1, 1}, {1.5f, 1.5f, 3}, {2.5f, 2.5f, 1}};  // 2.5 is only in the fast table
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    PlayerPreferences::SetFloat("SAVE_SPEED", c.saved);  // the normal table's saved speed
    PlayerPreferences::SetInt("TutSettings", 0);
    Tut_Settings1& panel = Open();
    EXPECT_FLOAT_EQ(GP_Time::timeMulti(), c.multiplier);
    EXPECT_FLOAT_EQ(GP_Time::rawTimeScale(), 1);
    EXPECT_FLOAT_EQ(panel.sliderTimeScale->Value(), c.sliderValue);
    EXPECT_FALSE(panel.btnAccept->activeSelf());
    lessons().OnPressedButtonQuitTutSettings();  // accepted before the next run
    Seconds(1.5f);
  }
}

TEST_F(SpeedPanel, ChangesCountOncePerPanelUpToFiveAndFollowASavedSpeed) {
  TimeSlider::SetCountChange(4);
  Tut_Settings1& panel = Open();
  Frames(1);
  EXPECT_FALSE(panel.btnSave->activeSelf());
  panel.OnChangeSlider(3);
  panel.OnChangeSlider(0);
  EXPECT_EQ(TimeSlider::CountChange(), 5);
  EXPECT_TRUE(panel.btnSave->activeSelf());
  EXPECT_FLOAT_EQ(panel.bgRend->size().x, 7.2f);

  panel.OnPressedButtonSave();
  EXPECT_FLOAT_EQ(TimeSlider::SaveSpeed(), 0.8f);
  panel.OnChangeSlider(4);
  EXPECT_FLOAT_EQ(TimeSlider::SaveSpeed(), 2);  // a saved speed follows the slider
  panel.OnPressedButtonSave();
  EXPECT_FLOAT_EQ(TimeSlider::SaveSpeed(), -1);
  EXPECT_EQ(TimeSlider::CountChange(), 5);
}

}  // namespace
}  // namespace stage_e2e
