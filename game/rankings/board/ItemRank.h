#pragma once
// One row of a ranking room's list: place, name, avatar, the two ships and the points (or the
// time) of one entry. The player's own row has its own background and name colour; the rows'
// backgrounds alternate by place.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/rankings/rules/RankStruct.h"

namespace Rankings {

class ItemRank : public engine::Component {
 public:
  // The row the lists add when they need more than they hold.
  static constexpr const char* kTemplate = "Boards/Popup_Common/ItemRank";
  // Names this long or longer are cut to kNameShown characters and "...".
  static constexpr std::size_t kNameCut = 10;
  static constexpr std::size_t kNameShown = 9;

  // ---- scene data ----
  std::function<void(ItemRank&)> onClick;  // set by the board
  std::vector<engine::Ref<engine::SpriteRenderer>> bgRens;
  std::array<engine::Color, 2> bgColors{};
  engine::Sprite sprMine, sprDefault;
  engine::Ref<engine::TextLabel> textRankNum;
  engine::Ref<engine::SpriteRenderer> boxRankNumRen;
  std::array<engine::Sprite, 4> rankSprs;  // places 1, 2, 3, and every later one
  engine::Ref<engine::TextLabel> textName;
  std::array<engine::Color, 2> nameColors{};  // own row, other rows
  engine::Ref<engine::SpriteRenderer> avatarRen;
  std::array<engine::Ref<engine::SpriteRenderer>, 2> iconShipRens;
  engine::Ref<engine::TextLabel> textPoints;

  // ---- run time ----
  std::string id;  // the entry's account id

  // rank: the 0-based place; isTime shows the score as minutes and seconds.
  void Setup(const std::optional<RankStruct>& rankStruct, int rank, bool isMine, bool isTime);
  void OnClick();

  // The name as a row shows it: "no name" for none, long names cut.
  static std::string ShownName(const std::optional<std::string>& name);

 private:
  void ShowShip(const engine::Ref<engine::SpriteRenderer>& icon, int shipId) const;
};

}  // namespace Rankings
