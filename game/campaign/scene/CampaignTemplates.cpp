/*
 * Builds the campaign's map, chapters and cards boards and its popups in code, and registers them
 * with the builders of other campaign boards under their resource names. The map is the largest:
 * its builder makes the scroll, the nodes, the gates, the gate popup and the buttons, then links
 * their components, so each part has to exist before another refers to it. Draw orders counted
 * from one base decide what covers what, and the map's popups are lifted above the rest at the
 * end. Separately, two daily reset steps are given their campaign actions.
 */
#include "game/campaign/scene/CampaignTemplates.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/chapters_board/Board_Chapters.h"
#include "game/campaign/interest/InterestBuffWatch.h"
#include "game/campaign/interest/Popup_VideoCards.h"
#include "game/campaign/map_board/Board_MapsView.h"
#include "game/campaign/scene/BossTemplates.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/campaign/scene/ChallangeTemplate.h"
#include "game/campaign/scene/MapLayout.h"
#include "game/campaign/scene/StageTemplate.h"
#include "game/campaign/stage_board/AdviceNotice.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/home/scene/HomeScenes.h"
#include "game/home/startup/DailyReset.h"
#include "game/home/startup/GamePlayMovie.h"
#include "game/records/challange/Board_Challange.h"
#include "game/records/maps/Board_Maps.h"
#include "game/shop/buyitem/BuyItemTemplate.h"
#include "game/stage_boards/endgame/Gift_Behaviour.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/rewards/List_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
// Base of the draw orders here. From back to front on the map: link lines +5, target glow +9, node
// pictures +10, boss pictures +11, empty stars +12, filled stars +13, numbers and gate texts +14,
// gate fingers +15, tips +20. A new part needs a value that fits between its neighbours.
constexpr int kMapOrder = BoardParts::kPanelOrder + 1;  // its background one below
constexpr Vector2 kNodeSize{1.4f, 1.4f};
constexpr Vector2 kStarSize{0.26f, 0.26f};
constexpr float kMovieSeconds = 5;
constexpr engine::Color kEmptyStarTint{0.3f, 0.3f, 0.38f, 0.7f};
// These counts shape the star rows of each node and have to agree with what Stage_Behaviour reads
// back: one group per mode, five slots in each.
constexpr int kModes = 3, kStarSlots = 5;
// Used for both the picture's length and its offset, so that the link's lower end stays on the
// node.
constexpr float kLinkLength = 0.64f;
// The holder of a boss node's picture, which the map sets from its boss data.
constexpr const char* kBossObjectTemplate = "Prefabs/BossObject";

// Built under the shared template name and instantiated by Node for boss and mini boss stages. The
// "Boss" sprite is a starting picture, drawn one order above the node's own.
void BuildBossObject(GameObject& root) {
  SceneParts::Sprite(SceneParts::Child("Sprite", root), "Boss", {1.2f, 1.2f}, kMapOrder + 11);
}

// Three rows of star slots under a node, each slot with its filled star as first child.
GameObject& StarGroups(GameObject& node) {
  GameObject& stars = SceneParts::Child("Stars", node, {0, -1, 0});
  for (int mode = 0; mode < kModes; ++mode) {
    // Rows go downwards by mode: 0, -0.3 and -0.6.
    GameObject& group =
        SceneParts::Child("Mode" + std::to_string(mode), stars, {0, -0.3f * static_cast<float>(mode), 0});
    for (int slot = 0; slot < kStarSlots; ++slot) {
      // The five slots stand at -0.6, -0.3, 0, 0.3 and 0.6, centred under the node.
      GameObject& cell =
          SceneParts::Child("Slot" + std::to_string(slot), group, {-0.6f + 0.3f * static_cast<float>(slot), 0, 0});
      // An empty slot is a dim outline of the star that fills it, so an unplayed stage shows no stars.
      SceneParts::Sprite(cell, "Star_Empty", kStarSize, kMapOrder + 12).SetColor(kEmptyStarTint);
      // The filled star has to remain the slot's first child, because the node finds it by that
      // place. Anything else added to a slot must come after it.
      SceneParts::Sprite(SceneParts::Child("Filled", cell, {0, 0, -0.01f}), "Star_Earned", kStarSize, kMapOrder + 13);
    }
  }
  return stars;
}

constexpr engine::Color kBossNumberColor{0.3f, 0.1f, 0.35f, 1};

