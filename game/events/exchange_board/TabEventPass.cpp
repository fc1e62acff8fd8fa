/*
 * Show redraws the row from the reward table, the remaining stock and the coin balance, so it has
 * to be called again after any of them changes, while a press just passes the row number to
 * onClick.
 */
#include "game/events/exchange_board/TabEventPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/events/exchange_board/ExchangeLook.h"
#include "game/events/exchange_board/Popup_Exchange.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"

void TabEventPass::Show() {
  const auto& rewards = Board_EventSeasonPass::eventRewards()[static_cast<std::size_t>(row)];
  const int left = Board_EventSeasonPass::RemainingStock(row);
  if (textStock) {
    // Here the pair is stock left over full stock, such as 1/5; the popup uses the same text for
    // the chosen count over the stock left.
    textStock->SetText(Popup_Exchange::StockText(left, rewards.stock));
    textStock->SetColor(left >= 1 ? engine::Color(0, 1, 200 / 255.f)
                                  : engine::Color(55 / 255.f, 55 / 255.f, 55 / 255.f));
  }
  if (boxEventCoin) ExchangeLook::ShowPrice(*boxEventCoin, rewards.price);
  if (boxEventReward) ExchangeLook::Show(*boxEventReward, rewards.pack, rewards.number);
  // Open means that at least one unit is left and the balance pays for one; the effect amount is
  // the reverse, 0 when open and 1 when greyed.
  const bool open = left >= 1 && GameDatas::CoinEvent1() >= rewards.price;
  if (btnIcon) btnIcon->material().SetFloat(engine::Material::kEffectAmount, open ? 0.f : 1.f);
}

// Neither stock nor balance is checked here, so a greyed row still reports its press and the
// onClick handler has to decide.
void TabEventPass::OnPressedButtonRedeem() {
  if (onClick) onClick(row);
}
