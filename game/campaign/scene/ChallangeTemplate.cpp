/*
 * Builds the challenge board as a tree of objects under the root it is given. BuildChallangeBoard
 * adds the board component first, then each helper makes one part of the screen and stores the
 * widgets it made in that component's fields. Control runs the other way at play time: a pressed
 * button calls a method of the same board. Only positions, draw orders and references are set up
 * here, and the root is left inactive at the end.
 */
#include "game/campaign/scene/ChallangeTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/challange_board/Board_ChallangeView.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

// Ten above the panel, so icons and row texts draw over it; the lock and the switch handle add one
// more to cover what they sit on.
constexpr int kOrder = BoardParts::kPanelOrder + 10;
// Both places the pages and tells the scroller how far apart they are, so the two agree. At 9
// units the next page's icon starts 5.4 from the middle, beyond the 9.4 wide panel's edge at 4.7.
constexpr float kPageDistance = 9;
constexpr float kMissionRow = 0.75f;

void Pages(GameObject& root, Board_ChallangeView& board) {
  GameObject& pager = SceneParts::Child("Pager", root, {0, 3.8f, 0});
  auto& scroll = pager.AddComponent<ScrollViewFixed>();
  GameObject& strip = SceneParts::Child("Pages", pager);
  scroll.moveParent = strip.transform();
  scroll.twoObjectsDistance = kPageDistance;
  scroll.minDistanceToScroll = 0.8f;
  scroll.workField = {4.4f, 1.4f};
  board.scrollView = scroll;
  board.parentChallanges = strip;
  for (int page = 0; page < Board_Challange::NumberChallanges; ++page) {
    // Pages count positions on the strip, while pictures and text keys use the challenge's own
    // number; indexModes turns the first into the second.
    const int c = Board_ChallangeView::indexModes[static_cast<std::size_t>(page)];
    GameObject& object = SceneParts::Child("Challange (" + std::to_string(page) + ")", strip,
                                           {kPageDistance * static_cast<float>(page), 0, 0});
    auto& widget = object.AddComponent<Challange>();
    widget.iconRenderer = SceneParts::Sprite(SceneParts::Child("Icon", object, {-2.6f, 0, 0}),
                                             "Challange_" + std::to_string(c), {2, 2}, kOrder);
    widget.textName = BoardParts::Text(object, "Name", "", {1, 0.4f}, BoardParts::kTitleSize, {5.6f, 1});
    widget.textName->SetSortingOrder(kOrder);
    widget.textlevel = BoardParts::Text(object, "Level", "", {1, -0.5f}, BoardParts::kTextSize, {5.6f, 0.8f});
    widget.textlevel->SetSortingOrder(kOrder);
    GameObject& lock = SceneParts::Child("Lock", object, {-2.6f, 0, -0.1f});
    SceneParts::Sprite(lock, "Lock", {1, 1}, kOrder + 1);
    lock.SetActive(false);
    widget.lockObject = lock;
  }
  // Filled in order of challenge number, not of page, so an index into this list must be a value
  // from indexModes.
  for (int c = 0; c < Board_Challange::NumberChallanges; ++c)
    board.allChallangeSprites.push_back("Challange_" + std::to_string(c));
  for (int page = 0; page < Board_Challange::NumberChallanges; ++page) {
    const int c = Board_ChallangeView::indexModes[static_cast<std::size_t>(page)];
    // The caption key takes the challenge number but the callback passes the page. The page is
    // captured by value because the loop variable is gone by the time of a press. Page 0 stands at
    // -3.3 and page 1 at -1.1, with 0.1 between buttons 2.1 wide.
    BoardParts::Button(root, "Btn_Page" + std::to_string(page), "txt_challange_name_" + std::to_string(c),
                       {-3.3f + 2.2f * static_cast<float>(page), 1.9f}, CampaignParts::kTouch, board,
                       [&board, page] { board.OnPressedButtonChallangeMode(page); }, {2.1f, 0.8f});
  }
}

