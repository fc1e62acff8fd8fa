#pragma once
// A stand-alone tab bar for other boards, laid out like the shop bar's old layout; it does
// nothing while its object is inactive.
#include <functional>

#include "engine/core/Component.h"
#include "game/records/shop/ShopTab.h"
#include "game/shop/board/TabBar.h"

class Tab_Manager : public engine::Component {
 public:
  // ---- scene data ----
  std::function<void(ShopTab)> onTabOpen;
  std::function<void(int)> onTabIndexOpen;
  TabBar bar;

  void OpenTab(ShopTab tab);
  void OpenTabIndex(int tabIndex);
  void OnPressedButtonMenu(int tabIndex);
  void OnSelectButton(int indexSelect);
};
