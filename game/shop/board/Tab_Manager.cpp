/*
 * Sends each way of choosing a tab through OnSelectButton, which first moves the tabs and then
 * tells whichever callbacks are set, the one taking a ShopTab before the one taking the index.
 */
#include "game/shop/board/Tab_Manager.h"

#include "engine/core/GameObject.h"
#include "game/records/shop/Board_Shop.h"

void Tab_Manager::OpenTab(ShopTab tab) { OnSelectButton(Board_Shop::TabToIndex(tab)); }
void Tab_Manager::OpenTabIndex(int tabIndex) { OnSelectButton(tabIndex); }
void Tab_Manager::OnPressedButtonMenu(int tabIndex) { OnSelectButton(tabIndex); }

void Tab_Manager::OnSelectButton(int indexSelect) {
  if (!gameObject().activeInHierarchy()) return;
  bar.Select(indexSelect);
  if (onTabOpen) onTabOpen(Board_Shop::IndexToTab(indexSelect));
  if (onTabIndexOpen) onTabIndexOpen(indexSelect);
}
