/*
 * Tests table loading, fallback, the stored choice and change notices against small tables written
 * to a temporary folder, then checks the language names and the game's own English table. Tables
 * and listeners are kept per run, so cases that need a clean start create an engine of their own
 * inside the test. Expected texts name their source, as in "Both RU", so a failure shows which
 * table answered.
 */
#include "game/foundation/localization/LanguageManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Resources.h"
#include "engine/core/TempDirectory.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/store/DeviceStore.h"

namespace {

using language::Language;
using language::LanguageManager;

// The file name has to equal kTablePath plus the language's name plus ".json", or the lookup will
// not find it.
void WriteTable(const std::filesystem::path& root, const std::string& name, const std::string& json) {
  std::filesystem::create_directories(root / "Language Assets");
  std::ofstream(root / "Language Assets" / ("Language Assets " + name + ".json")) << json;
}

// A run whose language tables come from a folder of the test's own.
class LanguageTest : public ::testing::Test {
 protected:
  LanguageTest() {
    // txt_both appears twice so that a lookup returning the second occurrence would be noticed.
    WriteTable(assets.path(), "English",
               R"({"listKey":["txt_both","txt_en_only","txt_empty_in_ru","txt_both"],)"
               R"("listValue":["Both EN","English only","Empty in RU","second occurrence"]})");
    // Holds one key with an empty text and one key that English lacks, for the two ends of the
    // fallback.
    WriteTable(assets.path(), "Russian",
               R"({"listKey":["txt_both","txt_empty_in_ru","txt_ru_only"],"listValue":["Both RU","","Russian only"]})");
    // Cut off inside the key list, so the file exists but cannot be parsed.
    WriteTable(assets.path(), "Thai", R"({"listKey":["broken")");
    run.world.resources().SetAssetRoot(assets.path());
  }
  engine::DeviceStore& store() { return *run.world.services().Find<engine::DeviceStore>(); }

