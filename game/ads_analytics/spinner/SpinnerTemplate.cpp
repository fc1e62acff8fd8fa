#include "game/ads_analytics/spinner/SpinnerTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ads_analytics/spinner/Popup_WatchVideosView.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

namespace {

using engine::GameObject;

constexpr int kTouch = PhysicsLayers::touchControls;
constexpr int kOrder = BoardParts::kPanelOrder + 30;
constexpr engine::Vector2 kSlot{2.6f, 2.6f};
constexpr engine::Vector2 kSpinButton{3.2f, 1.2f};
// A slot's "Pop": a short swell when a spin lands on it.
constexpr const char* kSlotAnimation = "Anim/Spinner/Slot";

// A hidden lucky mark at the top right of `holder`.
GameObject& LuckyMark(GameObject& holder) {
  GameObject& mark = SceneParts::Child("Lucky", holder, {0.9f, 0.9f, -0.05f});
  SceneParts::Sprite(mark, "Mark_Lucky", {0.7f, 0.7f}, kOrder + 14);
  mark.SetActive(false);
  return mark;
}

// A hidden bonus mark of the reward box with its value label.
GameObject& BonusMark(GameObject& reward, const char* name, engine::Ref<engine::TextLabel>& value) {
  GameObject& mark = SceneParts::Child(name, reward, {2.2f, 1, -0.05f});
  SceneParts::Sprite(mark, name, {0.8f, 0.8f}, kOrder + 12);
  value = &BoardParts::Text(mark, "Value", "", {0, -0.7f}, BoardParts::kTextSize, {1.6f, 0.6f});
  value->SetSortingOrder(kOrder + 13);
  mark.SetActive(false);
  return mark;
}

void Slot(GameObject& root, Popup_WatchVideosView& view, int slot) {
  const auto index = static_cast<std::size_t>(slot);
  const float x = -3.0f + 3.0f * static_cast<float>(slot % 3);
  const float y = 3.4f - 3.0f * static_cast<float>(slot / 3);
  GameObject& holder = SceneParts::Child("Slot" + std::to_string(slot), root, {x, y, 0});
  view.allRewardIconSprites[index] = SupplyGiftRewardBox::SlotIcon(slot);
  engine::SpriteRenderer& picture = SceneParts::Sprite(holder, "Reward_Slot" + std::to_string(slot), kSlot, kOrder + 1);
  picture.SetDrawMode(engine::SpriteDrawMode::Sliced);  // a card in its place keeps the slot's size
  auto& animator = holder.AddComponent<engine::anim::Animator>();
  animator.SetController(kSlotAnimation);
  view.allAnimators[index] = animator;
  if (slot == 0 || slot == 2) {
    (slot == 0 ? view.droneSlot : view.shipSlot) = picture;
    engine::TextLabel& trial = BoardParts::Text(holder, "TextTrial", slot == 0 ? "txt_drone_trial" : "txt_ship_trial",
                                                {0, 1}, BoardParts::kTextSize, {2.6f, 0.6f});
    trial.SetSortingOrder(kOrder + 5);
    (slot == 0 ? view.textDroneTrial : view.textShipTrial) = trial;
  }
  if (slot == 4 || slot == 5) {
    engine::SpriteRenderer& frame =
        SceneParts::Sprite(SceneParts::Child("Frame", holder, {0, 0, 0.01f}), "", kSlot, kOrder);
    frame.SetDrawMode(engine::SpriteDrawMode::Sliced);
    (slot == 4 ? view.boxLucky4 : view.boxLucky5) = frame;
    (slot == 4 ? view.objLucky4 : view.objLucky5) = LuckyMark(holder);
  }
  BoardParts::InFrontOf(
      BoardParts::Button(
          holder, "Btn_Slot", "", {0, 0}, kTouch, view, [&view, slot] { view.OnPressedButtonSlot(slot); }, kSlot),
      kOrder + 1);
  GameObject& check = SceneParts::Child("Check", holder);
  SceneParts::Sprite(check, "Icon_Check", {1, 1}, kOrder + 4);
  view.allCheckObjects[index] = &check;
  GameObject& lock = SceneParts::Child("Lock", holder);
  SceneParts::Sprite(lock, "Icon_Lock", {1, 1}, kOrder + 4);
  view.allLockObjects[index] = &lock;
  view.allTextUnlock[index] = &BoardParts::Text(lock, "TextUnlock", "", {0, -0.8f}, BoardParts::kTextSize, {2.6f, 1});
  view.allTextUnlock[index]->SetSortingOrder(kOrder + 5);
}

void Build(GameObject& root) {
  auto& view = root.AddComponent<Popup_WatchVideosView>();
  view.shipCard = DataShopPack::CardPlayerRandom();
  view.droneCard = DataShopPack::CardDroneRandom();
  BoardParts::Panel(root, {9.8f, 15}).SetSortingOrder(kOrder);
  BoardParts::Text(root, "Title", "txt_header_reward", {0, 6.4f}, BoardParts::kTitleSize).SetSortingOrder(kOrder + 1);
  for (int slot = 0; slot < Popup_WatchVideos::NumberSlots; ++slot) Slot(root, view, slot);

  GameObject& select = SceneParts::Child("Select", root);
  SceneParts::Sprite(select, "Frame_Select", kSlot, kOrder + 3);
  view.objectSelect = &select;

  GameObject& reward = SceneParts::Child("RewardBox", root, {0, 1, 0});
  SceneParts::Sprite(reward, "Panel_Board", {6, 4}, kOrder + 10);
  view.iconReward =
      SceneParts::Sprite(SceneParts::Child("Icon", reward, {-2.2f, 1, 0}), "Reward_Slot0", {1.2f, 1.2f}, kOrder + 11);
  view.iconReward->SetDrawMode(engine::SpriteDrawMode::Sliced);
  view.luckyBox =
      SceneParts::Sprite(SceneParts::Child("Frame", reward, {-2.2f, 1, 0.01f}), "", {1.4f, 1.4f}, kOrder + 10);
  view.luckyBox->SetDrawMode(engine::SpriteDrawMode::Sliced);
  view.luckyObject = LuckyMark(view.iconReward->gameObject());
  view.coinBonusObject = BonusMark(reward, "Bonus_Coins", view.textValueReward4);
  view.gemBonusObject = BonusMark(reward, "Bonus_Gems", view.textValueReward5);
  view.textRewardInfo1 = &BoardParts::Text(reward, "Info1", "", {0, 1}, BoardParts::kTextSize, {5.6f, 1});
  view.textRewardInfo2 = &BoardParts::Text(reward, "Info2", "", {0, 0}, BoardParts::kTextSize, {5.6f, 1});
  view.textRewardInfo1->SetSortingOrder(kOrder + 11);
  view.textRewardInfo2->SetSortingOrder(kOrder + 11);
  BoardParts::InFrontOf(
      BoardParts::Button(reward, "Btn_Go", "txt_go", {0, -1.2f}, kTouch, view, [&view] { view.OnPressedButtonGo(); }),
      kOrder + 11);
  view.parentReward = &reward;

  view.textValue4 = &BoardParts::Text(root, "Value4", "", {0, 1.2f}, BoardParts::kTextSize, {2.6f, 1});
  view.textValue5 = &BoardParts::Text(root, "Value5", "", {3, 1.2f}, BoardParts::kTextSize, {2.6f, 1});
  view.textTimeReady = &BoardParts::Text(root, "TimeReady", "", {0, -2.6f}, BoardParts::kTextSize, {8, 1.4f});
  view.textTipPremium = &BoardParts::Text(root, "TipPremium", "", {0, -6.4f}, BoardParts::kTextSize, {8, 1});
  for (auto* label : {&view.textValue4, &view.textValue5, &view.textTimeReady, &view.textTipPremium})
    (*label)->SetSortingOrder(kOrder + 2);

  ButtonEvents& video = BoardParts::Button(
      root, "Btn_WatchVideo", "", {-2.2f, -4.4f}, kTouch, view, [&view] { view.OnPressedButtonSpinWithVideo(); },
      kSpinButton);
  BoardParts::InFrontOf(video, kOrder + 1);
  view.btnWatchVideo = &video.gameObject();
  view.btnWatchVideoRenderer = video.gameObject().GetComponent<engine::SpriteRenderer>();
  view.textVideo = &BoardParts::Text(video.gameObject(), "Label", "", {0, 0}, BoardParts::kTextSize, {3, 1});
  view.textVideo->SetSortingOrder(kOrder + 3);
  GameObject& skip = SceneParts::Child("SkipVideo", video.gameObject(), {1.2f, 0.4f, 0});
  SceneParts::Sprite(skip, "Icon_Premium", {0.6f, 0.6f}, kOrder + 3);
  view.skipVideo = &skip;

  ButtonEvents& coins = BoardParts::Button(
      root, "Btn_SpendCoin", "", {2.2f, -4.4f}, kTouch, view, [&view] { view.OnPressedButtonSpinWithCoins(); },
      kSpinButton);
  BoardParts::InFrontOf(coins, kOrder + 1);
  view.btnSpendCoin = &coins.gameObject();
  view.textPriceCoins = &BoardParts::Text(coins.gameObject(), "Price", "", {0, 0}, BoardParts::kTextSize, {3, 1});
  view.textPriceCoins->SetSortingOrder(kOrder + 3);

  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Exit", "txt_close", {3.6f, 6.6f}, kTouch, view,
                                           [&view] { view.OnPressedButtonExit(); }, {1.8f, 1}),
                        kOrder + 1);

  // The cover: over the whole popup, it takes the touches while a spin runs.
  GameObject& cover = SceneParts::Child("Cover", root, {0, 0, -1});
  cover.SetLayer(kTouch);
  cover.AddComponent<engine::BoxCollider2D>().SetSize({9.8f, 15});
  view.coverButton = &cover;
  root.SetActive(false);
}

}  // namespace

void RegisterSpinnerTemplate() { engine::Resources::RegisterTemplate(Popup_WatchVideosView::kTemplate, Build); }