// A node: its component, its tap area with the picture, its label, stars and boss picture.
Stage_Behaviour& Node(GameObject& parent, const std::string& name, engine::Vector3 at, int index, StageType type) {
  // Builds the complete node and returns its component. The caller still has to set the line
  // target, and for a branch node the root line, since those depend on other nodes.
  GameObject& object = SceneParts::Child(name, parent, at);
  auto& node = object.AddComponent<Stage_Behaviour>();
  node.index = index;
  node.stageType = type;
  // The tap calls the node itself, which passes itself on through onClick. The node is captured by
  // reference and sits on the tap area's parent object.
  ButtonEvents& tap = BoardParts::Button(
      object, "Tap", "", {0, 0}, kTouch, node, [&node] { node.OnPressedButtonStage(); }, kNodeSize);
  // The tap area's picture doubles as the stage picture, so the visible node and the area that can
  // be tapped have the same size.
  node.stageRenderer = *tap.gameObject().GetComponent<engine::SpriteRenderer>();
  node.stageRenderer->SetSortingOrder(kMapOrder + 10);
  node.textStageIndex = BoardParts::Text(object, "Label", "", {0, 0}, BoardParts::kTextSize, {1.4f, 0.8f});
  node.textStageIndex->SetText(StageLabel(type, index));
  node.textStageIndex->SetSortingOrder(kMapOrder + 14);
  // A boss node's number sits on the light heart of its picture: drawn dark to read there.
  if (type == StageType::Boss || type == StageType::MiniBoss) node.textStageIndex->SetColor(kBossNumberColor);
  node.parentStars = StarGroups(object);
  // The link line: its picture runs up from the node, behind it, until the node turns it.
  GameObject& line = SceneParts::Child("Line", object, {0, 0, 0.05f});
  // Raised by half its length, 0.32, so the picture starts at the line object's origin. Turning
  // the line object then swings the picture around the node's centre instead of its own middle.
  SceneParts::Sprite(SceneParts::Child("Picture", line, {0, kLinkLength / 2, 0}), "Map_Link", {0.14f, kLinkLength},
                     kMapOrder + 5);
  // Hidden until the node has a target to point at; a node without one shows no line.
  line.SetActive(false);
  node.lineTransform = line;
  if (type == StageType::Boss || type == StageType::MiniBoss) {
    // The loaded template is dereferenced directly, so the boss object must be registered before
    // any map is built.
    GameObject& boss = *engine::Instantiate(*engine::Resources::Load(kBossObjectTemplate), &object.transform());
    // Set after parenting, so the position is relative to the node: above its picture and a little
    // nearer to the viewer.
    boss.transform().SetLocalPosition({0, 1.4f, -0.3f});
    node.bossObj = boss;
  }
  return node;
}

// A tip over the map; wide enough for its words on one line.
constexpr Vector2 kMarkerSize{5.2f, 0.9f};

GameObject& Marker(GameObject& parent, const char* name, const char* key) {
  // The tip is made hidden and at its parent's origin; whoever shows it also has to move it to the
  // right node. An empty key gives a marker without words, which the target glow makes use of.
  GameObject& marker = SceneParts::Child(name, parent, {0, 0, -0.5f});
  SceneParts::Sprite(marker, "Panel_Tip", kMarkerSize, kMapOrder + 20);
  BoardParts::Text(marker, "Text", key, {0, 0}, BoardParts::kTextSize, kMarkerSize).SetSortingOrder(kMapOrder + 21);
  marker.SetActive(false);
  return marker;
}

// A gift box of the zone-gate popup: its icon and amount.
Gift_Behaviour& GateGift(GameObject& row, int index) {
  // Both gift boxes are created at the row's origin; spreading them is left to the row's
  // List_Rewards.
  GameObject& box = SceneParts::Child("Gift" + std::to_string(index), row, {0, 0, 0});
  auto& gift = box.AddComponent<Gift_Behaviour>();
  gift.icon = SceneParts::Sprite(SceneParts::Child("Icon", box, {0, 0.3f, 0}), "Icon_Coins", {1, 1}, kMapOrder + 42);
  gift.textNumber = BoardParts::Text(box, "Number", "", {0, -0.6f}, BoardParts::kTextSize, {1.8f, 0.8f});
  gift.textNumber->SetSortingOrder(kMapOrder + 42);
  return gift;
}

// The icon of each bonus kind, in the order of BonusType.
constexpr const char* kBonusSprites[] = {"Icon_Coins",    "Icon_Gems",      "Icon_Energy", "Icon_Device",
                                         "Icon_DroneExp", "Icon_DroneCard", "Icon_Video"};
// Gives the names "Icon_Ability_0" to "Icon_Ability_35"; a further ability picture needs this
// count raised.
constexpr int kAbilitySprites = 36;

// The gate's rewards in a row, beside the block of the two abilities its zone brings.
void BuildGateRewards(GameObject& popup, Popup_Fotification& gate) {
  // An outer object wraps the row, so the rewards can be moved as a block without touching the
  // positions inside the row.
  GameObject& rewards = SceneParts::Child("Rewards", popup, {0, 0.4f, -0.1f});
  GameObject& row = SceneParts::Child("Gifts", rewards, {0, 0, 0});
  for (int j = 0; j < 2; ++j) gate.gifts.push_back(GateGift(row, j));
  auto& list = row.AddComponent<List_Rewards>();
  // Two boxes of 1.6 with a gap of 0.3 take 3.5, which just fits the length of 3.6.
  list.boxSize = 1.6f;
  list.spacing = 0.3f;
  list.length = 3.6f;
  gate.parentGifts = list;
  gate.parentGiftRewards = rewards.transform();
  // Filled in the table's order, so a sprite's place in the list is the number of its bonus kind.
  // Reordering the table would show wrong icons.
  for (const char* sprite : kBonusSprites) gate.listBonusSprites.push_back(engine::Sprite::Named(sprite));
  // Placed by the popup's own constant, so the abilities' place follows if that distance is
  // changed.
  GameObject& abilities =
      SceneParts::Child("AbilityUnlock", popup, {-Popup_Fotification::kRewardsBesideAbilities, 0.4f, -0.1f});
  // The two icons stand at -0.7 and 0.7. Both begin with the first ability's picture as a
  // placeholder.
  for (int j = 0; j < 2; ++j)
    gate.iconAbilities.emplace_back(SceneParts::Sprite(
        SceneParts::Child("Icon" + std::to_string(j), abilities, {-0.7f + 1.4f * static_cast<float>(j), 0.1f, 0}),
        "Icon_Ability_0", {1.1f, 1.1f}, kMapOrder + 42));
  gate.parentAbiUnlock = abilities;
  // Entry a holds "Icon_Ability_a", so an ability's number can be used directly as the index.
  for (int a = 0; a < kAbilitySprites; ++a)
    gate.allAbilities.push_back(engine::Sprite::Named("Icon_Ability_" + std::to_string(a)));
}

