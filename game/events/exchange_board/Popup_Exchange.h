#pragma once
// The exchange popup: how many exchanges of one row to make, with their event-coin cost and
// reward, picked with a slider up to the row's remaining stock. It hands the count back (0 when
// left without exchanging) and changes no balance or stock itself. Another shop's exchange
// derives from it and says whose balance pays, what a row has sold and how its reward shows.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/sliders/Slider.h"

class Popup_Exchange : public engine::Component {
 public:
  using Row = Board_EventSeasonPass::EventRewards;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textHeader, textStock, textCost, textCoinEvent;
  engine::Ref<engine::SpriteRenderer> btnIcon;  // greyed while the balance does not cover the cost
  engine::Ref<Box_Rewards> boxReward;
  engine::Ref<Slider> slider;

  int count = 1;
  int maxStock = 0;

  void SetPopup(int row, const Row& rewards, std::function<void(int)> exit);
  void OnChange(float value);
  void OnPressedButtonAdd();
  void OnPressedButtonMinus();
  // Hands the count back when the balance covers it; else nothing.
  void OnPressedButtonBuy();
  void OnPressedButtonExit();

  // "txt_stock" + ": " + count + "/" + max.
  static std::string StockText(int count, int max);

 protected:
  // The balance that pays (event coins here).
  virtual int Balance() const;
  // Units of the row sold since its stock was last filled.
  virtual int Sold(int row) const;
  virtual void ShowReward(Box_Rewards& box, const Shop_Pack& pack, int units) const;

 private:
  void ShowCount();
  void Close(int chosen);

  std::optional<Row> rewards_;  // a copy: a shop may hand a row it built for this showing
  std::function<void(int)> onExit_;
};
