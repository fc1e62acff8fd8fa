#pragma once
// One mission row of the mission pass board: what to do and with which ship, drone or talent,
// the progress bar and count, the points it pays, and the buttons that fit its state (claim,
// go and play, open with the VIP row, redraw).
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/records/battlepass/Board_BattlePassPro.h"

class Tab_BattlePassMission : public engine::Component {
 public:
  using Mission = Board_BattlePassPro::BattlePassMission;
  static constexpr float kBarWidth = 4.28f;

  // Which parts of a row show for a mission's state.
  struct Look {
    bool claimed = false;  // the cover and the done mark
    bool locked = false;   // waits for the VIP row
    bool collect = false;
    bool go = false;
    bool change = false;
    float fill = 0;  // of the progress bar, 0 to 1
  };
  static Look LookOf(const Mission& mission);
  // The row's description: what to do, the subject in yellow and the target in green.
  static std::string Description(const Mission& mission);

  // ---- scene data ----
  engine::Ref<engine::SpriteRenderer> tabBg, boxRend, iconRend, processBg;
  engine::Ref<engine::TextLabel> textName, textInfo, textNumber, textProcess, textUnlock;
  engine::Ref<engine::GameObject> processBar;  // one unit wide, scaled along x
  engine::Ref<engine::GameObject> blackCover, lockObject, doneObject;
  engine::Ref<engine::GameObject> buttonCollect, buttonGo, buttonUnlock, buttonChange;
  std::array<engine::Color, 2> colorBgProcess{};  // locked, open
  std::array<engine::Sprite, 2> bgSprites;        // locked, open
  std::array<engine::Sprite, 2> boxSprites;       // daily, weekly and purchase
  std::array<engine::Sprite, 7> allTalents;       // by talent stat - 5
  engine::Sprite iconIAP;
  std::function<void(int, int)> onGo, onClaim, onUnlock;
  std::function<void(int, int, const engine::Sprite&, const engine::Sprite&)> onChange;
  int Index = 0;
  int Reward = 0;

  // Shows a mission as stored.
  void Show(const Mission& mission);

  void OnPressedButtonClaim();
  void OnPressedButtonGo();
  void OnPressedButtonUnlock();
  void OnPressedButtonChange();
};