// Builds the popup a gate opens, hidden, in front of the map at depth -5. Once every part is in
// place, a pass raises each renderer below +42 to that order and leaves higher ones alone; the
// popup's own renderer, the panel at +40, is skipped. Parts added after that pass have to set
// their order themselves.
void BuildFotification(GameObject& root, Board_MapsView& board) {
  GameObject& object = SceneParts::Child("Popup_Fotification", root, {0, 0, -5});
  auto& popup = object.AddComponent<Popup_Fotification>();
  BoardParts::Panel(object, {8.4f, 9.4f}, "Panel_Notice").SetSortingOrder(kMapOrder + 40);
  BoardParts::Text(object, "Title", "txt_fortification", {0, 3.3f}, BoardParts::kTitleSize)
      .SetSortingOrder(kMapOrder + 42);
  // Makes one centred text line at the given height and returns a reference for the popup to keep.
  // The label starts empty.
  auto text = [&object](const char* name, float y) {
    engine::TextLabel& label = BoardParts::Text(object, name, "", {0, y}, BoardParts::kTextSize, {7.6f, 0.9f});
    label.SetSortingOrder(kMapOrder + 42);
    return engine::Ref<engine::TextLabel>(label);
  };
  popup.textCondition2 = text("Condition2", 2.2f);
  popup.textDesc = text("Desc", -1.15f);
  popup.textCondition = text("Condition", -2.05f);
  BuildGateRewards(object, popup);
  // The claim button and the collect-stars button share one place, so showing both at once would
  // lay one over the other.
  popup.btnClaim = BoardParts::Button(object, "Btn_Claim", "txt_claim", {0, -3.1f}, kTouch, popup, [&popup] {
                     popup.OnPressedButtonClaim();
                   }).gameObject();
  popup.btnCollectStars =
      BoardParts::Button(object, "Btn_CollectStars", "txt_collectstars", {0, -3.1f}, kTouch, popup, [&popup] {
        popup.OnPressedButtonCollectStar();
      }).gameObject();
  popup.btnUnlockZone = BoardParts::Button(object, "Btn_UnlockZone", "txt_packname_spec1", {0, -4.1f}, kTouch, popup,
                                           [&popup] { popup.OnPressedButtonUnlockZone(); }, {3.6f, 0.8f})
                            .gameObject();
  // The offer's parent is the board's root and not the popup, so something put there does not
  // vanish when the popup is switched off.
  popup.parentOffer = root.transform();
  BoardParts::Button(object, "Btn_Back", "txt_close", {3, 3.3f}, kTouch, popup,
                     [&popup] { popup.OnPressedButtonBack(); }, {1.6f, 0.9f});
  // Everything of the popup draws in front of its panel.
  for (engine::Renderer* part : object.GetComponentsInChildren<engine::Renderer>(true))
    if (&part->gameObject() != &object) part->SetSortingOrder(std::max(part->sortingOrder(), kMapOrder + 42));
  object.SetActive(false);
  board.popupFotificationScript = popup;
}

