/*
 * Assembles the popup's object tree and wires its parts together. One row is built for each entry
 * of the popup's reward table; its cells are stored in the row's component and its button calls
 * back into that component. The rows hang under a child of the list's viewport, and that one
 * transform goes to both the popup and the in-view component, so they work on the same rows.
 */
#include "game/pvp/rewards/RewardsPopupTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/pvp/rewards/PVP_TabReward.h"
#include "game/pvp/rewards/Popup_PVPRewards.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

// Row boxes draw at this order and their contents at one more, which keeps icons, labels and
// buttons above the box they lie on.
constexpr int kOrder = HangarParts::kPopupOrder + 2;
constexpr float kListTop = 6.6f, kListBottom = -6.4f;
constexpr float kRowStep = 3.0f;  // 43 rows fill the list's 132 units
constexpr engine::Vector2 kRowSize{9.4f, 2.8f};

void BuildRow(GameObject& list, int index, Popup_PVPRewards& popup) {
  // Rows are placed by their centres, half a step below the list's origin and then one step apart:
  // row 0 at y -1.5, row 1 at -4.5, row 2 at -7.5. A row 2.8 high leaves a gap of 0.2 to the next.
  GameObject& root =
      SceneParts::Child("Tab_" + std::to_string(index), list, {0, -1.5f - kRowStep * static_cast<float>(index), 0});
  auto& tab = root.AddComponent<PVP_TabReward>();
  SceneParts::Sprite(root, "Box_RewardRow", kRowSize, kOrder);
  tab.iconRank = HangarParts::Picture(root, "RankIcon", "", {-3.9f, 0.3f, 0}, {1.4f, 1.4f}, kOrder + 1);
  tab.textRank = HangarParts::Label(root, "RankText", {-3.9f, -0.9f}, {2.6f, 0.6f}, 3.8f, kOrder + 1);
  tab.boxMedal = BoardParts::RewardCell(root, "Medal", {-1.2f, 0, 0}, kOrder + 1);
  tab.boxGem = BoardParts::RewardCell(root, "Gem", {0.6f, 0, 0}, kOrder + 1);
  // The handler keeps a reference to the row's component, so the button must not outlive it; both
  // sit under the same row object.
  ButtonEvents& collect = BoardParts::Button(root, "Btn_Collect", "txt_collect", {3.3f, 0}, HangarParts::kTouch, popup,
                                             [&tab] { tab.OnClick(); }, {2.4f, 1.1f});
  BoardParts::InFrontOf(collect, kOrder + 1);
  tab.groupCollect = collect.gameObject();
  tab.iconCollect = collect.gameObject().GetComponent<engine::SpriteRenderer>();
  HangarParts::KeepSizes(root);
  HangarParts::MaskedInside(root);
}

}  // namespace

Popup_PVPRewards& AddRewardsPopup(GameObject& board) {
  GameObject& object = HangarParts::PopupPanel(board, "Popup_PVPRewards", "txt_pvp_rewards", {10.4f, 16.4f});
  auto& popup = object.AddComponent<Popup_PVPRewards>();
  const HangarParts::ScrollParts list = HangarParts::ScrollList(object, "Scroll", kListTop, kListBottom);
  GameObject& rows = SceneParts::Child("Rewards", *list.viewPort, {0, 0, 0});
  for (int i = 0; i < static_cast<int>(Popup_PVPRewards::allRewards().size()); ++i) BuildRow(rows, i, popup);
  auto& inView = list.area.scrollView->gameObject().AddComponent<CellsInView>();
  inView.cells = rows.transform();
  inView.withParts = true;
  popup.listRewards = rows.transform();
  popup.listArea = list.area;
  popup.boxContent = *list.content;
  popup.parentView = rows.transform();
  ButtonEvents& exit = BoardParts::Button(object, "Btn_Exit", "txt_close", {0, -7.4f}, HangarParts::kTouch, popup,
                                          [&popup] { popup.OnExit(); });
  BoardParts::InFrontOf(exit, kOrder);
  HangarParts::InFront(object, kOrder);
  return popup;
}
