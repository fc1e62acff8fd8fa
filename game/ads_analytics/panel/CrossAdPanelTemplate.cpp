/*
 * Registers a builder that assembles the cross-promotion panel as an inactive pooled object. The
 * builder puts the pool parts and the menu on the root, hangs the promotion content below it and
 * wires the buttons to the menu and the content. Sorting orders rise from the backing panel
 * through frame and picture to the two bottom buttons.
 */
#include "game/ads_analytics/panel/CrossAdPanelTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/ads_analytics/panel/UIManager.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
// In front of the boards and their notices.
constexpr int kOrder = BoardParts::kPanelOrder + 80;
// Shared by the frame, the picture and the tap button, so the tap area matches what is seen.
constexpr engine::Vector2 kFrame{8, 8};

// The promoted apps: the game's own other titles.
UICrossAd Entries() {
  UICrossAd entries;
  entries.datas.push_back(
      {"Skyfire Tactics", "Interstitial", "CrossAd_SkyfireTactics", "market://details?id=com.skyfire.tactics"});
  return entries;
}

void Build(engine::GameObject& root) {
  BoardBands::DrawOverBoards(root);  // a pooled root shown over whatever board is open
  // The same id by which the panel is later requested from the pool.
  root.AddComponent<ObjectPool>().id = UIManager::kPoolId;
  root.AddComponent<Sub_Object>();
  auto& menu = root.AddComponent<UIManager>();
  BoardParts::Panel(root, {9.4f, 13}).SetSortingOrder(kOrder);

  engine::GameObject& content = SceneParts::Child("NativeAd", root);
  auto& nativeAd = content.AddComponent<UINativeAd>();
  nativeAd.uICrossAd = Entries();
  // ShowMenu reaches the promotion through this reference and displays nothing without it.
  menu.nativeAd = &nativeAd;

  engine::GameObject& cross = SceneParts::Child("AdCross", content, {0, 1, 0});
  nativeAd.adCrossPanel = &cross;
  nativeAd.adCrossBg = &SceneParts::Sprite(cross, "Panel_Board", kFrame, kOrder + 1);
  engine::GameObject& picture = SceneParts::Child("AdCrossImage", cross);
  nativeAd.adCrossImage = &SceneParts::Sprite(picture, "CrossAd_SkyfireTactics", kFrame, kOrder + 2);
  // This button has no label and sits at the frame's order, one below the picture, so the picture
  // stays visible over it.
  BoardParts::InFrontOf(
      BoardParts::Button(
          cross, "Btn_CrossAd", "", {0, 0}, kTouch, nativeAd, [&nativeAd] { nativeAd.OnClickCrossAd(); }, kFrame),
      kOrder + 1);
  engine::GameObject& native = SceneParts::Child("AdNative", content);
  native.SetActive(false);
  nativeAd.adNativePanel = &native;

  BoardParts::InFrontOf(
      BoardParts::Button(root, "Btn_Close", "txt_close", {2.3f, -5.2f}, kTouch, menu, [&menu] { menu.HideMenu(); }),
      kOrder + 3);
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_RemoveAds", "txt_remove_ads", {-2.3f, -5.2f}, kTouch, menu,
                                           [&menu] { menu.RemoveAds(); }),
                        kOrder + 3);
  // Left inactive, so whoever takes the panel from the pool activates it; enabling the menu is
  // what turns the boards' input off.
  root.SetActive(false);
}

}  // namespace

void RegisterCrossAdPanel() { engine::Resources::RegisterTemplate("PoolingObjects/Ads/CrossAdPanel", Build); }
