#pragma once
// The trial-sale carousel of the combo board: one page per ship whose rental ended while it was
// still locked (the hangar's trial-sale slots), each at its trial rank and the top level of that
// rank. Opening a page asks the host (`onBuy`, with the page) to sell that ship in the
// unlock-ship popup; this pack grants nothing itself.
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/packs/combo_packs/PackCarousel.h"

// One page.
class ShipTrialSalePack : public engine::Component {
 public:
  static constexpr int kFirstBadgeRank = 2;

  engine::Ref<engine::TextLabel> textName, textSale;
  engine::Ref<engine::Transform> parentPlayers;
  engine::Ref<engine::SpriteRenderer> avatar;
  std::vector<engine::Ref<engine::GameObject>> rankObjects;  // badge i for rank i + 2
  std::vector<engine::Ref<engine::TextLabel>> allTextLevels;
  std::function<void(int)> onClick;
  int index = 0;

  void SetDisplay(int pageIndex, int idPlayer, int rank, int level, const engine::Sprite& spr,
                  std::function<void(int)> click);
  void OnClickOpen();
};

class ShipTrialPack : public engine::Component {
 public:
  PackCarousel carousel;
  std::function<void(int)> onBuy;  // set by the host

  void SetPack(const std::vector<int>& allShipTrialSales, const std::vector<int>& allRankShipTrialSales,
               const std::vector<engine::Sprite>& listPlayerAvatars);
  void OnClickNext() { carousel.Step(1); }
  void OnClickPrev() { carousel.Step(-1); }
};
