/*
 * Runs the match results as a chain of routines: rank the players, wait briefly, settle by match
 * kind, upload, then offer the way back. IESortRanks starts the chain when the board is enabled,
 * and each settling branch ends by starting UploadDatas, which alone shows the back button. An
 * online duel differs in that its ranking and winner come from a transaction on the shared room,
 * so its rows are filled only after that. The ranking, the rank flown and the room's winner are
 * members because later routines read what earlier ones left there.
 */
#include "game/pvp/results/PVP_Endgame.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/services/json/Json.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/player_card/PVP_Player.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/pvp/rules/MatchRanking.h"
#include "game/pvp/rules/SoloRoom.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/ui/sliders/UISlider.h"

using Morvix::Utility::Debug;

namespace {

// The ranking stays on screen this long before stars, stakes or season counters change.
constexpr float kBeforeSettling = 2;
constexpr float kPopupStep = 0.5f;
// The rival's last sample, its end delay and its way to the results, after its match time.
constexpr float kRivalEndSeconds = 15;
constexpr float kSettleRetrySeconds = 2;
constexpr float kGiveUpSeconds = 60;  // the room never answers: nobody is paid

std::string MyId() { return DataUser::userID().value_or(""); }

// An index that matches no child hides them all, which callers use for "none".
void ShowOnly(const engine::Ref<engine::Transform>& parent, int child) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject().SetActive(i == child);
}

bool OnlineSolo() { return GameMode::pvpMode() == PVPMode::Solo && GameMode::isPvPOnline(); }

}  // namespace

void PVP_Endgame::OnEnable() {
  const PVPMode mode = GameMode::pvpMode();
  engine::Show(soloParent, mode == PVPMode::Solo);
  engine::Show(tournamentParent, mode == PVPMode::Tournament);
  engine::Show(hunterParent, mode == PVPMode::Hunter);
  // Hidden until UploadDatas ends, so the player cannot leave by it while the settling is still
  // running.
  engine::Show(btnBack, false);
  StartRoutine(IESortRanks());
}

engine::Routine PVP_Endgame::IESortRanks() {
  // Noted before anything is settled, because a tournament settlement can change the rank while
  // the record belongs to the one flown.
  rankFlown_ = PVP_Manager::PvpRank();
  // Opponents are compared at the step the local record reached, not at the end of their own
  // records.
  ranking = MatchRanking::Entries({MyId(), DataUser::userName().value_or(""), GP_Datas::arenaPoints(),
                                   GP_Datas::pvpLife(), GP_PVP_Manager::recordDatas()},
                                  GP_PVP_Manager::listOpponents(), GP_PVP_Manager::listProfileOpponents(),
                                  GP_PVP_Manager::index());
  MatchRanking::Order(ranking);
  // A place is a position in the ordered ranking, so this has to follow Order; place 0 is the
  // winner.
  rankMine = MatchRanking::PlaceOf(ranking, MyId());
  if (!OnlineSolo()) FillRows();  // an online duel's rows come from its room, once settled
  co_await engine::WaitForSeconds{kBeforeSettling};
  switch (GameMode::pvpMode()) {
    case PVPMode::Tournament: StartRoutine(SetRankPoints(rankMine)); break;
    case PVPMode::Hunter:
      // Only the first place is a hunter's win.
      if (rankMine > 0) {
        Board_PVP::SetSeasonDies(Board_PVP::SeasonDies() + 1);
      } else {
        Board_PVP::SetSeasonProgress(Board_PVP::SeasonProgress() + 1);
      }
      StartRoutine(UploadDatas());
      break;
    case PVPMode::Solo: StartRoutine(AddBetValues(rankMine)); break;
  }
}

void PVP_Endgame::FillRows() {
  const PVPMode mode = GameMode::pvpMode();
  const std::vector<engine::Ref<ArenaRankItem>>& rows = mode == PVPMode::Solo         ? soloRankItems
                                                        : mode == PVPMode::Tournament ? tournamentRankItems
                                                                                      : hunterRankItems;
  const std::string me = MyId();
  const std::vector<PVP::Player>& profiles = GP_PVP_Manager::listProfileOpponents();
  // Stops at the shorter of the two lists: surplus players get no row and surplus rows are left
  // alone. A missing row is skipped without shifting the players after it.
  for (std::size_t i = 0; i < ranking.size() && i < rows.size(); ++i) {
    if (!rows[i]) continue;
    const PVP::PlayerScore& entry = ranking[i];
    const bool isMine = entry.playerId == me;
    const auto found = std::find_if(profiles.begin(), profiles.end(),
                                    [&](const PVP::Player& p) { return p.playerId == entry.playerId; });
    // The local player's profile is kept apart from the opponents'. With no profile found, the
    // name falls back to the one in the score entry and the avatar to 0.
    const PVP::Player* profile = isMine ? &GP_PVP_Manager::mineProfile() : found != profiles.end() ? &*found : nullptr;
    // The name and avatar the profile shows; no ship icons in the match results.
    const ArenaUserStruct row(entry.playerId.value_or(""),
                              (profile && profile->playerName ? profile->playerName : entry.playerName).value_or(""),
                              profile ? profile->avatar : 0, -1, -1, entry.scores);
    rows[i]->gameObject().SetActive(true);
    rows[i]->Setup(row, static_cast<int>(i), isMine);
  }
}