// A mission row: its name, its mark and its on/off switch.
void Mission(GameObject& parent, int m) {
  // Rows run downwards inside a group that itself stands at -2: row 0 lands at 0.2 on the board,
  // row 1 at -0.55.
  GameObject& row = SceneParts::Child("Mission (" + std::to_string(m) + ")", parent,
                                      {0, 2.2f - kMissionRow * static_cast<float>(m), 0});
  auto& mission = row.AddComponent<Challange_Mission>();
  mission.iconRenderer = SceneParts::Sprite(SceneParts::Child("Icon", row, {-3.8f, 0, 0}),
                                            "Mission_" + std::to_string(m), {0.6f, 0.6f}, kOrder);
  mission.textName = BoardParts::Text(row, "Name", "", {-0.8f, 0}, 3.4f, {5.4f, 0.7f});
  mission.textName->SetSortingOrder(kOrder);
  mission.textStatus = BoardParts::Text(row, "Status", "", {2.2f, 0}, BoardParts::kTextSize, {0.8f, 0.7f});
  mission.textStatus->SetSortingOrder(kOrder);
  GameObject& track = SceneParts::Child("Switch", row, {3.3f, 0, 0});
  SceneParts::Sprite(track, "Switch_Track", {1.1f, 0.5f}, kOrder);
  auto& trackBox = track.AddComponent<engine::BoxCollider2D>();
  trackBox.SetSize({1.1f, 0.5f});
  // The handle is a child of the track, so its position is relative to it. Each has its own
  // collider because the slider takes one box for the handle and another for the background.
  GameObject& handle = SceneParts::Child("Handle", track, {0, 0, -0.1f});
  handle.SetLayer(CampaignParts::kTouch);
  SceneParts::Sprite(handle, "Switch_Handle", {0.5f, 0.5f}, kOrder + 1);
  auto& handleBox = handle.AddComponent<engine::BoxCollider2D>();
  handleBox.SetSize({0.5f, 0.5f});
  auto& toggle = track.AddComponent<Slider>();
  toggle.handleBox = handleBox;
  toggle.backgroundBox = trackBox;
  toggle.step = 1;
  mission.toggleSwitch = toggle;
}

void Rewards(GameObject& root, Board_ChallangeView& board) {
  GameObject& group = SceneParts::Child("Rewards", root, {0, -4.2f, 0});
  board.rewardsGroup = group;
  GameObject& row = SceneParts::Child("Row", group);
  board.rewardRow = row;
  // The slot order is fixed: coins, missions, extra bonus. The plus at -1.1 is half-way between
  // the first two cells.
  board.allBoxRewards[0] = BoardParts::RewardCell(row, "Reward_Coins", {-2.2f, 0, 0}, kOrder);
  GameObject& plus = SceneParts::Child("Plus", row, {-1.1f, 0, 0});
  BoardParts::Text(plus, "Text", "", {0, 0}, BoardParts::kTitleSize, {0.6f, 0.8f}).SetText("+");
  board.plusSign = plus;
  board.allBoxRewards[1] = BoardParts::RewardCell(row, "Reward_Missions", {0, 0, 0}, kOrder);
  board.allBoxRewards[2] = BoardParts::RewardCell(row, "Reward_ExtraBonus", {2.2f, 0, 0}, kOrder);
}

}  // namespace

void BuildChallangeBoard(GameObject& root) {
  // Must come first: the helpers write into this component and the callbacks keep a reference to
  // it.
  auto& board = root.AddComponent<Board_ChallangeView>();
  board.interestWatch = root.AddComponent<InterestBuffWatch>();
  BoardParts::Panel(root, {9.4f, 17});
  BoardParts::Text(root, "Title", "txt_challange", {0, 7.4f}, BoardParts::kTitleSize);
  board.textTimer = BoardParts::Text(root, "Timer", "", {0, 6.5f});
  Pages(root, board);
  board.textInfo = BoardParts::Text(root, "Info", "", {0, 1}, BoardParts::kTextSize, {8.6f, 0.8f});
  GameObject& missions = SceneParts::Child("Missions", root, {0, -2, 0});
  board.missionsGroup = missions;
  board.parentMissions = missions;
  for (int m = 0; m < Board_Challange::NumberMissions; ++m) Mission(missions, m);
  Rewards(root, board);
  ButtonEvents& play = BoardParts::Button(root, "Btn_Play", "", {0, -6.1f}, CampaignParts::kTouch, board,
                                          [&board] { board.OnPressedButtonPlay(); }, {4.4f, 1.4f});
  board.btnPlayRenderer = CampaignParts::ButtonPicture(play.gameObject());
  board.textPlay = CampaignParts::ButtonCaption(play.gameObject());
  BoardParts::Button(root, "Btn_Back", "txt_back", {-3, -7.7f}, CampaignParts::kTouch, board,
                     [&board] { board.OnPressedButtonBack(); });
  // Switched off last, with the references in place; the board has to be activated before it
  // shows.
  root.SetActive(false);
}
