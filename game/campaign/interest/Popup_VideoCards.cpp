#include "game/campaign/interest/Popup_VideoCards.h"

#include "game/campaign/maps/Board_Maps.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/stage_boards/endgame/Board_Endgame.h"

namespace {

std::string Formatted(const std::string& key, std::string amount) {
  return Morvix::Utility::FormatText(language::LanguageManager::GetText(key), {std::move(amount)});
}

}  // namespace

std::string Popup_VideoCards::GetNameSpecInrerest(int index) {
  // The key always names the stored kind, whatever kind is asked for.
  const std::string key = "txt_special_inrerest_" + std::to_string(Board_Maps::IndexSpecInrerest());
  const auto amount = [](int value, const char* icon) { return std::to_string(value) + icon; };
  switch (index) {
    case 3: return Formatted(key, "<color=#FFCC4E>" + amount(Board_Endgame::CoinBonus, "</color><sprite=0>"));
    case 4: return Formatted(key, "<color=#7893E5>" + amount(Board_Endgame::WingCoinBonus, "</color><sprite=8>"));
    case 5: return Formatted(key, amount(Board_Endgame::GemBonus, "<sprite=1>"));
    case 6: return Formatted("txt_special_inrerest_5", amount(Board_Endgame::ExpBonus, "<sprite=10>"));
    case 7: return Formatted("txt_special_inrerest_5", amount(Board_Endgame::CardDroneBonus, "<sprite=11>"));
    case 8: return Formatted("txt_special_inrerest_5", amount(Board_Endgame::CardPlayerBonus, "<sprite=12>"));
    default: return language::LanguageManager::GetText(key);
  }
}