// The map's row of mode buttons down the right edge and its shortcut group down the left.
Map_ModeButtons& BuildModeButtons(GameObject& root) {
  // All of the map's mode buttons hang off this object. At the end every renderer below it is
  // moved up by the same 30, which keeps the order of pictures, captions and marks among
  // themselves: the rank-up mark goes from +36 to +66. Parts attached to these buttons later miss
  // that step and must give their full order.
  GameObject& object = SceneParts::Child("ModeButtons", root, {0, 0, -1});
  auto& buttons = object.AddComponent<Map_ModeButtons>();
  constexpr Vector2 kSize{2, 0.8f};
  // Shared with the add helper, which lowers it by 0.95 per button. The first button is at 5.6,
  // the second at 4.65, and the ninth and last of the right column at -2. Inserting a button
  // therefore shifts all those after it.
  float y = 5.6f;
  // Takes the method to call as a member pointer. The stored press copies that pointer, because
  // the helper's own parameters are gone by the time the button is tapped.
  auto add = [&](GameObject& parent, float x, const char* name, const char* key, void (Map_ModeButtons::*press)()) {
    ButtonEvents& button = BoardParts::Button(
        parent, name, key, {x, y}, kTouch, buttons, [&buttons, press] { (buttons.*press)(); }, kSize);
    y -= 0.95f;
    return engine::Ref<GameObject>(button.gameObject());
  };
  buttons.btnFightBoss =
      add(object, 4.1f, "Btn_FightBoss", "txt_fightboss", &Map_ModeButtons::OnPressedButtonFightBoss);
  buttons.btnChallange =
      add(object, 4.1f, "Btn_Challange", "txt_challange", &Map_ModeButtons::OnPressedButtonChallange);
  buttons.btnSurvival = add(object, 4.1f, "Btn_Survival", "txt_survival", &Map_ModeButtons::OnPressedButtonSurvival);
  buttons.btnObstacle = add(object, 4.1f, "Btn_Obstacle", "txt_obstacle", &Map_ModeButtons::OnPressedButtonObstacle);
  buttons.btnOpenBattlePass =
      add(object, 4.1f, "Btn_BattlePass", "txt_battlepass", &Map_ModeButtons::OnPressedButtonOpenBatllePass);
  buttons.btnOpenBattlePass2 =
      add(object, 4.1f, "Btn_BattlePass2", "txt_battlepass", &Map_ModeButtons::OnPressedButtonOpenBatllePass2);
  buttons.btnEvent1 =
      add(object, 4.1f, "Btn_Event1", "txt_event_exchange", &Map_ModeButtons::OnPressedButtonOpenEvent1);
  // The event's time and multiplier are children of its button, so hiding the button hides them
  // too.
  buttons.textEventTime = BoardParts::Text(*buttons.btnEvent1, "Time", "", {0, -0.5f}, 3, {2, 0.3f});
  GameObject& coinsMultiplier = SceneParts::Child("Double", *buttons.btnEvent1, {-1.5f, 0, -0.02f});
  buttons.objectDouble = coinsMultiplier;
  buttons.textXEvent = BoardParts::Text(coinsMultiplier, "X", "", {0, 0.12f}, 4, {0.9f, 0.35f});
  buttons.textTimeDouble = BoardParts::Text(coinsMultiplier, "TimeDouble", "", {0, -0.22f}, 2.5f, {0.9f, 0.25f});
  // The multiplier mark starts hidden, as does the rank-up mark below.
  coinsMultiplier.SetActive(false);
  buttons.btnSpecInrerest =
      add(object, 4.1f, "Btn_SpecInrerest", "txt_winner_benefits", &Map_ModeButtons::OnPressedButtonSpecInrerest);
  buttons.btnRanks = add(object, 4.1f, "Btn_Ranks", "txt_rankings", &Map_ModeButtons::OnPressedButtonRanks);
  GameObject& rankUp = SceneParts::Child("RankUp", *buttons.btnRanks, {0.9f, 0.3f, -0.02f});
  SceneParts::Sprite(rankUp, "Fx_RankUp", {0.4f, 0.4f}, kMapOrder + 36);
  rankUp.SetActive(false);
  buttons.effectRankUp = rankUp;
  // The left column has a parent of its own, so the group can be shown or hidden in one step. Its
  // three buttons are not kept one by one.
  GameObject& focus = SceneParts::Child("FocusButtons", object);
  buttons.parentFocusButtons = focus;
  // Starts the left column at the top again; without this its first button would land at -2.95,
  // below the end of the right one.
  y = 5.6f;
  add(focus, -4.1f, "Btn_Upgrade", "txt_techlab", &Map_ModeButtons::OnPressedButtonUpgrade);
  add(focus, -4.1f, "Btn_Chapters", "txt_chapters", &Map_ModeButtons::OnPressedButtonChapters);
  add(focus, -4.1f, "Btn_TimeRewards", "txt_timerewards", &Map_ModeButtons::OnPressedButtonTimeRewards);
  // In front of the nodes and markers.
  for (engine::Renderer* part : object.GetComponentsInChildren<engine::Renderer>(true))
    part->SetSortingOrder(part->sortingOrder() + 30);
  return buttons;
}

