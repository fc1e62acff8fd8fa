/*
 * Saves and shows the outcome of a finished run. The stage fills one shared hand-off record
 * through the static accessors; opening the board then turns it into coins, stars, gifts and
 * reports to other systems, and draws the results from what was granted. SetRewards has to run
 * before ShowResults because it fills coinsGranted_, gifts_ and giftTags_. Stars are worked out
 * from the record on demand by comparing counts with the stage's thresholds. Leaving goes either
 * straight to the next tutorial stage or to the home scene, which is told which board to open.
 */
#include "game/stage_boards/endgame/Board_Endgame.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/rankings/results/RankingResults.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/home/Home_Loader.h"
#include "game/records/packs/PopupUnder.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_boards/endgame/ModeRewards.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/rewards/List_Rewards.h"
#include "game/upgrades/talents/Board_Talents.h"

namespace {

constexpr float kSecondsPerDay = 86400;

struct HandOff {
  bool victory = false;
  bool luckyStar = false;
  int starGetCount = 0, starCount = 0, supplyCount = 0, supplyGetCount = 0, killCount = 0, countEnemies = 0;
  int stageIndex = 0, stageMode = 0, coinRewarded = 0, survivalPoints = 0, arenaPoints = 0, droneExpRewarded = 0;
  int countVideoBox = 0, countDeviceBox = 0, countDroneCard = 0, countCoinEvent = 0, countUseTalent = 0;
  std::shared_ptr<Board_Endgame::UseItems> listUseItems;
  std::shared_ptr<Board_Endgame::DroneSkillCount> droneSkillCount;
};

HandOff& Record() { return foundation::RunState<HandOff>(); }

struct GiftDrawSource {
  engine::Random* source = nullptr;
};

engine::Random& GiftDraws() {
  engine::Random* source = Board_Endgame::drawSource();
  return source ? *source : engine::Random::Global();
}

// The three thresholds of the stage being played, as counts (shares of the maximum, cut to
// whole numbers as the mission counter shows them).
std::array<int, 3> Thresholds(int maxCount) {
  // Stage and mode are read from the running setup, not from the hand-off record, so the counts
  // fit the result only while that setup still describes the stage just played.
  const int stage = GP_Setup::Instance().stageIndex();
  const int mode = Stage_Datas::ModeCurrent();
  Player_Get_Datas::Shares shares = Player_Get_Datas::GetKillPercentMissionComplete(mode);
  if (Stage_Datas::IsBranch()) {
    const BranchStageKind kind = BranchStageKindOf(stage);
    // Evade ignores maxCount: its goals are fixed numbers. The two kinds below only swap the
    // shares, and a branch kind not named here keeps the shares read above.
    if (kind == BranchStageKind::Evade) return {1, 2, 3};  // star stages count the stars collected
    if (kind == BranchStageKind::SpecialEnemies) shares = Player_Get_Datas::GetBranchPercent1(mode);
    if (kind == BranchStageKind::Help) shares = Player_Get_Datas::GetBranchPercent3(mode);
  }
  std::array<int, 3> counts{};
  // The cast drops the fraction, so a share of 0.5 with 25 enemies gives 12, and the 12th kill
  // reaches it.
  for (int i = 0; i < 3; ++i) counts[i] = static_cast<int>(shares[i] * static_cast<float>(maxCount));
  return counts;
}

constexpr int kStars = 3;
constexpr int kStagesPerZone = 10;

// Stages are numbered from 0 through all zones, ten to a zone: with zone 2 open the last one is 2
// * 10 + 9 = 29. When the open zone is already the highest, the answer is false, since there is no
// further zone to go on to.
bool WonLastStageOfOpenZone() {
  const int zone = Stage_Datas::ZoneUnlocked();
  return Record().victory && !Stage_Datas::IsBranch() && zone < Stage_Datas::MAX_ZONE_INDEX &&
         Record().stageIndex == zone * kStagesPerZone + kStagesPerZone - 1;
}

// A won tutorial stage moves the device-wide tutorial on; true when the next stage is one of
// the tutorial stages played straight away.
bool AdvanceTutorial() {
  if (!Record().victory || GameMode::playMode() != PlayMode::Normal || Stage_Datas::IsBranch()) return false;
  const int step = Astrapod::Gameplay::GP_Tutorials::IndexTutorial();
  // Only the stage the tutorial is waiting for moves it on, so winning another stage, or having
  // finished the tutorial, changes nothing.
  if (step >= Home_Loader::kStraightTutorialStages || Record().stageIndex != step) return false;
  // The new step is stored before the limit is tested: winning the last straight stage still moves
  // the tutorial on, but returns false so that Leave goes home. Otherwise StageCurrent is moved on
  // as well, because Leave then loads the game scene.
  Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(step + 1);
  if (step + 1 >= Home_Loader::kStraightTutorialStages) return false;
  Stage_Datas::StageCurrent() = step + 1;
  return true;
}

// What the later systems take of the run: the kill, drone-skill and talent counters of both
// battle passes (both ship slots take the whole kill count); then, each filled in by its
// owner, the daily quests (quest 5 after a won campaign stage) and the rankings (a won stage's
// campaign points, a survival run's score) with the cloud save after them. The timed events'
// extras are the board's AddEventBonuses.
void AddKillsToBattlePasses() {
  const int kills = Record().killCount;
  Board_BattlePass::SetTotalKillsCount(Board_BattlePass::TotalKillsCount() + kills);
  for (int slot : {0, 1}) Board_BattlePassPro::SetKillCount(Player_Saved_Datas::GetPlayerUsed(slot), kills);
  if (const auto& launches = Record().droneSkillCount) {
    for (int slot : {0, 1}) {
      const int drone = Drone_Saved_Datas::GetDroneUsed(slot);
      if (drone > 0) Board_BattlePassPro::SetDroneSkillLaunchCount(drone, launches->at(static_cast<std::size_t>(slot)));
    }
  }
  const int talent = Board_Talents::GetTalentIndex();
  if (talent >= 0) Board_BattlePassPro::SetTalentLaunchCount(talent, Record().countUseTalent);
}
void ReportQuests() {
  if (!Record().victory || GameMode::playMode() != PlayMode::Normal) return;
  if (const auto& quest = ProgressHooks::Current().OnUpdateQuestValue) quest(ModeRewards::kStageWonQuest, 1);
}
// An arena run that beats the season's best becomes the best, marked for the league's upload on
// the next visit of the arena board. A run below it leaves a best still waiting marked.
void KeepArenaBest() {
  if (GameMode::playMode() != PlayMode::Arena) return;
  const int points = Record().arenaPoints;
  // An equal score is not a new best: with 500 stored, 500 leaves both values alone and 501 writes
  // both.
  if (points <= GameDatas::ArenaPoints()) return;
  GameDatas::SetArenaPoints(points);
  GameDatas::SetLastArenaPoints(points);
}
void UploadRankings(Board_Endgame& board) {
  const RankingResults& rankings = RankingResults::Hooks();
  if (GameMode::playMode() == PlayMode::Survival) {
    // The run's score is handed over with the survival offset still added.
    if (rankings.setSurvivalRankings)
      rankings.setSurvivalRankings(board, Record().survivalPoints - GameDatas::antiCheat);
    return;
  }
  if (!Record().victory || GameMode::playMode() != PlayMode::Normal || Stage_Datas::IsBranch()) return;
  if (rankings.checkAutoOpen) rankings.checkAutoOpen();
  if (!rankings.setCampaignRankings) return;
  rankings.setCampaignRankings(board, Record().killCount, Record().countEnemies,
                               [&board](int points) { board.AddRankPointsBox(points); });
}
// The stage's mission lines (Stage_Mission.InitMission and ClearMission) come with the stage
// entry board's mission panel.
void DrawMissionLines() {}

}  // namespace

