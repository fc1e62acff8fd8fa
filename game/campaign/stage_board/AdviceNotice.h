#pragma once
// The stronger-ship advice's notice, one per scene like the shared notice, from its own
// template: the notice's header and info, its confirm as the upgrade button (the tech lab),
// the play-anyway button beside it and the close button below. The first advice ever offers
// only the upgrade, centred; later ones both, side by side. Play anyway runs the asking
// board's own step while the notice still shows.
//
//   if (AdviceNotice* advice = AdviceNotice::Shared()) advice->Show(first, playAnyway, toLab, closed);
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Popup_Notices;

class AdviceNotice : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_GetStrongest";

  // ---- scene data ----
  engine::Ref<Popup_Notices> notice;
  engine::Ref<engine::GameObject> btnUpPower;     // the notice's confirm
  engine::Ref<engine::GameObject> btnThrowPower;  // play anyway

  // Places the buttons for the first or a later advice and shows the notice, closing after its
  // confirm: `toLab` runs on confirm, `closed` after it closed whichever button closed it, and
  // `playAnyway` on the play-anyway button, the notice left shown.
  void Show(bool first, Action playAnyway, Action toLab, Action closed);
  void OnPressedButtonPlayThrowGetStrongest();

  // The scene's advice notice, made from its template on first use; nullptr without one.
  static AdviceNotice* Shared();
  // Registers the template.
  static void Register();

 private:
  void PlaceButtons(bool first);

  Action playAnyway_;
};
