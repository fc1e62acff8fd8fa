// The arena board's room ranking, season clock and summary countdown, and the season's result.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "game/arena/board/Board_Arena.h"
#include "game/arena/rows/LineMark.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/MyLib.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/rankings/board/RankListLayout.h"
#include "game/records/arena/ArenaManager.h"
#include "game/ui/layout/Align.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"
#include "game/ui/scroll/QuorlanScrollView.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;

namespace {

// Levels run from 0 to 9. There is no promotion out of level 9 and no relegation out of level 0,
// both in the tabs Align places and in the result SetRewards announces.
constexpr int kTopLevel = 9;
constexpr double kRedSeconds = 86400;
constexpr float kEmblemShown = 1.8f, kEmblemRest = 1.4f;
constexpr int kEmblemFrames = 12;
// Caps only the icons that fly, not what is paid: a prize of 5000 medals sends 30 icons.
constexpr int kMaxMedalIcons = 30;

std::string LevelName(int level) { return LanguageManager::GetText("txt_arena_level_name" + std::to_string(level)); }

// A level outside the table gives 0, which Align takes as no zone and which no place can reach as
// a promotion limit in SetRewards.
int Setting(const std::vector<int>& perLevel, int level) {
  return level >= 0 && level < static_cast<int>(perLevel.size()) ? perLevel[static_cast<std::size_t>(level)] : 0;
}

void SetProgress(const engine::Ref<engine::SpriteRenderer>& icon, float progress) {
  if (icon) icon->material().SetFloat("_Progress", progress);
}

}  // namespace

// ---- the room ----

ArenaRankItem* Board_Arena::Row(int index) {
  // Rows are made on demand and kept for later rooms, so asking for index 3 with one row present
  // adds three. The result is null when the list or the template is missing, and callers must
  // check for it.
  if (!parentRanks) return nullptr;
  while (parentRanks->childCount() <= index) {
    const engine::Template* model = engine::Resources::TryLoad(ArenaRankItem::kTemplate);
    if (!model) return nullptr;
    engine::Instantiate(*model, parentRanks.get());
  }
  return parentRanks->GetChild(index)->gameObject().GetComponent<ArenaRankItem>();
}

engine::Routine Board_Arena::DisplayRank(ArenaUserProfile profile) {
  // A second call while the first still waits for its entries ends here, since both would fill the
  // same rows.
  if (loadingRanks) co_return;
  loadingRanks = true;
  // Rows left from a larger room must be hidden before the new ones are filled, because Align
  // gives a place to each active child. After a room of 30, a room of 20 leaves ten rows hidden.
  if (parentRanks)
    for (int i = 0; i < parentRanks->childCount(); ++i) parentRanks->GetChild(i)->gameObject().SetActive(false);
  if (tabRankUp) tabRankUp->gameObject().SetActive(false);
  if (tabRankDrop) tabRankDrop->gameObject().SetActive(false);

  // The outer optional tells whether the league has answered, the inner one whether it had a list
  // to give. The state is shared with the callback, so an answer that arrives after this routine
  // is gone still writes to live memory.
  auto list = std::make_shared<std::optional<std::optional<std::vector<ArenaUserStruct>>>>();
  if (league.getRankList) league.getRankList(*this, profile, [list](auto entries) { *list = std::move(entries); });
  engine::WaitUntil answered{[list] { return list->has_value(); }};
  co_await answered;
  const std::optional<std::vector<ArenaUserStruct>>& entries = **list;
  if (entries && !entries->empty()) {
    const int n = static_cast<int>(entries->size());
    // If the player is not among the entries this stays 0 and the list is scrolled to its first
    // row.
    int mine = 0;
    for (int i = 0; i < n; ++i) {
      const ArenaUserStruct& entry = (*entries)[static_cast<std::size_t>(i)];
      ArenaRankItem* row = Row(i);
      if (!row) break;
      const bool isMine = entry.userID == profile.id;
      row->Setup(entry, i, isMine);
      row->onClick = [this](Rankings::ItemRank& tapped) { OnPressedButtonShowProfile(tapped); };
      row->gameObject().SetActive(true);
      if (isMine) mine = i;
    }
    const int level = profile.arenaRank;
    // The promotion limit is cut to the room's size, so a limit of 20 in a room of 15 puts the tab
    // after the last row.
    const int indexUp = std::min(n, Setting(ArenaManager::RankUpIndexs(), level));
    const int drop = Setting(ArenaManager::RankDropIndexs(), level);
    // A relegation limit counts only if someone stands below it: with a limit of 45, a room of 45
    // passes -1 and a room of 50 passes 45.
    Align(indexUp, drop < n ? drop : -1, mine, n, level);
    SetLoading(false);
    SetRoomLine(profile, n);
  }
  loadingRanks = false;
  if (!league.getTimeSpan) co_return;
  // The end time is set before the clock starts because UpdateTimer reads it. A clock from an
  // earlier display is stopped first, or two routines would write the same label.
  league.getTimeSpan(*this, profile.arenaRank, [this](DateTime end) {
    timeEnd = end;
    if (updateTimeCoroutine_) StopRoutine(updateTimeCoroutine_);
    updateTimeCoroutine_ = StartRoutine(UpdateTimer());
  });
}

