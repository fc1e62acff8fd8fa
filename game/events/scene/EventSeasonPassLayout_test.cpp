// The exchange board's list as its template builds it: the rows in a column, the list fitted
// from below the header to the combo's panel, and to the footer once the combo is bought, with
// the drag view's range following the rows' extent.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/events/exchange_board/Board_EventSeasonPassView.h"
#include "game/events/scene/PassTemplates.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/ui/screen/UIObjectAnchors.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace {

struct ExchangeLayoutTest : ::testing::Test {
  ExchangeLayoutTest() {
    RegisterEventSeasonPassTemplate();
    board = engine::Instantiate(*engine::Resources::Load("Boards/Board_EventSeasonPass"))
                ->GetComponent<Board_EventSeasonPassView>();
  }
  // What the list looks like: the panel's height and centre, the mask's, the visible box's,
  // the rows' extent and where the view port rests.
  void ExpectList(float top, float height) {
    SCOPED_TRACE(height);
    const float centre = top - height / 2;
    EXPECT_FLOAT_EQ(board->panel->size().y, height);
    EXPECT_FLOAT_EQ(board->panel->transform().position().y, centre);
    EXPECT_FLOAT_EQ(board->spriteMask->localScale().y, (height - 0.2f) / 2.56f);
    EXPECT_FLOAT_EQ(board->spriteMask->position().y, top - (height - 0.2f) / 2 - 0.1f);
    EXPECT_FLOAT_EQ(board->boxBound->size().x, 14.4f);
    EXPECT_FLOAT_EQ(board->boxBound->size().y, height);
    EXPECT_FLOAT_EQ(board->boxBound->transform().position().y + board->boxBound->offset().y, centre);
    const float extent = std::max(1 + 0.55f * Board_EventSeasonPass::kRows, height);
    EXPECT_FLOAT_EQ(board->boxContent->size().y, extent);
    EXPECT_FLOAT_EQ(board->parentView->position().y, top);
    EXPECT_FLOAT_EQ(board->boxContent->transform().position().y + extent / 2, top)
        << "the rows start at the visible top";
    // Dragged as far down as it goes, the list's last rows come up by what does not fit.
    board->scrollView->SetPosition({0, 100, 0});
    EXPECT_NEAR(board->parentView->position().y, top + extent - height, 1e-4f);
    board->scrollView->SetPosition({0, -100, 0});
    EXPECT_NEAR(board->parentView->position().y, top, 1e-4f);
  }

  engine::testing::HeadlessEngine run;
  Board_EventSeasonPassView* board = nullptr;
};

TEST_F(ExchangeLayoutTest, TheListSpansToTheCombosPanelAndToTheFooterOnceTheComboIsBought) {
  board->OpenBoard();
  run.Frames(1);
  const float top = board->pointPanelTop->position().y;
  const float bottom = board->pointBotAnchors->transform().position().y;
  EXPECT_TRUE(board->panelIAP->activeSelf());
  ExpectList(top, top - bottom);
  const engine::Transform& rows = *board->parentTabs->transform().parent();
  EXPECT_EQ(&rows, board->parentView.get());
  EXPECT_FLOAT_EQ(board->parentTabs->transform().GetChild(3)->localPosition().y, -3 * 0.55f) << "rows in a column";

  board->OnPurchased(Board_EventSeasonPassView::kComboSlot);
  EXPECT_FALSE(board->panelIAP->activeSelf());
  EXPECT_FALSE(board->buttonBuyCombo->activeSelf());
  const float longer = top - board->pointPanelBot->position().y;
  EXPECT_GT(longer, top - bottom);
  ExpectList(top, longer);
}

}  // namespace
