#pragma once
// The shop board's tab bar. The old layout stands the tabs right-aligned (TabBar); the other
// lays menu buttons across the screen's width, button 0 opening no tab and buttons 1 to 4 the
// shops. Either reports the chosen tab through onTabOpen, then onTabIndexOpen.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/records/shop/ShopTab.h"
#include "game/shop/board/TabBar.h"

class Button_Menu;

class Shop_Menu : public engine::Component {
 public:
  // ---- scene data ----
  std::function<void(ShopTab)> onTabOpen;
  std::function<void(int)> onTabIndexOpen;
  bool old = true;
  TabBar bar;                                        // the old layout
  std::vector<engine::Ref<Button_Menu>> allButtons;  // the other layout

  void OpenTab(ShopTab tab);
  void OpenTabIndex(int tabIndex);
  // The handler of each button, with the button's own number.
  void OnPressedButtonMenu(int tabIndex);
  void OnSelectButton(int indexChoose);
  void OnSelectButton1(int indexSelect);

 private:
  void Report(int tabIndex) const;
};