void Board_Arena::SetRoomLine(const ArenaUserProfile& profile, int count) {
  const int minimum = ArenaManager::MinUserCount();
  const std::string room = LanguageManager::GetText("txt_room") + ": " + std::to_string(profile.roomIndex);
  const std::vector<std::string> counts{std::to_string(count), std::to_string(minimum)};
  // A room below the minimum gets the other tip, naming the minimum, and a red count: 9 players
  // with a minimum of 10 read 9/10 in red, 10 players read 10/10 in green.
  const bool short_ = count < minimum;
  if (textDesc) {
    textDesc->SetText(short_ ? FormatText(LanguageManager::GetText("txt_arena_tip2"),
                                          {"<color=green>" + std::to_string(minimum) + "</color><sprite=14>"})
                             : LanguageManager::GetText("txt_arena_tip"));
    LineMark::Tint(*textDesc, engine::Color::green());
  }
  if (textRoom) {
    textRoom->SetText(room + FormatText(short_ ? " ( <color=red>{0}/{1}<sprite=14></color> ) "
                                               : " ( <color=green>{0}/{1}<sprite=14></color> )",
                                        counts));
    LineMark::Tint(*textRoom, short_ ? engine::Color::red() : engine::Color::green());
  }
}

void Board_Arena::Align(int indexUp, int indexDrop, int indexMine, int count, int level) {
  const int minimum = ArenaManager::MinUserCount();
  // The limits are dropped here, before the rows are laid out, so that no gap is left for a tab
  // that will not be shown. A room under the minimum has neither zone.
  if (indexUp > 0 && (level == kTopLevel || count < minimum)) indexUp = -1;
  if (indexDrop > 0 && (count < minimum || level == 0)) indexDrop = -1;
  if (!parentRanks) return;
  float y = kFirstRowY, mineY = 0;
  int position = 0;
  for (int i = 0; i < parentRanks->childCount(); ++i) {
    engine::Transform& row = *parentRanks->GetChild(i);
    // Hidden rows take no space and do not count towards the position the limits are compared
    // with.
    if (!row.gameObject().activeSelf()) continue;
    row.SetLocalPosition({0, y, 0});
    if (i == indexMine) mineY = y;
    ++position;
    // The position is already 1-based here, so the wider step follows the last row of a zone. With
    // the default sizes and a limit of 10, row 10 lies at -14.31 and row 11 at -16.81, which is
    // 2.5 lower instead of 1.5.
    y -= position == indexUp || position == indexDrop ? sizeTab + sizeTabSplit : sizeTab;
  }
  int tabs = 0;
  // The rows are placed relative to the list but the tabs are not its rows, so the list's own
  // height is added to bring a tab level with its gap.
  const float listY = parentRanks->localPosition().y;
  // Centres a tab in the gap after row `index`; `extra` is the room taken by a gap higher up.
  // Limit 10 gives -0.81 - 13.5 - 1.25 = -15.56, halfway between rows 10 and 11, before the list's
  // height is added.
  const auto placeTab = [&](const engine::Ref<engine::Transform>& tab, int index, float extra) {
    if (!tab) return;
    const float at =
        kFirstRowY - sizeTab * static_cast<float>(index - 1) - extra - (sizeTab + sizeTabSplit) / 2 + listY;
    tab->SetLocalPosition({0, at, tab->localPosition().z});
    tab->gameObject().SetActive(true);
    ++tabs;
  };
  const bool upShown = indexUp >= 1 && level <= kTopLevel - 1 && count >= minimum;
  if (upShown) placeTab(tabRankUp, indexUp, 0);
  // The promotion gap has already pushed the lower rows down by one split, so this tab must move
  // with them. With limits 10 and 45 it lands at -69.06, between row 45 at -67.81 and row 46 at
  // -70.31.
  if (indexDrop > 0 && level > 0 && count >= minimum)
    placeTab(tabRankDrop, indexDrop, upShown && indexUp < indexDrop ? sizeTabSplit : 0);
  SetSize(tabs);
  // The target is the player's depth with its sign turned, less half a row: the first row at -0.81
  // gives 0.06, a row at -16.81 gives 16.06.
  if (listArea.scrollView) listArea.scrollView->MoveToPosition({0, -sizeTab / 2 - mineY, 0}, 12, 0);
}

