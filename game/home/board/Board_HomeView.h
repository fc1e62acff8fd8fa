#pragma once
// The home board. Each time it is shown it grants the compensation gift when one is on, runs
// its automatic popup chain (the clock-cheat notice first, then the notice of an implausible
// balance taken back; the later offers each at its own call site) and, when
// Board_Home::backFromUpdate is set, plays its special effect after 0.5 s. Its play button
// starts the campaign; the profile, log-in, settings, hangar and device buttons open their boards;
// the match button shows the coming-soon notice; the tech lab button opens the tech lab and
// the two drone-slot buttons the drone hangar.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/boards/Board.h"

namespace engine {
class GameObject;
}

class Board_HomeView : public Board {
 public:
  static constexpr float kUpdateEffectDelay = 0.5f;

  // ---- scene data ----
  engine::Ref<engine::GameObject> effectUpdate;  // the special effect after an upgrade
  engine::Ref<engine::GameObject> markLogIn;     // the log-in button's badge: a calendar day to collect

  void OpenBoard() override;
  void CloseBoard() override;
  // The quit prompt's texts.
  static constexpr const char* kQuitKey = "txt_quit_game";
  static constexpr const char* kQuitInfoKey = "txt_quit_game_desc";

  // The back key closes the popup shown on the board (the supply gift, an offer, a notice made
  // under it); with none shown it asks whether to quit the game, on the shared notice: its
  // confirm closes the application, its close (or the back key again) stays.
  void Escape() override;

  // Until the campaign map is built: plays the campaign's next stage (the highest open one).
  void OnPressedButtonPlay();
  // Opens the campaign map.
  void OnPressedButtonMap();
  void OnPressedButtonProfile();
  void OnPressedButtonLogIn();
  // The VIP board as a popup over this board, so that closing it comes back here.
  void OnPressedButtonVip();
  void OnPressedButtonPvP();
  // Opens the arena board; its Back leads home.
  void OnPressedButtonArena();
  void OnPressedButtonSettings();
  // Opens the tech lab, which comes back here.
  void OnPressedButtonTechLab();
  // Opens the drone hangar on the drone of wingman slot `slot`.
  void OnPressedButtonDroneSlot(int slot);
  // Opens the hangar.
  void OnPressedButtonHangar();
  // Opens the device board; its Back leads home.
  void OnPressedButtonDevices();

 private:
  void RunPopupChain();
  void AskToQuit();
  // The calendar once after a new day; true when it opened.
  bool ShowLogInGift();
  // The holiday gift popup, a frame later, when today lies in a holiday period and is unclaimed.
  engine::Routine ShowHolidayGift();
  void GrantCompensationGift();
  engine::Routine PlayUpdateEffect();
  // The log-in badge, once a second of real time while the board is shown.
  engine::Routine ShowLogInBadge();
};
