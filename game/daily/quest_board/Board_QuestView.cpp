/*
 * Draws the quest rows, pays keys for collected steps and keeps the timers and markers of three
 * key boxes up to date. ResfreshQuests rebuilds the list from the saved quest records; it runs
 * through the BQ::instance callback, on a premium update, after a payment and when a new day
 * resets the quests. Pay writes the owned keys at once, while CheckKey moves the displayed number
 * in keys toward them. The record at BQ::ClearAllId counts the quests cleared and turns to -1 once
 * the clear-all reward is taken. OnEnable starts the routines, and AdsTimer does the first
 * drawing.
 */
#include "game/daily/quest_board/Board_QuestView.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/daily/common/DailyCells.h"
#include "game/daily/questrewards_board/Board_QuestRewards.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/Network.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/analytics/AdPos.h"
#include "game/records/challange/Board_Challange.h"
#include "game/records/fight_boss/Board_SelectBoss.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/shop/Board_Shop.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"
#include "game/ui/templates/PooledMarks.h"
#include "game/upgrades/drones_board/Board_Drones.h"
#include "game/upgrades/techlab_board/Board_TechLab.h"

using Morvix::Utility::FormatText;

using DailyCells::SetText;

namespace {

using language::LanguageManager;
using BQ = Board_Quest;

constexpr int kFocusPool = PooledMarks::kFocusRing;

// Scales `label` evenly toward `target`, 8 units a second of the physics step, one step a frame.
engine::Routine ScaleToward(engine::Transform& label, float target) {
  float x = label.localScale().x;
  // The exact comparison can end because min and max put the last step on the target itself. With
  // a physics step of 0.02 and a target of 1.5, x goes 1, 1.16, 1.32, 1.48, 1.5.
  while (x != target) {
    const float step = 8 * engine::Time::fixedDeltaTime();
    x = x < target ? std::min(x + step, target) : std::max(x - step, target);
    label.SetLocalScale({x, x, 1});
    co_await engine::NextFrame{};
  }
}

}  // namespace

void Board_QuestView::OpenBoard() { gameObject().SetActive(true); }
void Board_QuestView::CloseBoard() { gameObject().SetActive(false); }

void Board_QuestView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardHome, LoadBoardMode::Single));
}

void Board_QuestView::OnEnable() {
  // The scroll is set up on the first enable only. FitContent(0) gives it a content size until
  // ResfreshQuests knows the number of rows.
  if (!placed_) {
    placed_ = true;
    scroll.SetBounds();
    scroll.ToOrigin(false);
    FitContent(0);
  }
  // The quest records reach the open board through this callback. The Ref and the active check
  // make a late call do nothing, and OnDisable clears it.
  BQ::instance = [self = engine::Ref<Board_QuestView>(*this)] {
    if (self && self->gameObject().activeInHierarchy()) self->ResfreshQuests();
  };
  EventDispatcherExtension::RegisterListener(*this, EventID::UpdatePremium, [this] { ResfreshQuests(); });
  // A snapshot for this opening: the bonus rows are drawn from it and OnQuestCollect chooses
  // between video and premium offer by it.
  isHasVideo = AdsCaller::IsRewardedVideoReady();
  // The displayed counts start at the owned ones, so opening the board shows no count-up.
  for (int kind = 0; kind < 3; ++kind) {
    keys[static_cast<std::size_t>(kind)] = BQ::KeyCount(kind);
    WriteKeyCount(kind);
  }
  StartRoutine(AdsTimer());
  StartRoutine(CheckQuestButtons());
}

void Board_QuestView::OnDisable() {
  BQ::instance = nullptr;
  EventDispatcherExtension::RemoveListener(*this, EventID::UpdatePremium);
}