void Board_Arena::SetSize(int countTabSplit) {
  if (!parentRanks || !boxContent) return;
  // The leading colons are needed because inside this class the plain name means the Align method,
  // not the layout component.
  const ::Align* align = parentRanks->gameObject().GetComponent<::Align>();
  const float distance = align ? align->distance : sizeTab;
  // The height is one unit for each tab shown, one more as margin, and a row distance for each
  // child of the list. Fifty children at 1.5 with two tabs make 78.
  listArea.FitContent(*boxContent, parentView.get(),
                      static_cast<float>(countTabSplit) + 1 + distance * static_cast<float>(parentRanks->childCount()));
}

// ---- the season clock ----

engine::Routine Board_Arena::UpdateTimer() {
  if (textTime) {
    textTime->SetText(LanguageManager::GetText("txt_loading"));
    textTime->SetColor(engine::Color::white());
  }
  // Shared with the callback because DisplayRank may stop this routine while the answer is still
  // on its way.
  auto now = std::make_shared<std::optional<DateTime>>();
  while (!now->has_value()) {
    Ask([now](DateTime answer) { *now = answer; });
    engine::WaitUntil answered{[now] { return now->has_value(); }};
    co_await answered;
  }
  // The time is asked for once and then counted on by hand, one second for each one-second wait.
  // An end already past skips the loop and goes straight to the summary.
  DateTime clock = **now;
  while (timeEnd > clock) {
    const TimeSpan left = timeEnd - clock;
    if (textTime) {
      textTime->SetText(LanguageManager::GetText("txt_end_in") + ": " + MyLibrary::GetStringTimeSpanNoChar(left));
      // The colour is set on every tick, so it turns red during the countdown once less than a day
      // is left; exactly 86400 seconds is still white.
      textTime->SetColor(TotalSeconds(left) < kRedSeconds ? engine::Color::red() : engine::Color::white());
    }
    clock = clock + std::chrono::seconds(1);
    co_await engine::WaitForSecondsRealtime{1};
  }
  if (textTime) textTime->SetText(LanguageManager::GetText("txt_arena_summary") + "...");
  // The flag changes before CheckButtonPlayState both here and at the end of the summary, so that
  // the button is worked out from the new state.
  isSummary = true;
  Show(parentOffline, false);
  Show(parentOnline, false);
  CheckButtonPlayState();
  Show(coverSummary, true);
  // The summary time is in minutes and runs from the season's end, not from when the board was
  // opened. With 30 minutes and a clock ten minutes past the end, the countdown starts at 20
  // minutes.
  const DateTime summaryEnd = timeEnd + SecondsToTimeSpan(ArenaManager::SeasonSummaryTime() * 60);
  while (summaryEnd > clock) {
    if (textSummaryTime) textSummaryTime->SetText(MyLibrary::GetStringTimeSpanNoChar(summaryEnd - clock));
    clock = clock + std::chrono::seconds(1);
    co_await engine::WaitForSecondsRealtime{1};
  }
  Show(coverSummary, false);
  isSummary = false;  // the summary is over: play opens again
  CheckButtonPlayState();
  Refresh();
}

// ---- the season's result ----

