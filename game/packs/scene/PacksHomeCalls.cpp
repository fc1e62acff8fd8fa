#include "game/packs/scene/PacksHomeCalls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/gifts/Shop_Gifts.h"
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

int DueSpecialPack() {
  for (const int pack : {2, 0, 1})
    if (Shop_Gifts::GetSpecPackIndex(pack) != -1 && !Shop_Gifts::IsTimeSpecExpired(pack) && !Shop_Gifts::IsDontShowToDay(pack)) return pack;
  return -1;
}

void ShowSpecialPacks(engine::Transform& board) {
  const int pack = DueSpecialPack();
  if (pack < 0) return;
  engine::GameObject* made = MadeUnder(board, Gift_PackView::TemplateOf(pack).c_str());
  auto* popup = made ? made->GetComponent<Gift_PackView>() : nullptr;
  if (!popup) return;
  popup->exitEvent = {};
  popup->hideEvent = [](engine::Transform* shown) {
    if (shown) shown->gameObject().SetActive(false);
  };
  made->SetActive(true);
}

void Install() {
  PacksHome::showPremiumGifts() = &ShowPremiumGifts;
  PacksHome::showSpecialPacks() = &ShowSpecialPacks;
}

}  // namespace PacksHomeCalls
