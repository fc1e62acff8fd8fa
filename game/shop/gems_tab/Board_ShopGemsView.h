#pragma once
// The gem tab of the shop board: thirteen real-money gem packs (a combo with coins, six plain
// packs, the three packs of the first special offer or of the sale offer) and the free cell,
// 35 gems up to nine times a day, free when its cooldown has run out, else for a rewarded
// video. The first-purchase bonus shows in a header and on every pack.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/shop/cells/ShopScroll.h"
#include "game/ui/boards/Board.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine
class Shop_Cell;

class Board_ShopGemsView : public Board {
 public:
  // ---- scene data ----
  ShopScroll scroll;                                 // the list
  std::vector<engine::Ref<Shop_Cell>> allShopcells;  // cell c at position c
  std::vector<engine::Sprite> listSprites;
  engine::Ref<engine::TextLabel> textFirstPurchase, textTimeFirstPurchase, textComboCoins, textTimeAds,
      textCountOfferQuantity, textTimePurchaseLimit;
  engine::Ref<engine::GameObject> headerFirstPurchase, parentOfferPacks, parentFirstOffer, parentSaleOffer,
      parentFreeGems, parentFreeLimited, loadingObject;
  std::vector<engine::Ref<engine::GameObject>> tagHotSales;
  // The block of the plain cells: at posOld under a special offer, moved up to posCollapsed
  // into the offer's place while none shows.
  engine::Ref<engine::Transform> parentNormalPacks;
  engine::Vector3 posOld, posCollapsed;
  // The free cell's marks: ready (its first box picture, the ready status, and for a member the
  // skipped-video mark) or waiting (its second box picture and the waiting status).
  engine::Ref<engine::GameObject> skipVideo, statusFreeGemsAdd, statusFreeGemsNor;
  engine::Ref<engine::SpriteRenderer> boxFreeGems;
  std::array<engine::Sprite, 2> spriteBoxFreeGems;

  // The cell of the purchase or claim in progress; -1 before the first.
  int cellID = -1;

  void OnClickBuy(Shop_Cell& cell);
  void OnPurchased(bool successed);
  void SetShopInfo();
  void CheckFirstPurchaseBonus();
  void CheckOfferPacks();
  void CheckOfferPacks2();
  void UpdateVideoButton();
  void CheckFocusVideo();
  // The free cell's cooldown is over; a clock set back restarts it from now.
  bool IsTimeAdsReady();
  void OnPressedButtonBack();

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOffer(bool first);
  void HideOffer();
  void ShowFreeStock();
  void ClaimFree();
  engine::Routine WaitForPrices();
  engine::Routine Countdowns();
  engine::Routine FreeCell();
};
