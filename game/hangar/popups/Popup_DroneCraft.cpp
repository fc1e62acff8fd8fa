/*
 * Fills the craft popup for a ship or a drone in one pass. Read gathers the saved figures of
 * either kind into one struct, so most of the drawing is shared and only the last part splits by
 * kind. The popup takes one of three forms: not owned (craft), owned below the top rank (evolve)
 * and owned at the top. It only reads records and spends nothing, so SetPopup has to be called
 * again after cards, gems or rank change.
 */
#include "game/hangar/popups/Popup_DroneCraft.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;

namespace {

constexpr int kLastShip = 20000;

// Figures of one ship or drone: its rank, cards held, cards needed for the next rank, gem price
// and highest rank.
struct CraftInputs {
  int rank = 0, cards = 0, needed = 0, price = 0, top = 0;
  bool owned = false;
};

CraftInputs Read(int id) {
  CraftInputs in;
  if (id > kLastShip) {
    in.top = Drone_Get_Datas::MAX_RANK_INDEX;
    in.rank = Drone_Saved_Datas::GetDroneRank(id);
    in.owned = Drone_Saved_Datas::IsDroneUnlocked(id);
    in.cards = Drone_Saved_Datas::GetDroneCards(id);
    // Reads the entry of the next rank; at the top rank the clamp falls back to the last entry
    // instead of running past it.
    in.needed = Drone_Get_Datas::CardUpgrades[static_cast<std::size_t>(std::clamp(in.rank + 1, 0, in.top))];
    in.price = Drone_Get_Datas::GetCostCraftDrone(id);
  } else {
    in.top = Player_Saved_Datas::MAX_RANK_INDEX;
    in.rank = Player_Saved_Datas::GetPlayerRank(id);
    in.owned = Player_Saved_Datas::IsPlayerUnlocked(id);
    in.cards = Player_Saved_Datas::GetPlayerCards(id);
    in.needed = Player_Saved_Datas::CardUpgrades[static_cast<std::size_t>(std::clamp(in.rank + 1, 0, in.top))];
    in.price = Player_Saved_Datas::GetCostCraftPlayer(id);
  }
  // Comes after the card lookup on purpose of order: a raw rank of -1 needs entry 0, but once
  // clamped to 0 it would ask for entry 1.
  in.rank = std::clamp(in.rank, 0, in.top);
  return in;
}

// Gives nullptr for an index outside the list, negative ones included, so callers can pass values
// such as rank - 2 unchecked. The pointer leads into the list itself and must not outlive it.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// If the slot, the renderer or the sprite is missing, the earlier picture stays.
void SetSprite(const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers, int slot,
               const engine::Sprite* sprite) {
  const auto* renderer = At(renderers, slot);
  if (renderer && *renderer && sprite) (*renderer)->SetSprite(*sprite);
}

using engine::SetText;

std::string Round(float value) { return std::to_string(engine::Mathf::RoundToInt(value)); }

}  // namespace

