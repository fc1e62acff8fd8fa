/*
 * Builds the ladder of rank rewards, shows it in the popup's rows and pays a row when its button
 * is tapped. The table is expanded once into a flat list, and a row's position there is also its
 * child position in the list and the number in its saved key. SetRewards fills the rows and hooks
 * their taps to OnClickCollect, which checks the player's current rank and the saved mark again
 * before it pays.
 */
#include "game/pvp/rewards/Popup_PVPRewards.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/pvp/player_card/PVP_Player.h"
#include "game/pvp/rewards/PVP_TabReward.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/match/PVP_Manager.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

namespace {

constexpr int kMedalIndex = 23;  // reward index of match medals
constexpr int kGemIndex = 1;

// One rank's share of the ladder. Both level bounds are included, `medal` is paid by each of its
// levels, and `gemFirstLevel` goes to the row of level 0 only.
struct RankRows {
  int firstLevel, lastLevel, medal, gemFirstLevel;
};
// Rank 0's first level pays nothing: its two rows stand for levels 1 and 2.
constexpr std::array<RankRows, 10> kRanks{{{1, 2, 50, 0},
                                           {0, 2, 100, 20},
                                           {0, 3, 150, 35},
                                           {0, 3, 200, 50},
                                           {0, 4, 250, 80},
                                           {0, 4, 300, 120},
                                           {0, 4, 400, 200},
                                           {0, 4, 600, 300},
                                           {0, 4, 800, 450},
                                           {0, 4, 1000, 600}}};

// Expands the ranks into 2 + 3 + 4 + 4 + 6 x 5 = 43 rows. The order matters beyond display: the
// collected marks are saved by row index, so inserting or moving a row would attach existing marks
// to other rewards.
std::vector<Popup_PVPRewards::PVPReward> BuildRows() {
  std::vector<Popup_PVPRewards::PVPReward> rows;
  for (int rank = 0; rank < static_cast<int>(kRanks.size()); ++rank) {
    const RankRows& r = kRanks[rank];
    for (int lvl = r.firstLevel; lvl <= r.lastLevel; ++lvl)
      rows.push_back({rank, lvl, r.medal, lvl == 0 ? r.gemFirstLevel : 0});
  }
  return rows;
}

// Without match data the player counts as one with default data.
bool IsReachedNow(const Popup_PVPRewards::PVPReward& row) {
  const PVP::PlayerPvPDatas datas = PVP_Manager::pvpDatas().value_or(PVP::PlayerPvPDatas{});
  return Popup_PVPRewards::IsReached(row, datas.pvpRank, datas.pvpLevel);
}

void ShowReward(Box_Rewards& box, int index, int number) {
  box.SetInfo(DataShopPack::GetBoxSpriteGeneral(index), DataShopPack::SpriteReward(index), number, false, 1, "");
}

}  // namespace

// Built on the first call and kept, so references to the list and its rows stay valid between
// calls.
const std::vector<Popup_PVPRewards::PVPReward>& Popup_PVPRewards::allRewards() {
  static const std::vector<PVPReward> rows = BuildRows();
  return rows;
}

std::string Popup_PVPRewards::GetTextRank(int rank, int lvl) { return PVP::PVP_Player::GetRankString(rank, lvl); }

// Row 5 is looked up as "PVP_Rewards_Collected5"; a key never saved reads as 0, not collected.
bool Popup_PVPRewards::IsCollected(int index) {
  return PlayerPreferences::GetInt(kCollectedKey + std::to_string(index), 0) == 1;
}

// Rank decides first and level only within the same rank: for rank 3, level 2, a player at rank 4,
// level 0 has reached the row, one at rank 3, level 1 has not.
bool Popup_PVPRewards::IsReached(const PVPReward& row, int rank, int level) {
  return rank > row.rank || (rank == row.rank && level >= row.lvl);
}

engine::Sprite Popup_PVPRewards::GetRankSprite(int /*rank*/) { return {}; }

void Popup_PVPRewards::SetRewards() {
  if (!listRewards) return;
  const auto& rows = allRewards();
  // Stops at the shorter of table and children, so a list with too few or too many displays is not
  // overrun.
  for (int i = 0; i < static_cast<int>(rows.size()) && i < listRewards->childCount(); ++i) {
    auto* tab = listRewards->GetChild(i)->gameObject().GetComponent<PVP_TabReward>();
    if (!tab) continue;
    const PVPReward& row = rows[i];
    if (tab->iconRank) tab->iconRank->SetSprite(GetRankSprite(row.rank));
    if (tab->textRank) tab->textRank->SetText(GetTextRank(row.rank, row.lvl));
    if (tab->boxMedal) ShowReward(*tab->boxMedal, kMedalIndex, row.medal);
    if (tab->boxGem) {
      if (row.gem >= 1) ShowReward(*tab->boxGem, kGemIndex, row.gem);
      // Set both ways, so a cell hidden earlier comes back when its row has gems.
      tab->boxGem->gameObject().SetActive(row.gem >= 1);
    }
    // The callback holds this popup's address, so the popup must live as long as its rows can be
    // tapped.
    tab->onClick = [this](PVP_TabReward& clicked) { OnClickCollect(clicked); };
    // An effect amount of 1 greys the icon. That is only the look: the tap stays connected, and
    // OnClickCollect does the refusing.
    const bool collectable = IsReachedNow(row) && !IsCollected(i);
    if (tab->iconCollect)
      tab->iconCollect->material().SetFloat(engine::Material::kEffectAmount, collectable ? 0.f : 1.f);
  }
}

void Popup_PVPRewards::OnClickCollect(PVP_TabReward& tab) {
  // The row is known by its position among its siblings, so the list may hold no other children
  // before or between the rows.
  const int index = tab.transform().GetSiblingIndex();
  const auto& rows = allRewards();
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  const PVPReward& row = rows[index];
  if (!IsReachedNow(row) || IsCollected(index)) return;
  GameDatas::SetPvPMedal(GameDatas::PvPMedal() + row.medal);
  if (row.gem > 0) {
    GameDatas::SetGems(GameDatas::Gems() + row.gem);
    EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
    // The gem effect starts at the collect button, or at the row itself when no button is wired;
    // it is launched before the button is hidden below.
    engine::Transform& from = tab.groupCollect ? tab.groupCollect->transform() : tab.transform();
    Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, from, nullptr, -1, -1);
  }
  // From here on IsCollected stops any further payment for this row, also in a popup built later.
  PlayerPreferences::SetInt(kCollectedKey + std::to_string(index), 1);
  tab.SetCollected();
}

void Popup_PVPRewards::OnExit() { gameObject().SetActive(false); }

// The rows are filled once per popup object, while the content is fitted at every activation. The
// greying thus dates from the first opening; a tap goes by the current rank.
void Popup_PVPRewards::OnEnable() {
  if (!filled) {
    filled = true;
    SetRewards();
  }
  if (boxContent) listArea.FitContent(*boxContent, parentView.get(), kContentHeight);
}