void PVP_Endgame::ShowRank(const PVP::PlayerPvPDatas& datas) {
  ShowOnly(parentTournamentRanks, datas.pvpRank);
  if (textRank) {
    textRank->SetText(PVP::PVP_Player::GetRankString(datas.pvpRank, datas.pvpLevel));
  }
}

// Puts the old progress on screen first, then replays the steps returned by SettleTournament, each
// carrying the figures to show at that point.
engine::Routine PVP_Endgame::SetRankPoints(int place) {
  std::optional<PVP::PlayerPvPDatas>& progress = PVP_Manager::pvpDatas();
  if (!progress) {
    // Never settle or store a progress that was not loaded: it would replace the stored one.
    Debug::LogWarning("PVP_Endgame: the match progress is not loaded; nothing is settled");
    StartRoutine(UploadDatas());
    co_return;
  }
  if (popupReachPoints)
    popupReachPoints->SetPopup(
        {}, [] {}, true);
  // Child k shows k + 1 stars, so 3 stars select child 2, and 0 stars give -1, which hides every
  // child.
  const auto showStars = [this](const PVP::PlayerPvPDatas& datas) { ShowOnly(parentStars, datas.pvpStars - 1); };
  const auto showPoints = [this](const PVP::PlayerPvPDatas& datas) {
    // 100 points fill the slider; 45 points set it to 0.45.
    if (slider) slider->SetAmount(static_cast<float>(datas.pvpPoints) / 100);
  };
  ShowRank(*progress);
  showStars(*progress);
  showPoints(*progress);
  if (textHeader) textHeader->SetText(MatchProgress::IsTournamentWin(place) ? "You Win" : "You Lose");
  co_await engine::WaitForSeconds{kPopupStep};
  const std::vector<MatchProgress::Step> steps = MatchProgress::SettleTournament(*progress, place);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const MatchProgress::Step& step = steps[i];
    if (step.kind == MatchProgress::Step::Kind::Points) {
      showPoints(step.datas);
      // Pauses only if another step follows, so the upload is not held up after the last one. Star
      // steps below pause only when the rank or level changed.
      if (i + 1 < steps.size()) co_await engine::WaitForSeconds{kPopupStep};
      continue;
    }
    showStars(step.datas);
    if (step.rankOrLevelChanged) {
      ShowRank(step.datas);
      co_await engine::WaitForSeconds{kPopupStep};
    }
  }
  StartRoutine(UploadDatas());
}

// Winning and losing labels show the same amounts and differ only in the sign.
void PVP_Endgame::ShowStakes(const SoloBets::Stakes& stakes) {
  const auto set = [](const engine::Ref<engine::TextLabel>& label, const char* sprite, const char* sign, int value) {
    if (label) label->SetText(std::string("<sprite=") + sprite + "> " + sign + NumberText::Format(value, "###,##0"));
  };
  set(textWinCoin, "0", "+", stakes.coins);
  set(textLoseCoin, "0", "-", stakes.coins);
  set(textWinGem, "1", "+", stakes.gems);
  set(textLoseGem, "1", "-", stakes.gems);
  set(textWinMedal, "13", "+", stakes.medals);
  set(textLoseMedal, "13", "-", stakes.medals);
}