// The classic pass's bar, level and countdown under its button, and the mission pass's level,
// countdown and marks under its own.
Map_BattlePassStrip& BuildBattlePassStrip(GameObject& root, Map_ModeButtons& buttons) {
  // The component sits on the map's root, but its pictures and texts are children of the two pass
  // buttons and are shown and hidden with them. The mode buttons must therefore be built first.
  auto& strip = root.AddComponent<Map_BattlePassStrip>();
  strip.btnOpenBattlePass = buttons.btnOpenBattlePass;
  strip.btnOpenBattlePass2 = buttons.btnOpenBattlePass2;
  // Makes a small mark that starts hidden; the strip switches it on through the returned
  // reference.
  const auto mark = [](GameObject& parent, const char* name, engine::Vector3 at, const char* sprite) {
    GameObject& object = SceneParts::Child(name, parent, at);
    SceneParts::Sprite(object, sprite, {0.4f, 0.4f}, kMapOrder + 36);
    object.SetActive(false);
    return engine::Ref<GameObject>(object);
  };
  // These labels get their order directly, since the lift of the mode buttons has already run.
  const auto label = [](GameObject& parent, const char* name, engine::Vector2 at) {
    engine::TextLabel& text = BoardParts::Text(parent, name, "", at, BoardParts::kTextSize, {2.4f, 0.5f});
    text.SetSortingOrder(kMapOrder + 36);
    return engine::Ref<engine::TextLabel>(text);
  };
  GameObject& classic = *buttons.btnOpenBattlePass;
  GameObject& frame = SceneParts::Child("Bar", classic, {-1, -0.55f, -0.01f});
  // The frame is the full bar divided by 2.65, and the fill's scale of 0.377 below is 1 / 2.65. A
  // fill of width sizeBattlePass is thus exactly as wide as the frame; change both numbers
  // together.
  SceneParts::Sprite(frame, "Bar_BattlePass_Frame", {Map_BattlePassStrip::sizeBattlePass / 2.65f, 0.16f},
                     kMapOrder + 34);
  GameObject& fill = SceneParts::Child("Fill", frame, {-1, 0, -0.01f});
  // Width 0: the bar is empty until the strip sets its progress.
  engine::SpriteRenderer& bar = SceneParts::Sprite(fill, "Bar_BattlePass", {0, 0.16f}, kMapOrder + 35);
  // The sprite is copied, given a pivot at the middle of its left edge and set back, as changing
  // the copy alone would not reach the renderer. With this pivot the bar grows to the right as it
  // widens, instead of to both sides.
  engine::Sprite fromLeft = bar.sprite();
  fromLeft.pivot = {0, 0.5f};
  bar.SetSprite(fromLeft);
  fill.transform().SetLocalScale({0.377f, 1, 1});  // the full bar fits the button
  fill.SetActive(false);
  strip.processRenderer = bar;
  strip.textLvMax = label(classic, "Level", {-1.3f, 0});
  strip.textTimeReset = label(classic, "TimeReset", {-0.7f, -0.85f});
  strip.fxFocusBattlePass = mark(classic, "FxFocus", {0, 0, 0.01f}, "Fx_Focus");
  strip.focusBattlePass = mark(classic, "Focus", {0.9f, 0.3f, -0.02f}, "Notice_Dot");
  strip.fxVip = mark(classic, "FxVip", {0, 0, 0.02f}, "Fx_Vip");
  GameObject& mission = *buttons.btnOpenBattlePass2;
  strip.textBPLevel2 = label(mission, "Level", {-1.3f, 0});
  strip.textTimeBPReset2 = label(mission, "TimeReset", {-0.7f, -0.55f});
  // The mission pass has two separate marks, one for missions and one for levels, set side by side
  // so that both can show at once.
  strip.focusBPMission = mark(mission, "FocusMission", {0.9f, 0.3f, -0.02f}, "Notice_Dot");
  strip.focusBPLevel = mark(mission, "FocusLevel", {0.6f, 0.3f, -0.02f}, "Notice_Dot");
  return strip;
}

// The reward cover of a closed season: a blocker with its close button and the cells' row.
Map_RewardCover& BuildRewardCover(GameObject& root) {
  // The blocker and the row of cells are siblings under the root, not parent and child. Switching
  // one does not switch the other, so both have to be shown and hidden together.
  auto& cover = root.AddComponent<Map_RewardCover>();
  GameObject& blocker = SceneParts::Child("CoverRewards", root, {0, 0, -6});
  blocker.AddComponent<engine::BoxCollider2D>().SetSize({10.8f, 19.2f});  // the map takes no taps meanwhile
  blocker.SetLayer(kTouch);
  BoardParts::Panel(blocker, {9.6f, 10}, "Panel_Notice").SetSortingOrder(kMapOrder + 70);
  BoardParts::Text(blocker, "Title", "txt_rewards", {0, 4.2f}, BoardParts::kTitleSize).SetSortingOrder(kMapOrder + 72);
  ButtonEvents& close = BoardParts::Button(blocker, "Btn_Close", "txt_ok", {0, -4}, kTouch, cover,
                                           [&cover] { cover.OnPressedButtonExitRewardCover(); });
  // Brings the close button in front of the cover's panel, which was raised to +70.
  BoardParts::InFrontOf(close, kMapOrder + 70);
  blocker.SetActive(false);
  cover.coverRewards = blocker;
  GameObject& cells = SceneParts::Child("Rewards", root, {0, 1.8f, -6.5f});
  cells.transform().SetLocalScale({0.7f, 0.7f, 1});  // five cells to a row inside the panel
  cells.SetActive(false);
  cover.parentRewards = cells;
  return cover;
}

// The map's popups draw in front of all of the map's own parts (background, nodes, gates,
// markers, its buttons), keeping their order among themselves: the upper half of its band.
void LiftPopupsOverParts(const std::vector<const GameObject*>& popups) {
  // The same amount is added to every renderer, so the popups' mutual order holds: the gate
  // popup's panel goes from +40 to +140 and the reward panel from +70 to +170. It reaches
  // renderers that exist at the call, so it has to run after the popups are built, and once only,
  // since a second run would add 100 again.
  constexpr int kOverParts = 100;
  for (const GameObject* popup : popups)
    for (engine::Renderer* part : popup->GetComponentsInChildren<engine::Renderer>(true))
      part->SetSortingOrder(part->sortingOrder() + kOverParts);
}

