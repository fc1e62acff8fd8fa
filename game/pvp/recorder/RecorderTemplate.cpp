/*
 * Builds the match display in code: a hidden countdown, the local player's lost lives and a column
 * of ranking rows, all wired into the recorder's public members. Each row is assembled by Row,
 * with the small pictures coming from Mark and LostLives. Registration ties the builder to the
 * template path under which the display is loaded.
 */
#include "game/pvp/recorder/RecorderTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/records/match/PVP_Manager.h"
#include "game/ui/templates/BoardParts.h"

namespace {

using engine::GameObject;

constexpr int kRows = 6;
// Base drawing order: the row picture uses it as it is, marks and life markers add 1 and the chat
// bubble adds 2, so the layers stay apart where they overlap.
constexpr int kOrder = 120;
constexpr float kSmallText = 3;
// A row: the place at its left, the name in the middle (shrunk to fit a long one), the score at
// its right, the lost lives under the name; the marks and the chat bubble outside it.
constexpr engine::Vector2 kRowSize{4, 0.6f};
// Slightly more than the row height of 0.6, which leaves a gap of 0.05 between rows.
constexpr float kRowStep = 0.65f;
constexpr float kTextY = 0.06f;
constexpr float kPlaceX = -1.45f, kNameX = -0.15f, kScoreX = 1.4f;

// `count` life markers under `parent`, each the picture of a lost life.
std::vector<engine::Ref<GameObject>> LostLives(GameObject& parent, engine::Vector3 at, float step) {
  // Markers are spaced by step and sized at 0.9 of it, so neighbours never touch: a step of 0.4
  // gives pictures 0.36 wide. Their order matters, since marker j stands for life j.
  GameObject& group = SceneParts::Child("Lives", parent, at);
  std::vector<engine::Ref<GameObject>> markers;
  for (int j = 0; j < PVP_Manager::pvpMaxLife; ++j) {
    GameObject& marker = SceneParts::Child("Lost (" + std::to_string(j) + ")", group, {j * step, 0, 0});
    SceneParts::Sprite(marker, "Pvp_LifeLost", {step * 0.9f, step * 0.9f}, kOrder + 1);
    markers.push_back(marker);
  }
  return markers;
}

// The name serves twice, as the child's name and as the end of the sprite's name: "Dead" loads
// "Pvp_Dead". Renaming a mark therefore changes its picture too. It starts hidden, and
// PlayerItemPVP::Setup decides when it shows.
engine::Ref<GameObject> Mark(GameObject& row, const char* name, engine::Vector3 at) {
  GameObject& mark = SceneParts::Child(name, row, at);
  SceneParts::Sprite(mark, std::string("Pvp_") + name, {0.4f, 0.4f}, kOrder + 1);
  mark.SetActive(false);
  return mark;
}

PVP::PlayerItemPVP& Row(GameObject& rows, int r) {
  GameObject& row = SceneParts::Child("PlayerItemPVP (" + std::to_string(r) + ")", rows, {0, -r * kRowStep, 0});
  SceneParts::Sprite(row, "Pvp_Row", kRowSize, kOrder);
  auto& item = row.AddComponent<PVP::PlayerItemPVP>();
  item.rankText = BoardParts::Text(row, "Text_Rank", "", {kPlaceX, kTextY}, kSmallText, {0.8f, 0.4f});
  item.playerNameText = BoardParts::Text(row, "Text_Name", "", {kNameX, kTextY}, kSmallText, {2.1f, 0.4f});
  // A long name shrinks from size 3 down to 1.5 at the least.
  item.playerNameText->SetEnableAutoSizing(true);
  item.playerNameText->SetFontSizeMin(kSmallText / 2);
  item.playerNameText->SetFontSizeMax(kSmallText);
  item.scoreText = BoardParts::Text(row, "Text_Score", "", {kScoreX, kTextY}, kSmallText, {1, 0.4f});
  item.mineObj = Mark(row, "Mine", {-kRowSize.x / 2 - 0.25f, 0, 0});
  // The row is 4 wide, so its edge is at 2 and this mark sits at 2.25; the next one shares that x
  // but stands 0.2 higher.
  item.deadObj = Mark(row, "Dead", {kRowSize.x / 2 + 0.25f, 0, 0});
  item.zzzObj = Mark(row, "Zzz", {kRowSize.x / 2 + 0.25f, 0.2f, 0});
  item.allMyHealthObj = LostLives(row, {kNameX - 0.15f, -0.2f, 0}, 0.15f);
  GameObject& bubble = SceneParts::Child("Message", row, {kRowSize.x / 2 + 1, 0, 0});
  item.bgMessage = SceneParts::Sprite(bubble, "Pvp_Bubble", {1, 0.73f}, kOrder + 2);
  item.messageText = BoardParts::Text(bubble, "Text_Message", "", {0, 0}, kSmallText, {3, 0.6f});
  bubble.SetActive(false);  // until the row's player says something
  return item;
}

void BuildMatchDisplay(GameObject& root) {
  auto& recorder = root.AddComponent<GP_PVP_Manager>();
  recorder.textTimer = BoardParts::Text(root, "Text_Timer", "", {0, 6}, BoardParts::kTitleSize, {2, 1});
  recorder.textTimer->gameObject().SetActive(false);
  recorder.allMyHealthObj = LostLives(root, {-2.2f, 6, 0}, 0.4f);
  GameObject& rows = SceneParts::Child("Rows", root, {-1.6f, 5.2f, 0});
  // Rows are added from top to bottom, the sixth 5 * 0.65 = 3.25 below the first.
  for (int r = 0; r < kRows; ++r) recorder.listPlayerScores.push_back(&Row(rows, r));
}

}  // namespace

void RegisterMatchDisplayTemplate() { engine::Resources::RegisterTemplate(kMatchDisplayTemplate, BuildMatchDisplay); }
