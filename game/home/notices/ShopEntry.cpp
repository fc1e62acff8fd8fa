/*
 * Requests the big shop through an OpenBoard event in Single mode, sent in the caller's name.
 */
#include "game/home/notices/ShopEntry.h"

#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/ui/boards/BoardEvent.h"

void OpenBigShopTab(const engine::Component& sender, ShopTab /*tab*/) {
  EventDispatcherExtension::PostEvent(sender, EventID::OpenBoard, BoardEvent(BoardID::BoardShopBig, LoadBoardMode::Single));
}
