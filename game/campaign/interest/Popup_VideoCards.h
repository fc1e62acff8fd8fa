#pragma once
// The special-interest offer popup ("Boards/Popup_Common/Popup_Inrerest"): the offered kind's
// text, its time line (the time left while the buff runs, else its full 15:00), and the ways
// to take it: free once a day or for a premium member, by a rewarded video, or the premium
// offer. Once a second of game time while shown it rewrites the time and the buttons. Nothing
// readies an offer yet, so nothing opens it in the game.
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class GameObject;
}

class Popup_VideoCards : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_Inrerest";

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textInfo, textTime, btnWatchLabel;
  engine::Ref<engine::GameObject> btnWatch, btnPremium, btnFree, btnOkExit;

  // The text of the stored kind ("txt_special_inrerest_" + IndexSpecInrerest) with its amount
  // and icon; kinds 6 to 8 use kind 5's text.
  static std::string GetNameSpecInrerest(int index);
  // "txt_timeleft" with the time left while the buff runs, else "txt_effective_time" with its
  // full length: label " : " minutes ":" seconds, two digits each.
  static std::string TimeLine();
  // An offer is ready ("ReadySpecInrerest") and a rewarded video is ready to pay for it.
  static bool IsCanActiveSpecInrerest();

  void OnPressedButtonWatch();
  void OnPressedButtonFree();
  void OnPressedButtonPremium();
  // Takes the buff: the take buttons hide, OK shows, today's free take is spent.
  void Active();

 protected:
  void OnEnable() override;

 private:
  void ShowButtons();
  engine::Routine IERefresh();
};
