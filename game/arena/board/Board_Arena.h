#pragma once
// The arena league's board ("Boards/Board_Arena", BoardID::BoardArena). Each time it shows it
// runs its opening: the device clock, the stored arena points, the network, then under a
// loading cover with a 100 s limit the arena's open switch, the configuration and version, the
// sign-in and the ban check; then it asks the league for the player's profile and shows one of
// three views: unranked (no place this season), the room's ranking with its promotion and
// relegation zones, the room line and the season clock (then the summary countdown), or the
// season's result with its prize. Play starts an arena run for 15 energy (free for premium
// members); the board also opens the upgrades, the medal shop, the rules and prizes popup and
// the profiles of the room's players. Back returns to the home board.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/arena/board/ArenaBoardLeague.h"
#include "game/arena/records/ArenaRecords.h"
#include "game/arena/rows/ArenaRankItem.h"
#include "game/arena/rows/Popup_ArenaInfo.h"
#include "game/arena/shop/Arena_Shop.h"
#include "game/rankings/board/RankOpeningBoard.h"
#include "game/ui/boards/BoardID.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class BoxCollider2D;
}

class Board_Arena : public RankOpeningBoard {
 public:
  static constexpr const char* kTemplate = "Boards/Board_Arena";
  static constexpr int costEnergy = 15;
  static constexpr float kPlaySeconds = 20;  // the rank setup's load before a run
  static constexpr float kFirstRowY = -0.81f;
  static constexpr int kIconCount = 5;  // level icons, the current level in the middle

  // A season's prize.
  struct ArenaRewards {
    ArenaRewards(int medal, int gems) : medal(medal), gems(gems) {}
    int medal;
    int gems;
    bool operator==(const ArenaRewards&) const = default;
  };

  // The board Back opens.
  static BoardID& backBoard();

  // ---- scene data ----
  engine::Ref<engine::GameObject> parentOffline, parentOnline, coverSummary;
  std::vector<engine::Ref<engine::SpriteRenderer>> iconRenderers;
  std::vector<engine::Sprite> allIconSprites;  // by level
  engine::Ref<engine::TextLabel> textName, textDesc, textMedal, textTime, textRoom, textSummary, textSummaryTime,
      textPlay;
  engine::Ref<engine::SpriteRenderer> btnIconRenderer;
  engine::Ref<Arena_Shop> popupShop;
  engine::Ref<Popup_ArenaInfo> popupInfo;
  engine::Ref<Popup_Notices> popupCheatForceExit, popupNotEnoughNumber, popupGetPower;
  // The room's list: its first row is the model of more.
  engine::Ref<engine::Transform> parentRanks, tabRankUp, tabRankDrop, parentView;
  engine::Ref<engine::BoxCollider2D> boxContent;
  float sizeTab = 1.5f, sizeTabSplit = 1.0f;
  // The season's result.
  engine::Ref<Popup> parentRewards;
  engine::Ref<engine::TextLabel> textRankCongratulations, textRankReached, textRankName, textMedalRewards,
      textGemsRewards;
  engine::Ref<engine::GameObject> parentRankRewards, parentIconUpRank, parentIconDropRank, fxDefeat;
  engine::Ref<engine::Transform> parentAllRanks, parentInfoRewards;
  engine::Ref<engine::SpriteRenderer> iconRankUpRewards1, iconRankUpRewards2, iconRankDropRewards1,
      iconRankDropRewards2;
  ArenaBoardLeague league = ArenaBoardLeague::Live();

  // ---- run time ----
  int currentLevel = 0;
  bool isQuiting = false, noPopup = false, isSummary = false, loadingRanks = false, isShowDone = false;
  DateTime timeEnd;

  void Awake() override;
  void OnEnable() override;
  void OnPressedButtonBack() override;
  void OnPressedButtonUpgrade();
  void OnPressedButtonShop();
  void OnPressedButtonShowInfo();
  void OnPressedButtonPlay();
  void OnPressedButtonPlayThrowGetStrongest();
  // The level emblem's show animation has ended.
  void OnRankShowEnded();
  void Refresh() override;

  // The status check's answer.
  void SetStatusRank(const ArenaUserProfile& profile, int count);
  // Rows and separator tabs of a room of `count` (zones 1-based, -1 none), the list scrolled
  // to the player's row.
  void Align(int indexUp, int indexDrop, int indexMine, int count, int level);
  // The season's result for a profile holding the place reached.
  void SetRewards(const ArenaUserProfile& profile, int count);
  void CheckButtonPlayState();
  // Places a new player in a room of level 0 under the loading cover: a fresh profile (60 to
  // 100 credit points) and an entry with the stored avatar, the ships of hangar slots 0 and 1
  // and a score of 1 to 9. Once a room is answered the profile is stored with it and `done`
  // runs; without a room nothing is stored and `done` does not run. Nothing in the game calls
  // it yet.
  void IERankSetup(std::string userId, std::string userName, std::function<void()> done);

  static ArenaRewards GetRewards(std::string_view prizes, int place);
  // "txt_fight", with the energy price unless premium.
  static std::string PlayText();

 protected:
  void OnAccessPassed() override;

 private:
  void CheckLogInRank();
  void ShowUnranked();
  void SetIcons();
  void SetTexts();
  void ShowMedals();
  void CheckToPlay();
  void ThrowGetStrongest();
  void SetSize(int countTabSplit);
  void SetRoomLine(const ArenaUserProfile& profile, int count);
  void OpenResult(const ArenaUserProfile& profile, const ArenaRewards& prize, int oldLevel);
  void PrizeFlight(const ArenaRewards& prize);
  ArenaRankItem* Row(int index);

  engine::Routine DisplayRank(ArenaUserProfile profile);
  engine::Routine UpdateTimer();
  engine::Routine IESetIconRewards(int oldLevel, int newLevel);

  engine::RoutineHandle updateTimeCoroutine_;
};
