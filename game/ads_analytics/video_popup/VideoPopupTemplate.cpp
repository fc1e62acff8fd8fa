#include "game/ads_analytics/video_popup/VideoPopupTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ads_analytics/video_popup/Popup_WatchVideosOldView.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

namespace {

using engine::GameObject;

constexpr int kTouch = PhysicsLayers::touchControls;
// Over the home board's own parts, under the boards and popups the home chain opens after it
// (from BoardParts::kPanelOrder + 30 on): all its orders stay below that.
constexpr int kOrder = BoardParts::kPanelOrder + 12;
constexpr int kCoverOrder = kOrder + 9;
constexpr int kCellsAPack = 4;
constexpr float kCellStep = 1.9f;  // a pack's cells apart, room for a long count's widened box
constexpr int kCoverCells = 8;

engine::TextLabel& Label(GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                         int order, engine::Vector2 rect = {4, 0.8f}) {
  engine::TextLabel& label = BoardParts::Text(parent, name, key, at, BoardParts::kTextSize, rect);
  label.SetSortingOrder(order);
  return label;
}

// Pack k: its name, a row of reward cells, and the buy button with its price and premium mark.
void Pack(GameObject& root, Popup_WatchVideosOldView& view, int k) {
  const auto at = static_cast<std::size_t>(k);
  GameObject& holder = SceneParts::Child("Pack" + std::to_string(k), root, {0, 3.5f - 3.3f * static_cast<float>(k), 0});
  SceneParts::Sprite(holder, "Panel_Pack", {9, 3}, kOrder + 1);
  auto& pack = holder.AddComponent<Pack_Button>();
  pack.isSetPosition = false;
  pack.textName = Label(holder, "Name", "", {-1.4f, 1.05f}, kOrder + 3, {5.6f, 0.7f});
  GameObject& row = SceneParts::Child("Rewards", holder, {-3.3f, -0.3f, -0.05f});
  row.transform().SetLocalScale({0.75f, 0.75f, 1});
  for (int i = 0; i < kCellsAPack; ++i)
    BoardParts::RewardCell(row, "Cell (" + std::to_string(i) + ")", {kCellStep * static_cast<float>(i), 0, 0},
                           kOrder + 2);
  pack.parentRewards = row.transform();
  ButtonEvents& buy = BoardParts::Button(holder, "Btn_Buy", "", {3, -0.2f}, kTouch, view,
                                         [&pack] { pack.OnPressedButtonBuy(); }, {2.6f, 1.2f});
  BoardParts::InFrontOf(buy, kOrder + 2);
  view.videoRenderers[at] = buy.gameObject().GetComponent<engine::SpriteRenderer>();
  pack.textPrice = Label(buy.gameObject(), "Price", "", {0, 0}, kOrder + 6, {2.4f, 1});
  GameObject& skip = SceneParts::Child("SkipVideo", buy.gameObject(), {1.1f, 0.5f, -0.05f});
  SceneParts::Sprite(skip, "Mark_SkipVideo", {0.4f, 0.4f}, kOrder + 7);
  skip.SetActive(false);
  view.skipVideos[at] = skip;
  view.allPacks[at] = pack;
}

void Cover(GameObject& root, Popup_WatchVideosOldView& view) {
  GameObject& cover = SceneParts::Child("CoverRewards", root, {0, 0, -2});
  SceneParts::Sprite(cover, "Cover_Dark", {14.4f, 26}, kCoverOrder).SetColor({0, 0, 0, 0.75f});  // the whole screen
  cover.SetLayer(kTouch);
  cover.AddComponent<engine::BoxCollider2D>().SetSize({11, 15});  // the popup beneath takes no tap
  BoardParts::InFrontOf(BoardParts::Button(cover, "Btn_Collect", "txt_collect", {0, -3}, kTouch, view,
                                           [&view] { view.OnPressedButtonExitRewardCover(); }),
                        kCoverOrder + 4);
  cover.SetActive(false);
  view.coverRewards = cover;
  GameObject& cells = SceneParts::Child("ParentRewards", root, {0, 0.6f, -2.1f});
  for (int i = 0; i < kCoverCells; ++i) {
    const float x = -3.0f + 2.0f * static_cast<float>(i % 4), y = i < 4 ? 0.9f : -0.9f;  // room for long counts
    BoardParts::RewardCell(cells, "Cell (" + std::to_string(i) + ")", {x, y, 0}, kCoverOrder + 2)
        .gameObject()
        .SetActive(false);
  }
  cells.SetActive(false);
  view.parentRewards = cells.transform();
}

void Build(GameObject& root) {
  auto& view = root.AddComponent<Popup_WatchVideosOldView>();
  view.itemRndSprite = DataShopPack::ItemRandom();
  BoardParts::ModalDim(root, kOrder, kTouch);
  BoardParts::Panel(root, {9.8f, 15}).SetSortingOrder(kOrder);  // past the home board's panel, which it hides
  Label(root, "Title", "txt_header_reward", {0, 6.1f}, kOrder + 1, {8, 1}).SetFontSize(BoardParts::kTitleSize);
  for (int k = 0; k < Popup_WatchVideosOldView::kPacks; ++k) Pack(root, view, k);
  // One line over the two buttons, shrinking rather than breaking onto them.
  view.textTipPremium = Label(root, "TipPremium", "", {0, -5}, kOrder + 1, {8.6f, 0.8f});
  BoardParts::ShrinkToFit(*view.textTipPremium);
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Premium", "txt_premium", {-2, -6}, kTouch, view,
                                           [&view] { view.OnPressedButtonOpenPremium(); }, {3.2f, 1}),
                        kOrder + 1);
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Exit", "txt_close", {2, -6}, kTouch, view,
                                           [&view] { view.OnPressedButtonExit(); }, {3.2f, 1}),
                        kOrder + 1);
  GameObject& loading = SceneParts::Child("Loading", root, {0, 0, -1});
  SceneParts::Sprite(loading, "Icon_Loading", {1.2f, 1.2f}, kOrder + 8);
  loading.SetActive(false);
  view.loadingObject = loading;
  Cover(root, view);
  root.SetActive(false);
}

}  // namespace

void RegisterVideoPopupTemplate() { engine::Resources::RegisterTemplate(Popup_WatchVideosOld::kTemplate, Build); }
