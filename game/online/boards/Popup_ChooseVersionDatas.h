#pragma once
// The save choice: an older cloud save (the "server" side) beside the device's progress, with
// each side's backup time, gems, coins, stars and VIP level. The player keeps one side:
//
//   popup.Setup(older, device, [](int chosen) { ... });  // 1 the server side, 2 the device's
//
// The answer comes once, when a side is chosen; closing the popup otherwise answers nothing.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/DataStruct.h"
#include "game/ui/boards/Popup.h"

class Popup_ChooseVersionDatas : public Popup {
 public:
  static constexpr int kServer = 1;
  static constexpr int kDevice = 2;

  struct Side {
    engine::Ref<engine::TextLabel> textVersion, textGems, textCoins, textStars, textVipLvl;
    engine::Ref<engine::GameObject> parentAllVip;  // one badge per VIP level
  };
  // ---- scene data ----
  Side server;
  Side device;

  void Setup(const DataStruct& serverDatas, const DataStruct& deviceDatas, std::function<void(int)> answer);
  void OnPressedButtonChooseDataOnServer();
  void OnPressedButtonChooseDataOnDevice();

 private:
  void Fill(const Side& side, const DataStruct& datas, const char* whereKey);
  void Choose(int side);

  std::function<void(int)> callback_;
};
