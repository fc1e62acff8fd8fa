/*
 * Shows one shop tab at a time and fits the visible list area to the screen. A request goes from
 * OpenTab to the tab manager, which calls back into OnTab; that refits the area and swaps the
 * content. The tab and the board to return to live in Board_Shop, shared with the callers, and are
 * reset when this board is disabled or closed.
 */
#include "game/shop/board/Board_ShopView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/records/coins/Board_ShopCoins.h"
#include "game/records/shop/Board_Shop.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/board/Shop_Menu.h"
#include "game/shop/gems/Board_ShopGems.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/screen/UIObjectAnchors.h"

namespace {

constexpr float kFirstPurchaseHeader = 2;
constexpr float kMaskSpriteHeight = 2.56f;
constexpr float kMaskWidth = 5.625f;
constexpr float kBoundWidth = 14.4f;

float AnchorY(const engine::Ref<Morvix::UIObjectAnchors>& anchor) {
  return anchor ? anchor->transform().position().y : 0.f;
}

void Post(const engine::Component& from, BoardID id, LoadBoardMode mode) {
  EventDispatcherExtension::PostEvent(from, EventID::OpenBoard, BoardEvent(id, mode));
}

}  // namespace

void Board_ShopView::Awake() {
  Board_Shop::instance() = static_cast<IShopBoard*>(this);
  if (tabManager) tabManager->onTabOpen = [this](ShopTab tab) { OnTab(tab); };
}

void Board_ShopView::OnEnable() {
  // The anchors are placed before the tab opens, because UpdateTabState reads their positions.
  for (const auto& anchor : {pointTopAnchorsFull, pointTopAnchors, pointBotAnchors})
    if (anchor) anchor->ObjectAnchor();
  OpenTab(Board_Shop::tab());
}

// The next opening starts on Coins unless a caller chooses another tab after this.
void Board_ShopView::OnDisable() { Board_Shop::tab() = ShopTab::Coins; }

void Board_ShopView::OpenTab(ShopTab tab) {
  if (tabManager) tabManager->OpenTab(tab);
}

void Board_ShopView::OnTab(ShopTab tab) {
  UpdateTabState(tab);
  // The index must lie in 0 to 3. The layout above is refreshed even when the same tab is opened
  // again and the content stays.
  const engine::Ref<engine::GameObject>& wanted = allShopParents[static_cast<std::size_t>(Board_Shop::TabToIndex(tab))];
  if (shopCurrent && shopCurrent == wanted) return;
  if (wanted) wanted->SetActive(true);
  if (shopCurrent) shopCurrent->SetActive(false);
  shopCurrent = wanted;
  if (headerBg) headerBg->SetActive(tab != ShopTab::Coins);
}

void Board_ShopView::UpdateTabState(ShopTab tab) {
  float top = AnchorY(tab == ShopTab::Coins ? pointTopAnchorsFull : pointTopAnchors);
  if (saleTagOfCoins) saleTagOfCoins->SetActive(Popup_WatchVideos::IsIndexActived(Board_ShopCoins::kCoinSlot));
  // With top at 6 and bottom at -4 the area is 10 high around 1; the header lowers top to 4, which
  // leaves 8 around 0.
  if (tab == ShopTab::Gems && Board_ShopGems::IsFirstPurchase()) top -= kFirstPurchaseHeader;
  const float bottom = AnchorY(pointBotAnchors);
  const float height = std::abs(top - bottom);
  const float mid = (top + bottom) / 2;
  if (spriteMask) {
    // The scale is relative to the sprite's own height, so a height of 8 needs 8 / 2.56 = 3.125.
    spriteMask->SetLocalScale({kMaskWidth, height / kMaskSpriteHeight, 1});
    spriteMask->SetPosition({0, mid, spriteMask->position().z});
  }
  for (const auto& bound : allScrollViewBounds) {
    if (!bound) continue;
    bound->SetSize({kBoundWidth, height});
    // The offset is counted from the bound's own position: for a middle of 0, a bound at y 3 gets
    // -3.
    bound->SetOffset({0, mid - bound->transform().position().y});
  }
}

void Board_ShopView::OnPressedButtonBack() {
  if (Board_Shop::backBoard() != BoardID::BoardVip) {
    Post(*this, Board_Shop::backBoard(), LoadBoardMode::Single);
    return;
  }
  // The VIP board is a popup and needs a board beneath it, so home is posted first.
  Post(*this, BoardID::BoardHome, LoadBoardMode::Single);
  // The VIP popup comes back over the home board only when it had been opened from there.
  if (Board_Vip::backBoard() == BoardID::BoardHome) Post(*this, BoardID::BoardVip, LoadBoardMode::PopUp);
  gameObject().SetActive(false);
}

void Board_ShopView::OnPressedButtonOpenBoardVip() { Post(*this, BoardID::BoardVip, LoadBoardMode::PopUp); }

void Board_ShopView::OpenBoard() { gameObject().SetActive(true); }

void Board_ShopView::CloseBoard() {
  // Cleared so that a later Back does not return to the board of an earlier visit.
  Board_Shop::backBoard() = BoardID::BoardHome;
  gameObject().SetActive(false);
}

void Board_ShopView::Escape() {
  if (Popup* shown = Popup::ShownUnder(transform())) return shown->OnPressedButtonExit();
  for (const auto& popup : allPopups)
    if (popup && popup->activeSelf()) return;
  OnPressedButtonBack();
}
