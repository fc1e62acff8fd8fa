/*
 * Tests labels, tip texts and the language row on a headless engine by reading what their text and
 * sprite components hold after a frame, a change of language or an activation. LabelTest writes
 * two small tables into a temporary folder, so its expected strings are fixed here. The tip tests
 * set no asset root and compare against LanguageManager's own answers instead.
 */
#include "game/foundation/localization/LanguageLabel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Resources.h"
#include "engine/core/TempDirectory.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/store/DeviceStore.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/LanguageRichText.h"
#include "game/foundation/localization/LanguageText.h"
#include "game/foundation/localization/LanguageTextMesh.h"
#include "game/foundation/localization/Language_Behaviour.h"
#include "game/foundation/localization/LoadingTipText.h"
#include "game/foundation/localization/TipText.h"
#include "game/foundation/localization/UpperText.h"

namespace {

using language::Language;
using language::LanguageManager;

class LabelTest : public ::testing::Test {
 protected:
  // The Russian table leaves out txt_title, so that key can only come from the English one.
  LabelTest() {
    std::filesystem::create_directories(assets.path() / "Language Assets");
    std::ofstream(assets.path() / "Language Assets" / "Language Assets English.json")
        << R"({"listKey":["txt_loading","txt_title"],"listValue":["Loading...","<color=#ff0000>Hangar</color> ë"]})";
    std::ofstream(assets.path() / "Language Assets" / "Language Assets Russian.json")
        << R"({"listKey":["txt_loading"],"listValue":["Загрузка..."]})";
    // Must come before the first lookup: a table that is not found is remembered as failed for the
    // run and would not be read again.
    run.world.resources().SetAssetRoot(assets.path());
  }

  // The key and the label are assigned after AddComponent, so tests that rely on Start to show the
  // text run a frame first; direct calls to SetKey or SetText need none.
  template <class L>
  L& Label(const std::string& key, engine::TextLabel*& shown) {
    engine::GameObject& object = engine::GameObject::Create(key);
    shown = &object.AddComponent<engine::TextLabel>();
    L& label = object.AddComponent<L>();
    label.key = key;
    label.text = shown;
    return label;
  }

  // Declared before the engine, so the folder exists first and is removed only after the engine is
  // gone.
  engine::TempDirectory assets{"label-test"};
  engine::testing::HeadlessEngine run;
};

TEST_F(LabelTest, LabelsShowTheirKeyAndFollowEveryChangeOfLanguage) {
  engine::TextLabel* plain = nullptr;
  engine::TextLabel* rich = nullptr;
  Label<LanguageText>("txt_loading", plain);
  Label<LanguageRichText>("txt_loading", rich);
  run.Frames(1);
  EXPECT_EQ(plain->text(), "Loading...");
  // Listeners run inside SetLanguage, so the Russian text is expected without another frame.
  LanguageManager::SetLanguage(Language::Russian);
  EXPECT_EQ(plain->text(), "Загрузка...");
  EXPECT_EQ(rich->text(), "Загрузка...");
}

// No frame is run here: SetKey looks the text up itself. The rich text keeps its colour tag, and a
// key found in no table appears as the key.
TEST_F(LabelTest, SetKeyShowsTheNewKeyAtOnce) {
  engine::TextLabel* shown = nullptr;
  LanguageRichText& label = Label<LanguageRichText>("txt_loading", shown);
  label.SetKey("txt_title");
  EXPECT_EQ(shown->text(), "<color=#ff0000>Hangar</color> ë");
  label.SetKey("txt_unknown");
  EXPECT_EQ(shown->text(), "txt_unknown");
}

// The tag has to stay in lower case while the text around it changes, including letters outside
// ASCII such as ë to Ë.
TEST_F(LabelTest, UpperCaseKeepsTagsAndHandlesEveryAlphabet) {
  engine::TextLabel* shown = nullptr;
  LanguageText& label = Label<LanguageText>("txt_title", shown);
  label.toUpper = true;
  label.SetText();
  EXPECT_EQ(shown->text(), "<color=#ff0000>HANGAR</color> Ë");
  LanguageManager::SetLanguage(Language::Russian);
  // SetKey makes a fresh lookup, so this check does not depend on the change notice reaching the
  // label.
  label.SetKey("txt_loading");
  EXPECT_EQ(shown->text(), "ЗАГРУЗКА...");
  EXPECT_EQ(language::ToUpperText("a < b, \xff ok"), "A < B, \xff OK");  // a lone '<' and a stray byte
}

TEST_F(LabelTest, TextMeshFindsItsOwnLabelAndAMissingLabelIsOnlyWarned) {
  engine::GameObject& object = engine::GameObject::Create("Mesh");
  engine::TextLabel& shown = object.AddComponent<engine::TextLabel>();
  // Its text field is left unset on purpose: the label must find the TextLabel on its own object.
  object.AddComponent<LanguageTextMesh>().key = "txt_loading";
  // Opened before the frame so that it catches the warning raised when the bare label shows its
  // text. The list is compared whole, so one more captured message would fail the test.
  foundation::testing::LogCapture log;
  engine::GameObject::Create("Bare").AddComponent<LanguageText>().key = "txt_title";
  run.Frames(1);
  EXPECT_EQ(shown.text(), "Loading...");
  EXPECT_EQ(log.texts(), std::vector<std::string>{"MISSING:txt_title"});
}

TEST_F(LabelTest, ADestroyedLabelNoLongerFollows) {
  engine::TextLabel* shown = nullptr;
  LanguageText& label = Label<LanguageText>("txt_loading", shown);
  run.Frames(1);
  // The raw pointer would dangle after the destruction, while the Ref compares equal to nullptr
  // once its label is gone.
  engine::Ref<engine::TextLabel> handle = shown;
  run.world.DestroyImmediate(&label.gameObject());
  LanguageManager::SetLanguage(Language::Russian);  // must not reach the destroyed label
  EXPECT_EQ(handle, nullptr);
}

TEST(TipText, BeforeTheTutorialsOnlyTheFirstTwoTips) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& object = engine::GameObject::Create("Tip");
  // Kept inactive until textTip is assigned, because activation is what shows a tip.
  object.SetActive(false);
  TipText& tip = object.AddComponent<TipText>();
  tip.textTip = &object.AddComponent<engine::TextLabel>();
  auto shownTips = [&] {
    std::set<std::string> shown;
    // Collects the set of tips over many activations, so their order does not matter. If five tips
    // were equally likely, a given one would be missed in 200 rounds with a chance of (4/5)^200,
    // about 4e-20.
    for (int i = 0; i < 200; ++i) {
      object.SetActive(true);
      shown.insert(tip.textTip->text());
      object.SetActive(false);
    }
    return shown;
  };
  // Goes through the same lookup as the tips, so the test checks which keys were picked and holds
  // whatever the texts are, even when the key itself comes back.
  auto texts = [](std::initializer_list<int> numbers) {
    std::set<std::string> out;
    for (int n : numbers) out.insert(LanguageManager::GetText("txt_tip_" + std::to_string(n)));
    return out;
  };
  EXPECT_EQ(shownTips(), texts({0, 1}));
  // The same object is used again, so the stored value has to be noticed at a later activation:
  // the set grows from tips 0 and 1 to tips 0 to 4.
  run.world.services().Find<engine::DeviceStore>()->SetInt("TutSettings", 1);
  EXPECT_EQ(shownTips(), texts({0, 1, 2, 3, 4}));
}