void Board_Arena::SetRewards(const ArenaUserProfile& profile, int count) {
  // In a finished season the status holds the place reached, counted from 1. Anything lower means
  // there is no result to show, and nothing is changed.
  const int place = profile.status;
  if (place < 1) return;
  const int level = profile.arenaRank;
  // A count of 0 is treated like a full room. Only a known count below the minimum keeps the
  // player from rising or falling.
  const bool counts = count == 0 || count >= ArenaManager::MinUserCount();
  const bool rise = counts && place <= Setting(ArenaManager::RankUpIndexs(), level) && level <= kTopLevel - 1;
  // Rising is decided first, so one place can never do both. With a limit of 45, place 46 falls at
  // level 1 but stays at level 0.
  const bool fall = !rise && counts && place > Setting(ArenaManager::RankDropIndexs(), level) && level >= 1;
  const std::string reached = "#" + std::to_string(place);
  const char* headline = rise ? "txt_arena_verygood" : fall ? "txt_arena_bad" : "txt_arena_good";
  std::string line;
  if (rise)
    line = FormatText(LanguageManager::GetText("txt_reward_rank_up"),
                      {reached, LevelName(std::min(level + 1, kTopLevel))});
  else if (fall)
    line = FormatText(LanguageManager::GetText("txt_reward_rank_down"), {reached, LevelName(std::max(level - 1, 0))});
  else line = FormatText(LanguageManager::GetText("txt_reward_rank_stand"), {reached});
  if (textRankCongratulations) textRankCongratulations->SetText(LanguageManager::GetText(headline));
  if (textRankReached) textRankReached->SetText(line);

  SetLoading(true);
  // The level picks the prize table, so one outside 0 to 9 is brought to the nearest end rather
  // than read past it.
  const std::size_t prizes = static_cast<std::size_t>(std::clamp(level, 0, kTopLevel));
  const ArenaRewards prize = GetRewards(ArenaManager::rewards()[prizes], place);
  if (!league.resetUserStatus) return;
  // The prize and the old level are fixed before the call, because the profile that comes back may
  // already hold the new level.
  league.resetUserStatus(*this, profile, count, [this, prize, level, counts](ArenaUserProfile moved, bool stored) {
    SetLoading(false);
    // Nothing has been paid yet, so the whole status check can run again and come back here with
    // the place still unclaimed.
    if (!stored) {
      CheckLogInRank();
      return;
    }
    // A room that was too small still pays its prize, but only after the player confirms the
    // notice.
    if (counts) {
      OpenResult(moved, prize, level);
    } else if (popupNotEnoughNumber) {
      popupNotEnoughNumber->SetPopup([this, moved, prize, level] { OpenResult(moved, prize, level); }, {}, true);
    }
  });
}

void Board_Arena::OpenResult(const ArenaUserProfile& profile, const ArenaRewards& prize, int oldLevel) {
  if (parentRewards) parentRewards->gameObject().SetActive(true);
  GameDatas::SetArenaPoints(0);
  const bool empty = prize.medal < 1 && prize.gems < 1;
  Show(parentRankRewards, !empty);
  if (!empty) {
    if (textMedalRewards) textMedalRewards->SetText(NumberText::Format(prize.medal, "###,##0"));
    if (textGemsRewards) textGemsRewards->SetText(NumberText::Format(prize.gems, "###,##0"));
    // The prize is copied into the callback, which the popup's animation calls after this method
    // has returned.
    if (parentRewards) parentRewards->animEventCallback = [this, prize] { PrizeFlight(prize); };
    StartRoutine(IESetIconRewards(oldLevel, profile.arenaRank));
    if (textRankName) textRankName->SetText(LevelName(profile.arenaRank));
    // The balances are written at once, not when the icons land, so leaving during the animation
    // does not cost the player the prize.
    GameDatas::SetArenaMedal(GameDatas::ArenaMedal() + prize.medal);
    GameDatas::SetGems(GameDatas::Gems() + prize.gems);
    isSummary = false;
    CheckButtonPlayState();
  }
  SetStatusRank(profile, 0);
}

// Only shows what OpenResult has already paid: it redraws the medals, announces the gems and sends
// the icons off, and adds nothing to the balances.
void Board_Arena::PrizeFlight(const ArenaRewards& prize) {
  ShowMedals();
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  if (textGemsRewards) Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, textGemsRewards->transform().position());
  if (textMedalRewards)
    Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Medal, textMedalRewards->transform(),
                                      textMedal ? &textMedal->transform() : nullptr, 0.6f,
                                      std::min(prize.medal, kMaxMedalIcons));
}

