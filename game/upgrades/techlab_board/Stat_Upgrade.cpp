/*
 * Draws one stat's row from the stored points and slides the row and its upgrade button. SetInfo
 * has to come first, because the price, level and pip methods read the statIndex it stores. Show
 * and Hide stop the running slides before starting a pair of routines, one for the row and one for
 * the button. Presses are handed to the callbacks, so what gets selected or bought is decided by
 * the owner.
 */
#include "game/upgrades/techlab_board/Stat_Upgrade.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/tech/Tech_Datas.h"

using language::LanguageManager;

void Stat_Upgrade::SetInfo(int index) {
  statIndex = index;
  if (textName) textName->SetText(LanguageManager::GetText("txt_techstat_label_" + std::to_string(index)));
  SetLevelAndPrice();
}

float Stat_Upgrade::PriceBarWidth(int stat, const std::string& priceText) {
  const int points = Tech_Datas::GetTechStatPoints(stat);
  // A price applies while the lab allows another point: at lab level 0 that is 0 to 9 points, and
  // at 10 the hint takes its place. The second test bounds pricing by the cap of the top lab
  // level.
  const bool priced = points <= 10 * Tech_Datas::GetTechLabLevel() + 9 && points < 10 * Tech_Datas::MAX_LV_TECHLAB + 10;
  const int price = Tech_Datas::IsStatUnlocked(stat) ? Tech_Datas::GetTechStatUpgradePrice(stat, points)
                                                     : Tech_Datas::CostUnlockStats[static_cast<std::size_t>(stat)];
  // The digits and the coin glyph of a price, else the characters of the hint.
  const auto characters = static_cast<float>(priced ? std::to_string(price).size() + 1 : priceText.size());
  return std::clamp(1 + 0.225f * characters, 1.6f, 2.8f);
}

void Stat_Upgrade::SetLevelAndPrice() {
  const bool unlocked = Tech_Datas::IsStatUnlocked(statIndex);
  if (textLevel) textLevel->SetText(unlocked ? Tech_Datas::GetStringStatLevel(statIndex) : "0");
  const int points = Tech_Datas::GetTechStatPoints(statIndex);
  const std::string price = Tech_Datas::GetStringPriceRow(statIndex, points);
  if (textPrice) textPrice->SetText(price);
  if (!priceBarRenderer) return;
  // 10 points at lab level 0 give 1 > 0, so the bar is taller. An empty price text keeps the
  // normal height.
  const bool hint = !price.empty() && points / 10 > Tech_Datas::GetTechLabLevel();  // the lab holds the stat back
  const engine::Vector2 bar{PriceBarWidth(statIndex, price), hint ? kHintBarHeight : kPriceBarHeight};
  priceBarRenderer->SetSize(bar);
  // The price shrinks to its background rather than spilling over its ends.
  if (textPrice) textPrice->SetRectSize({bar.x - kPriceInset, bar.y});
}

void Stat_Upgrade::SetPoints() {
  if (!parentPoints) return;
  const int lit = Tech_Datas::GetLitPips(Tech_Datas::GetTechStatPoints(statIndex));
  engine::Transform& pips = parentPoints->transform();
  for (int i = 0; i < pips.childCount(); ++i) pips.GetChild(i)->gameObject().SetActive(i < lit);
}

namespace {

// One step of `at` toward `target` by at most `step`.
float Toward(float at, float target, float step) {
  // Clamping lands exactly on the target, so the slides can end on an equality test.
  return at < target ? std::min(at + step, target) : std::max(at - step, target);
}

}  // namespace

// Without this an old slide and a new one would pull the same x in opposite directions.
void Stat_Upgrade::StopSlides() {
  if (moveCoroutine) StopRoutine(moveCoroutine);
  if (moveBtnCoroutine) StopRoutine(moveBtnCoroutine);
  moveCoroutine = moveBtnCoroutine = {};
}

void Stat_Upgrade::Show() {
  StopSlides();
  // Shown again first, as the end of an earlier slide away switches the button off.
  if (btnUpgrade) btnUpgrade->SetActive(true);
  moveCoroutine = StartRoutine(Move(true));
  moveBtnCoroutine = StartRoutine(MoveButton(true));
}

void Stat_Upgrade::Hide() {
  StopSlides();
  moveCoroutine = StartRoutine(Move(false));
  moveBtnCoroutine = StartRoutine(MoveButton(false));
}

void Stat_Upgrade::Appear() {
  const engine::Vector3 at = transform().localPosition();
  transform().SetLocalPosition({kAppearX, at.y, at.z});
  gameObject().SetActive(true);
  // Slides from x 6 to the unselected place at 0, half a second at 12 units a second.
  Hide();
}

engine::Routine Stat_Upgrade::Move(bool moveIn) {
  const float target = moveIn ? kShownX : kHiddenX;
  while (true) {
    engine::Vector3 at = transform().localPosition();
    at.x = Toward(at.x, target, kSlideSpeed * engine::Time::deltaTime());
    transform().SetLocalPosition(at);
    // Runs after the row has moved, the last step included, so a listener sees the new position.
    if (callback) callback();
    if (at.x == target) co_return;
    co_await engine::NextFrame{};
  }
}

engine::Routine Stat_Upgrade::MoveButton(bool show) {
  if (!btnUpgrade) co_return;
  engine::Transform& button = btnUpgrade->transform();
  const float target = show ? buttonShownX : buttonHiddenX;
  const float speed = show ? kSlideSpeed : kButtonAwaySpeed;
  while (true) {
    engine::Vector3 at = button.localPosition();
    at.x = Toward(at.x, target, speed * engine::Time::deltaTime());
    button.SetLocalPosition(at);
    if (at.x == target) break;
    co_await engine::NextFrame{};
  }
  if (!show) btnUpgrade->SetActive(false);
}

void Stat_Upgrade::OnPressedButtonShow() {
  if (onClickBtnShow) onClickBtnShow(*this);
}

void Stat_Upgrade::OnPressedButtonUpgrade() {
  if (onClickBtnUpgrade) onClickBtnUpgrade(*this);
}
