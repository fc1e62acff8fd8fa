// The stars under the map's nodes, headless, drawn: an earned star shines and an empty slot is a
// dim outline, so a stage reached but not played shows no stars. Screenshot campaign_map_stars.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/campaign/map_board/Board_MapsView.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/campaign/CampaignRun_test.h"

namespace campaign_e2e {
namespace {

constexpr At kHomeMap{0, 3};
constexpr int kMapTap = 320;

float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3; }

TEST_F(Campaign, AnEarnedStarShinesAndAnEmptySlotStaysDim) {
  Start({{kMapTap, kHomeMap}}, 2);
  Stage_Datas::SetStarStageMaster(0, 0, 3);  // the first stage won with every star; the third not played
  Launch();
  RunTo(kMapTap + 200);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  e2e::CloseSharedNotice(*engine);
  RunTo(engine->framesRun() + 30);
  Screenshot("map_stars");
  const engine::Image shot = e2e::Capture(*engine);
  const Board_MapsView& map = *engine::World::Current().FindObjectOfType<Board_MapsView>();
  const auto slot = [&map](int stage, int star) {
    const engine::Vector3 at =
        map.stages[static_cast<std::size_t>(stage)]->transform().Find("Stars/Mode0/Slot" + std::to_string(star))->position();
    return At{at.x, at.y};
  };
  for (int star = 0; star < 3; ++star) {
    const float earned = Brightness(e2e::PixelAt(shot, slot(0, star)));
    const float empty = Brightness(e2e::PixelAt(shot, slot(2, star)));
    EXPECT_GT(earned, empty + 0.25f) << "star " << star << ": earned " << earned << ", empty " << empty;
  }
}

}  // namespace
}  // namespace campaign_e2e