// A level kept or gained plays the emblem's entrance, its move upwards and the fade-in of the
// prize; a level lost drains the old icon and fills the new one. The steps advance by frame, so
// their length follows the frame rate except for the waits and the fade.
engine::Routine Board_Arena::IESetIconRewards(int oldLevel, int newLevel) {
  const auto sprite = [this](int level) {
    return level >= 0 && level < static_cast<int>(allIconSprites.size())
               ? allIconSprites[static_cast<std::size_t>(level)]
               : engine::Sprite{};
  };
  if (newLevel >= oldLevel) {
    if (iconRankUpRewards1) iconRankUpRewards1->SetSprite(sprite(oldLevel));
    if (iconRankUpRewards2) {
      iconRankUpRewards2->SetSprite(sprite(newLevel));
      if (iconRankUpRewards2->transform().childCount() > 0)
        if (auto* inner =
                iconRankUpRewards2->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>())
          inner->SetSprite(sprite(newLevel));
    }
    Show(parentIconDropRank, false);
    Show(parentIconUpRank, false);
    if (parentInfoRewards) parentInfoRewards->gameObject().SetActive(false);
    if (!parentAllRanks) co_return;
    // The height must be set back each time, since an earlier run leaves the emblems at 4.65.
    parentAllRanks->SetLocalPosition({0, 1, 0});
    parentAllRanks->gameObject().SetActive(true);
    engine::Transform* emblem = nullptr;
    // The children are ordered by level, so the index alone picks the emblem. A level without a
    // child leaves `emblem` null and the later steps skip it.
    for (int i = 0; i < parentAllRanks->childCount(); ++i) {
      engine::Transform& child = *parentAllRanks->GetChild(i);
      child.gameObject().SetActive(i == newLevel);
      if (i == newLevel) emblem = &child;
    }
    if (emblem) emblem->SetLocalScale({kEmblemShown, kEmblemShown, 1});
    // Without an animator no end of the animation would be reported and the wait below would never
    // finish, so the flag starts as true in that case. Otherwise it is cleared of any value from
    // an earlier result.
    isShowDone = emblem == nullptr || !emblem->gameObject().GetComponent<engine::anim::Animator>();
    engine::WaitUntil shown{[this] { return isShowDone; }};
    co_await shown;
    co_await engine::WaitForSeconds{0.6f};
    const engine::Vector3 start = parentAllRanks->localPosition(), target{0, 4.65f, 0};
    const float scaleStep = (kEmblemRest - kEmblemShown) / kEmblemFrames;
    for (int frame = 0; frame < kEmblemFrames; ++frame) {
      const engine::Vector3 at = parentAllRanks->localPosition();
      // Each frame adds a twelfth of the whole way from the saved start: from 1 to 4.65 that is
      // about 0.304, while the scale shrinks by about 0.033 from 1.8 to 1.4.
      parentAllRanks->SetLocalPosition(
          {at.x + (target.x - start.x) / kEmblemFrames, at.y + (target.y - start.y) / kEmblemFrames, at.z});
      if (emblem) {
        const float scale = emblem->localScale().x + scaleStep;
        emblem->SetLocalScale({scale, scale, 1});
      }
      co_await engine::NextFrame{};
    }
    if (parentInfoRewards) {
      parentInfoRewards->gameObject().SetActive(true);
      float opacity = 0;
      while (opacity < 1) {
        // Two units a second make the fade last about half a second; the clamp makes the last step
        // exactly 1.
        opacity = std::min(1.f, opacity + 2 * world().time().deltaTime());
        MyLib::FadeOpacity(parentInfoRewards->gameObject(), opacity);
        co_await engine::NextFrame{};
      }
    }
    Show(parentIconUpRank, true);
    co_return;
  }
  if (parentInfoRewards) parentInfoRewards->gameObject().SetActive(true);
  if (parentAllRanks) parentAllRanks->gameObject().SetActive(false);
  // Switched off first so that it appears only between the two halves, once the old icon is empty.
  Show(fxDefeat, false);
  Show(parentIconDropRank, true);
  Show(parentIconUpRank, false);
  if (iconRankDropRewards1) iconRankDropRewards1->SetSprite(sprite(oldLevel));
  if (iconRankDropRewards2) iconRankDropRewards2->SetSprite(sprite(newLevel));
  SetProgress(iconRankDropRewards1, 1);
  SetProgress(iconRankDropRewards2, 0);
  // At 0.012 a frame this takes 84 frames. The last step goes below 0, so the value is clamped
  // before it reaches the material.
  for (float progress = 1; progress > 0;) {
    progress -= 0.012f;
    SetProgress(iconRankDropRewards1, std::max(progress, 0.f));
    co_await engine::NextFrame{};
  }
  Show(fxDefeat, true);
  for (float progress = 0; progress < 1;) {
    progress = std::min(1.f, progress + 0.01f);
    SetProgress(iconRankDropRewards2, progress);
    co_await engine::NextFrame{};
  }
}