void Popup_DroneCraft::SetPopup(int id, const engine::Sprite& avatar,
                                const std::vector<engine::Sprite>& listBoxSprites) {
  gameObject().SetActive(true);
  const CraftInputs in = Read(id);
  const bool drone = id > kLastShip;
  const bool evolve = in.owned && in.rank < in.top;
  // Hex digits without "#", which the text formats add themselves; white if the list has no entry
  // for the rank.
  const auto color = [this](int rank) {
    const std::string* hex = At(listColorHexStrings, rank);
    return hex ? *hex : std::string("FFFFFF");
  };
  const auto letter = [](int rank) {
    return Player_Get_Datas::listRankStrings[static_cast<std::size_t>(std::clamp(rank, 0, 6))];
  };

  if (const auto* first = At(slots, 0); first && *first) {
    engine::Vector3 at = (*first)->transform().localPosition();
    // With a next rank to show, the current one moves left to make room; alone it stands in the
    // centre.
    at.x = evolve ? -2.4f : 0.f;
    (*first)->transform().SetLocalPosition(at);
  }
  if (const auto* second = At(slots, 1); second && *second) (*second)->SetActive(evolve);
  if (evolveEffect) evolveEffect->SetActive(evolve);

  SetText(textHeader, LanguageManager::GetText(in.owned ? (drone ? "txt_droneevolution" : "txt_playerevolution")
                                                        : (drone ? "txt_dronecraft" : "txt_playercraft")));
  std::string craft = LanguageManager::GetText(evolve ? "txt_evolution" : in.owned ? "txt_maxevolution" : "txt_craft");
  // The price is left out only for an owned item at its top rank.
  if (in.rank < in.top || !in.owned) craft += "<sprite=1>" + NumberText::Grouped(in.price);
  SetText(textLabelCraft, craft);

  // 30 cards of 40 give 0.75 and a bar 2.325 wide. Surplus cards stop the bar at full width while
  // the text shows the real count, and a need of 0 counts as full, which avoids a division by
  // zero.
  const float share =
      in.needed > 0 ? std::clamp(static_cast<float>(in.cards) / static_cast<float>(in.needed), 0.f, 1.f) : 1.f;
  if (progressRenderer) progressRenderer->SetSize({share * kBarWidth, kBarHeight});
  SetText(textProgress,
          NumberText::Grouped(in.cards) + "/<color=#00FF4E>" + NumberText::Grouped(in.needed) + "</color>");

  for (int i = 0; i < 2; ++i) SetSprite(iconRenderers, i, &avatar);
  // Frames are shifted by one and badges start at rank 2. Rank 4 takes frame 5 and badge 2, and
  // its next rank takes frame 6 and badge 3.
  SetSprite(boxRenderers, 0, At(listBoxSprites, in.rank + 1));
  SetSprite(rankRenderers, 0, At(allRankSprites, in.rank - 2));
  if (in.rank < in.top) {
    SetSprite(boxRenderers, 1, At(listBoxSprites, in.rank + 2));
    SetSprite(rankRenderers, 1, At(allRankSprites, in.rank - 1));
  }

  // Capped so that the next rank never passes the top.
  const int next = std::min(in.rank + 1, in.top);
  if (evolve)
    SetText(textUpgradeHeader, FormatText("{0} <color=#{1}>{2}</color>-><color=#{3}>{4}</color>",
                                          {LanguageManager::GetText("txt_upgraderank"), color(in.rank), letter(in.rank),
                                           color(next), letter(next)}));
  else if (in.owned)
    SetText(textUpgradeHeader,
            FormatText("<color=#{0}>{1} {2}</color>",
                       {color(in.rank), LanguageManager::GetText("txt_maxevolution"), letter(in.rank)}));
  else
    SetText(textUpgradeHeader, FormatText("{0} -><color=#{1}>{2}</color>",
                                          {LanguageManager::GetText("txt_upgraderank"), color(0), letter(0)}));

  // The button's effect is 0 only when both cards and gems suffice. The hint below looks at the
  // cards alone, so it can say the cards are enough while the button still shows the effect.
  const bool enoughCards = in.cards >= in.needed;
  if (btnCraftRenderer)
    btnCraftRenderer->material().SetFloat(engine::Material::kEffectAmount,
                                          enoughCards && GameDatas::Gems() >= in.price ? 0.f : 1.f);
  if (textToCraft) {
    textToCraft->SetText(LanguageManager::GetText(enoughCards ? "txt_okcard" : "txt_nocards"));
    if (const engine::Color* c = At(toCraftColors, enoughCards ? 1 : 0)) textToCraft->SetColor(*c);
  }

  const auto& caps = drone ? Drone_Get_Datas::MaxLevelPerRanks : Player_Saved_Datas::MaxLevelPerRanks;
  // Shows the gain in level cap, not the cap itself. The rank check also keeps rank + 1 inside the
  // table.
  SetText(textMaxLvl, in.rank < in.top ? FormatText("{0} <color=#54EA4F>+ <size=8>{1}</size></color>",
                                                    {LanguageManager::GetText("txt_maxlvl"),
                                                     std::to_string(caps[static_cast<std::size_t>(in.rank + 1)] -
                                                                    caps[static_cast<std::size_t>(in.rank)])})
                                       : "");
  if (!drone) {
    // Same numbering as the hangar board's ability texts: rank 4 gives number 3. Ships end here,
    // as the damage line is for drones.
    SetText(textAbility, LanguageManager::GetText("txt_playerability_desc_" + std::to_string(in.rank - 1)));
    return;
  }
  const float now = Drone_Get_Datas::GetBaseDamage(id, in.rank);
  // The gain is rounded from the exact difference: 10.4 growing to 12.0 shows 10 and +2.
  SetText(textDamage, in.rank < in.top
                          ? FormatText("DMG {0}<color=#54EA4F>+{1}</color>",
                                       {Round(now), Round(Drone_Get_Datas::GetBaseDamage(id, in.rank + 1) - now)})
                          : "DMG " + Round(Drone_Get_Datas::GetBaseDamage(id, -1)));
  const int start = Drone_Get_Datas::StartRanks[static_cast<std::size_t>(
      std::clamp(id - Drone_Get_Datas::kFirstDrone, 0, Drone_Get_Datas::kDrones - 1))];
  // Counted from the drone's starting rank and capped at 5: a start of 1 gives number 4 at rank 3,
  // and 5 at rank 5, where the sum would be 6.
  SetText(textAbility, LanguageManager::GetText("txt_droneability_desc_" + std::to_string(id) + "_" +
                                                std::to_string(std::min(in.rank + 2 - start, 5))));
}