// These accessors return references into the one record, so the stage writes by assignment and the
// helpers above read the same values.
bool& Board_Endgame::victory() { return Record().victory; }
bool& Board_Endgame::luckyStar() { return Record().luckyStar; }
int& Board_Endgame::starGetCount() { return Record().starGetCount; }
int& Board_Endgame::starCount() { return Record().starCount; }
int& Board_Endgame::supplyCount() { return Record().supplyCount; }
int& Board_Endgame::supplyGetCount() { return Record().supplyGetCount; }
int& Board_Endgame::killCount() { return Record().killCount; }
int& Board_Endgame::countEnemies() { return Record().countEnemies; }
int& Board_Endgame::stageIndex() { return Record().stageIndex; }
int& Board_Endgame::stageMode() { return Record().stageMode; }
int& Board_Endgame::coinRewarded() { return Record().coinRewarded; }
int& Board_Endgame::survivalPoints() { return Record().survivalPoints; }
int& Board_Endgame::arenaPoints() { return Record().arenaPoints; }
int& Board_Endgame::droneExpRewarded() { return Record().droneExpRewarded; }
int& Board_Endgame::countVideoBox() { return Record().countVideoBox; }
int& Board_Endgame::countDeviceBox() { return Record().countDeviceBox; }
int& Board_Endgame::countDroneCard() { return Record().countDroneCard; }
int& Board_Endgame::countCoinEvent() { return Record().countCoinEvent; }
int& Board_Endgame::countUseTalent() { return Record().countUseTalent; }
std::shared_ptr<Board_Endgame::UseItems>& Board_Endgame::listUseItems() { return Record().listUseItems; }
std::shared_ptr<Board_Endgame::DroneSkillCount>& Board_Endgame::droneSkillCount() { return Record().droneSkillCount; }
engine::Random*& Board_Endgame::drawSource() { return foundation::RunState<GiftDrawSource>().source; }

