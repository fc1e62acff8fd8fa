// The hangar's detail panel of the selected ship: name, rank, description, model, avatar,
// level line, attack line, card progress, try label, rating stars and level-up prices.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/hangar_board/Board_PlayersView.h"
#include "game/hangar/models/ShipModel.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"

using language::LanguageManager;
using S = Player_Saved_Datas;

namespace {

// Shows the ship held in selectedShip. SetPlayerInfo writes the labels, model, avatar and card
// bar, calls SetUpgradeCost for what depends on the level, and then restarts the name and star
// animations. SetUpgradeCost reads the selection itself and rewrites the attack line and the
// cell's level, so it can refresh those without the rest. The animations are coroutines kept in
// handles, and the old one is stopped before the next starts so that two do not drive the same
// label or sprites.
constexpr engine::Vector2 kFullStar{1.28f, 1.28f}, kHalfStar{0.64f, 1.28f};
// The focus effect: the flash rises by 12 and falls by 6 alpha per second; the avatar's copy
// grows by 1 and rises by 4 units per second while it falls.
constexpr float kFlashRise = 12, kFlashFall = 6, kCopyRise = 4, kCopyDepth = -0.01f;

bool IsLegendary(int id) {
  const auto& legends = Player_Get_Datas::listLegendaryPlayers;
  return std::find(legends.begin(), legends.end(), id) != legends.end();
}

// Clamped so the result can index the per-rank tables directly, even if the saved rank is out of
// range.
int RankOf(int id) { return std::clamp(S::GetPlayerRank(id), 0, S::MAX_RANK_INDEX); }
int CapOf(int id) { return S::MaxLevelPerRanks[static_cast<std::size_t>(RankOf(id))]; }

}  // namespace

std::string Board_PlayersView::GetPlayerPower(int indexPlayer) {
  // Ids count from indexDefault, and those outside the table use its first or last entry. The
  // table must hold at least one value, or the clamp's upper limit would be -1.
  const auto k =
      static_cast<std::size_t>(std::clamp(indexPlayer - indexDefault, 0, static_cast<int>(allBasicAtk.size()) - 1));
  const float lv = static_cast<float>(S::GetPlayerLevel(indexPlayer));
  // Growth is linear in the level, not compound: a base of 100 with allDeltaAtk at 0.1 gives 150
  // at level 5.
  const int value = engine::Mathf::RoundToInt(allBasicAtk[k] * (1 + allDeltaAtk * lv));
  return "<color=white>ATK: " + NumberText::Grouped(value);
}

void Board_PlayersView::SetPlayerInfo() {
  const int id = selectedShip;
  // With nothing selected the panel keeps what it shows.
  if (id <= 0) return;
  const int rank = RankOf(id);
  if (textPlayerRank) {
    textPlayerRank->SetText(Player_Get_Datas::listRankStrings[static_cast<std::size_t>(rank)]);
    // The colour list may be shorter than the ranks; the label then keeps its previous colour.
    if (rank < static_cast<int>(allRankColors.size()))
      textPlayerRank->SetColor(allRankColors[static_cast<std::size_t>(rank)]);
  }
  if (textPlayerDesc) textPlayerDesc->SetText(LanguageManager::GetText("txt_plane_desc_" + std::to_string(id)));
  if (playerPosition) ShipModel::Show(*playerPosition, id);
  if (avatarPlayer) {
    const engine::Sprite face = engine::Sprite::Named(Player_Get_Datas::AvatarName(id));
    avatarPlayer->SetSprite(face);
    // The first child is the copy that FocusAvatar enlarges and fades, so it has to carry the same
    // face.
    if (auto* copy = avatarPlayer->transform().childCount() > 0
                         ? avatarPlayer->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()
                         : nullptr)
      copy->SetSprite(face);
  }
  if (textPlayerPower) textPlayerPower->SetText(GetPlayerPower(id));

  const int cards = S::GetPlayerCards(id);
  // The cost is looked up by the rank to be reached. At the top rank the index stays on the last
  // entry instead of running past it.
  const int need = S::CardUpgrades[static_cast<std::size_t>(std::min(rank + 1, S::MAX_RANK_INDEX))];
  if (cardProgressRenderer) {
    // A need of 0 gives a full bar and avoids dividing by zero. With 30 of 40 cards the share is
    // 0.75; with 55 it stops at 1, while the text still reads 55/40.
    const float share = need > 0 ? std::clamp(static_cast<float>(cards) / static_cast<float>(need), 0.f, 1.f) : 1.f;
    cardProgressRenderer->SetSize({kCardBarWidth * share, cardProgressRenderer->size().y});
  }
  if (textCardProgress)
    textCardProgress->SetText(NumberText::Grouped(cards) + "<color=white>/" + NumberText::Grouped(need) + "</color>");

  if (textToTry) {
    std::string label = LanguageManager::GetText("txt_try");
    // A legendary ship below its star threshold gets the count on a second line, such as 12/50.
    // Once the threshold is reached, the plain label remains.
    const auto threshold = Player_Get_Datas::listStarToTryLegendaryPlayers.find(id);
    if (IsLegendary(id) && threshold != Player_Get_Datas::listStarToTryLegendaryPlayers.end() &&
        GameDatas::StarCount() < threshold->second)
      label += "\n" + std::to_string(GameDatas::StarCount()) + "/" + std::to_string(threshold->second) + "<sprite=3>";
    textToTry->SetText(label);
  }
  SetUpgradeCost();
  // An earlier name still being typed would otherwise keep writing to the same label.
  if (nameTyping) StopRoutine(nameTyping);
  nameTyping = StartRoutine(TypeName(id));
  if (starFill) StopRoutine(starFill);
  starFill = StartRoutine(FillStars(id));
}

