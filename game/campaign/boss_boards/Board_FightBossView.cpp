/*
 * Prepares a boss fight run and starts it. OpenBoard copies the chosen boss into the shared game
 * mode, resets the stage values, and draws the picture, price and rewards. The play button hands
 * PlayNotices::BeforePlay callbacks that lead to ThrowGetStrongest, where the energy is paid and
 * the game scene loaded. IsFree decides both the price in the button text and whether energy is
 * taken.
 */
#include "game/campaign/boss_boards/Board_FightBossView.h"

#include "engine/core/GameObject.h"
#include "game/campaign/boss_boards/Board_SelectBossView.h"
#include "game/campaign/boss_boards/BossRewardCells.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/PlayNotices.h"
#include "game/campaign/stage_board/RunStart.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/fight_boss/Board_FightBoss.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/techlab_hub/TechLabRequest.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/effects/UIShowAnimation.h"

using language::LanguageManager;

namespace {

constexpr int kFreeEnergyBuff = 1;
constexpr float kCellStep = 1.2f;

}  // namespace

bool Board_FightBossView::IsFree() { return GameDatas::IsProVersion() || Board_Maps::IsActived(kFreeEnergyBuff); }

// A free player passes whatever the stored energy; for others, having exactly the cost is enough.
bool Board_FightBossView::HasEnergy() { return IsFree() || GameDatas::Energy() >= Board_FightBoss::costEnergy; }

std::string Board_FightBossView::PlayText() {
  if (IsFree()) return LanguageManager::GetText("txt_fight");
  return LanguageManager::GetText("txt_fight") + " <sprite=2> " + std::to_string(Board_FightBoss::costEnergy);
}

void Board_FightBossView::OpenBoard() {
  gameObject().SetActive(true);
  if (interestWatch) {
    // The price is worked out again on each reset, because IsFree depends on a buff that may have
    // changed since the board opened.
    interestWatch->onReset = [this] {
      if (textPlay) textPlay->SetText(PlayText());
    };
    interestWatch->StartWatching(false);
  }
  const int boss = Board_FightBoss::indexBoss();
  GameMode::playMode() = PlayMode::FightBoss;
  GameMode::indexBoss() = boss;
  GameMode::waveIndex() = 0;
  Stage_Datas::StageCurrent() = 0;
  Stage_Datas::ModeCurrent() = 0;
  // The ability list is static and outlives a run, so it is emptied before the next one.
  GP_Datas::allAbilities().clear();
  if (parentBossPictures) {
    engine::Transform& pictures = parentBossPictures->transform();
    // Exactly the picture whose child index equals the boss is shown; an index out of range hides
    // them all, and the check below then skips the animation.
    for (int b = 0; b < pictures.childCount(); ++b) pictures.GetChild(b)->gameObject().SetActive(b == boss);
    if (boss >= 0 && boss < pictures.childCount())
      if (UIShowAnimation* show = pictures.GetChild(boss)->gameObject().GetComponent<UIShowAnimation>())
        show->PlayAnimation();
  }
  if (textPlay) textPlay->SetText(PlayText());
  const bool grey = !GameDatas::IsProVersion() && GameDatas::Energy() < Board_FightBoss::costEnergy;
  if (btnPlayRenderer) btnPlayRenderer->material().SetFloat("_EffectAmount", grey ? 1.f : 0.f);
  if (textBossName) textBossName->SetText(Board_SelectBossView::BossName(boss));
  if (!parentRewards) return;
  engine::Transform& row = parentRewards->transform();
  // The row's first x is kept once, as every opening moves the row. Measuring from the moved
  // position would push it further each time.
  if (!rowKept_) {
    rowX_ = row.localPosition().x;
    rowKept_ = true;
  }
  const int hidden = BossRewardCells::Fill(*parentRewards, boss);
  engine::Vector3 at = row.localPosition();
  // With a row scale of 1 and two cells hidden, the row moves 2 * 1.2 = 2.4 to the right of its
  // first position.
  at.x = rowX_ + kCellStep * row.localScale().x * static_cast<float>(hidden);
  row.SetLocalPosition(at);
}

void Board_FightBossView::CloseBoard() { gameObject().SetActive(false); }

void Board_FightBossView::OnPressedButtonPlay() {
  PlayNotices::BeforePlay(*this, BoardID::BoardFightBoss, HasEnergy(), noPopup, [this] { ThrowGetStrongest(); },
                          {[this] { OnPressedButtonPlayThrowGetStrongest(); }});
}

void Board_FightBossView::OnPressedButtonPlayThrowGetStrongest() {
  // Set before the run starts, since ThrowGetStrongest goes on to load the scene.
  Stage_Datas::SetIsIgroneStrongest(true);
  ThrowGetStrongest();
}

void Board_FightBossView::OnPressedButtonUpgrade() { TechLabRequest::Open(*this, BoardID::BoardFightBoss); }

void Board_FightBossView::ThrowGetStrongest() {
  // Energy is checked again here because this runs from a callback, after the check made at the
  // press. isQuiting stops a second call from paying and loading twice.
  if (!HasEnergy() || isQuiting) return;
  isQuiting = true;
  if (!IsFree()) RunStart::PayEnergy(*this, Board_FightBoss::costEnergy);
  LogEvents::LogPlayFightBossModeEvent(Board_FightBoss::indexBoss());
  RunStart::LoadGameScene();
}

// Returns to the board stored in Board_FightBoss, so whoever opens this one must have set it.
void Board_FightBossView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(Board_FightBoss::backBoard(), LoadBoardMode::Single));
}
