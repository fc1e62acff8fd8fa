/*
 * Lays out one page per trial-sale ship and passes a tap on a page up to the host. The tap travels
 * from OnClickOpen through the page's onClick, which SetPack supplies, to the pack's onBuy with
 * the page index.
 */
#include "game/packs/combo_packs/ShipTrialPack.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/daily/common/DailyCells.h"
#include "game/hangar/models/ShipModel.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

constexpr int kFirstShip = 10001;

}  // namespace

void ShipTrialSalePack::SetDisplay(int pageIndex, int idPlayer, int rank, int level, const engine::Sprite& spr,
                                   std::function<void(int)> click) {
  onClick = std::move(click);
  index = pageIndex;
  PackCells::DrawUnlockOffer({textName, textSale, allTextLevels, rankObjects}, idPlayer, rank, level);
  if (avatar) avatar->SetSprite(spr);
  if (parentPlayers) ShipModel::Show(*parentPlayers, idPlayer);
}

void ShipTrialSalePack::OnClickOpen() {
  if (onClick) onClick(index);
}

void ShipTrialPack::SetPack(const std::vector<int>& allShipTrialSales, const std::vector<int>& allRankShipTrialSales,
                            const std::vector<engine::Sprite>& listPlayerAvatars) {
  // Ships and ranks are matched by position, so entries beyond the shorter list get no page.
  const int n = static_cast<int>(std::min(allShipTrialSales.size(), allRankShipTrialSales.size()));
  carousel.Layout(n, [&](engine::GameObject& page, int i) {
    const int id = allShipTrialSales[static_cast<std::size_t>(i)],
              rank = allRankShipTrialSales[static_cast<std::size_t>(i)];
    // Ship 10004 gives index 3. An id below 10001 wraps to a huge unsigned value, fails the size
    // test below and gets an empty sprite.
    const auto avatar = static_cast<std::size_t>(id - kFirstShip);
    auto* item = page.GetComponent<ShipTrialSalePack>();
    if (!item) return;
    const int level = Player_Saved_Datas::MaxLevelPerRanks[static_cast<std::size_t>(
        std::clamp(rank, 0, Player_Saved_Datas::MAX_RANK_INDEX))];
    item->SetDisplay(i, id, rank, level,
                     avatar < listPlayerAvatars.size() ? listPlayerAvatars[avatar] : engine::Sprite{},
                     [self = engine::Ref<ShipTrialPack>(*this)](int pageIndex) {
                       if (self && self->onBuy) self->onBuy(pageIndex);
                     });
  });
  // A page index that no longer exists falls back to the first page.
  if (carousel.indexIndicator < 0 || carousel.indexIndicator >= n) carousel.indexIndicator = 0;
  carousel.JumpTo(carousel.indexIndicator);
}
