#pragma once
// The two notices of ship trials, each with the ship's model, pilot, name, rank and level: a
// trial won (Popup_TryShip, with its length) and a trial ended (Popup_TrialExpried). The caller
// wires their buttons through Popup_Notices::SetPopup.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/home/notices/Popup_Notices.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class TrialShipPopup : public Popup_Notices {
 public:
  static constexpr float kModelScale = 0.6f;

  engine::Ref<engine::Transform> parentTrialShips;  // holds the ship's model
  engine::Ref<engine::SpriteRenderer> pilot;
  std::vector<engine::Sprite> allPilots;  // by ship id - 10001
  engine::Ref<engine::TextLabel> textName, textRank, textLevel;
  int modelOrderRaise = 4;  // how far the model draws in front of its own order

 protected:
  // The pilot and, in place of any earlier one, the model of ship `id` in the skin of `rank`.
  void PlaceShip(int id, int rank);
};

class Popup_TryShip : public TrialShipPopup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_TryShip";
  engine::Ref<engine::TextLabel> textTrialTime;

  void SetShipToTry(const ShipTrial& trial, double seconds);
  // "txt_trial_time" with the length: a day as 1 and "txt_timeday", else minutes and "txt_timemin".
  static std::string TrialTimeText(double seconds);
};

class Popup_TrialExpried : public TrialShipPopup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_TrialExpried";

  // The ship whose trial has just ended, in the skin of its owned rank or its trial rank (at
  // least A). Each call replaces the model of the one before, so a run of ended trials shows
  // only the last.
  void SetShipToTry(int id);
};