  // Declared before the engine, so the folder outlives it.
  engine::TempDirectory assets{"language-test"};
  engine::testing::HeadlessEngine run;
};

TEST_F(LanguageTest, LookupFallsBackToEnglishThenToTheKey) {
  LanguageManager::SetLanguage(Language::Russian);
  struct Case {
    const char* key;
    bool defaultLang;
    const char* text;
  };
  // txt_ru_only is asked for twice: normally the Russian table answers, but with defaultLang that
  // table is skipped, English has no such key and the key itself comes back.
  const Case cases[] = {
      {"txt_both", false, "Both RU"},         {"txt_ru_only", false, "Russian only"},
      {"txt_en_only", false, "English only"}, {"txt_empty_in_ru", false, "Empty in RU"},
      {"txt_nowhere", false, "txt_nowhere"},  {"txt_both", true, "Both EN"},
      {"txt_ru_only", true, "txt_ru_only"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageManager::GetText(c.key, c.defaultLang), c.text) << c.key;
}

TEST_F(LanguageTest, FirstLookupSelectsAndStoresTheSystemLanguage) {
  struct Case {
    const char* system;
    Language expected;
    const char* text;
  };
  // SerboCroatian is a known name without a table here: the text comes from English, yet the
  // language stored is still SerboCroatian. The last two names are unknown and become English
  // itself.
  const Case cases[] = {
      {"Russian", Language::Russian, "Both RU"},
      {"SerboCroatian", Language::SerboCroatian, "Both EN"},
      {"ChineseTraditional", Language::English, "Both EN"},
      {"Klingon", Language::English, "Both EN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    // A new engine per case, so neither the stored language nor the tables already tried carry
    // over from the case before.
    engine::testing::HeadlessEngine fresh;
    fresh.world.resources().SetAssetRoot(assets.path());
    fresh.world.app().systemLanguage = c.system;
    EXPECT_EQ(LanguageManager::language(), c.expected);
    // language() alone must not have stored anything; only the lookup that follows does.
    EXPECT_FALSE(fresh.world.services().Find<engine::DeviceStore>()->HasKey("Language"));
    EXPECT_EQ(LanguageManager::GetText("txt_both"), c.text);
    // The default of -1 tells a missing value from English, which is stored as 0.
    EXPECT_EQ(fresh.world.services().Find<engine::DeviceStore>()->GetInt("Language", -1), static_cast<int>(c.expected));
  }
}

TEST_F(LanguageTest, StoredChoiceWinsOverTheSystemLanguage) {
  // French has no table here either, so if the system language won, the lookup below would end at
  // the key instead of the Russian text.
  run.world.app().systemLanguage = "French";
  store().SetInt("Language", static_cast<int>(Language::Russian));
  EXPECT_EQ(LanguageManager::GetText("txt_ru_only"), "Russian only");
}

// A language without a usable table: one change notice, then English and the key, and
// lookups made from inside the notice come back instead of selecting the language again.
TEST_F(LanguageTest, MissingOrBrokenTableIsTriedOnce) {
  // Japanese has no file and Thai has a broken one; both must end as an empty entry that is not
  // tried again.
  for (Language missing : {Language::Japanese, Language::Thai}) {
    SCOPED_TRACE(language::ToString(missing));
    engine::testing::HeadlessEngine fresh;
    fresh.world.resources().SetAssetRoot(assets.path());
    fresh.world.services().Find<engine::DeviceStore>()->SetInt("Language", static_cast<int>(missing));
    engine::Component& label = engine::GameObject::Create("Label").AddComponent<engine::Component>();
    int notices = 0;
    std::string shown;
    // The lookup inside the notice is the point of the test: if it selected the language again,
    // the calls would recurse.
    LanguageManager::AddOnChangeLanguage(label, [&] {
      ++notices;
      shown = LanguageManager::GetText("txt_en_only");
    });
    // The first lookup selects the stored language and so sends the single notice; the lookups
    // after it must add none.
    EXPECT_EQ(LanguageManager::GetText("txt_both"), "Both EN");
    EXPECT_EQ(LanguageManager::GetText("txt_nowhere"), "txt_nowhere");
    EXPECT_EQ(LanguageManager::GetText("txt_en_only"), "English only");
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(shown, "English only");
    // No table is current even after successful lookups: English served as fallback without
    // becoming the selected language.
    EXPECT_EQ(LanguageManager::languageAssets(), nullptr);
  }
}

TEST_F(LanguageTest, TablesAreLoadedOncePerRun) {
  LanguageManager::SetLanguage(Language::Russian);
  // Loads English before the folder goes, because the last check needs it as the fallback.
  LanguageManager::SetLanguage(Language::English);
  // With the files gone, the texts below can only come from the tables kept in memory.
  std::filesystem::remove_all(assets.path() / "Language Assets");
  LanguageManager::SetLanguage(Language::Russian);
  EXPECT_EQ(LanguageManager::GetText("txt_ru_only"), "Russian only");
  EXPECT_EQ(LanguageManager::GetText("txt_en_only"), "English only");
}

TEST_F(LanguageTest, ChangeListenersRunOnEveryChangeWhileTheirOwnerLives) {
  engine::GameObject& one = engine::GameObject::Create("One");
  engine::GameObject& two = engine::GameObject::Create("Two");
  std::vector<std::string> told;
  // The returned callback is dropped here: this listener is meant to end with its owner, not by
  // removal.
  LanguageManager::AddOnChangeLanguage(one.AddComponent<engine::Component>(), [&] { told.push_back("one"); });
  auto removed =
      LanguageManager::AddOnChangeLanguage(two.AddComponent<engine::Component>(), [&] { told.push_back("two"); });
  LanguageManager::SetLanguage(Language::Russian);
  // Listeners are told in the order in which they were added.
  EXPECT_EQ(told, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(store().GetInt("Language", -1), static_cast<int>(Language::Russian));

  told.clear();
  // From here only "one" is left. It hears the change to English, then its owner is destroyed, so
  // the change back to Russian tells nobody and the list holds a single entry.
  LanguageManager::RemoveOnChangeLanguage(removed);
  LanguageManager::SetLanguage(Language::English);
  run.world.DestroyImmediate(&one);
  LanguageManager::SetLanguage(Language::Russian);
  EXPECT_EQ(told, std::vector<std::string>{"one"});
}

TEST(LanguageNames, MatchTheTablePaths) {
  // 19 is the first value past the enumeration and must come out as its number.
  const std::pair<Language, const char*> cases[] = {{Language::English, "English"},
                                                    {Language::SerboCroatian, "SerboCroatian"},
                                                    {Language::ChineseSimplified, "ChineseSimplified"},
                                                    {static_cast<Language>(19), "19"}};
  for (const auto& [value, name] : cases) EXPECT_EQ(language::ToString(value), name);
  // Pins the last value, which is written to the store as an integer: a language inserted before
  // it would change what stored numbers mean.
  EXPECT_EQ(static_cast<int>(Language::ChineseSimplified), 18);
}

// The game's own English table: readable, one text per key, and holding the keys the
// game's foundation shows.
TEST(EnglishTable, HoldsTheFoundationKeys) {
  // No asset root is set, so this reads the engine's default assets instead of a test folder.
  engine::testing::HeadlessEngine run;
  const language::LanguageAssets* english = LanguageManager::languageAssetsDefault();
  // ASSERT rather than EXPECT, because the pointer is dereferenced below.
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->listKey.size(), english->listValue.size());
  // A set drops duplicates, so equal sizes mean that no key occurs twice; GetText would hide the
  // later text of a repeated key.
  EXPECT_EQ(std::set<std::string>(english->listKey.begin(), english->listKey.end()).size(), english->listKey.size());
  std::vector<std::string> keys = {"txt_loading", "txt_ability_name_16"};
  for (int i = 0; i < 5; ++i) keys.push_back("txt_tip_" + std::to_string(i));
  for (int i = 0; i < 6; ++i) keys.push_back("txt_tiploading_" + std::to_string(i));
  for (const std::string& key : keys) {
    // Asks the table directly: LanguageManager::GetText would return the key for a missing text
    // and so hide the gap.
    const std::string* text = english->GetText(key);
    ASSERT_NE(text, nullptr) << key;
    EXPECT_FALSE(text->empty()) << key;
  }
  EXPECT_EQ(LanguageManager::GetText("txt_loading"), "Loading...");
}

}  // namespace
