/*
 * Runs the challenge board: FirstRun fills the pages and mission switches once, and from then on
 * currentChallange and listValues hold what the player has picked. A page change goes through
 * OnChallange, which refreshes rewards, mission marks and the button; a switch goes through
 * ActiveMissions and refreshes the rewards alone. Play passes through the notices to
 * ThrowGetStrongest, which pays, writes the choice into GameMode and loads the game scene.
 * FirstRun reads those GameMode values, so a board built later starts from the challenge and
 * switches last written there.
 */
#include "game/campaign/challange_board/Board_ChallangeView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/PlayNotices.h"
#include "game/campaign/stage_board/RunStart.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

using language::LanguageManager;

namespace {

constexpr int kStartedChallangeQuest = 8;
constexpr int kCoinsIndex = 0;

struct BonusLook {
  engine::Sprite icon;
  float scale;
};

// The extra bonus's picture and scale by its reward index.
BonusLook ExtraBonusLook(int rewardIndex) {
  // The two card bonuses use a random-card picture at 0.65; an index not listed falls back to the
  // picture of reward 19.
  switch (rewardIndex) {
    case 1: return {DataShopPack::SpriteReward(1), 1.f};
    case 14: return {DataShopPack::CardDroneRandom(), 0.65f};
    case 15: return {DataShopPack::CardPlayerRandom(), 0.65f};
    default: return {DataShopPack::SpriteReward(19), 1.f};
  }
}

void SetX(engine::GameObject& object, float x) {
  engine::Vector3 at = object.transform().localPosition();
  at.x = x;
  object.transform().SetLocalPosition(at);
}

void SetY(engine::GameObject& object, float y) {
  engine::Vector3 at = object.transform().localPosition();
  at.y = y;
  object.transform().SetLocalPosition(at);
}

float LocalX(const engine::Component& part) { return part.transform().localPosition().x; }

}  // namespace

bool Board_ChallangeView::HasEnergy() {
  return GameDatas::IsProVersion() || GameDatas::Energy() >= Board_Challange::costEnergy;
}

bool Board_ChallangeView::IsCompleted(int challange) {
  for (int mission = 0; mission < Board_Challange::NumberMissions; ++mission)
    if (!Board_Challange::IsMissionCompleted(challange, mission)) return false;
  return true;
}

bool Board_ChallangeView::IsPageOpen(int page) {
  // A page opens by its own level or by that of the page before it: page 2 opens once challenge
  // indexModes[1] reaches level 1. Testing page 0 first keeps page - 1 from going below the array,
  // and the caller must keep page under NumberChallanges.
  return page == 0 || Board_Challange::GetChallangeLevel(indexModes[static_cast<std::size_t>(page)]) >= 1 ||
         Board_Challange::GetChallangeLevel(indexModes[static_cast<std::size_t>(page - 1)]) >= 1;
}

std::string Board_ChallangeView::PlayText(int challange) {
  if (IsCompleted(challange)) return LanguageManager::GetText("txt_completed");
  if (GameDatas::IsProVersion()) return LanguageManager::GetText("txt_fight");
  return LanguageManager::GetText("txt_fight") + " <sprite=2> " + std::to_string(Board_Challange::costEnergy);
}

void Board_ChallangeView::OpenBoard() {
  gameObject().SetActive(true);
  if (!initialized_) FirstRun();
  if (interestWatch) interestWatch->StartWatching(true);
}

void Board_ChallangeView::CloseBoard() { gameObject().SetActive(false); }

