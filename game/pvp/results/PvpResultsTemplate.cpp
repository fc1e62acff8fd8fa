#include "game/pvp/results/PvpResultsTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/render/SpriteMask.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/pvp/results/PVP_Endgame.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

namespace {

using engine::GameObject;

constexpr int kOrder = BoardParts::kPanelOrder + 3;
constexpr int kRanks = 10;
constexpr int kMostStars = 5;
constexpr int kTournamentPlaces = 6;  // the player and five opponents
constexpr int kDuelPlaces = 2;
// Laid out in the results board's coordinates, under its title: the header, the ranking rows
// (the arena's rows, shrunk to fit six), then the rank and stars, the back button at the foot.
constexpr float kHeaderY = 3.9f;
constexpr float kRowsTop = 2.9f;
constexpr float kRowScale = 0.75f;
constexpr float kRowStep = 1.1f;
constexpr float kRowWidth = 8.6f * kRowScale;
constexpr float kRankY = -3.9f;
constexpr float kPictureSize = 1.1f;
constexpr float kBackY = -5.1f;
// A duel's two rows leave room for the stakes, the winner's column left of the loser's.
constexpr float kStakesTop = 0.4f;
constexpr float kStakeStep = 0.7f;

// A row of `count` pictures named `sprite` + index, all hidden; the results show one.
engine::Transform& PictureGroup(GameObject& parent, const char* name, const std::string& sprite, int count,
                                engine::Vector3 at) {
  GameObject& group = SceneParts::Child(name, parent, at);
  for (int i = 0; i < count; ++i) {
    GameObject& picture = SceneParts::Child(sprite + std::to_string(i), group);
    SceneParts::Sprite(picture, sprite + std::to_string(i), {kPictureSize, kPictureSize}, kOrder);
    picture.SetActive(false);
  }
  return group.transform();
}

// `count` ranking rows in a column under the kind's group, hidden until the results fill them.
// The rows draw only inside a mask, as in the arena's list: the column has its own.
std::vector<engine::Ref<ArenaRankItem>> Rows(GameObject& parent, int count) {
  std::vector<engine::Ref<ArenaRankItem>> rows;
  const engine::Template* model = engine::Resources::TryLoad(ArenaRankItem::kTemplate);
  if (!model) return rows;
  GameObject& group = SceneParts::Child("Rows", parent, {0, kRowsTop, 0});
  for (int i = 0; i < count; ++i) {
    GameObject* row = engine::Instantiate(*model, &group.transform());
    row->transform().SetLocalPosition({0, -kRowStep * static_cast<float>(i), 0});
    row->transform().SetLocalScale({kRowScale, kRowScale, 1});
    rows.push_back(row->GetComponent<ArenaRankItem>());
  }
  const float height = kRowStep * static_cast<float>(count);
  GameObject& mask = SceneParts::Child("Mask", group, {0, (kRowStep - height) / 2, 0});
  const engine::Vector2 maskSize = mask.AddComponent<engine::SpriteMask>().sprite().size();
  mask.transform().SetLocalScale({kRowWidth / maskSize.x, height / maskSize.y, 1});
  return rows;
}

void BuildResults(GameObject& root) {
  auto& results = root.AddComponent<PVP_Endgame>();
  results.tournamentParent = SceneParts::Child("Tournament", root);
  results.soloParent = SceneParts::Child("Solo", root);
  results.hunterParent = SceneParts::Child("Hunter", root);

  results.tournamentRankItems = Rows(*results.tournamentParent, kTournamentPlaces);
  results.soloRankItems = Rows(*results.soloParent, kDuelPlaces);
  results.hunterRankItems = Rows(*results.hunterParent, kDuelPlaces);

  GameObject& tournament = *results.tournamentParent;
  results.parentTournamentRanks = PictureGroup(tournament, "Ranks", "Pvp_Rank_", kRanks, {-3, kRankY, 0});
  results.parentStars = PictureGroup(tournament, "Stars", "Pvp_Stars_", kMostStars, {-1.6f, kRankY, 0});
  results.textRank = BoardParts::Text(tournament, "Text_Rank", "", {1.6f, kRankY}, BoardParts::kTextSize, {4, 1});
  results.textHeader = BoardParts::Text(tournament, "Text_Header", "", {0, kHeaderY}, BoardParts::kTitleSize);

  GameObject& solo = *results.soloParent;
  const struct {
    engine::Ref<engine::TextLabel>* label;
    const char* name;
    engine::Vector2 at;
  } stakes[] = {{&results.textWinCoin, "Text_WinCoin", {-2, kStakesTop}},
                {&results.textWinGem, "Text_WinGem", {-2, kStakesTop - kStakeStep}},
                {&results.textWinMedal, "Text_WinMedal", {-2, kStakesTop - 2 * kStakeStep}},
                {&results.textLoseCoin, "Text_LoseCoin", {2, kStakesTop}},
                {&results.textLoseGem, "Text_LoseGem", {2, kStakesTop - kStakeStep}},
                {&results.textLoseMedal, "Text_LoseMedal", {2, kStakesTop - 2 * kStakeStep}}};
  for (const auto& stake : stakes)
    *stake.label = BoardParts::Text(solo, stake.name, "", stake.at, BoardParts::kTextSize, {3.6f, 1});
  GameObject& waiting = SceneParts::Child("Waiting", solo, {0, kStakesTop - 3.5f * kStakeStep, 0});
  BoardParts::Text(waiting, "Text_Waiting", "txt_pvp_waiting_rival", {0, 0}, BoardParts::kTextSize, {7, 1});
  waiting.SetActive(false);
  results.waitingRival = waiting;

  GameObject& loading = SceneParts::Child("Loading", root, {0, kBackY, 0});
  BoardParts::Text(loading, "Text_Loading", "txt_loading", {0, 0});
  loading.SetActive(false);
  results.loading = loading;
  ButtonEvents& back = BoardParts::Button(root, "Btn_Back", "txt_back", {0, kBackY}, PhysicsLayers::touchControls,
                                          results, [&results] { results.OnPressedButtonBack(); });
  results.btnBack = back.gameObject();
  results.btnBack->SetActive(false);
}

}  // namespace

void RegisterPvpResultsTemplate() { engine::Resources::RegisterTemplate(PVP_Endgame::kTemplate, BuildResults); }