int Board_Endgame::GetMissionCompleted(int _count, int _maxCount) {
  int reached = 0;
  // With thresholds of 1, 2 and 3 and a count of 2, two are reached and the result is 1, the index
  // of the highest one met. -1 means none was reached.
  for (int threshold : Thresholds(_maxCount))
    if (_count >= threshold) ++reached;
  return reached - 1;
}

BoardID Board_Endgame::LandingBoard(bool isContinue) {
  // Only Continue can lead to the map; a replay of the same won stage passes false and lands on
  // the mode's own board.
  if (GameMode::playMode() == PlayMode::Normal && isContinue && WonLastStageOfOpenZone()) return BoardID::BoardMaps;
  return Home_Loader::ModeBoard(GameMode::playMode());
}

int Board_Endgame::StarsEarned() {
  if (!victory()) return 0;
  // Star stages count the stars collected, help stages the supplies brought in, the rest kills.
  const bool branch = Stage_Datas::IsBranch();
  const BranchStageKind kind = BranchStageKindOf(stageIndex());
  int reached = 0;
  if (branch && kind == BranchStageKind::Evade) reached = GetMissionCompleted(starGetCount(), starCount());
  else if (branch && kind == BranchStageKind::Help) reached = GetMissionCompleted(supplyGetCount(), supplyCount());
  else reached = GetMissionCompleted(killCount(), countEnemies());
  // GetMissionCompleted gives -1 to 2, and adding 1 turns that into 0 to 3 stars. A win with no
  // threshold reached therefore earns 0.
  return std::clamp(reached + 1, 0, kStars);
}

// ---- the board ----

void Board_Endgame::OpenBoard() {
  gameObject().SetActive(true);
  const bool match = GameMode::playMode() == PlayMode::PVP;
  // The match results come from their subsystem, by path.
  if (match && parentPvP) SceneParts::InstantiateOnce(*parentPvP, "Boards/Board_Endgame/PVP_Endgame");
  engine::Show(parentPvP, match);
  engine::Show(parentResults, !match);
  // Saving comes before drawing, as ShowResults reads the coins and gifts that SetRewards keeps in
  // the board. The trial popup comes last, over the finished results.
  SetRewards();
  ShowResults();
  ShowPremiumTrial();
}

void Board_Endgame::ShowPremiumTrial() {
  // Any one of these ends the offer: a defeat, a trial length already recorded, or the flag of an
  // earlier offer.
  if (!victory() || Shop_Gifts::TimePremiumFreeLanguage() > 0 || PlayerPreferences::GetInt(kTrialOfferedKey, 0) == 1)
    return;
  auto* gift = PopupUnder::Component<Popup_PremiumDailyRewards>(transform(), Popup_PremiumDailyRewards::kTrialTemplate);
  if (!gift) return;
  // Written only once the popup exists, so a failed load leaves the offer for a later win.
  PlayerPreferences::SetInt(kTrialOfferedKey, 1);
  gift->SetDayTrial(gift->dayTrial);
  gift->SetPopup([gift = engine::Ref<Popup_PremiumDailyRewards>(gift)] {
    // The claimed flag tells a claim from a plain close. A trial of 3 days is stored as 3 * 86400
    // = 259200 seconds, together with the time it began.
    if (!gift || !gift->claimed) return;
    Shop_Gifts::SetTimePremiumFreeLanguage(static_cast<float>(gift->dayTrial) * kSecondsPerDay);
    MyLibrary::SetTimeNowLocalTime(Shop_Gifts::kTrialStampKey);
  });
}

void Board_Endgame::CloseBoard() { gameObject().SetActive(false); }

