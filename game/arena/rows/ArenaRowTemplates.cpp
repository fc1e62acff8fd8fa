/*
 * Registers three builders under the template paths that lists later load by name. A builder
 * receives an empty root, adds the row's component and creates the child sprites and labels,
 * storing in the component's fields those that change with the data. Registration has to come
 * before the first load of a path. Backgrounds are drawn at order +2 and pictures and texts at +3,
 * so the contents stay in front.
 */
#include "game/arena/rows/ArenaRowTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/arena/rows/ArenaRankItem.h"
#include "game/arena/rows/Rank_Header.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/rankings/board/RankTemplates.h"

using engine::GameObject;

namespace {

constexpr int kOrder = HangarParts::kPopupOrder;  // the prize list lies in a popup

void BuildHeader(GameObject& root) {
  auto& header = root.AddComponent<Rank_Header>();
  header.bgRenderers = {SceneParts::Sprite(root, "Box_RankHeader", {8.4f, 0.75f}, kOrder + 2)};
  // Kept in a field, unlike the fixed medal and gem pictures below, because the icon differs by
  // level and the popup hangs the level's emblem on it.
  header.iconRenderer = HangarParts::Picture(root, "Icon", "", {-3.6f, 0, 0}, {0.7f, 0.7f}, kOrder + 3);
  header.textName = HangarParts::Label(root, "Name", {0.4f, 0}, {6, 0.6f}, 4.5f, kOrder + 3);
  HangarParts::MaskedInside(root);
  // Switched off as the last step, once the parts are in place, so the template itself is not on
  // show.
  root.SetActive(false);
}

void BuildPrizeRow(GameObject& root) {
  auto& row = root.AddComponent<Rank_Rewards>();
  row.bgRenderers = {SceneParts::Sprite(root, "Box_RewardRow", {8.4f, 0.7f}, kOrder + 2)};
  row.textPlace = HangarParts::Label(root, "Place", {-1.8f, 0}, {4.2f, 0.6f}, 4, kOrder + 3);
  // Groups both amounts under one object, so they can be moved or hidden together through
  // parentRewards. The offsets below count from this group: the medal picture at -1.3 lies at 0.9
  // in the row.
  GameObject& amounts = SceneParts::Child("Amounts", root, {2.2f, 0, 0});
  // The picture and the label below share the name "Medal", so a search by name could meet either;
  // the label is reached through its field.
  HangarParts::Picture(amounts, "Medal", "Icon_Medal", {-1.3f, 0, 0}, {0.5f, 0.5f}, kOrder + 3);
  row.textMedalNumber = HangarParts::Label(amounts, "Medal", {-0.5f, 0}, {1.3f, 0.6f}, 4, kOrder + 3);
  HangarParts::Picture(amounts, "Gem", "Icon_Gem", {0.5f, 0, 0}, {0.5f, 0.5f}, kOrder + 3);
  row.textGemsNumber = HangarParts::Label(amounts, "Gems", {1.3f, 0}, {1.3f, 0.6f}, 4, kOrder + 3);
  row.parentRewards = amounts;
  HangarParts::MaskedInside(root);
  root.SetActive(false);
}

}  // namespace

void RegisterArenaRowTemplates() {
  engine::Resources::RegisterTemplate(ArenaRankItem::kTemplate, [](GameObject& root) {
    auto& row = root.AddComponent<ArenaRankItem>();
    // Has to run before the next line, which uses the textName label that this call puts into the
    // row.
    RankOpeningParts::Row(root, row);
    row.textName->SetRichText(false);  // other players' names show as they typed them
  });
  engine::Resources::RegisterTemplate(Rank_Header::kTemplate, BuildHeader);
  engine::Resources::RegisterTemplate(Rank_Rewards::kTemplate, BuildPrizeRow);
}
