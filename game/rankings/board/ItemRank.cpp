/*
 * Fills one row of a ranking list from an entry, with the place and two flags deciding its look.
 * Setup writes each part whose scene reference is set, leaving the name to ShownName and the ship
 * icons to ShowShip. It also keeps the account id, so a click handler that receives the row can
 * tell whose it is.
 */
#include "game/rankings/board/ItemRank.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/FontMetrics.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/bundles/DataShopPack.h"

namespace Rankings {

namespace {
constexpr int kFirstShipId = 10001;
}  // namespace

// Names are UTF-8: they are counted and cut by characters, never inside one.
std::string ItemRank::ShownName(const std::optional<std::string>& name) {
  if (!name || name->empty()) return "no name";
  // One pass counts the characters and notes the byte where the ninth ends. Ten letters of two
  // bytes each give an offset of 18, so the cut falls between letters; nine letters are returned
  // whole.
  std::size_t characters = 0, shownBytes = 0;
  for (std::size_t at = 0; at < name->size();) {
    engine::NextCodePoint(*name, at);
    if (++characters == kNameShown) shownBytes = at;
  }
  if (characters >= kNameCut) return name->substr(0, shownBytes) + "...";
  return *name;
}

void ItemRank::Setup(const std::optional<RankStruct>& rankStruct, int rank, bool isMine, bool isTime) {
  // Without an entry the row keeps everything it showed before, its id included.
  if (!rankStruct) return;
  const RankStruct& entry = *rankStruct;
  if (textName) {
    textName->SetText(ShownName(entry.userName));
    textName->SetColor(nameColors[isMine ? 0 : 1]);
  }
  // ShowShip() uses the pack without a check of its own, so it is called only when the pack
  // exists.
  const DataShopPack* pack = DataShopPack::instance().get();
  if (pack) {
    ShowShip(iconShipRens[0], entry.shipUsed1);
    ShowShip(iconShipRens[1], entry.shipUsed2);
  }
  if (textPoints) textPoints->SetText(isTime ? MyLibrary::SecondsToString(entry.score) : std::to_string(entry.score));
  if (textRankNum) textRankNum->SetText(std::to_string(rank + 1));
  // Places from the fourth on share the last box: rank 19 is clamped to 3.
  if (boxRankNumRen) boxRankNumRen->SetSprite(rankSprs[static_cast<std::size_t>(std::clamp(rank, 0, 3))]);
  for (const auto& background : bgRens) {
    if (!background) continue;
    // The place must be zero or more, because the remainder is used as an index.
    background->SetColor(bgColors[static_cast<std::size_t>(rank % 2)]);
    background->SetSprite(isMine ? sprMine : sprDefault);
  }
  // An empty list is ruled out first; it would make the upper bound -1, below the lower bound of
  // the clamp.
  if (pack && avatarRen && !pack->listAvatars.empty()) {
    const int last = static_cast<int>(pack->listAvatars.size()) - 1;
    avatarRen->SetSprite(pack->listAvatars[static_cast<std::size_t>(std::clamp(entry.avatar, 0, last))]);
  }
  id = entry.userID.value_or("");
}

// A ship id outside the catalogue (-1 for none, 0 from an entry without the key) shows no icon.
void ItemRank::ShowShip(const engine::Ref<engine::SpriteRenderer>& icon, int shipId) const {
  if (!icon) return;
  const std::vector<engine::Sprite>& ships = DataShopPack::instance()->listSpritePlayers;
  // Ids count from 10001, so 10002 gives index 1, while -1 and 0 give negative indexes and hide
  // the icon.
  const int index = shipId - kFirstShipId;
  const bool known = index >= 0 && index < static_cast<int>(ships.size());
  icon->gameObject().SetActive(known);
  if (known) icon->SetSprite(ships[static_cast<std::size_t>(index)]);
}

void ItemRank::OnClick() {
  if (onClick) onClick(*this);
}

}  // namespace Rankings
