#include "game/packs/scene/PacksHomeCalls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/packs/premium_daily/Popup_PremiumExpired.h"
#include "game/packs/statics/PacksHome.h"

namespace PacksHomeCalls {

engine::GameObject* MadeUnder(engine::Transform& board, const char* path) {
  const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
  if (engine::Transform* made = board.Find(name)) return &made->gameObject();
  const engine::Template* source = engine::Resources::TryLoad(path);
  if (!source) return nullptr;
  engine::GameObject* popup = engine::Instantiate(*source, &board);
  popup->SetName(name);
  return popup;
}

void ShowPremiumGifts(engine::Transform& board) {
  if (GameDatas::IsProVersion() && !GameDatas::IsCollectPremiumDailyGift()) {
    if (engine::GameObject* made = MadeUnder(board, Popup_PremiumDailyRewards::kTemplate))
      if (auto* gift = made->GetComponent<Popup_PremiumDailyRewards>()) gift->SetPopup({});
    return;
  }
  const bool ended = !GameDatas::IsProVersion() && !GameDatas::IsProVersionActived();
  if (!ended || !GameDatas::IsPremiumTag()) return;
  if (engine::GameObject* made = MadeUnder(board, Popup_PremiumExpired::kTemplate))
    if (auto* notice = made->GetComponent<Popup_PremiumExpired>()) notice->SetPopup({});
}

void Install() { PacksHome::showPremiumGifts() = &ShowPremiumGifts; }

}  // namespace PacksHomeCalls
