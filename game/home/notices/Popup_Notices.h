#pragma once
// The shared notice and confirm popup. SetPopup stores a confirm and an exit action (either
// may be none) and shows the notice. With exitAfterConfirm the confirm button only plays the
// hide animation, and when the popup has closed (OffBoard) the confirm action runs, then the
// exit action, each once; without it the confirm button runs the confirm action at once and
// the notice stays. The exit button drops the confirm action and closes, so only the exit
// action runs.
//
//   notices.SetPopup("txt_update", "txt_update_remind", [] { OpenStore(); }, {}, true);
//   Popup_Notices::NoGems(engine::World::Current(), [] { ... });
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/records/shop/ShopTab.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class TextLabel;
class World;
}  // namespace engine

class Popup_Notices : public Popup {
 public:
  using Action = std::function<void()>;
  // The shared notice template under "Boards/Popup_Common/".
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_Notices";
  // The notice after an opening or a restore that took back an implausible balance.
  static constexpr const char* kCheatForceQuitTemplate = "Boards/Popup_Common/Popup_CheatForceQuit";
  // The not-enough notices that carry the shop's buy-more offers, where the shop provides them.
  static constexpr const char* kNoGemsTemplate = "Boards/Popup_Common/Popup_NoGems";
  static constexpr const char* kNoCoinsTemplate = "Boards/Popup_Common/Popup_NoCoins";

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textHeader;
  engine::Ref<engine::TextLabel> textInfo;
  // Runs first when the exit button is pressed (the derived notices' own step).
  std::function<void()> onClickExit;

  void SetPopup(Action confirm, Action exit, bool exitAfterConfirm);
  // The same, setting the header and info first; a written backslash-n in the info becomes a
  // line break.
  void SetPopup(const std::string& header, const std::string& info, Action confirm, Action exit, bool exitAfterConfirm);

  virtual void OnPressedButtonConfirm();
  void OnPressedButtonExit() override;
  void OffBoard() override;

  // The not-enough-coins and not-enough-gems notices ("txt_notenoughcoins",
  // "txt_notenoughgems" and their "_desc" texts), on the notice that carries the buy-more offer
  // when its template exists, else on the scene's shared notice; confirm opens the big shop on
  // its coins or gems tab. `exitCallback` (may be none) runs when the notice closes;
  // `beforeShop` (may be none) runs on confirm only, just before the shop opens.
  static void NoCoins(Action exitCallback, Action beforeShop = {});
  static void NoGems(Action exitCallback, Action beforeShop = {});
  // The coming-soon notice ("txt_commingsoon") on the scene's shared notice.
  static void ComingSoon();
  // The scene's shared notice, made from its template on first use; nullptr without one.
  static Popup_Notices* Shared();
  // The scene's one notice made from `templatePath` on first use; nullptr without the template.
  static Popup_Notices* Shared(const char* templatePath);
  // The scene's shared notice when it is shown, else nullptr (nothing is made).
  static Popup_Notices* SharedShown();

 private:
  static void NotEnough(const char* key, const char* hostTemplate, ShopTab shopTab, Action exitCallback,
                        Action beforeShop);

  Action confirm_;
  Action exit_;
  bool exitAfterConfirm_ = false;
  bool confirmPressed_ = false;
};