void Board_ChallangeView::FirstRun() {
  // The fill must run once, because a second run would start another timer routine and register
  // another listener.
  initialized_ = true;
  for (int page = 0; parentChallanges && page < parentChallanges->transform().childCount(); ++page) {
    Challange* widget = parentChallanges->transform().GetChild(page)->gameObject().GetComponent<Challange>();
    if (!widget || page >= Board_Challange::NumberChallanges) continue;
    // Pages show challenges in indexModes order, so c and not page picks the name, level and
    // picture.
    const int c = indexModes[static_cast<std::size_t>(page)];
    if (widget->textName)
      widget->textName->SetText(LanguageManager::GetText("txt_challange_name_" + std::to_string(c)));
    if (widget->textlevel)
      widget->textlevel->SetText("[LV " + std::to_string(Board_Challange::GetChallangeLevel(c) + 1) + "]");
    if (widget->iconRenderer && c < static_cast<int>(allChallangeSprites.size()))
      widget->iconRenderer->SetSprite(engine::Sprite::Named(allChallangeSprites[static_cast<std::size_t>(c)]));
    if (widget->lockObject)
      widget->lockObject->SetActive(
          page >= 1 && Board_Challange::GetChallangeLevel(indexModes[static_cast<std::size_t>(page - 1)]) == 0);
  }
  allMissions.clear();
  for (int m = 0; parentMissions && m < parentMissions->transform().childCount() && m < Board_Challange::NumberMissions;
       ++m) {
    Challange_Mission* mission =
        parentMissions->transform().GetChild(m)->gameObject().GetComponent<Challange_Mission>();
    // A missing mission is stored as null, so that the position in allMissions stays the mission's
    // number.
    allMissions.emplace_back(mission);
    if (!mission) continue;
    if (mission->textName)
      mission->textName->SetText(LanguageManager::GetText("txt_challange_mission_" + std::to_string(m)));
    listValues[static_cast<std::size_t>(m)] =
        GameMode::listChallangeMissionActived()[static_cast<std::size_t>(m)] ? 1 : 0;
    if (mission->toggleSwitch) {
      // The value is set before onChange is attached, so this first setting does not run
      // ActiveMissions while the list is still being filled.
      mission->toggleSwitch->SetValue(static_cast<float>(listValues[static_cast<std::size_t>(m)]));
      mission->toggleSwitch->onChange = [this](float) { ActiveMissions(); };
    }
  }
  int unlocked = 0;
  // Counts challenges at level 1 or more. As page 0 is open from the start, a count of 2, won in
  // page order, matches pages 0 to 2 in IsPageOpen.
  for (int c = 0; c < Board_Challange::NumberChallanges; ++c)
    unlocked += Board_Challange::GetChallangeLevel(c) >= 1 ? 1 : 0;
  for (int page = 0; page < Board_Challange::NumberChallanges; ++page) {
    if (GameMode::indexChallange() != indexModes[static_cast<std::size_t>(page)]) continue;
    currentChallange = indexModes[static_cast<std::size_t>(page)];
    if (scrollView) {
      // The limit and the callback are in place before SetToScreen moves the pager; without a
      // pager the page is applied directly.
      scrollView->indexMaxScreens = unlocked;
      scrollView->onChangedScreen = [this](int shown) { OnChallange(shown); };
      scrollView->SetToScreen(page, false);
    } else {
      OnChallange(page);
    }
  }
  StartRoutine(ResetTimer());
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this](const std::optional<TypeResource>& type) {
    // An event without a type compares unequal to Energy and is ignored.
    if (type == TypeResource::Energy) CheckButton();
  });
  CheckButton();
}

engine::Routine Board_ChallangeView::ResetTimer() {
  // The loop has no end of its own. The text is refreshed about five times a second, and the wait
  // is what hands control back to the engine.
  while (true) {
    if (textTimer)
      textTimer->SetText(LanguageManager::GetText("txt_quest_reset") + ": " +
                         MyLibrary::GetStringTimeSpanNoChar(MyLibrary::GetDailyTimeSpanToReset()));
    co_await engine::WaitForSecondsRealtime{0.2f};
  }
}

void Board_ChallangeView::OnChallange(int page) {
  // Set first, as the calls below read currentChallange. The clamp keeps a screen number outside
  // the pages from reaching indexModes.
  currentChallange = indexModes[static_cast<std::size_t>(std::clamp(page, 0, Board_Challange::NumberChallanges - 1))];
  if (textInfo) textInfo->SetText(LanguageManager::GetText("txt_challange_short_" + std::to_string(currentChallange)));
  SetRewards(true);
  SetMissionStatus();
  CheckButton();
}