// The map's drag: the view port carries the content (nodes, gates, markers) up and down over
// the whole screen; the content's box reaches half a screen past the first and last nodes, so
// either end can come to the middle.
GameObject& MapScroll(GameObject& root, Board_MapsView& board) {
  // Returns the object that nodes, gates and markers are to be placed in; things put directly
  // under the root would not move with the drag.
  GameObject& scroll = SceneParts::Child("Scroll", root, {0, 0, 0});
  const std::vector<engine::Vector3> main = MapLayout::MainNodes();
  // Finds the lowest and highest node by height, wherever they stand in the list. Both results
  // point into the list, which must not be empty and must outlive their use below.
  const auto [low, high] =
      std::minmax_element(main.begin(), main.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
  // Added once at each end. With nodes from 0 to 100 the box would be 119.2 high with its centre
  // at 50, reaching from -9.6 to 109.6.
  constexpr float kHalfScreen = 9.6f;
  GameObject* port = nullptr;
  Quorlan::ScrollView& view =
      CampaignParts::DragView(scroll, port, {{10.8f, high->y - low->y + 2 * kHalfScreen}, {0, (high->y + low->y) / 2}},
                              {{10.8f, 19.2f}, {0, 0}});
  view.speedAutoScroll = 6;
  // The board holds the same view in two fields; a change of view has to set both.
  board.scrView = view;
  board.scrollView = view;
  // The nodes, gates and markers lie in the content object beside the port's extent box.
  GameObject& content = SceneParts::Child("Nodes", *port, {0, 0, 0});
  board.content = content;
  return content;
}

// Builds the whole map. The order matters: the scroll gives the parent for nodes and gates, all
// main nodes exist before the links between them are set, and the mode buttons come before the
// pass strip that hangs its parts on them. The board is switched off at the end, when everything
// is linked.
void BuildMapBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_MapsView>();
  board.interestWatch = root.AddComponent<InterestBuffWatch>();
  SceneParts::Sprite(root, "Background_Map", {10.8f, 19.2f}, kMapOrder - 1);
  GameObject& content = MapScroll(root, board);
  GameObject& stages = SceneParts::Child("Stages", content, {0, 0, 0});
  const std::vector<engine::Vector3> main = MapLayout::MainNodes();
  // Nodes are added in stage order, so a node's place in the board's list is its stage index. The
  // object's name counts from one: index 4 carries "(5)".
  for (int index = 0; index < MapLayout::kMainNodes; ++index) {
    const StageType type = StageTypeOf(index, false);
    const char* kind = type == StageType::Boss ? "Boss" : type == StageType::MiniBoss ? "MiniBoss" : "Normal";
    board.stages.push_back(
        Node(stages, "Stage_" + std::string(kind) + " (" + std::to_string(index + 1) + ")", main[index], index, type));
  }
  // Runs after all main nodes exist, because each points at the one after it. Writing the test as
  // index + 1 keeps it right for an empty list too, where size() - 1 would wrap around. The last
  // node gets no target and so no line.
  for (std::size_t index = 0; index + 1 < board.stages.size(); ++index)
    board.stages[index]->lineTarget = board.stages[index + 1]->transform();
  GameObject& branches = SceneParts::Child("SubStages", content, {0, 0, 0});
  for (int branch = 0; branch < MapLayout::kBranches; ++branch) {
    // Branches hang off every fifth stage from index 6: branch 0 at 6, branch 1 at 11, branch 2 at
    // 16. Within this loop the name root means that stage index and hides the board's root object.
    const int root = 6 + 5 * branch;
    // The object's name carries the main stage's number, while the node's index is the branch
    // number. Branch 0 is thus "Stage_Combat (7)" with index 0.
    Stage_Behaviour& node = Node(branches, "Stage_Combat (" + std::to_string(root + 1) + ")",
                                 MapLayout::BranchNode(main, branch), branch, StageType::Combat);
    node.rootLine = root;
    // A branch links back to its main stage, so the main nodes must be in the list already.
    node.lineTarget = board.stages[static_cast<std::size_t>(root)]->transform();
    board.subStages.push_back(node);
  }
  GameObject& gates = SceneParts::Child("Zones", content, {0, 0, 0});
  for (int z = 0; z < MapLayout::kZones; ++z) {
    GameObject& object = SceneParts::Child("Zone (" + std::to_string(z) + ")", gates, MapLayout::Gate(main, z));
    auto& zone = object.AddComponent<Zone>();
    // Gates are added in zone order, so the index equals the gate's place in the board's list.
    zone.index = z;
    // The tap goes to the board with the gate as argument, not to the gate itself, as the board
    // owns the popup.
    ButtonEvents& tap = BoardParts::Button(object, "Zone_Gate", "", {0, 0}, kTouch, zone,
                                           [&board, &zone] { board.OnPressedButtonZoneLock(zone); }, {8, 1.4f});
    zone.boxBtn = tap.gameObject();
    BoardParts::Text(object, "Label", "txt_fortification", {0, 0.3f}).SetSortingOrder(kMapOrder + 14);
    zone.textCondition = BoardParts::Text(object, "Condition", "", {0, -0.3f});
    zone.textCondition->SetSortingOrder(kMapOrder + 14);
    GameObject& finger = SceneParts::Child("Finger", object, {1.5f, 0, -0.1f});
    SceneParts::Sprite(finger, "Finger", {0.8f, 0.8f}, kMapOrder + 15);
    // Stays hidden until the gate's Refresh finds that it can be opened.
    finger.SetActive(false);
    zone.objFinger = finger;
    board.zones.push_back(zone);
  }
  // The target stage glows behind its node, so its number stays in sight.
  board.stageTarget = Marker(content, "StageTarget", "");
  // Marker makes a tip with a panel and a text. Here the panel is swapped for the glow, the text
  // has no words, and the order drops from +20 to +9, just under the node pictures at +10.
  auto& glow = *board.stageTarget->GetComponent<engine::SpriteRenderer>();
  glow.SetSprite(engine::Sprite::Named("Glow_StageTarget"));
  glow.SetSize({2.2f, 2.2f});
  glow.SetSortingOrder(kMapOrder + 9);
  // Both tips are children of the scrolled content, so they keep their place beside a node while
  // the map is dragged.
  board.requireLevels = Marker(content, "RequireLevels", "txt_requirelevels");
  board.requireCommingSoonLevels = Marker(content, "RequireCommingSoonLevels", "txt_commingsoon");
  BuildFotification(root, board);
  board.modeButtons = BuildModeButtons(root);
  // A full-screen tap area without a picture. At depth -4 it lies in front of the mode buttons at
  // -1 and behind the gate popup at -5, so while active it shields the map but not the popup.
  GameObject& cover = SceneParts::Child("Cover", root, {0, 0, -4});
  cover.AddComponent<engine::BoxCollider2D>().SetSize({10.8f, 19.2f});
  cover.SetLayer(kTouch);
  cover.SetActive(false);
  board.modeButtons->cover = cover;
  // The strip is built from the buttons, yet the buttons refer to the strip and the strip to the
  // reward cover. These links back can only be set once the other side exists.
  board.battlePassStrip = BuildBattlePassStrip(root, *board.modeButtons);
  board.modeButtons->battlePassStrip = board.battlePassStrip;
  board.rewardCover = BuildRewardCover(root);
  board.battlePassStrip->rewardCover = board.rewardCover;
  // The buttons at the foot of the map draw in front of the nodes scrolling past, as the mode buttons.
  ButtonEvents& back = BoardParts::Button(root, "Btn_Back", "txt_back", {-3.2f, -7.2f}, kTouch, board,
                                          [&board] { board.OnPressedButtonBack(); });
  // The order +30 puts it in front of the nodes and tips, the highest of which are at +21.
  BoardParts::InFrontOf(back, kMapOrder + 30);
  board.btnBack = back.gameObject();
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_FocusTarget", "txt_focustarget", {3.2f, -7.2f}, kTouch, board,
                                           [&board] { board.OnPressedButtonFocusTarget(); }),
                        kMapOrder + 30);
  // Beside the nodes' path above the back button.
  ButtonEvents& watchMovie = BoardParts::Button(root, "Btn_WatchMovie", "txt_watchmovie", {-4.1f, -6.1f}, kTouch, board,
                                                [&board] { board.OnPressedButtonWatchMovie(); }, {2, 0.8f});
  BoardParts::InFrontOf(watchMovie, kMapOrder + 30);
  ButtonEvents& combo = BoardParts::Button(root, "Btn_Combo", "txt_cards", {4.1f, -6.1f}, kTouch, board,
                                           [&board] { board.OnPressedButtonOpenCombo(); }, {2, 0.8f});
  BoardParts::InFrontOf(combo, kMapOrder + 30);
  // The movie is a child of the map's root, outside the scrolled content, so it stays in place
  // however far the map has been dragged.
  GameObject& movie = BuildIntroMovie(&root.transform());
  movie.transform().SetLocalPosition({0, 0, -6});  // in front of the map's buttons and covers
  // Asked for from the map, the intro plays long enough to be watched (a tap still skips it).
  movie.GetComponent<GamePlayMovie>()->duration = kMovieSeconds;
  // Switched off after its duration is set; the board shows it through movieShow when asked.
  movie.SetActive(false);
  board.movieShow = movie;
  // Must follow the building of the gate popup and the reward cover. The cover's blocker and its
  // cells are listed separately because neither contains the other.
  LiftPopupsOverParts({&board.popupFotificationScript->gameObject(), board.rewardCover->coverRewards.get(),
                       board.rewardCover->parentRewards.get()});
  root.SetActive(false);
}

void BuildChaptersBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Chapters>();
  BoardParts::Panel(root, {9.4f, 13});
  BoardParts::Text(root, "Title", "txt_chapters", {0, 5.2f}, BoardParts::kTitleSize);
  board.textStarChap1 = BoardParts::Text(root, "Stars", "", {0, 4});
  // One heading per zone, added in order, so a heading's place in the list is its chapter. They go
  // down from 2.4 in steps of 1.3: 2.4, 1.1, -0.2 and so on.
  for (int chapter = 0; chapter < MapLayout::kZones; ++chapter)
    board.allChapHeaders.emplace_back(BoardParts::Text(root, "Chapter" + std::to_string(chapter), "",
                                                       {0, 2.4f - 1.3f * static_cast<float>(chapter)},
                                                       BoardParts::kTitleSize));
  BoardParts::Button(root, "Btn_Back", "txt_back", {-3, -5.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonBack(); });
  root.SetActive(false);
}

void BuildCardsBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Cards>();
  BoardParts::Panel(root, {9.4f, 13});
  BoardParts::Button(root, "Btn_Back", "txt_back", {-3, -5.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonBack(); });
  root.SetActive(false);
}

// The special interest's end notice: its text and the button that closes it.
void BuildInterestExpired(GameObject& root) {
  // The builder leaves this notice active, unlike the offer below, which ends switched off.
  auto& popup = root.AddComponent<Popup_InrerestExpired>();
  root.transform().SetLocalPosition({0, 0, -6});
  BoardParts::Panel(root, {8, 5}, "Panel_Notice").SetSortingOrder(kMapOrder + 60);
  popup.textInfo = BoardParts::Text(root, "Info", "", {0, 0.6f}, BoardParts::kTextSize, {7.4f, 2.4f});
  popup.textInfo->SetSortingOrder(kMapOrder + 62);
  ButtonEvents& ok = BoardParts::Button(root, "Btn_Ok", "txt_ok", {0, -1.6f}, kTouch, popup,
                                        [&popup] { popup.OnPressedButtonExit(); });
  // Lifts the button's picture and caption above the notice's panel, which is at +60.
  for (engine::Renderer* part : ok.gameObject().GetComponentsInChildren<engine::Renderer>(true))
    part->SetSortingOrder(kMapOrder + 62);
}