engine::Routine PVP_Endgame::SettleOnlineRoom() {
  // Cleared first, so every way out without a decision leaves no winner. When the room is missing
  // or its number invalid, the ranking made from the local record stays as it is.
  roomWinner_.reset();
  const std::optional<PVP::Room>& room = GP_PVP_Manager::currentRoom();
  if (!room || !room->roomId || !PvpPaths::IsRoomNumber(*room->roomId)) co_return;
  const std::string path = PvpPaths::Solo(*room->roomId);
  // The other member may fly on for the rest of the match time after this record ended.
  const int stepsLeft = std::max(PVP_Manager::timePlay / PVP_Manager::timeStep - GP_PVP_Manager::index(), 0);
  const float matchOverAfter = static_cast<float>(stepsLeft * PVP_Manager::timeStep) + kRivalEndSeconds;
  // Counts only the pauses between attempts, not the time the database takes to answer.
  float waited = 0;
  while (true) {
    // Fresh for each attempt and shared with the callbacks, so an old answer cannot leak into a
    // new attempt and the callbacks never refer to a destroyed local.
    auto settled = std::make_shared<SoloRoom::Settlement>();
    auto stored = std::make_shared<std::optional<bool>>();
    const bool matchOver = waited >= matchOverAfter;
    FirebaseDatabaseManager::Instance()->TransactDatabase(
        path,
        [settled, matchOver](engine::database::Json& node) { return SoloRoom::Settle(node, matchOver, *settled); },
        [stored](bool done) { *stored = done; });
    engine::WaitUntil answered{[stored] { return stored->has_value(); }};
    co_await answered;
    // A decision needs a room that is no longer waiting and, if the settlement had to be written,
    // a transaction that succeeded. The wait above guarantees that stored holds a value here.
    const bool decided = !settled->waiting && (!settled->storing || **stored);
    // The limit lies 60 s beyond the rival's time: with no steps left, 15 + 60 = 75 s of pauses.
    if (decided || waited >= matchOverAfter + kGiveUpSeconds) {
      // Without an answer nobody is paid and no rows are shown.
      if (!decided) Debug::LogWarning("PVP_Endgame: the duel's room gave no answer; nothing is settled");
      ranking = decided ? settled->ranking : std::vector<PVP::PlayerScore>{};
      if (decided) roomWinner_ = settled->winner;
      break;
    }
    engine::Show(waitingRival, true);
    co_await engine::WaitForSecondsRealtime{kSettleRetrySeconds};
    waited += kSettleRetrySeconds;
  }
  engine::Show(waitingRival, false);
}

engine::Routine PVP_Endgame::AddBetValues(int place) {
  const SoloBets::Stakes stakes = SoloBets::Chosen();
  ShowStakes(stakes);
  // Holds for a duel that is not online; the online branch replaces it with the room's verdict.
  bool won = place == 0;
  if (OnlineSolo()) {
    // The room's own scores decide, settled once for both players.
    co_await SettleOnlineRoom();
    // An empty winner compares as not won, so a duel without a decision pays nothing.
    won = roomWinner_ && *roomWinner_ == MyId();
    rankMine = MatchRanking::PlaceOf(ranking, MyId());
    FillRows();
  }
  if (won) {
    SoloBets::PayWinner(stakes);
    // The update event is posted only for a currency actually won; a stake of 0 sends none.
    if (stakes.coins > 0) EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Coins);
    if (stakes.gems > 0) EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  }
  StartRoutine(UploadDatas());
}

engine::Routine PVP_Endgame::UploadDatas() {
  engine::Show(loading, true);
  const std::string me = MyId();
  // Waits for the database before anything is sent; there is no time limit, so the loading sign
  // stays up until then.
  engine::WaitUntil reachable{[] { return FirebaseDatabaseManager::CanActive(); }};
  co_await reachable;
  // Without a valid account key both uploads are skipped and the back button appears straight
  // away.
  if (OnlinePaths::IsAccountKey(me)) {
    // Stored under the rank the match was flown at, where its map's records are drawn from.
    const std::string recordPath = PvpPaths::TournamentUser(rankFlown_, GameMode::pvpMapIndex(), me);
    // Set by any answer, success or failure: the record gets one attempt, whereas the progress
    // below is sent until it is stored.
    auto written = std::make_shared<bool>(false);
    FirebaseDatabaseManager::Instance()->UploadDatabase(
        recordPath, engine::ToJson(PVP::PlayerPlayDatas(me, GP_PVP_Manager::recordDatas())),
        [written](bool) { *written = true; });
    engine::WaitUntil recordAnswered{[written] { return *written; }};
    co_await recordAnswered;
    // Each pass waits for the connection again and serialises the progress anew. The loop ends on
    // a successful write, or when no progress is loaded.
    while (PVP_Manager::pvpDatas()) {
      co_await reachable;
      auto stored = std::make_shared<std::optional<bool>>();
      const std::string path = PvpPaths::UserDatas(me);
      FirebaseDatabaseManager::Instance()->UploadDatabase(path, engine::ToJson(*PVP_Manager::pvpDatas()),
                                                          [stored](bool done) { *stored = done; });
      engine::WaitUntil progressAnswered{[stored] { return stored->has_value(); }};
      co_await progressAnswered;
      Debug::Log("Upload data complete: " + std::string(**stored ? "True" : "False"));
      Debug::Log("Upload data path: " + path);
      if (**stored) break;
    }
  }
  uploaded = true;
  engine::Show(loading, false);
  engine::Show(btnBack, true);
}

void PVP_Endgame::OnPressedButtonBack() {
  // Leaving is left to the results board above this part; without one the press does nothing.
  if (auto* board = gameObject().GetComponentInParent<Board_Endgame>(true)) board->OnPressedButtonContinue();
}