void Board_QuestView::ResfreshQuests() {
  if (!parentQuests) return;
  const int v = BQ::GetQuestValue(BQ::ClearAllId);
  int shownRows = 0;
  // Read before the loop moves anything. The first child either stays hidden where it is or
  // becomes shown row 0 at this same position, so the origin does not drift between refreshes.
  const engine::Vector3 first =
      parentQuests->childCount() > 0 ? parentQuests->GetChild(0)->localPosition() : engine::Vector3{};
  for (int p = 0; p < BQ::QuestCount && p < parentQuests->childCount(); ++p) {
    engine::GameObject& object = parentQuests->GetChild(p)->gameObject();
    auto* row = object.GetComponent<Quest_Bar>();
    const int q = BQ::listQuestIndexs[static_cast<std::size_t>(p)];
    // c is the next step to collect and n the number of steps. With n = 3, c from 0 to 2 is an
    // ordinary step, 3 is the bonus collected by video, and 4 hides the row. A negative v, set
    // once the clear-all reward is taken, hides every row.
    const int c = BQ::GetQuestCollectIndex(q), n = BQ::StepCount(q);
    bool shown = false;
    if (row && v >= 0 && BQ::IsQuestOpen(q) && c <= n) {
      const int max = BQ::GetQuestMaxValue(q);
      const int value = std::min(BQ::GetQuestValue(q), max);
      if (c != n) {
        row->SetQuest(q, BQ::GetBonusQuest(q), BQ::GetQuestName(q), BQ::GetQuestInfo(q, c), value, max, false, false);
        shown = true;
      } else if (q != 0) {
        // There is no step n to describe, so the bonus row repeats the text of the last step, c -
        // 1. Quest 0, which GoWatchVideo advances, gets no bonus row.
        row->SetQuest(q, BQ::GetBonusQuest(q), BQ::GetQuestName(q), BQ::GetQuestInfo(q, c - 1), value, max, true,
                      isHasVideo);
        shown = true;
      }
      row->questCollectCallback = [this](Quest_Bar& tapped) { OnQuestCollect(tapped); };
      row->questGoCallback = [this](Quest_Bar& tapped) { OnQuestGo(tapped); };
    }
    object.SetActive(shown);
    // Rows are placed by how many are shown so far, not by child index, so hidden quests leave no
    // gap.
    if (shown)
      object.transform().SetLocalPosition({first.x, first.y - kRowDistance * static_cast<float>(shownRows++), first.z});
  }
  if (textQuestClear) textQuestClear->SetActive(shownRows == 0);
  FitContent(shownRows);
  const int active = BQ::getQuestActiveCount();
  // Nothing remains to be counted once the active quests are cleared or the reward is taken, so
  // both labels are emptied.
  if (v < 0 || v >= active) {
    SetText(textRemainLabel, "");
    SetText(textRemainCount, "");
  } else {
    SetText(textRemainLabel, FormatText("{0}:", {LanguageManager::GetText("txt_remain")}));
    SetText(textRemainCount, FormatText("<size=6>{0}</size>", {std::to_string(std::max(active - v, 0))}));
  }
  if (textCAQCompleted) textCAQCompleted->SetActive(false);
  SetText(textCAQKeys, std::to_string(BQ::bonusClearAllQuests.key2));
  if (iconCAQCollect) iconCAQCollect->material().SetFloat("_EffectAmount", v == active ? 0.f : 1.f);
  if (parentCollect) parentCollect->SetActive(v >= 0);
}

// Sizes the scroll content to the shown rows, but not below the visible bound, and keeps its top
// edge fixed. The box is placed by its centre: with a bound of 10 at offset 0 the top is 5, and a
// height of 16 puts the centre at -3, reaching from 5 down to -11.
void Board_QuestView::FitContent(int rows) {
  if (!boxContent || !scroll.boxBound || !parentQuests) return;
  const float bound = scroll.boxBound->size().y;
  const float height = std::max((1 + kRowDistance * static_cast<float>(rows)) * parentQuests->localScale().y, bound);
  const float top = scroll.boxBound->offset().y + bound / 2;
  boxContent->SetSize({boxContent->size().x, height});
  boxContent->transform().SetLocalPosition({0, top - height / 2, 0});
  const engine::Vector3 at = parentQuests->localPosition();
  parentQuests->SetLocalPosition({at.x, top, at.z});
}