// The special interest's offer: its text, its time line and the ways to take it.
void BuildInterestOffer(GameObject& root) {
  // Makes all the buttons the offer may need and hands each to the popup, which can then show
  // those that fit its state.
  auto& popup = root.AddComponent<Popup_VideoCards>();
  root.transform().SetLocalPosition({0, 0, -6});
  BoardParts::Panel(root, {8, 7}, "Panel_Notice").SetSortingOrder(kMapOrder + 60);
  // The labels start empty and are kept by reference, since the popup writes their words itself.
  const auto text = [&root](const char* name, float y) {
    engine::TextLabel& label = BoardParts::Text(root, name, "", {0, y}, BoardParts::kTextSize, {7.4f, 1.6f});
    label.SetSortingOrder(kMapOrder + 62);
    return engine::Ref<engine::TextLabel>(label);
  };
  popup.textInfo = text("Info", 1.8f);
  popup.textTime = text("Time", 0.4f);
  // Makes a button in front of the popup's panel. The press is moved on into the button, so each
  // call passes a fresh one.
  const auto button = [&root, &popup](const char* name, const char* key, float x, float y,
                                      std::function<void()> press) {
    ButtonEvents& made = BoardParts::Button(root, name, key, {x, y}, kTouch, popup, std::move(press));
    BoardParts::InFrontOf(made, kMapOrder + 60);
    return engine::Ref<GameObject>(made.gameObject());
  };
  popup.btnWatch = button("Btn_Watch", "", -1.9f, -1.4f, [&popup] { popup.OnPressedButtonWatch(); });
  // The watch button is made without a caption, so its label is kept for the popup to write.
  popup.btnWatchLabel = *popup.btnWatch->GetComponentInChildren<engine::TextLabel>(true);
  popup.btnPremium = button("Btn_Premium", "txt_premium", 1.9f, -1.4f, [&popup] { popup.OnPressedButtonPremium(); });
  popup.btnFree = button("Btn_Free", "txt_free", 0, -1.4f, [&popup] { popup.OnPressedButtonFree(); });
  popup.btnOkExit = button("Btn_Ok", "txt_ok", 0, -2.8f, [&popup] { popup.OnPressedButtonExit(); });
  root.SetActive(false);
}

}  // namespace

// Passes the builders on without calling them here. The map's builder loads the boss object by
// name, so this whole function should have run before a map is first asked for.
void RegisterCampaignTemplates() {
  engine::Resources::RegisterTemplate("Boards/Board_Maps", BuildMapBoard);
  engine::Resources::RegisterTemplate(kBossObjectTemplate, BuildBossObject);
  RegisterBuyItemTemplate();
  engine::Resources::RegisterTemplate("Boards/Board_Stage", BuildStageBoard);
  AdviceNotice::Register();
  // The name comes from the class that uses the template, as with the two interest popups below,
  // so registering and loading cannot drift apart.
  engine::Resources::RegisterTemplate(Panel_Items::kSelectItemsTemplate, BuildSelectItemsPanel);
  engine::Resources::RegisterTemplate("Boards/Board_Challange", BuildChallangeBoard);
  engine::Resources::RegisterTemplate("Boards/Board_SelectBoss", BuildSelectBossBoard);
  engine::Resources::RegisterTemplate("Boards/Board_FightBoss", BuildFightBossBoard);
  engine::Resources::RegisterTemplate("Boards/Board_Chapters", BuildChaptersBoard);
  engine::Resources::RegisterTemplate("Boards/Board_Cards", BuildCardsBoard);
  engine::Resources::RegisterTemplate(Popup_InrerestExpired::kTemplate, BuildInterestExpired);
  engine::Resources::RegisterTemplate(Popup_VideoCards::kTemplate, BuildInterestOffer);
}

// Hands over functions for the daily reset to call; nothing is renewed at this point. It has to
// run before the reset does, or these two steps have no action to perform.
void FillCampaignDailySteps() {
  DailyReset::Fill(DailyReset::Step::RenewChallange, &Board_Challange::Renew);
  // Wrapped in a lambda because the setter takes an argument, while the step is a call without
  // any.
  DailyReset::Fill(DailyReset::Step::MapsFreeDaily, [] { Board_Maps::SetFreeDaily(1); });
}
