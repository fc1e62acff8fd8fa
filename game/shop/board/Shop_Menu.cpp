/*
 * Selects a shop tab in one of two menu styles, chosen by `old`, and reports the choice through
 * the callbacks. The old style hands the selection to `bar`, the other lays out the buttons
 * itself.
 */
#include "game/shop/board/Shop_Menu.h"

#include "engine/render/Camera.h"
#include "game/records/shop/Board_Shop.h"
#include "game/ui/buttons/Button_Menu.h"

void Shop_Menu::OpenTab(ShopTab tab) { OpenTabIndex(Board_Shop::TabToIndex(tab)); }

void Shop_Menu::OpenTabIndex(int tabIndex) {
  // In the newer style button 0 has no tab, so tab 0 is button 1.
  if (old) OnSelectButton1(tabIndex);
  else OnSelectButton(tabIndex + 1);
}

void Shop_Menu::OnPressedButtonMenu(int tabIndex) {
  if (old) OnSelectButton1(tabIndex);
  else OnSelectButton(tabIndex);
}

void Shop_Menu::OnSelectButton1(int indexSelect) {
  bar.Select(indexSelect);
  Report(indexSelect);
}

void Shop_Menu::OnSelectButton(int indexChoose) {
  const engine::Camera* camera = engine::Camera::main();
  const float width = 2 * (camera ? camera->orthographicSize() * camera->aspect() : 5.4f);
  const int count = static_cast<int>(allButtons.size());
  // The chosen button is 1.3 units wide and the others 1. Five buttons on a width of 10.6 give d =
  // 2, the chosen one 2.6.
  const float d = width / (static_cast<float>(count) + 0.3f);
  const float left = -width / 2;
  for (int b = 0; b < count; ++b) {
    const bool chosen = b == indexChoose;
    const float s = b < indexChoose ? 0.f : chosen ? 0.15f : 0.3f;
    const float line = left + d * (static_cast<float>(b) + 1 + (b < indexChoose ? 0.f : 0.3f));
    if (Button_Menu* button = allButtons[static_cast<std::size_t>(b)].get())
      button->SetButton(b, chosen, chosen ? 1.3f * d : d, left + d * (static_cast<float>(b) + 0.5f + s), line);
  }
  if (indexChoose >= 1) Report(indexChoose - 1);
}

void Shop_Menu::Report(int tabIndex) const {
  if (onTabOpen) onTabOpen(Board_Shop::IndexToTab(tabIndex));
  if (onTabIndexOpen) onTabIndexOpen(tabIndex);
}