// Each case sets the target board's static entry values before the event below is posted, so they
// are in place when that board opens. Quests 3 and 9 share a board and differ by tab. The shop
// cases return early because Board_Shop::Open replaces the event.
void Board_QuestView::OnQuestGo(Quest_Bar& row) {
  BoardID target = BoardID::None;
  switch (row.questIndex) {
    case 1:
      target = BoardID::BoardPlayers;
      Board_Players::backBoard() = BoardID::BoardQuest;
      Board_Players::slotDefault() = 0;
      break;
    case 2:
      target = BoardID::BoardDrones;
      Board_Drones::backBoard() = BoardID::BoardQuest;
      Board_Drones::slotDefault() = 0;
      break;
    case 3:
    case 9:
      target = BoardID::BoardUpgrades;
      Board_TechLab::backBoard() = BoardID::BoardQuest;
      Board_TechLab::tab() = row.questIndex == 3 ? 0 : 1;
      break;
    case 4:
    case 7: Board_Shop::Open(*this, ShopTab::Sale, BoardID::BoardQuest); return;
    case 5:
      target = BoardID::BoardMaps;
      Board_Maps::backBoard() = BoardID::BoardQuest;
      break;
    case 6:
      target = BoardID::BoardSelectBoss;
      Board_SelectBoss::backBoard() = BoardID::BoardQuest;
      break;
    case 8:
      target = BoardID::BoardChallange;
      Board_Challange::backBoard() = BoardID::BoardQuest;
      break;
    default: return;
  }
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(target, LoadBoardMode::Single));
}

// Adds the bonus to the owned keys, kind by kind. The flying effect needs both a start and a
// counter; without them the keys are still paid and the label still counts up.
void Board_QuestView::Pay(const Bonus_Quest& bonus, engine::Transform* from) {
  for (int kind = 0; kind < 3; ++kind) {
    if (bonus.Key(kind) <= 0) continue;
    BQ::SetKeyCount(kind, BQ::KeyCount(kind) + bonus.Key(kind));
    const auto& counter = textCountKeys[static_cast<std::size_t>(kind)];
    if (from && counter)
      Sub_EfxGcoinExp::CallEffectStatic(static_cast<TypeEfxGcoinExp>(static_cast<int>(TypeEfxGcoinExp::Key0) + kind),
                                        *from, &counter->transform(), 0.4f, bonus.Key(kind) * keyMuliple);
    WriteKeyCount(kind);
    // A count-up already running must stop first. Its clamp range was fixed for the former total,
    // so it could not reach the new one, and two routines would be stepping the same number.
    StopRoutine(countUps_[static_cast<std::size_t>(kind)]);
    countUps_[static_cast<std::size_t>(kind)] = StartRoutine(CheckKey(kind));
  }
}

void Board_QuestView::OnQuestCollect(Quest_Bar& row) {
  const int q = row.questIndex;
  const int n = BQ::StepCount(q), c = BQ::GetQuestCollectIndex(q);
  if (c > n) return;
  // The step index is read again when this runs, which for a bonus is after the video. A row that
  // has gone by then costs only the effect. The index moves on before the refresh, so the list is
  // drawn for the next step.
  const auto pay = [this, q, row = engine::Ref<Quest_Bar>(row)] {
    Pay(BQ::GetBonusQuest(q), row ? row->pointCollect.get() : nullptr);
    BQ::SetQuestCollectIndex(q, BQ::GetQuestCollectIndex(q) + 1);
    ResfreshQuests();
  };
  if (c == n) {
    if (!isHasVideo) return DailyCells::OpenPremiumOffer();
    if (!AdsCaller::IsRewardedVideoReady()) return;
    // The payment lambda holds a plain this, so the callback has to test the Ref before calling
    // it.
    engine::Ref<Board_QuestView> self(*this);
    AdsCaller::ShowRewardedVideo(AdPos::QuestBonus, nullptr, [self, pay](bool success) {
      if (success && self) pay();
    });
    return;
  }
  // Collecting the last ordinary step clears the quest. With n = 3 this happens at c = 2, and the
  // video bonus at c = 3 does not count again. The count is raised before pay(), whose refresh
  // then shows the new remainder.
  if (c == n - 1) {
    BQ::SetQuestValue(BQ::ClearAllId, BQ::GetQuestValue(BQ::ClearAllId) + 1);
    StopRoutine(remainPulse_);
    remainPulse_ = StartRoutine(FocusCAQText());
  }
  pay();
}