void Board_Endgame::Escape() {
  if (Popup* shown = Popup::ShownOn(transform())) return shown->OnPressedButtonExit();
  OnPressedButtonContinue();
}

void Board_Endgame::SetRewards() {
  // The flag belongs to this board object and is set before the first write, so opening the same
  // board again does not pay the coins twice.
  if (rewardsSaved_) return;
  rewardsSaved_ = true;
  // The whole result is saved in one go: after a crash all of it is there or none, and the
  // store makes it last when the batch ends.
  const engine::DeviceStoreBatch result = PlayerPreferences::BatchWrites();
  const std::shared_ptr<UseItems>& items = listUseItems();
  // Entry 1 of the items is the double-coin item; a null list counts as not used. With it 300
  // coins become 600, and coinsGranted_ keeps that total for the display and the winner benefit.
  const bool doubleCoins = items && (*items)[1];
  coinsGranted_ = coinRewarded() * (doubleCoins ? 2 : 1);
  GameDatas::SetCoins(GameDatas::Coins() + coinsGranted_);
  GameDatas::SetCoinEvent1(GameDatas::CoinEvent1() + countCoinEvent());
  SetEndgameCountPerSeason(EndgameCountPerSeason() + 1);
  switch (GameMode::playMode()) {
    case PlayMode::Normal:
      SetStageStars();
      SettleStageResult();
      break;
    case PlayMode::FightBoss:
      if (victory()) SetStageRewards();
      break;
    case PlayMode::Challange: SetChallangeRewards(); break;
    default: break;
  }
  // Has to come after the mode's rewards: those assign gifts_ as a whole, while the event bonuses
  // are appended to it.
  ReportRunToMetaGame();
}

void Board_Endgame::SettleStageResult() {
  // Stored after a win too, despite the names: both hold the last campaign-mode stage played.
  Stage_Datas::SetDefeatStageIndex(stageIndex());
  Stage_Datas::SetDefeatStageMode(stageMode());
  // A won stage needs no stronger-ship advice before the next; a lost one may show it again,
  // and the player's earlier choice to play on past it no longer holds.
  Stage_Datas::SetIsNotStrongest(!victory());
  Stage_Datas::SetIsIgroneStrongest(false);
}

int Board_Endgame::EndgameCountPerSeason() { return PlayerPreferences::GetInt(kEndgameCountKey, 0); }
void Board_Endgame::SetEndgameCountPerSeason(int value) { PlayerPreferences::SetInt(kEndgameCountKey, value); }

void Board_Endgame::SetStageRewards() {
  gifts_ = ModeRewards::GrantBossFight(*this, GameMode::indexBoss(), GiftDraws());
}

void Board_Endgame::SetChallangeRewards() {
  gifts_ = ModeRewards::GrantChallange(*this, GameMode::indexChallange(), GameMode::listChallangeMissionActived(),
                                       victory(), GiftDraws());
}

void Board_Endgame::ShowGifts() {
  if (!parentGifts) return;
  std::size_t shown = 0;
  // Inactive cells are included, since a cell hidden earlier may be needed now. Cells are filled
  // in order and the spare ones hidden; gifts beyond the last cell are granted but not drawn.
  for (Box_Rewards* cell : parentGifts->GetComponentsInChildren<Box_Rewards>(true)) {
    if (shown >= gifts_.size()) {
      cell->gameObject().SetActive(false);
      continue;
    }
    // The tags can be fewer than the gifts: without a winner benefit giftTags_ stays empty, and
    // the gift gets a blank tag.
    const std::string tag = shown < giftTags_.size() ? giftTags_[shown] : "";
    const GrantedCell& gift = gifts_[shown++];
    const bool cards = gift.index == Shop_Pack::DroneCards || gift.index == Shop_Pack::PlayerCards;
    cell->gameObject().SetActive(true);
    cell->SetInfo(DataShopPack::GetBoxSpriteGeneral(gift.index), DataShopPack::SpriteReward(gift.index), gift.value,
                  cards, 1, tag);
  }
  if (labelGifts) labelGifts->SetActive(!gifts_.empty());
  if (auto* row = parentGifts->GetComponent<List_Rewards>()) row->OnUpdateList(-1);
}

