// The begin-play board's words follow the picks left: with picks it asks for a tap on an
// ability, with none it says that a tap asks for more (and, once the last was spent on the
// board, that the picks are used), and a pick bought in the popup brings the first words back.
#include "game/stage_boards/begin/Board_BeginView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/ingame/Board_Begin.h"
#include "game/shop/buyitem/Popup_BuyMoreChanceAbility.h"

namespace {

class BeginBoard : public ::testing::Test {
 protected:
  BeginBoard() {
    engine::GameObject& root = engine::GameObject::Create("Board_BeginPlay");
    root.SetActive(false);
    board = &root.AddComponent<Board_BeginView>();
    info = &engine::GameObject::Create("Info", &root.transform()).AddComponent<engine::TextLabel>();
    chance = &engine::GameObject::Create("Chance", &root.transform()).AddComponent<engine::TextLabel>();
    board->textInfo = *info;
    board->textChance = *chance;
  }
  static std::string Words(const char* key) { return language::LanguageManager::GetText(key); }

  engine::testing::HeadlessEngine headless;
  Board_BeginView* board = nullptr;
  engine::TextLabel* info = nullptr;
  engine::TextLabel* chance = nullptr;
};

TEST_F(BeginBoard, TheWordsFollowThePicksLeft) {
  const struct {
    int picks;
    const char* key;
  } cases[] = {{3, Board_BeginView::kInfoKey}, {1, Board_BeginView::kInfoKey}, {0, Board_BeginView::kNoPicksKey}};
  for (const auto& c : cases) {
    Board_Begin::SetChanceSelectAbility(c.picks);
    board->OpenBoard();
    EXPECT_EQ(info->text(), Words(c.key)) << c.picks << " picks";
    EXPECT_EQ(chance->text(), std::to_string(c.picks));
  }
}

TEST_F(BeginBoard, TheLastPickAndABoughtOneChangeTheWords) {
  Board_Begin::SetChanceSelectAbility(1);
  board->OpenBoard();
  ASSERT_GE(board->offered()[0], 0);
  ASSERT_GE(board->offered()[1], 0);
  board->OnPressedButtonSlot(0);
  EXPECT_EQ(info->text(), Words(Board_BeginView::kPicksUsedKey)) << "the last pick spent here";
  EXPECT_NE(Words(Board_BeginView::kPicksUsedKey), Board_BeginView::kPicksUsedKey) << "in the language file";
  Popup_BuyMoreChanceAbility::open() = [](int, std::function<void()> exit) {
    Board_Begin::SetChanceSelectAbility(Board_Begin::ChanceSelectAbility() + 1);
    exit();
  };
  board->OnPressedButtonSlot(1);
  EXPECT_EQ(info->text(), Words(Board_BeginView::kInfoKey)) << "one pick bought";
  EXPECT_EQ(chance->text(), "1");
  Popup_BuyMoreChanceAbility::open() = nullptr;
}

}  // namespace
