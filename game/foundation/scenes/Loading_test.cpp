#include "game/foundation/scenes/Loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/ScenesManager.h"

namespace {

// Notes each new text of the label late in every frame, before a scene switch can remove it.
class TextWatcher : public engine::Component {
 public:
  TextWatcher(const engine::TextLabel& label, std::vector<std::string>& shown) : label_(label), shown_(shown) {}
  void LateUpdate() override {
    if (shown_.empty() || shown_.back() != label_.text()) shown_.push_back(label_.text());
  }

 private:
  const engine::TextLabel& label_;
  std::vector<std::string>& shown_;
};

// A loading scene: the camera, the background and the progress label.
struct LoadingScene {
  engine::Ref<engine::SpriteRenderer> background;
  engine::Ref<engine::TextLabel> label;
  std::vector<std::string> shown;

  void Build() {
    engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    engine::GameObject& object = engine::GameObject::Create("Loading");
    Loading& loading = object.AddComponent<Loading>();
    background = &object.AddComponent<engine::SpriteRenderer>("Bg");
    label = &engine::GameObject::Create("Progress").AddComponent<engine::TextLabel>();
    label->gameObject().AddComponent<TextWatcher>(*label, shown);
    loading.bgRenderer = background;
    loading.textProgress = label;
  }
};

TEST(Loading, ShowsTheBackgroundLoadOfTheStageAsAPercentageAndSwitchesToIt) {
  LoadingScene scene;
  engine::SceneManager::Define(2, "Game", [] {});
  engine::SceneManager::Define(5, "Loading", [&scene] { scene.Build(); });
  engine::testing::HeadlessEngine run;
  run.world.scenes().LoadScene(5);
  engine::Time::SetTimeScale(0);

  run.Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(scene.background->size().x, 10.8f);
  EXPECT_FLOAT_EQ(scene.background->size().y, 19.2f);

  const std::string text = language::LanguageManager::GetText("txt_loading");
  for (int frame = 0; frame < 40 && scene.label; ++frame) run.Frames(1);
  // The number reaches 100 when the load reports 0.9, before the switch.
  EXPECT_EQ(scene.shown, (std::vector<std::string>{text + " 0%", text + " 33%", text + " 67%", text + " 100%"}));
  EXPECT_EQ(scene.label, nullptr);  // the stage scene replaced the loading scene
  EXPECT_EQ(ScenesManager::Current(), ScenesManager::Scene::Game);
  EXPECT_EQ(run.world.scenes().GetActiveScene().buildIndex, 2);
}

}  // namespace
