/*
 * Builds label texts from the localized strings, the daily bundle and the expiry in GameDatas. No
 * state is kept between calls, so a countdown has to ask Remaining again at each step.
 */
#include "game/packs/premium_daily/PremiumTexts.h"

#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/bundles/Shop_Pack.h"

using language::LanguageManager;

namespace PremiumTexts {

void FillInfos(const std::array<engine::Ref<engine::TextLabel>, 4>& infos) {
  // The order is deliberate: the second label shows info2 and the third info1.
  const char* keys[] = {"txt_premium_info0", "txt_premium_info2", "txt_premium_info1"};
  for (std::size_t i = 0; i < 3; ++i)
    engine::SetText(infos[i],
                    Morvix::Utility::FormatText(LanguageManager::GetText(keys[i]), {"<color=#FFC800>", "</color>"}));
  // This line takes one argument, the gold text complete with its tags; the three above take the
  // opening and the closing tag as two arguments around translated words.
  engine::SetText(infos[3], Morvix::Utility::FormatText(LanguageManager::GetText("txt_premium_info3"),
                                                        {"<color=#FFC800>X3</color>"}));
}

void FillBonuses(const std::array<engine::Ref<engine::TextLabel>, 3>& bonuses) {
  const Shop_Pack& gift = Shop_Pack::PremiumDailyRewards();
  // The order must match the labels: with the present bundle they read "+ 20", "+ 300" and "+ 10".
  const int amounts[] = {Shop_Pack::GetValueByIndex(gift, Shop_Pack::DroneCards),
                         Shop_Pack::GetValueByIndex(gift, Shop_Pack::Gems),
                         Shop_Pack::GetValueByIndex(gift, Shop_Pack::PlayerCards)};
  for (std::size_t i = 0; i < 3; ++i) engine::SetText(bonuses[i], "+ " + std::to_string(amounts[i]));
}

std::string Header(const char* key) {
  if (GameDatas::IsProVersionActived())
    return LanguageManager::GetText("txt_premium") + " " + LanguageManager::GetText("txt_forever");
  return LanguageManager::GetText(key);
}

std::string Remaining() {
  // Empty rather than a zero time, so a label refreshed by a timer clears itself when the
  // membership ends.
  if (!GameDatas::IsProVersion()) return "";
  const std::string left = GameDatas::IsProVersionActived()
                               ? LanguageManager::GetText("txt_endlesstime")
                               : MyLibrary::GetStringTimeSpan(GameDatas::GetProExpiryDateTime(), -1);
  return LanguageManager::GetText("txt_remaining") + ": " + left;
}

}  // namespace PremiumTexts