void Board_QuestView::OnPressedButtonCAQCollect(engine::Transform* point) {
  if (BQ::GetQuestValue(BQ::ClearAllId) != BQ::getQuestActiveCount()) return;
  if (BQ::bonusClearAllQuests.key2 > 0) Pay(BQ::bonusClearAllQuests, point);
  // The value -1 marks the reward as taken: the comparison above then fails on another tap, and
  // the refresh hides the rows and the collect button.
  BQ::SetQuestValue(BQ::ClearAllId, -1);
  ResfreshQuests();
}

void Board_QuestView::OnPressedButtonOpenBox(int box) {
  // Set before the event is posted, so the rewards board can read which box was chosen when it
  // opens.
  Board_QuestRewards::typeBox() = box;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardQuestRewards, LoadBoardMode::Single));
}

void Board_QuestView::GoWatchVideo() {
  if (AdsCaller::IsRewardedVideoReady()) {
    // The callback touches only the quest records and captures nothing of the board, so the
    // progress counts even if the board is gone when the video ends.
    AdsCaller::ShowRewardedVideo(AdPos::QuestVideo, nullptr, [](bool success) {
      if (success) BQ::OnUpdateQuestValue(0, 1);
    });
    return;
  }
  if (Popup_Notices* notice = Popup_Notices::Shared()) {
    const bool offline = !Network::InternetAccess();
    notice->SetPopup(
        LanguageManager::GetText(offline ? "txt_nointernet" : "txt_novideo"),
        LanguageManager::GetText(offline ? "txt_nointernet_desc" : "txt_novideo_desc"), [] {}, {}, true);
  }
}

// Writes the displayed number, which may lag behind the owned one during a count-up, over the
// price of the box: 3 keys at a price of 5 read "3/5".
void Board_QuestView::WriteKeyCount(int kind) {
  SetText(textCountKeys[static_cast<std::size_t>(kind)],
          std::to_string(keys[static_cast<std::size_t>(kind)]) + "/" +
              std::to_string(BQ::BoxKeyCost[static_cast<std::size_t>(kind)]));
}

engine::Routine Board_QuestView::CheckKey(int kind) {
  // A reference into keys, so a count-up that is stopped midway leaves its number there and the
  // next one goes on from it.
  int& shown = keys[static_cast<std::size_t>(kind)];
  const int wallet = BQ::KeyCount(kind);
  if (shown == wallet) {
    WriteKeyCount(kind);
    co_return;
  }
  const int low = std::min(shown, wallet), high = std::max(shown, wallet);
  // Large differences take larger steps, which keeps the run short: a gain of 50 moves by 1, a
  // gain of 200 by 2 in 100 passes. The sign lets the number fall as well.
  const int step = std::max(1, std::abs(shown - wallet) / 88) * (wallet > shown ? 1 : -1);
  auto& label = textCountKeys[static_cast<std::size_t>(kind)];
  if (label) label->SetFontSize(6);
  while (shown != BQ::KeyCount(kind)) {
    // The clamp makes the loop land exactly on the total. From 0 to 177 the step is 2, so 176
    // would jump to 178 and is held at 177.
    shown = std::clamp(shown + step, low, high);
    WriteKeyCount(kind);
    co_await engine::WaitForSeconds{0.02f / keyMuliple};
  }
  if (label) label->SetFontSize(4.5f);
}