void Board_PlayersView::SetUpgradeCost() {
  const int id = selectedShip;
  if (id <= 0) return;
  const int lv = S::GetPlayerLevel(id);
  const bool owned = S::IsPlayerUnlocked(id);
  if (textUpgradeCostCoins)
    textUpgradeCostCoins->SetText(
        Morvix::Utility::FormatText("+1 lvl <sprite=0> {0}", {NumberText::Grouped(S::GetUpgadeCostCoins(id, lv))}));
  if (textUpgradeCostGems)
    textUpgradeCostGems->SetText(
        Morvix::Utility::FormatText("+1 lvl <sprite=1> {0}", {NumberText::Grouped(S::GetUpgradeCostGems(id, lv))}));
  if (textPlayerLv) textPlayerLv->SetText("Lv. " + std::to_string(lv) + "/" + std::to_string(CapOf(id)));
  if (textPlayerPower) textPlayerPower->SetText(GetPlayerPower(id));
  // Uses -1 for a ship not owned, as FillCell does for cells past the first.
  if (cellCurrent) cellCurrent->SetLv(owned ? lv : -1);
  // For an owned ship, crafting and levelling exclude each other: at level 9 of 10 the two upgrade
  // buttons show, at 10 the craft button does. For a ship not owned, the upgrade buttons are left
  // as they were.
  const bool belowCap = lv < CapOf(id);
  Show(btnCraft, owned && !belowCap);
  if (owned) {
    Show(btnUpgradeByCoins, belowCap);
    Show(btnUpgradeByGems, belowCap);
  }
  // The flash on the avatar follows every selection, level-up and rank-up, owned ship or not.
  if (focusAvatar) StopRoutine(focusAvatar);
  if (gameObject().activeInHierarchy()) focusAvatar = StartRoutine(FocusAvatar());
}

engine::Routine Board_PlayersView::FocusAvatar() {
  engine::Transform* copy =
      avatarPlayer && avatarPlayer->transform().childCount() > 0 ? avatarPlayer->transform().GetChild(0) : nullptr;
  auto* ghost = copy ? copy->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!lightInfo || !ghost) co_return;
  // Starts from the current alpha, so a flash restarted halfway goes on from there instead of
  // jumping to dark.
  engine::Color light = lightInfo->color();
  const auto show = [&](float scale, float y) {
    lightInfo->SetColor(light);
    engine::Color faded = ghost->color();
    faded.a = light.a;  // the copy fades with the flash, so it never stays where it rose to
    ghost->SetColor(faded);
    copy->SetLocalPosition({0, y, kCopyDepth});
    copy->SetLocalScale({scale, scale, 1});
  };
  while (light.a < 1) {
    // Capping at exactly 1 ends this loop, and the floor of 0 below ends the other, whatever the
    // frame time.
    light.a = std::min(1.f, light.a + kFlashRise * engine::Time::deltaTime());
    show(1, 0);
    co_await engine::NextFrame{};
  }
  float scale = 1, y = 0;
  while (light.a > 0) {
    const float dt = engine::Time::deltaTime();
    scale += dt;
    y += kCopyRise * dt;
    light.a = std::max(0.f, light.a - kFlashFall * dt);
    show(scale, y);
    co_await engine::NextFrame{};
  }
}

// Adds one char per step and does not wait after the last, so a name of four has three waits. An
// empty name leaves the label untouched.
engine::Routine Board_PlayersView::TypeName(int id) {
  const std::string name = Board_Players::GetPlayerStringName(id);
  for (std::size_t shown = 1; shown <= name.size(); ++shown) {
    if (textPlayerName) textPlayerName->SetText(name.substr(0, shown));
    if (shown < name.size()) co_await engine::WaitForSeconds{kNameStep};
  }
}

engine::Routine Board_PlayersView::FillStars(int id) {
  const bool legend = IsLegendary(id);
  const Player_Info* ship = Player_Get_Datas::listPlayers()->Find(id);
  const float rating = ship ? ship->Star : 0;
  const auto sprite = [this](std::size_t k) { return k < starSprites.size() ? starSprites[k] : engine::Sprite{}; };
  // The stars are reset and hidden first, so none from the previous ship remains while the new
  // rating builds up.
  for (const engine::Ref<engine::SpriteRenderer>& star : allStars) {
    if (!star) continue;
    star->SetSprite(sprite(legend ? 2 : 0));
    star->gameObject().SetActive(false);
  }
  for (std::size_t i = 0; i < allStars.size(); ++i) {
    const engine::Ref<engine::SpriteRenderer>& star = allStars[i];
    // What is left of the rating at this star decides: 1 or more is a full star, 0.5 up to 1 a
    // half, less leaves it hidden. A rating of 3.5 gives three full stars and, at i = 3 with d =
    // 0.5, a half.
    const float d = rating - static_cast<float>(i);
    if (star && d >= 0.5f && d < 1) {
      star->SetSize(kHalfStar);
      star->gameObject().SetActive(true);
    } else if (star && rating - 0.5f > static_cast<float>(i)) {
      star->SetSize(kFullStar);
      star->gameObject().SetActive(true);
    }
    // The wait also follows stars that stay hidden, so the run lasts equally long for low and high
    // ratings.
    co_await engine::WaitForSeconds{kStarStep};
  }
}
