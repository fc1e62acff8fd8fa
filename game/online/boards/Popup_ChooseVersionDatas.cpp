/*
 * Fills the two columns of the save choice and passes the player's pick to the caller. Setup
 * stores the callback, writes both sides and shows the popup; either button goes through Choose,
 * which answers and closes.
 */
#include "game/online/boards/Popup_ChooseVersionDatas.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"

namespace {

// A missing entry shows as "...", which keeps it apart from a stored 0; 1234567 shows as
// "1,234,567".
std::string Amount(const IntTable& table, const char* key) {
  const int* value = table.Find(key);
  return value ? NumberText::Format(*value, "###,###,##0") : std::string("...");
}

}  // namespace

void Popup_ChooseVersionDatas::Setup(const DataStruct& serverDatas, const DataStruct& deviceDatas,
                                     std::function<void(int)> answer) {
  callback_ = std::move(answer);
  Fill(server, serverDatas, "txt_on_server");
  Fill(device, deviceDatas, "txt_on_device");
  gameObject().SetActive(true);
}

void Popup_ChooseVersionDatas::Fill(const Side& side, const DataStruct& datas, const char* whereKey) {
  if (side.textVersion)
    side.textVersion->SetText(language::LanguageManager::GetText(whereKey) + ":\n" + datas.VersionProfile.value_or(""));
  if (side.textGems) side.textGems->SetText(Amount(datas.ResourceDatas, "Gems"));
  if (side.textCoins) side.textCoins->SetText(Amount(datas.ResourceDatas, "GCoins"));
  if (side.textStars) side.textStars->SetText(Amount(datas.ResourceDatas, "StarCount"));
  const int* points = datas.ResourceDatas.Find("VipPoints");
  // Missing VIP points count as 0.
  const int level = GameDatas::GetVipLevel(points ? *points : 0);
  if (side.textVipLvl) side.textVipLvl->SetText("VIP " + std::to_string(level));
  if (!side.parentAllVip) return;
  engine::Transform& badges = side.parentAllVip->transform();
  const int count = badges.childCount();
  if (count == 0) return;
  // Levels beyond the last badge use the last one: with 5 badges, level 7 gives index 4.
  const int shown = std::clamp(level, 0, count - 1);
  for (int i = 0; i < count; ++i) badges.GetChild(i)->gameObject().SetActive(i == shown);
  // The first badge is shown without an animation.
  if (shown == 0) return;
  if (auto* animator = badges.GetChild(shown)->gameObject().GetComponent<engine::anim::Animator>())
    animator->SetTrigger("Action");
}

void Popup_ChooseVersionDatas::Choose(int side) {
  // The callback is emptied before it is called, so a second press finds nothing to answer.
  auto answer = std::exchange(callback_, {});
  if (answer) answer(side);
  OnPressedButtonExit();
}

void Popup_ChooseVersionDatas::OnPressedButtonChooseDataOnServer() { Choose(kServer); }
void Popup_ChooseVersionDatas::OnPressedButtonChooseDataOnDevice() { Choose(kDevice); }
