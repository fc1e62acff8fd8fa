/*
 * Fills one offer cell and passes its press on to whoever set onClick. The longer fillers call the
 * shorter ones, so id, click, icon, amount and cost are written in one place, with bonus and stock
 * added on top. The floating VIP text and the focus marker come from the object pool, and both
 * calls do nothing when the pool gives no object.
 */
#include "game/shop/cells/Shop_Cell.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/shop/cells/ShopCellParts.h"

namespace {

// Over the cell's top right corner, where it marks the cell (clear of its stock line) rather
// than floating above it.
constexpr engine::Vector3 kFocusAt{ShopCellParts::kCellSize.x / 2 + 0.05f, ShopCellParts::kCellSize.y / 2 + 0.2f,
                                   -0.3f};
constexpr engine::Vector3 kVipTextLift{0, 0.2f, -0.1f};

using engine::SetText;

// The label's text, or the label hidden (with its frame: the parent) when the text is empty.
void WriteOrHide(const engine::Ref<engine::TextLabel>& label, const std::string& text, bool frame) {
  if (!label) return;
  label->SetText(text);
  // With `frame` set the parent is switched, so the frame goes with its text; a label without a
  // parent is switched itself.
  engine::GameObject& shown =
      frame && label->transform().parent() ? label->transform().parent()->gameObject() : label->gameObject();
  shown.SetActive(!text.empty());
}

}  // namespace

std::string Shop_Cell::VipPointText(int point) {
  return point == 0 ? "" : "+" + std::to_string(point) + " " + language::LanguageManager::GetText("txt_vippoint");
}

void Shop_Cell::SetInfomations(const std::string& strcost) {
  SetText(textCost, strcost);
  SetText(textPrice, strcost);
}

void Shop_Cell::SetInfomations(int cellId, const engine::Sprite& iconSpr, const std::string& strvalues,
                               const std::string& strcost, Click click) {
  onClick = std::move(click);
  id = cellId;
  // An empty sprite leaves the picture the cell already has.
  if (iconRenderer && !iconSpr.empty()) iconRenderer->SetSprite(iconSpr);
  SetText(textValues, strvalues);
  SetInfomations(strcost);
}

// The shorter fillers do not touch bonus or stock, so a cell reused through them keeps what an
// earlier fill showed there.
void Shop_Cell::SetInfomations(int cellId, const engine::Sprite& iconSpr, const std::string& strvalues,
                               const std::string& strcost, const std::string& strbonus, Click click) {
  SetInfomations(cellId, iconSpr, strvalues, strcost, std::move(click));
  WriteOrHide(textBonus, strbonus, true);
}

void Shop_Cell::SetInfomations(int cellId, const engine::Sprite& iconSpr, const std::string& strvalues,
                               const std::string& strcost, const std::string& strbonus, const std::string& strstock,
                               Click click) {
  SetInfomations(cellId, iconSpr, strvalues, strcost, strbonus, std::move(click));
  SetStockCount(strstock);
}

void Shop_Cell::SetStockCount(const std::string& strstock) { WriteOrHide(textStock, strstock, false); }

void Shop_Cell::SetVipPoint(int point) { SetText(textVipPoint, VipPointText(point)); }

void Shop_Cell::CollectVip(int point) {
  engine::GameObject* floating = PoolingManager::GetObject(kVipTextPoolId);
  if (!floating) return;
  // A cell without a VIP label floats the text from its own position.
  const engine::Vector3 from = textVipPoint ? textVipPoint->transform().position() : transform().position();
  floating->transform().SetPosition(from + kVipTextLift);
  if (auto* text = floating->GetComponentInChildren<engine::TextLabel>(true)) text->SetText(VipPointText(point));
  // Activated last, once the place and text of this grant are set.
  floating->SetActive(true);
}

void Shop_Cell::SetFocus(bool focus) {
  // The marker is taken from the pool once and then only switched on and off. Clearing the focus
  // of a cell that never had it takes nothing, and if the pool gives none, `fc` stays empty and
  // the next SetFocus(true) asks again.
  if (!fc && focus) {
    engine::GameObject* marker = PoolingManager::GetObject(kFocusPoolId);
    if (!marker) return;
    PooledMarks::PlaceOn(*marker, gameObject(), kFocusAt, 1, engine::MaskInteraction::VisibleInsideMask);
    fc = marker;
  }
  if (fc) fc->SetActive(focus);
}

bool Shop_Cell::HasFocus() const { return fc && fc->activeSelf(); }

void Shop_Cell::OnPressedButtonBuy() {
  if (onClick) onClick(*this);
}