void Board_ChallangeView::OnPressedButtonChallangeMode(int page) {
  if (page < 0 || page >= Board_Challange::NumberChallanges) return;
  if (IsPageOpen(page)) {
    if (scrollView) scrollView->LerpToScreen(page);
    return;
  }
  // The pager is held off while the notice is up, and both callbacks bring it back. The lambda
  // copies the reference and checks it, so it does not depend on this board.
  if (scrollView) scrollView->SetActive(false);
  auto unlock = [pager = scrollView] {
    if (pager) pager->SetActive(true);
  };
  PlayNotices::Show("txt_challange_locked", "txt_challange_locked_desc", unlock, unlock);
}

void Board_ChallangeView::SetMissionStatus() {
  for (int m = 0; m < static_cast<int>(allMissions.size()); ++m)
    if (allMissions[static_cast<std::size_t>(m)] && allMissions[static_cast<std::size_t>(m)]->textStatus)
      allMissions[static_cast<std::size_t>(m)]->textStatus->SetText(
          Board_Challange::IsMissionCompleted(currentChallange, m) ? "[V]" : "");
}

void Board_ChallangeView::ActiveMissions() {
  bool changed = false;
  for (int m = 0; m < static_cast<int>(allMissions.size()); ++m) {
    const Challange_Mission* mission = allMissions[static_cast<std::size_t>(m)].get();
    if (!mission || !mission->toggleSwitch) continue;
    // Rounds the switch's float to a whole number, so 0.7 counts as on. A movement that does not
    // cross the half changes nothing and skips the refresh.
    const int value = static_cast<int>(std::lround(mission->toggleSwitch->Value()));
    if (value == listValues[static_cast<std::size_t>(m)]) continue;
    listValues[static_cast<std::size_t>(m)] = value;
    changed = true;
  }
  if (changed) SetRewards(false);
}

void Board_ChallangeView::ShowCell(int cell, const engine::Sprite& box, const engine::Sprite& icon, int number,
                                   float iconScale, bool /*pageChanged*/) {
  Box_Rewards* rewards = allBoxRewards[static_cast<std::size_t>(cell)].get();
  if (!rewards) return;
  rewards->gameObject().SetActive(true);
  rewards->SetInfo(box, icon, number, false, iconScale, "");
}

void Board_ChallangeView::SetRewards(bool pageChanged) {
  const int coins = Board_Challange::allRewards()[static_cast<std::size_t>(currentChallange)];
  ShowCell(0, DataShopPack::GetBoxSpriteGeneral(kCoinsIndex), DataShopPack::SpriteReward(kCoinsIndex), coins, 1.f,
           pageChanged);
  // done counts missions completed or switched on; open counts those switched on and still to
  // complete. With one completed and two others on, done is 3 and open is 2.
  int done = 0, open = 0;
  for (int m = 0; m < Board_Challange::NumberMissions; ++m) {
    const bool completed = Board_Challange::IsMissionCompleted(currentChallange, m);
    const bool on = listValues[static_cast<std::size_t>(m)] == 1;
    done += completed || on ? 1 : 0;
    open += !completed && on ? 1 : 0;
  }
  auto hide = [](const auto& part) {
    if (part) part->gameObject().SetActive(false);
  };
  auto centreOn = [this](float x) {
    // Moves the row so that its local point x lands at the parent's 0: at scale 0.5 and x = 4 the
    // row goes to -2.
    if (rewardRow) SetX(*rewardRow, -rewardRow->transform().localScale().x * x);
  };
  if (open == 0) {
    if (plusSign) plusSign->SetActive(false);
    hide(allBoxRewards[1]);
    hide(allBoxRewards[2]);
    if (allBoxRewards[0]) centreOn(LocalX(*allBoxRewards[0]));
    return;
  }
  // Each open mission adds the base coins again: 100 coins with two open missions show 200 here.
  ShowCell(1, DataShopPack::GetBoxSpriteGeneral(kCoinsIndex), DataShopPack::SpriteReward(kCoinsIndex), open * coins,
           1.f, pageChanged);
  if (plusSign) plusSign->SetActive(true);
  // The extra bonus needs every mission done and at least one of them open, since open == 0 has
  // returned above; -1 means no bonus.
  const int bonus = done == Board_Challange::NumberMissions ? Board_Challange::IndexExtraBonus() : -1;
  if (bonus != -1) {
    const BonusLook look = ExtraBonusLook(bonus);
    const int amount = Board_Challange::GetExtraBonus(currentChallange, Board_Challange::ExtraBonusKind(bonus));
    ShowCell(2, DataShopPack::GetBoxSpriteGeneral(bonus), look.icon, amount, look.scale, pageChanged);
    // With the bonus cell shown, the middle lies halfway between the first and last cells; without
    // it, the plus sign is the middle.
    if (allBoxRewards[0] && allBoxRewards[2]) centreOn(0.5f * (LocalX(*allBoxRewards[2]) + LocalX(*allBoxRewards[0])));
  } else {
    hide(allBoxRewards[2]);
    if (plusSign) centreOn(plusSign->transform().localPosition().x);
  }
}

