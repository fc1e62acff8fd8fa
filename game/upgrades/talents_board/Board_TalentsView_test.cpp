// The talent picker from its template: the cells by VIP need with the coming-soon cells last,
// what a VIP 0 player may choose, the tutorial's hidden no-talent cell, and the description
// typed in a character a frame.
#include "game/upgrades/talents_board/Board_TalentsView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/upgrades/scene/UpgradeTemplates.h"
#include "game/upgrades/talents/Board_Talents.h"
#include "game/upgrades/talents_board/Talent.h"

namespace {

using Tutorial = Astrapod::Gameplay::GP_Tutorials;

class TalentPickerBoardTest : public ::testing::Test {
 protected:
  TalentPickerBoardTest() {
    // Step 6 is past the step from which the no-talent cell shows, so tests see that cell unless
    // they lower the step.
    Tutorial::SetIndexTutorial(6);
    // The templates have to be registered before the load below asks for one by its path.
    RegisterUpgradeTemplates();
    picker =
        engine::Instantiate(*engine::Resources::Load(Board_TalentsView::kTemplate))->GetComponent<Board_TalentsView>();
  }
  // The talent index of each shown cell, in the picker's order.
  std::vector<int> Order() const {
    std::vector<int> order;
    for (int i = 0; i < picker->parentTalents->childCount(); ++i) {
      engine::GameObject& child = picker->parentTalents->GetChild(i)->gameObject();
      if (child.activeSelf()) order.push_back(child.GetComponent<Talent>()->indexTalent);
    }
    return order;
  }
  // Hidden cells are found too, unlike in Order, and an index without a cell throws instead of
  // returning a wrong one.
  Talent& CellOf(int indexTalent) const {
    for (int i = 0; i < picker->parentTalents->childCount(); ++i) {
      auto* cell = picker->parentTalents->GetChild(i)->gameObject().GetComponent<Talent>();
      if (cell->indexTalent == indexTalent) return *cell;
    }
    throw std::runtime_error("no cell");
  }
  static float Alpha(const Talent& cell) { return cell.iconRenderer->color().a; }
  // Activation runs OnEnable, which reads the VIP level, the tutorial step and the stored choice,
  // so tests set these first.
  void Show() { picker->gameObject().SetActive(true); }

  // As a member, the engine is constructed before the constructor body loads the template.
  engine::testing::HeadlessEngine run;
  Board_TalentsView* picker = nullptr;
};

TEST_F(TalentPickerBoardTest, AVipZeroPlayerSeesTheCellsByNeedAndChoosesOnlyWhatIsOpen) {
  GameDatas::SetVipPoints(0);
  Board_Talents::SetTalentIndex(1);
  Show();
  EXPECT_EQ(Order(), (std::vector<int>{-1, 1, 2, 3, 0, 4, 5, 6, -2, -3}));
  EXPECT_FLOAT_EQ(Alpha(CellOf(1)), 1) << "the stored choice is highlighted";
  // Calling the handler directly bypasses the disabled touch box, so this checks the rule inside
  // OnClickTalent itself.
  picker->OnClickTalent(CellOf(0));
  picker->OnClickTalent(CellOf(-2));
  EXPECT_EQ(Board_Talents::GetTalentIndex(), 1) << "a talent closed by VIP and a coming-soon cell cannot be chosen";
  EXPECT_FLOAT_EQ(Alpha(CellOf(0)), Board_TalentsView::kClosed);
  picker->OnClickTalent(CellOf(2));
  EXPECT_EQ(Board_Talents::GetTalentIndex(), 2);
  // The cell that loses the choice drops to the dimmed alpha 0.6, not the closed 0.5, because it
  // is still open.
  EXPECT_FLOAT_EQ(Alpha(CellOf(1)), Board_TalentsView::kDimmed);
  EXPECT_TRUE(picker->parentDemo->GetChild(2)->gameObject().activeSelf());
  EXPECT_FALSE(picker->parentDemo->GetChild(1)->gameObject().activeSelf());
  // Index -1 has no demo, so this click only hides the demo of talent 2.
  picker->OnClickTalent(CellOf(-1));
  EXPECT_EQ(Board_Talents::GetTalentIndex(), -1);
  EXPECT_FALSE(picker->parentDemo->GetChild(2)->gameObject().activeSelf());
}

TEST_F(TalentPickerBoardTest, EarlyInTheTutorialTheNoTalentCellHidesAndNothingIsSelected) {
  // Step 2 is one below the step that shows the no-talent cell.
  Tutorial::SetIndexTutorial(2);
  Board_Talents::SetTalentIndex(-1);
  Show();
  EXPECT_FALSE(picker->btnNone->activeSelf());
  EXPECT_EQ(picker->btnNone->transform().GetSiblingIndex(), picker->parentTalents->childCount() - 1);
  // The stored choice -1 belongs to the hidden cell, so no click is replayed and the shown cells
  // stay at alpha 0.6 or 0.5.
  for (int talent : Order()) EXPECT_LT(Alpha(CellOf(talent)), 1) << talent;
  EXPECT_TRUE(picker->focusTalent->activeSelf()) << "a first opening points at the talents";
}

TEST_F(TalentPickerBoardTest, TheDescriptionIsTypedInACharacterAFrame) {
  GameDatas::SetVipPoints(100000);
  Board_Talents::SetTalentIndex(-1);
  Show();
  picker->OnClickTalent(CellOf(2));
  // Talent 2 is tech stat 7, because talents start at stat 5.
  const std::string full = language::LanguageManager::GetText("txt_techstat_desc_7");
  EXPECT_EQ(picker->textTalentSelectedName->text(), language::LanguageManager::GetText("txt_techstat_label_7"));
  EXPECT_LT(picker->textTalentSelectedInfo->text().size(), full.size());
  // The click itself already set the empty prefix, so three frames give exactly three characters.
  run.Frames(3);
  EXPECT_EQ(picker->textTalentSelectedInfo->text(), full.substr(0, 3));
  // Together with the three frames before, this runs past the end of the text, and the finished
  // routine leaves the label full.
  run.Frames(static_cast<int>(full.size()));
  EXPECT_EQ(picker->textTalentSelectedInfo->text(), full);
}

}  // namespace
