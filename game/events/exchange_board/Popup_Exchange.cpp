/*
 * SetPopup stores the row and the callback, works out the stock left and opens the popup with a
 * count of 1. From then on the count is the slider's position plus one: the plus and minus buttons
 * just move the slider, whose onChange leads through OnChange to ShowCount, which redraws cost,
 * stock, reward and button. Buy and exit both end in Close, which hides the popup and reports the
 * count.
 */
#include "game/events/exchange_board/Popup_Exchange.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/events/exchange_board/ExchangeLook.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"

using language::LanguageManager;

std::string Popup_Exchange::StockText(int count, int max) {
  return LanguageManager::GetText("txt_stock") + ": " + std::to_string(count) + "/" + std::to_string(max);
}

int Popup_Exchange::Balance() const { return GameDatas::CoinEvent1(); }

int Popup_Exchange::Sold(int row) const { return Board_EventSeasonPass::GetStock(row); }

void Popup_Exchange::ShowReward(Box_Rewards& box, const Shop_Pack& pack, int units) const {
  ExchangeLook::Show(box, pack, units);
}

void Popup_Exchange::SetPopup(int row, const Row& rewards, std::function<void(int)> exit) {
  rewards_ = rewards;
  onExit_ = std::move(exit);
  if (textCoinEvent) textCoinEvent->SetText(std::to_string(Balance()));
  if (textHeader) textHeader->SetText(LanguageManager::GetText("txt_exchange"));
  count = 1;
  maxStock = rewards.stock - Sold(row);
  gameObject().SetActive(true);
  if (slider) {
    slider->onChange = [this](float value) { OnChange(value); };
    slider->gameObject().SetActive(maxStock >= 2);
  }
  // Positions start at 0 and counts at 1, so 50 left gives a maxValue of 49. This branch draws
  // nothing itself and leaves the labels to onChange; without a usable slider ShowCount is called
  // directly.
  if (slider && maxStock >= 2) {
    slider->maxValue = static_cast<float>(maxStock - 1);
    slider->step = 1;
    slider->SetValue(0);
  } else {
    ShowCount();
  }
}

void Popup_Exchange::OnChange(float value) {
  const float step = slider && slider->step > 0 ? slider->step : 1;
  // Rounding keeps a float just under a whole step from losing a unit: 38.9999 at step 1 gives 39
  // + 1 = 40. The fallback step of 1 above prevents a division by zero.
  count = static_cast<int>(std::lround(value / step)) + 1;
  ShowCount();
}

void Popup_Exchange::ShowCount() {
  if (!rewards_) return;
  const int cost = count * rewards_->price;
  if (textCost) textCost->SetText(std::to_string(cost));
  if (textStock) textStock->SetText(StockText(count, maxStock));
  if (boxReward) ShowReward(*boxReward, rewards_->pack, count * rewards_->number);
  if (btnIcon) btnIcon->material().SetFloat(engine::Material::kEffectAmount, Balance() < cost ? 1.f : 0.f);
}

void Popup_Exchange::OnPressedButtonAdd() {
  if (slider && slider->Value() < slider->maxValue) slider->SetValue(slider->Value() + 1);
}

void Popup_Exchange::OnPressedButtonMinus() {
  if (slider && slider->Value() > 0) slider->SetValue(slider->Value() - 1);
}

void Popup_Exchange::OnPressedButtonBuy() {
  // A balance equal to the cost passes. A refused press leaves the popup open and the callback
  // uncalled.
  if (!rewards_ || Balance() < count * rewards_->price) return;
  Close(count);
}

void Popup_Exchange::OnPressedButtonExit() { Close(0); }

void Popup_Exchange::Close(int chosen) {
  // Hiding comes before the callback, so a callback that opens this popup again is not undone
  // here.
  gameObject().SetActive(false);
  if (onExit_) onExit_(chosen);
}
