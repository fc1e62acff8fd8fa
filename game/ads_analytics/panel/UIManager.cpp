/*
 * Keeps the panel's two exit actions from showing to closing, running at most one of them, and
 * blocks the boards' input while the component is enabled.
 */
#include "game/ads_analytics/panel/UIManager.h"

#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ui/boards/BoardManager.h"

void UIManager::Start() { EventDispatcherExtension::RegisterListener(*this, EventID::OnEscape, &UIManager::Escape); }

void UIManager::OnEnable() { BoardManager::interactable() = false; }
void UIManager::OnDisable() { BoardManager::interactable() = true; }

void UIManager::ShowMenu(std::function<void()> removeAds, std::function<void()> exit) {
  removeAdsEvent = std::move(removeAds);
  exitEvent = std::move(exit);
  if (nativeAd) nativeAd->DisplayCrossAds();
}

void UIManager::HideMenu() {
  // Taken out first: the exit action may show the panel again.
  std::function<void()> exit = std::move(exitEvent);
  exitEvent = nullptr;
  removeAdsEvent = nullptr;
  PoolingManager::PoolObject(&gameObject());
  if (exit) exit();
}

void UIManager::RemoveAds() {
  std::function<void()> removeAds = std::move(removeAdsEvent);
  removeAdsEvent = nullptr;
  // Dropped before HideMenu, which then only returns the panel to the pool instead of also running
  // the exit action.
  exitEvent = nullptr;
  if (removeAds) removeAds();
  HideMenu();
}

void UIManager::Escape() {
  // The check makes a back key heard while the panel is pooled do nothing.
  if (gameObject().activeInHierarchy()) HideMenu();
}
