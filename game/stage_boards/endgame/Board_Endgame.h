#pragma once
// The results board of the results scene. The stage writes its hand-off record (the static
// fields below) before it leaves, on defeat and on victory. When the board opens it first
// saves the result (coins, doubled by the double-coin item, event coins, the stage's stars and
// last result) and only then shows it, so nothing is lost if the game is killed while the board
// is up. Continue and replay go back to the home scene, which then opens the board of the mode
// just played; a won tutorial stage moves the tutorial on and goes straight to the next stage.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/shop/grant/RewardGrant.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Board_Endgame : public Board {
 public:
  using UseItems = std::array<bool, 4>;
  using DroneSkillCount = std::array<int, 2>;

  // Amounts the special-interest texts of the mode boards show.
  static constexpr int CoinBonus = 1000;
  static constexpr int WingCoinBonus = 6;
  static constexpr int GemBonus = 10;
  static constexpr int ExpBonus = 3000;
  static constexpr int CardDroneBonus = 5;
  static constexpr int CardPlayerBonus = 5;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textTitle;       // victory or defeat
  engine::Ref<engine::TextLabel> textKills;       // "kills / enemies"
  engine::Ref<engine::TextLabel> textCoins;       // coins granted
  engine::Ref<engine::TextLabel> textStars;       // stars earned, of three
  engine::Ref<engine::GameObject> parentPvP;      // the match part, shown in match mode only
  engine::Ref<engine::GameObject> parentResults;  // the lines, gifts and buttons of every other mode
  engine::Ref<engine::GameObject>
      parentGifts;  // reward cells (Box_Rewards) of the gifts granted, a List_Rewards row
  engine::Ref<engine::GameObject> labelGifts;  // the gifts' heading, shown with the gifts

  // ---- the results hand-off record ----
  static bool& victory();
  static bool& luckyStar();
  static int& starGetCount();
  static int& starCount();
  static int& supplyCount();
  static int& supplyGetCount();
  static int& killCount();
  static int& countEnemies();
  static int& stageIndex();
  static int& stageMode();
  static int& coinRewarded();
  static int& survivalPoints();  // held with the survival score offset still added
  static int& arenaPoints();
  static int& droneExpRewarded();
  static int& countVideoBox();
  static int& countDeviceBox();
  static int& countDroneCard();
  static int& countCoinEvent();
  static int& countUseTalent();  // uses of the chosen talent
  // Shared with the run statistics, not copied: the board sees what is still set.
  static std::shared_ptr<UseItems>& listUseItems();
  static std::shared_ptr<DroneSkillCount>& droneSkillCount();

  // -1 plus the number of the stage's three star thresholds that `_count` reaches, each a
  // share of `_maxCount` by the stage's kind and difficulty mode; a star branch stage (even
  // index) has the thresholds 1, 2 and 3. The stage is the one being played.
  static int GetMissionCompleted(int _count, int _maxCount);
  // Stage ends counted in the current season, "ENDGAME_COUNT_PER_SEASON" (default 0).
  static constexpr const char* kEndgameCountKey = "ENDGAME_COUNT_PER_SEASON";
  static int EndgameCountPerSeason();
  static void SetEndgameCountPerSeason(int value);
  // Whether the boss's fight rewards were collected: never, so far.
  static bool IsCollectFightBossRewards(int /*boss*/) { return false; }
  // The board the home scene opens after this result: the board of the mode just played;
  // after a campaign stage the stage entry board, or the campaign map when continuing from
  // the won last stage of the open zone while a further zone exists.
  static BoardID LandingBoard(bool isContinue);
  // Stars the handed-off result earns: none for a defeat, else the star missions reached.
  static int StarsEarned();

  void OpenBoard() override;
  void CloseBoard() override;
  // The back key closes the popup shown over the results (the premium trial) and nothing else;
  // with none shown it is Continue.
  void Escape() override;

  void OnPressedButtonContinue();
  void OnPressedButtonReplay();

  // Saves the result once per board: the coins (doubled with the double-coin item) and event
  // coins into the wallet, the season's stage-end count, and by mode the stage's stars when more
  // than before with the last result and the star missions newly reached, or the boss-fight or
  // challenge rewards.
  void SetRewards();
  const std::vector<GrantedCell>& gifts() const { return gifts_; }
  // The campaign ranking points the stage stored, as a box with the rank-point icon in the
  // gift row.
  static constexpr const char* kRankPointIcon = "Icon_RankPoint";
  void AddRankPointsBox(int points);
  // The tag under each gift ("" for none), in gift order.
  const std::vector<std::string>& giftTags() const { return giftTags_; }
  // The extra event coins of the last won stage ((M - 1) x its pickups) and their tag "X" + M;
  // 0 and "" without a double period or combo.
  int eventCoinsBonus() const { return eventCoinsBonus_; }
  const std::string& eventCoinsTag() const { return eventCoinsTag_; }

  // Where the gifts' draws (cards, devices) come from; the engine's global source unless a
  // test sets its own.
  static engine::Random*& drawSource();

  // Set once the premium trial has been offered after a win.
  static constexpr const char* kTrialOfferedKey = "FirstShowPremiumTrialEndgame";

 private:
  void ShowResults();
  // After the first win, once, and only while no premium trial was recorded: the trial copy of
  // the premium daily gift; its claim records the trial's length and start
  // ("TimePremiumFreeLanguage"). Closed without a claim it is not offered again.
  void ShowPremiumTrial();
  void Leave(bool isContinue);
  // Where the later systems take the run in (battle passes, quests, event coins, ranking).
  void ReportRunToMetaGame();
  // Records the stars a stage earned above its best and pays the star missions newly reached.
  void SetStageStars();
  // Stores the stage and mode played and the stronger-ship advice flags from the result.
  void SettleStageResult();
  // The rewards of a won boss fight and of a challenge run, kept as the gifts to show.
  void SetStageRewards();
  void SetChallangeRewards();
  void ShowGifts();
  // A won stage's timed-event extras: the event-coin multiple and the winner benefit.
  void AddEventBonuses();

  bool rewardsSaved_ = false;
  int coinsGranted_ = 0;
  std::vector<GrantedCell> gifts_;
  std::vector<std::string> giftTags_;
  int eventCoinsBonus_ = 0;
  std::string eventCoinsTag_;
};