// Swells the remaining count and brings it back to 1. ScaleToward starts from the current scale,
// so a pulse cut short by another cleared quest continues without a jump.
engine::Routine Board_QuestView::FocusCAQText() {
  if (!textRemainCount) co_return;
  engine::Transform& count = textRemainCount->transform();
  co_await ScaleToward(count, kPulseScale);
  co_await engine::WaitForSecondsRealtime{0.05f};
  co_await ScaleToward(count, 1);
}

engine::Routine Board_QuestView::CheckQuestButtons() {
  // The video button is updated each frame while the first row is shown. Once that row is hidden
  // the routine ends, and the next OnEnable starts another.
  while (parentQuests && parentQuests->childCount() > 0 && parentQuests->GetChild(0)->gameObject().activeSelf()) {
    if (btnWatchVideoRenderer)
      btnWatchVideoRenderer->material().SetFloat("_EffectAmount", AdsCaller::IsRewardedVideoReady() ? 0.f : 1.f);
    co_await engine::NextFrame{};
  }
}

engine::Routine Board_QuestView::AdsTimer() {
  co_await engine::WaitForEndOfFrame{};
  scroll.ToOrigin(false);
  ResfreshQuests();
  while (true) {
    const TimeSpan left = MyLibrary::GetDailyTimeSpanToReset();
    SetText(textTimeReset, LanguageManager::GetText("txt_quest_reset") + ": " + MyLibrary::GetStringTimeSpan(left, 2));
    SetText(textQuestClearLabel,
            LanguageManager::GetText("txt_clearquest") + ":\n" + MyLibrary::GetStringTimeSpan(left, 3));
    // Checked on each pass, so a board left open across the daily reset redraws its rows by
    // itself.
    if (BQ::ResetOnNewDay()) ResfreshQuests();
    for (int box = 0; box < 3; ++box) {
      const auto at = static_cast<std::size_t>(box);
      const double totalSecs = MyLibrary::GetTotalSecondsTravelTime(BQ::BoxTimeKey(box));
      // Each box fetches its marker once and keeps it. If the pool gives none, the field stays
      // empty and the next pass tries again.
      if (!boxFocus[at] && allBtnOpen[at]) {
        if (engine::GameObject* marker = PoolingManager::GetObject(kFocusPool)) {
          PooledMarks::PlaceOn(*marker, allBtnOpen[at]->gameObject(), {1, 0.36f, -0.1f});
          boxFocus[at] = *marker;
        }
      }
      // The marker shows when the box can be opened now: its free wait is over with network and a
      // video ready, or the keys cover its price. Enough keys light it even while the free timer
      // is still running.
      bool wanted = false;
      if (BQ::IsTimeAdsReady(box)) {
        SetText(textTimeOpenFree[at], LanguageManager::GetText("txt_open"));
        wanted = Network::InternetAccess() && AdsCaller::IsRewardedVideoReady();
      } else {
        // "Free in 04h 59m 59s": the time left until the box opens once for free, in the words of the reset
        // timer above the boxes.
        const auto left = std::chrono::duration_cast<TimeSpan>(
            std::chrono::duration<double>(std::max(BQ::AllTimeAds[at] - totalSecs, 0.0)));
        SetText(textTimeOpenFree[at],
                LanguageManager::GetText("txt_free_after") + " " + MyLibrary::GetStringTimeSpan(left, 3));
      }
      wanted = wanted || BQ::KeyCount(box) >= BQ::BoxKeyCost[at];
      if (boxFocus[at] && boxFocus[at]->activeSelf() != wanted) boxFocus[at]->SetActive(wanted);
    }
    co_await engine::WaitForSeconds{timeUpdate};
  }
}
