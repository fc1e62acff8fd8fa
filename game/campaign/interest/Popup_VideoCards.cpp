/*
 * Shows the special-interest offer and keeps its time line and buttons in step with the stored
 * state. OnEnable draws everything once and starts a routine that redraws each second. The free
 * button and a fully watched video both end in Active(), which records the buff in Board_Maps; the
 * popup keeps no copy of that state, so ShowButtons can work it out afresh at any time.
 */
#include "game/campaign/interest/Popup_VideoCards.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/analytics/AdPos.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/stage_boards/endgame/Board_Endgame.h"

namespace {

constexpr const char* kInterestStamp = "TIME_SPEC_INREREST";

std::string Formatted(const std::string& key, std::string amount) {
  return Morvix::Utility::FormatText(language::LanguageManager::GetText(key), {std::move(amount)});
}

}  // namespace

std::string Popup_VideoCards::GetNameSpecInrerest(int index) {
  // The key always names the stored kind, whatever kind is asked for.
  const std::string key = "txt_special_inrerest_" + std::to_string(Board_Maps::IndexSpecInrerest());
  // For kinds 3 and 4 the icon text also closes the colour tag opened before the amount, so the
  // two strings must be changed together.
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

std::string Popup_VideoCards::TimeLine() {
  const bool active = Board_Maps::ActivedSpecInrerest();
  const double elapsed = MyLibrary::GetTotalSecondsTravelTime(kInterestStamp);
  // The clamp keeps the clock at 00:00 when the buff has run out but is not yet reset. With the
  // full 900 seconds and 125.6 elapsed, 774.4 remain, cut to 774 and shown as 12:54.
  const double seconds = active ? std::max(Board_Maps::timeToReset - elapsed, 0.0) : Board_Maps::timeToReset;
  const int left = static_cast<int>(seconds);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d", (left % 3600) / 60, left % 60);
  return language::LanguageManager::GetText(active ? "txt_timeleft" : "txt_effective_time") + " : " + clock;
}

void Popup_VideoCards::OnEnable() {
  if (btnWatchLabel) btnWatchLabel->SetText(language::LanguageManager::GetText("txt_free") + " <sprite=4>");
  if (textInfo) textInfo->SetText(GetNameSpecInrerest(Board_Maps::IndexSpecInrerest()));
  if (textTime) textTime->SetText(TimeLine());
  ShowButtons();
  StartRoutine(IERefresh());
}

// Exactly one of three states shows: OK alone while the buff runs, the free button alone for a
// premium member or when today's free take is left, otherwise the video and premium buttons
// together.
void Popup_VideoCards::ShowButtons() {
  const bool active = Board_Maps::ActivedSpecInrerest();
  const bool premium = GameDatas::IsProVersion();
  const bool freeLeft = Board_Maps::FreeDaily() == 1;
  Show(btnWatch, !active && !premium && !freeLeft);
  Show(btnPremium, !active && !premium && !freeLeft);
  Show(btnFree, !active && (premium || freeLeft));
  Show(btnOkExit, active);
}

engine::Routine Popup_VideoCards::IERefresh() {
  while (true) {
    // The wait comes first because OnEnable has already drawn everything. Later the time is
    // rewritten only while the buff runs, as the full length shown otherwise does not change.
    co_await engine::WaitForSeconds{1};
    if (Board_Maps::ReadySpecInrerest() && Board_Maps::ActivedSpecInrerest() && textTime) textTime->SetText(TimeLine());
    ShowButtons();
  }
}

bool Popup_VideoCards::IsCanActiveSpecInrerest() {
  return Board_Maps::ReadySpecInrerest() && AdsCaller::IsRewardedVideoReady();
}

void Popup_VideoCards::OnPressedButtonWatch() {
  // A watched video takes the buff; without one ready, or when it fails, nothing changes.
  if (!AdsCaller::IsRewardedVideoReady()) return;
  // The callback holds a Ref and tests it, since the popup may be gone by the time the video ends.
  AdsCaller::ShowRewardedVideo(AdPos::Inrerest, nullptr, [self = engine::Ref<Popup_VideoCards>(*this)](bool watched) {
    if (watched && self) self->Active();
  });
}

void Popup_VideoCards::OnPressedButtonFree() { Active(); }

void Popup_VideoCards::OnPressedButtonPremium() {
  // The result is ignored here: once the player is premium, the next refresh sees it and swaps the
  // buttons.
  Premium_Pack::SetPopup([](bool) {}, true, {});
}

// Sets the buttons directly instead of waiting up to a second for the refresh, which then arrives
// at the same state. The free take is spent however the buff was obtained, by video as well.
void Popup_VideoCards::Active() {
  Show(btnWatch, false);
  Show(btnPremium, false);
  Show(btnFree, false);
  Show(btnOkExit, true);
  Board_Maps::SetFreeDaily(0);
  Board_Maps::ActiveSpecInrerest();
}
