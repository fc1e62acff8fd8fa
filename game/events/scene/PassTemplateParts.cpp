/*
 * Supplies the building steps the event boards share: labels, buttons, hidden marks, level rows,
 * the collected-rewards display, notices, the information strip and the footer. Each step creates
 * child objects, sets their drawing order and hands back references or pointers, or stores them in
 * the given component. Marks, covers and notices start hidden, and it is up to the board or row to
 * show them. Depth and drawing order are set side by side, so a change to one usually needs the
 * other checked.
 */
#include "game/events/scene/PassTemplateParts.h"

#include "game/campaign/scene/CampaignParts.h"
#include "game/events/battlepass_board/PointBattlePass.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;

namespace PassTemplateParts {

namespace {

// Both columns are shifted right by 0.6 to leave room for the level text at -3.6, so they stand at
// -2.2 + 0.6 = -1.6 and 2.2 + 0.6 = 2.8.
constexpr float kColumnX = 2.2f;
constexpr int kShownRewards = 12;
const engine::Vector2 kBoxButton{1.7f, 1.7f};

// One reward column of a row: the button with its box, glow, lock and taken mark.
struct Column {
  Box_Rewards* box;
  GameObject* glow;
  GameObject* lock;
  GameObject* taken;
};

// Layers run from back to front: the glow at kOrder, the box one above it, and the lock and tick
// at kOrder + 8 so that they cover the box. The parts are children of the button and move with it.
// The pointers returned are never null.
Column RewardColumn(GameObject& row, engine::Component& owner, const std::string& name, float x,
                    std::function<void()> onClick) {
  ButtonEvents& button =
      BoardParts::Button(row, name, "", {x, 0}, CampaignParts::kTouch, owner, std::move(onClick), kBoxButton);
  GameObject& object = button.gameObject();
  Column column{};
  column.glow = &Marked(object, "FxGet", "Fx_Glow", {0, 0, 0.05f}, {1.9f, 1.9f}, kOrder);
  column.box = &BoardParts::RewardCell(object, "Box_Rewards", {0, 0, -0.05f}, kOrder + 1);
  column.lock = &Marked(object, "Lock", "Icon_Lock", {0.55f, -0.55f, -0.3f}, {0.6f, 0.6f}, kOrder + 8);
  column.taken = &Marked(object, "Collected", "Icon_Tick", {0, 0, -0.3f}, {1, 1}, kOrder + 8);
  return column;
}

}  // namespace

engine::TextLabel& Label(GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                         float size, engine::Vector2 rect, int order) {
  engine::TextLabel& label = BoardParts::Text(parent, name, key, at, size, rect);
  label.SetSortingOrder(order);
  return label;
}

ButtonEvents& Button(GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                     engine::Component& owner, std::function<void()> onClick, engine::Vector2 size, int order) {
  ButtonEvents& button =
      BoardParts::Button(parent, name, key, at, CampaignParts::kTouch, owner, std::move(onClick), size);
  // The button's own parts are lifted after it is built, because the builder takes no drawing
  // order.
  BoardParts::InFrontOf(button, order);
  return button;
}

GameObject& Marked(GameObject& parent, const std::string& name, const std::string& sprite, engine::Vector3 at,
                   engine::Vector2 size, int order) {
  GameObject& mark = SceneParts::Child(name, parent, at);
  SceneParts::Sprite(mark, sprite, size, order);
  mark.SetActive(false);
  return mark;
}

GameObject& DarkCover(GameObject& parent, const std::string& name, engine::Vector3 at, engine::Vector2 size,
                      int order) {
  GameObject& cover = Marked(parent, name, "Cover_Dark", at, size, order);
  // Relies on Marked having put the sprite on this same object. An alpha of 0.6 lets 40% of what
  // lies behind show through.
  cover.GetComponent<engine::SpriteRenderer>()->SetColor({0, 0, 0, 0.6f});
  return cover;
}

// The click handlers keep `tab` by reference, so it must outlive the row's buttons.
void LevelRow(GameObject& object, Tab_BattlePass& tab, engine::Component& owner) {
  tab.textLevel = BoardParts::Text(object, "Level", "", {-3.6f, 0}, BoardParts::kTitleSize, {1.4f, 1});
  tab.textLevel->SetSortingOrder(kOrder + 2);
  const Column free = RewardColumn(object, owner, "Btn_Free", -kColumnX + 0.6f, [&tab] { tab.OnPressedButtonFree(); });
  const Column vip = RewardColumn(object, owner, "Btn_Vip", kColumnX + 0.6f, [&tab] { tab.OnPressedButtonPro(); });
  // The order matters to whoever indexes the list: 0 is the free box, 1 the VIP box.
  tab.allBtnRewards = {*free.box, *vip.box};
  tab.fxGetFree = *free.glow;
  tab.fxGetVip = *vip.glow;
  tab.lockFree = *free.lock;
  tab.lockVip = *vip.lock;
  tab.collectedFree = *free.taken;
  tab.collectedVip = *vip.taken;
  // The box was created directly under its button, so its parent is the free button; another
  // object put between them would misplace the marks below.
  GameObject& freeButton = free.box->transform().parent()->gameObject();
  // The two video marks share one corner, so showing both at once would stack them.
  tab.videoFree = Marked(freeButton, "Video", "Icon_Video", {-0.55f, 0.55f, -0.3f}, {0.6f, 0.6f}, kOrder + 8);
  tab.skipVideo = Marked(freeButton, "SkipVideo", "Icon_SkipVideo", {-0.55f, 0.55f, -0.3f}, {0.6f, 0.6f}, kOrder + 8);
  // This mark is text without a picture, so Marked does not fit and it is hidden by hand.
  GameObject& vipAuto = SceneParts::Child("VipAuto", freeButton, {0, 0.75f, -0.3f});
  BoardParts::Text(vipAuto, "Text", "txt_vip_auto", {0, 0}, 3, {2, 0.5f}).SetSortingOrder(kOrder + 9);
  vipAuto.SetActive(false);
  tab.textVipAuto = vipAuto;
}

// The cover and the boxes are siblings, so the caller has to show and hide both; the OK button is
// a child of the cover and follows it. Their orders, kHeaderOrder + 10 and up, pass the header,
// while popups start at + 30.
RewardsDisplay Rewards(GameObject& root, engine::Component& owner, std::function<void()> onExit) {
  GameObject& cover = DarkCover(root, "CoverRewards", {0, 0, -1}, {12, 20}, kHeaderOrder + 10);
  BoardParts::TouchBlocker(cover, {12, 20}, CampaignParts::kTouch);  // the board takes no taps meanwhile
  ButtonEvents& close =
      BoardParts::Button(cover, "Btn_Exit", "txt_ok", {0, -5}, CampaignParts::kTouch, owner, std::move(onExit));
  BoardParts::InFrontOf(close, kHeaderOrder + 10);
  GameObject& rewards = SceneParts::Child("ParentRewards", root, {0, 0, -1.2f});
  // Cells fill rows of four from the top left, with i / 4 as whole-number division. Cell 5 is
  // column 1 of row 1: x = 1.8 - 2.7 = -0.9, y = 2 - 2.2 = -0.2. The twelve cells end at y = -2.4,
  // above the OK button at -5.
  for (int i = 0; i < kShownRewards; ++i)
    BoardParts::RewardCell(rewards, "Box_Rewards (" + std::to_string(i) + ")",
                           {1.8f * static_cast<float>(i % 4) - 2.7f, 2 - 2.2f * static_cast<float>(i / 4), 0},
                           kHeaderOrder + 12);
  rewards.SetActive(false);
  return {&cover, &rewards};
}

NoticeButtons NoticeLook(GameObject& root, Popup_Notices& notice, const char* header, const char* info) {
  // Replaces any position the object had; -3 puts the notice ahead of the rewards display at -1.2.
  root.transform().SetLocalPosition({0, 0, -3});
  BoardParts::ModalDim(root, kPopupOrder, CampaignParts::kTouch);
  BoardParts::Panel(root, {8.4f, 7}, "Panel_Notice").SetSortingOrder(kPopupOrder);
  engine::TextLabel& title = BoardParts::Text(root, "Header", header, {0, 2.6f}, BoardParts::kTitleSize, {7.6f, 1.2f});
  engine::TextLabel& text = BoardParts::Text(root, "Info", info, {0, 1.2f}, BoardParts::kTextSize, {7.6f, 2});
  title.SetSortingOrder(kPopupOrder + 2);
  text.SetSortingOrder(kPopupOrder + 2);
  notice.textHeader = title;
  notice.textInfo = text;
  ButtonEvents& confirm = BoardParts::Button(root, "Btn_Confirm", "txt_ok", {-1.9f, -2.4f}, CampaignParts::kTouch,
                                             notice, [&notice] { notice.OnPressedButtonConfirm(); });
  ButtonEvents& exit = BoardParts::Button(root, "Btn_Exit", "txt_close", {1.9f, -2.4f}, CampaignParts::kTouch, notice,
                                          [&notice] { notice.OnPressedButtonExit(); });
  BoardParts::InFrontOf(confirm, kPopupOrder);
  BoardParts::InFrontOf(exit, kPopupOrder);
  root.SetActive(false);
  // Both buttons are returned so that callers can adjust them, as AddNotice does when it hides the
  // confirm button of an info-only notice.
  return {&confirm.gameObject(), &exit.gameObject()};
}

InfoStrip Info(GameObject& root, int cells, const char* header, const char* info) {
  auto& popup = AddNotice<Popup_Notices>(root, "PopupInfo", header, info, true);
  GameObject& object = popup.gameObject();
  // Raised from 1.2 to 2.2, because the strip's first row takes the old height.
  popup.textInfo->transform().SetLocalPosition({0, 2.2f, 0});
  constexpr int kColumns = 10;
  GameObject& strip = SceneParts::Child("ParentInfoKills", object, {-3.6f, 1.2f, -0.01f});
  // Ten columns 0.8 apart run from x = -3.6 to 3.6, centred on the panel. Cell 13 lands in column
  // 3 of row 1, offset by 2.4 and -0.5. Rows grow downwards without a limit: 70 cells end at y =
  // -1.8, and an eighth row at -2.3 would meet the exit button at -2.4. With zero cells the strip
  // stays empty.
  for (int i = 0; i < cells; ++i) {
    GameObject& cell =
        SceneParts::Child("PointBattlePass (" + std::to_string(i) + ")", strip,
                          {0.8f * static_cast<float>(i % kColumns), -0.5f * static_cast<float>(i / kColumns), 0});
    auto& point = cell.AddComponent<PointBattlePass>();
    point.textLevel = Label(cell, "Level", "", {0, 0.1f}, 2.2f, {0.8f, 0.25f}, kPopupOrder + 2);
    point.textKill = Label(cell, "Kill", "", {0, -0.12f}, 1.8f, {0.8f, 0.22f}, kPopupOrder + 2);
  }
  return {&popup, &strip};
}

void InfoButton(GameObject& parent, engine::Vector2 at, engine::Component& owner, std::function<void()> onClick,
                int order) {
  ButtonEvents& button = Button(parent, "Btn_Info", "", at, owner, std::move(onClick), {0.8f, 0.8f}, order);
  // Drawn three orders above the button's, the same step the exchange popup's captions use.
  Label(button.gameObject(), "Caption", "", {0, 0}, BoardParts::kTextSize, {0.6f, 0.6f}, order + 3).SetText("?");
}

void Footer(GameObject& root, engine::Component& owner, std::function<void()> onBack) {
  GameObject& footer = SceneParts::Child("Footer", root, {0, -7.8f, -0.5f});
  SceneParts::Sprite(footer, "Panel_Header", {9.4f, 1.6f}, kHeaderOrder);
  ButtonEvents& back =
      BoardParts::Button(footer, "Btn_Back", "txt_back", {-2.6f, 0}, CampaignParts::kTouch, owner, std::move(onBack));
  // The strip and the button start from the same order, so this lift is what keeps Back visible on
  // the strip.
  BoardParts::InFrontOf(back, kHeaderOrder);
}

}  // namespace PassTemplateParts
