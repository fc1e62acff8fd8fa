/*
 * Turns the common notice popup into an advice with two choices: upgrade, or play anyway. Build
 * adds the second button to the notice's template, and Show arranges the buttons, keeps the play
 * action and hands the other two actions to the notice. Shared finds the popup's single instance
 * through the same template name that Register uses.
 */
#include "game/campaign/stage_board/AdviceNotice.h"

#include "engine/core/Resources.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/localization/LanguageText.h"
#include "game/home/notices/NoticeTemplate.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

namespace {

constexpr engine::Vector2 kSize{8.4f, 7.2f};
constexpr float kPlayAnywayX = 1.9f;
// Measured up from the bottom edge at -3.6: the choices stand at -1.1 and the exit button at -2.5.
constexpr float kButtonsY = -kSize.y / 2 + 2.5f;
constexpr float kCloseY = -kSize.y / 2 + 1.1f;

void Build(engine::GameObject& root) {
  Popup_Notices& notice = NoticeTemplate::Build(root, "txt_getstrongest", "txt_getstrongest_desc", kSize);
  auto& advice = root.AddComponent<AdviceNotice>();
  advice.notice = notice;
  // Found by name and used unchecked, so the notice template must keep a Btn_Confirm with a Text
  // child that has a LanguageText.
  engine::Transform& upgrade = *root.transform().Find("Btn_Confirm");
  upgrade.SetLocalPosition({-kPlayAnywayX, kButtonsY, 0});
  upgrade.Find("Text")->gameObject().GetComponent<LanguageText>()->key = "txt_upgrade";
  advice.btnUpPower = upgrade.gameObject();
  ButtonEvents& playAnyway =
      BoardParts::Button(root, "Btn_PlayAnyway", "txt_play", {kPlayAnywayX, kButtonsY}, PhysicsLayers::touchControls,
                         advice, [&advice] { advice.OnPressedButtonPlayThrowGetStrongest(); });
  BoardParts::InFrontOf(playAnyway, NoticeTemplate::kNoticeOrder);
  advice.btnThrowPower = playAnyway.gameObject();
  root.transform().Find("Btn_Exit")->SetLocalPosition({0, kCloseY, 0});
}

}  // namespace

void AdviceNotice::Show(bool first, Action playAnyway, Action toLab, Action closed) {
  // The buttons and the play action are set before the notice is told to open.
  PlaceButtons(first);
  playAnyway_ = std::move(playAnyway);
  notice->SetPopup(std::move(toLab), std::move(closed), true);
}

void AdviceNotice::OnPressedButtonPlayThrowGetStrongest() {
  // A copy: the step may show this notice again with a new one.
  const Action playAnyway = playAnyway_;
  if (playAnyway) playAnyway();
}

void AdviceNotice::PlaceButtons(bool first) {
  engine::Transform& upgrade = btnUpPower->transform();
  engine::Vector3 at = upgrade.localPosition();
  // The first showing offers only the upgrade, centred at 0; later it mirrors the play button,
  // -1.9 against 1.9.
  at.x = first ? 0.f : -btnThrowPower->transform().localPosition().x;
  upgrade.SetLocalPosition(at);
  btnUpPower->SetActive(true);
  btnThrowPower->SetActive(!first);
}

AdviceNotice* AdviceNotice::Shared() {
  Popup_Notices* shared = Popup_Notices::Shared(kTemplate);
  // Callers must handle null, returned when there is no shared popup.
  return shared ? shared->GetComponent<AdviceNotice>() : nullptr;
}

void AdviceNotice::Register() { engine::Resources::RegisterTemplate(kTemplate, Build); }
