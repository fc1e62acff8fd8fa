#include "game/ads_analytics/video_popup/Popup_WatchVideosOldView.h"

#include <utility>

#include "engine/core/Show.h"
#include "engine/render/Material.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/Network.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/analytics/AdPos.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/shop/cells/RewardCells.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace {

std::string Text(const std::string& key) { return language::LanguageManager::GetText(key); }

}  // namespace

void Popup_WatchVideosOldView::OnEnable() {
  isVideoReady = AdsCaller::IsRewardedVideoReady();
  isQuiting = false;
  if (textTipPremium) textTipPremium->SetText(Text("txt_tip_premium"));
  StartRoutine(CheckButtonVideo());
  Refresh();
}

std::string Popup_WatchVideosOldView::PackLabel(int k) const {
  if (k < CountVideo()) return Text("txt_watched");
  if (isVideoReady) return Text("txt_free") + (GameDatas::IsProVersion() ? "" : " <sprite=4>");
  return "PREMIUM\n" + Text("txt_free");
}

void Popup_WatchVideosOldView::Refresh() {
  for (int k = 0; k < kPacks; ++k) {
    Pack_Button* pack = allPacks[static_cast<std::size_t>(k)].get();
    if (!pack) continue;
    pack->SetInfo(
        k, kNoProduct, Shop_Pack::PackDailyVideo()[static_cast<std::size_t>(k)],
        Text("txt_watch_video_" + std::to_string(k + 1)), Morvix::Utility::UpperCase(PackLabel(k)), "",
        [this](int idPack, int idProduct) { OnBuy(idPack, idProduct); }, itemRndSprite, 0);
  }
}

void Popup_WatchVideosOldView::CheckButton() {
  const int next = CountVideo();
  for (int k = 0; k < kPacks; ++k) {
    const auto at = static_cast<std::size_t>(k);
    if (videoRenderers[at])
      videoRenderers[at]->material().SetFloat(engine::Material::kEffectAmount, k == next ? 0.f : 1.f);
    Show(skipVideos[at], GameDatas::IsProVersion());
    if (allPacks[at] && allPacks[at]->textPrice) allPacks[at]->textPrice->SetText(PackLabel(k));
  }
}

engine::Routine Popup_WatchVideosOldView::CheckButtonVideo() {
  for (;;) {
    const int count = CountVideo();
    CheckButton();
    if (count >= kPacks) co_return;
    co_await engine::WaitForSeconds{0.5f};
  }
}

void Popup_WatchVideosOldView::OnBuy(int idPack, int idProduct) {
  if (isQuiting || idPack != CountVideo()) return;  // the packs are taken in order
  if (!isVideoReady) {
    Premium_Pack::SetPopup([](bool) {}, true, nullptr);
    return;
  }
  if (!Network::InternetAccess()) {
    if (Popup_Notices* notice = Popup_Notices::Shared())
      notice->SetPopup(
          Text("txt_nointernet"), Text("txt_nointernet_desc"), [] {}, {}, true);
    return;
  }
  if (!AdsCaller::IsRewardedVideoReady()) return;
  AdsCaller::ShowRewardedVideo(AdPos::SupplyGift, nullptr,
                               [self = engine::Ref<Popup_WatchVideosOldView>(*this), idPack, idProduct](bool success) {
                                 if (self) self->OnPurchased(idPack, idProduct, success);
                               });
}

void Popup_WatchVideosOldView::OnPurchased(int idPack, int /*idProduct*/, bool success) {
  Show(loadingObject, false);
  if (!success) return;
  SetCountVideo(CountVideo() + 1);
  CheckButton();
  const Shop_Pack& pack = Shop_Pack::PackDailyVideo()[static_cast<std::size_t>(idPack)];
  std::vector<GrantedCell> cells =
      RewardGrant(*this, GrantBoard::Popup_WatchVideosOld).Grant(pack, CardForm::SpreadAnyDrone, random);
  if (cells.size() >= 2 && cells[0].index == Shop_Pack::Gcoins && cells[1].index == Shop_Pack::Gems)
    std::swap(cells[0], cells[1]);
  if (parentRewards) {
    int used = 0;
    for (const GrantedCell& granted : cells) {
      if (used >= parentRewards->childCount()) break;
      engine::GameObject& object = parentRewards->GetChild(used++)->gameObject();
      if (auto* cell = object.GetComponent<Box_Rewards>())
        RewardCells::Show(*cell, granted.index, granted.value, CellPlace::Cover);
      object.SetActive(true);
    }
    for (int i = used; i < parentRewards->childCount(); ++i) parentRewards->GetChild(i)->gameObject().SetActive(false);
    parentRewards->gameObject().SetActive(true);
  }
  Show(coverRewards, true);
  Refresh();
  LogEvents::LogIAPConversionRateEvent(0, 0, 0, 0, 1);
  if (idPack == kPacks - 1) Shop_Gifts::ResetDailyPack(0);
}

void Popup_WatchVideosOldView::OnPressedButtonOpenPremium() {
  if (isQuiting) return;
  Premium_Pack::SetPopup([](bool) {}, true, nullptr);
}

void Popup_WatchVideosOldView::OnPressedButtonExitRewardCover() {
  if (isQuiting) return;
  if (parentRewards) parentRewards->gameObject().SetActive(false);
  Show(coverRewards, false);
}

void Popup_WatchVideosOldView::OnPressedButtonExit() {
  if (isQuiting) return;
  isQuiting = true;
  if (!isAuto) {
    Popup::OnPressedButtonExit();
  } else if (animEventCallback) {
    animEventCallback();
  }
}