TEST(LoadingTipText, FirstTipWithItsPictureOncePerInstallationAndTheBossTheme) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& object = engine::GameObject::Create("Loading");
  object.SetActive(false);
  LoadingTipText& tip = object.AddComponent<LoadingTipText>();
  tip.textTip = &object.AddComponent<engine::TextLabel>();
  // The picture sits on a child because the object's own SpriteRenderer serves as the background.
  engine::GameObject& image = engine::GameObject::Create("Image", &object.transform());
  tip.imageTip = &image.AddComponent<engine::SpriteRenderer>();
  tip.listImages = {engine::Sprite::Named("TipPicture0")};
  tip.bgRend = &object.AddComponent<engine::SpriteRenderer>();
  tip.allBgSprite = {engine::Sprite::Named("LoadingBg"), engine::Sprite::Named("LoadingBgBoss")};
  engine::GameObject& fx = engine::GameObject::Create("FxBoss", &object.transform());
  tip.fxBoss = &fx;

  // The first activation in a fresh store: tip 0 with its picture, the first background and no
  // boss effect.
  object.SetActive(true);
  EXPECT_EQ(tip.textTip->text(), LanguageManager::GetText("txt_tiploading_0"));
  EXPECT_TRUE(tip.imageTip->enabled());
  EXPECT_EQ(tip.imageTip->sprite().name, "TipPicture0");
  EXPECT_EQ(tip.bgRend->sprite().name, "LoadingBg");
  EXPECT_FALSE(fx.activeSelf());

  // A static flag, shared by all instances and tests in the process, so it is put back below.
  LoadingTipText::isBossTheme = true;
  std::set<std::string> later;
  // These activations share the store of the first one, so the picture must stay off in each
  // round.
  for (int i = 0; i < 100; ++i) {
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(tip.imageTip->enabled());
    later.insert(tip.textTip->text());
  }
  LoadingTipText::isBossTheme = false;
  // Still the state of the last activation: resetting the flag does not touch the object until it
  // is activated again.
  EXPECT_EQ(tip.bgRend->sprite().name, "LoadingBgBoss");
  EXPECT_TRUE(fx.activeSelf());
  EXPECT_EQ(later.size(), 4u);  // before the tutorials: tips 0 to 3
}

TEST(Language_Behaviour, ShowsTheRowsFlagNameAndColour) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& row = engine::GameObject::Create("Row");
  Language_Behaviour& behaviour = row.AddComponent<Language_Behaviour>();
  behaviour.barRenderer = &row.AddComponent<engine::SpriteRenderer>();
  // The flag needs a child of its own, since the row's SpriteRenderer is the bar that SetColor
  // tints.
  behaviour.flagRenderer = &engine::GameObject::Create("Flag", &row.transform()).AddComponent<engine::SpriteRenderer>();
  behaviour.textLanguage = &engine::GameObject::Create("Name", &row.transform()).AddComponent<engine::TextLabel>();
  behaviour.SetLanguageBar(engine::Sprite::Named("Flag_Russian"), "Русский");
  behaviour.SetColor(engine::Color::yellow());
  EXPECT_EQ(behaviour.flagRenderer->sprite().name, "Flag_Russian");
  EXPECT_EQ(behaviour.textLanguage->text(), "Русский");
  EXPECT_EQ(behaviour.barRenderer->color(), engine::Color::yellow());
}

}  // namespace