void Board_Endgame::AddRankPointsBox(int points) {
  if (!parentGifts) return;
  // The first inactive cell takes the box and the loop stops there; when all cells are in use the
  // points are not drawn.
  for (Box_Rewards* cell : parentGifts->GetComponentsInChildren<Box_Rewards>(true)) {
    if (cell->gameObject().activeSelf()) continue;
    cell->gameObject().SetActive(true);
    cell->SetInfo(DataShopPack::GetBoxSpriteGeneral(0), engine::Sprite::Named(kRankPointIcon), points, false, 1, "");
    if (labelGifts) labelGifts->SetActive(true);
    break;
  }
  if (auto* row = parentGifts->GetComponent<List_Rewards>()) row->OnUpdateList(-1);
}

void Board_Endgame::SetStageStars() {
  const int earned = StarsEarned();
  const int stage = stageIndex(), mode = stageMode();
  const int before = Stage_Datas::IsBranch() ? Stage_Datas::GetStarStageBranch(stage, mode)
                                             : Stage_Datas::GetStarStageMaster(stage, mode);
  if (earned <= before) return;
  if (Stage_Datas::IsBranch()) Stage_Datas::SetStarStageBranch(stage, mode, earned);
  else Stage_Datas::SetStarStageMaster(stage, mode, earned);
  // Only the improvement counts: a best of 1 raised to 3 adds 2 to the total, and the star
  // missions are worked out from the same two numbers. An equal or lower result has already
  // returned above and pays no missions.
  GameDatas::SetStarCount(GameDatas::StarCount() + earned - before);
  gifts_ = ModeRewards::GrantStarMissions(*this, stage, mode, before, earned, GiftDraws());
}

void Board_Endgame::ReportRunToMetaGame() {
  AddKillsToBattlePasses();
  ReportQuests();
  KeepArenaBest();
  AddEventBonuses();
  UploadRankings(*this);
}

void Board_Endgame::AddEventBonuses() {
  if (!victory()) return;
  const int times = Board_EventSeasonPass::StageCoinsMultiple();
  if (times > 1) {
    // SetRewards has already added the pickups once, so only the extra part is paid: with a
    // multiple of 3 and 4 pickups that is (3 - 1) * 4 = 8, tagged X3.
    eventCoinsBonus_ = (times - 1) * countCoinEvent();
    eventCoinsTag_ = "X" + std::to_string(times);
    GameDatas::SetCoinEvent1(GameDatas::CoinEvent1() + eventCoinsBonus_);
  }
  if (!Board_WinnerBenefits::IsAvailableWinCoinBonus()) return;
  const Shop_Pack benefit = Board_WinnerBenefits::StageBenefit(coinsGranted_, droneExpRewarded());
  // Pads the tags with empty ones up to the gifts already granted, so the bonus tags pushed below
  // line up with their own gifts.
  giftTags_.resize(gifts_.size());
  for (const GrantedCell& cell : ModeRewards::GrantGifts(*this, benefit, GiftDraws())) {
    gifts_.push_back(cell);
    giftTags_.push_back(language::LanguageManager::GetText("txt_bonus"));
  }
}

void Board_Endgame::ShowResults() {
  using language::LanguageManager;
  if (textTitle) textTitle->SetText(LanguageManager::GetText(victory() ? "txt_victory" : "txt_defeat"));
  if (GameMode::playMode() == PlayMode::PVP && textTitle) textTitle->SetText(LanguageManager::GetText("txt_finish"));
  if (textKills) textKills->SetText(std::to_string(killCount()) + " / " + std::to_string(countEnemies()));
  if (textCoins) textCoins->SetText(std::to_string(coinsGranted_));
  if (textStars) textStars->SetText(std::to_string(StarsEarned()) + " / " + std::to_string(kStars));
  ShowGifts();
  DrawMissionLines();
}

void Board_Endgame::OnPressedButtonContinue() {
  // Both flags are written before Leave starts a scene load, and exactly one of them is true.
  Stage_Datas::IsContinue() = true;
  Stage_Datas::IsReplay() = false;
  Leave(true);
}

void Board_Endgame::OnPressedButtonReplay() {
  Stage_Datas::IsReplay() = true;
  Stage_Datas::IsContinue() = false;
  Leave(false);
}

void Board_Endgame::Leave(bool isContinue) {
  // The tutorial comes first, whichever button was pressed. AdvanceTutorial has already set the
  // next stage when it returns true, and the return keeps the home scene from being loaded as
  // well.
  if (AdvanceTutorial()) {
    ScenesManager::LoadScene(ScenesManager::Scene::Game);
    return;
  }
  Home_Loader::isFromStage() = true;
  Home_Loader::LoadHome(LandingBoard(isContinue));
}
