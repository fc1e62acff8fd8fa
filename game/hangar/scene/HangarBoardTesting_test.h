#pragma once
// A headless world with the hangar's templates and a board made from one of them, shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/scene/HangarTemplates.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/ui/templates/PooledMarks.h"

class HangarBoardTest : public ::testing::Test {
 protected:
  HangarBoardTest() {
    RegisterHangarTemplates();
    PooledMarks::Register();
  }

  static std::string Text(const std::string& key) { return language::LanguageManager::GetText(key); }
  // The inventory as "DATA_DEVICES" text.
  static void SetInventory(const std::string& text) {
    PlayerPreferences::SetString(Device_Saved_Data::key, text);
    Device_Saved_Data::RefreshDatas();
  }
  // The board of the template at `path`, opened.
  template <typename B>
  B& Open(const char* path) {
    engine::GameObject* root = engine::Instantiate(*engine::Resources::Load(path));
    B* board = root->GetComponent<B>();
    board->OpenBoard();
    return *board;
  }

  engine::testing::HeadlessEngine run;
};