void Board_ChallangeView::CheckButton() {
  const bool completed = IsCompleted(currentChallange);
  if (missionsGroup) SetY(*missionsGroup, completed ? -0.5f : -2.f);
  if (rewardsGroup) rewardsGroup->SetActive(!completed);
  if (textPlay) textPlay->SetText(PlayText(currentChallange));
  // Grey is only a look: OnPressedButtonPlay and ThrowGetStrongest make their own checks.
  const bool grey = completed || (!GameDatas::IsProVersion() && GameDatas::Energy() < Board_Challange::costEnergy);
  if (btnPlayRenderer) btnPlayRenderer->material().SetFloat("_EffectAmount", grey ? 1.f : 0.f);
}

void Board_ChallangeView::OnPressedButtonPlay() {
  if (IsCompleted(currentChallange)) return;
  PlayNotices::BeforePlay(*this, BoardID::BoardChallange, HasEnergy(), noPopup, [this] { GetPower(); },
                          {[this] { OnPressedButtonPlayThrowGetStrongest(); }});
}

void Board_ChallangeView::OnPressedButtonPlayThrowGetStrongest() {
  Stage_Datas::SetIsIgroneStrongest(true);
  PlayNotices::HideAdvice();
  GetPower();
}

void Board_ChallangeView::GetPower() {
  PlayNotices::Show("txt_challange_getpower", "txt_challange_getpower_desc", [this] { ThrowGetStrongest(); });
}

void Board_ChallangeView::ThrowGetStrongest() {
  // Energy is checked again because the notice may be answered some time after Play was pressed.
  // isQuiting is raised before paying, so a repeated call pays nothing.
  if (!HasEnergy() || isQuiting) return;
  isQuiting = true;
  if (!GameDatas::IsProVersion()) RunStart::PayEnergy(*this, Board_Challange::costEnergy);
  GP_Datas::allAbilities().clear();
  GameMode::playMode() = PlayMode::Challange;
  GameMode::indexChallange() = currentChallange;
  Stage_Datas::ModeCurrent() = 0;
  Stage_Datas::StageCurrent() = 0;
  if (const auto& quest = ProgressHooks::Current().OnUpdateQuestValue) quest(kStartedChallangeQuest, 1);
  LogEvents::LogPlayChallangeEvent(currentChallange, Board_Challange::GetChallangeLevel(currentChallange));
  // The missions are handed over before the load, so the new scene finds them set.
  for (int m = 0; m < static_cast<int>(allMissions.size()); ++m)
    GameMode::listChallangeMissionActived()[static_cast<std::size_t>(m)] = listValues[static_cast<std::size_t>(m)] == 1;
  RunStart::LoadGameScene();
}

void Board_ChallangeView::Escape() {
  // A shown notice takes the key first; the board is left only when CloseShown returns false.
  if (!PlayNotices::CloseShown()) OnPressedButtonBack();
}

void Board_ChallangeView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(Board_Challange::backBoard(), LoadBoardMode::Single));
  // The way back is used once: after the event has been built from it, it returns to the maps
  // board.
  Board_Challange::backBoard() = BoardID::BoardMaps;
}
