#pragma once
// What every board that starts a run does about the special-interest buff while it is shown:
// once a second of game time it checks whether the buff has run out and then shows the end
// notice ("Boards/Popup_Common/Popup_InrerestExpired", made under the board on first need,
// naming the buff); when the notice has closed the buff is reset and the board told.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/ui/boards/Popup.h"

class Popup_InrerestExpired : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_InrerestExpired";
  engine::Ref<engine::TextLabel> textInfo;

  // "\"{0}\"\n{1}" with the buff's name and "txt_special_inrerest_expired_desc".
  void Show();
};

class InterestBuffWatch : public engine::Component {
 public:
  // Runs after the buff was reset (the board rewrites its Play button).
  std::function<void()> onReset;
  // The board's drag, switched off while the end notice shows (boards that scroll set it).
  std::function<void(bool)> scrollActive;

  // Starts the check; `hideFirst` hides a notice left shown on its first step.
  void StartWatching(bool hideFirst);
  Popup_InrerestExpired* popup() const { return popup_.get(); }
  // The end notice, made under the board on first use; nullptr without its template.
  Popup_InrerestExpired* Notice();

 private:
  engine::Routine Watch(bool hideFirst);

  engine::Ref<Popup_InrerestExpired> popup_;
  engine::RoutineHandle routine_;
};
