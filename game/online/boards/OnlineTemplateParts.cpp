/*
 * Assembles the panels, notices, profile sections and icons that the online templates share, out
 * of BoardParts and SceneParts pieces. Each helper adds objects under the parent it is given and
 * wires references between their components. Popups and the loading indicator are left inactive
 * for their owners to show. Layering comes from sorting orders counted up from the panel's: a
 * popup lies 30 above its panel and the loading indicator 30 above that.
 */
#include "game/online/boards/OnlineTemplateParts.h"

#include <utility>

#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/online/boards/Popup_Ban.h"
#include "game/online/boards/Profile_Display.h"
#include "game/records/arena/ArenaManager.h"
#include "game/ui/layout/GridLayoutManager.h"

namespace OnlineTemplateParts {

ButtonEvents& FrontButton(engine::GameObject& parent, const char* name, const char* key, engine::Vector2 at,
                          engine::Component& owner, std::function<void()> press, int order) {
  ButtonEvents& button = BoardParts::Button(parent, name, key, at, kTouch, owner, std::move(press));
  // The button is made first and then lifted as a whole, so its parts end up in front of the panel
  // drawn at `order`.
  BoardParts::InFrontOf(button, order);
  return button;
}

void TitledPanel(engine::GameObject& root, engine::Vector2 size, const char* sprite, const char* key, float titleY,
                 int order) {
  BoardParts::Panel(root, size, sprite).SetSortingOrder(order);
  BoardParts::ModalDim(root, order, kTouch);
  // Two orders above the panel, so the title is drawn over it; the ban notice spaces its texts the
  // same way.
  BoardParts::Text(root, "Title", key, {0, titleY}, BoardParts::kTitleSize).SetSortingOrder(order + 2);
}

engine::TextLabel& Line(engine::GameObject& parent, const char* name, engine::Vector2 at, int order) {
  engine::TextLabel& label = BoardParts::Text(parent, name, "", at, BoardParts::kTextSize);
  label.SetSortingOrder(order);
  return label;
}

engine::Ref<Popup_Notices> Notice(engine::GameObject& parent, const char* name, const char* header, const char* info) {
  const engine::Template* notice = engine::Resources::TryLoad(Popup_Notices::kTemplate);
  // A missing template gives an empty reference and not an error, so callers must expect a notice
  // that is not there.
  if (!notice) return nullptr;
  engine::GameObject* made = engine::Instantiate(*notice, &parent.transform());
  // The copies share one template, so the name is what tells them apart under the parent.
  made->SetName(name);
  auto* popup = made->GetComponent<Popup_Notices>();
  // Either label may be absent from the template; its text is then skipped.
  if (popup->textHeader) popup->textHeader->SetText(language::LanguageManager::GetText(header));
  if (popup->textInfo) popup->textInfo->SetText(language::LanguageManager::GetText(info));
  made->SetActive(false);
  return popup;
}

void ProfileNotices(engine::GameObject& root, Board_Profile& panel) {
  panel.loadingObject = Loading(root, -20);
  panel.popupNoInternet = Notice(root, "Popup_NoInternet", "txt_nointernet", "txt_nointernet_desc");
  panel.popupBan = BanNotice(root);
  panel.popupAttention = Notice(root, "Popup_Attention", "", "");
}

// Built by hand instead of from the shared template, since it carries a Popup_Ban and two more
// buttons. It is handed back as a Popup_Notices, so it fits the same fields as the other notices.
engine::Ref<Popup_Notices> BanNotice(engine::GameObject& parent) {
  engine::GameObject& root = SceneParts::Child("Popup_Ban", parent, {0, 0, -30});
  auto& ban = root.AddComponent<Popup_Ban>();
  BoardParts::Panel(root, {8.4f, 7}, "Panel_Notice").SetSortingOrder(kPopupOrder);
  engine::TextLabel& header =
      BoardParts::Text(root, "Header", "txt_ban_header", {0, 2.6f}, BoardParts::kTitleSize, {7.6f, 1.2f});
  engine::TextLabel& info = BoardParts::Text(root, "Info", "txt_ban_info", {0, 1}, BoardParts::kTextSize, {7.6f, 2.4f});
  header.SetSortingOrder(kPopupOrder + 2);
  info.SetSortingOrder(kPopupOrder + 2);
  // Fills the fields a plain notice has, so code that holds it as a Popup_Notices reaches these
  // labels.
  ban.textHeader = header;
  ban.textInfo = info;
  // Two rows of two buttons at x -1.9 and 1.9. The actions hold `ban` by reference, which works
  // because the component sits on the root that also parents the buttons.
  const struct {
    const char* name;
    const char* key;
    engine::Vector2 at;
    std::function<void()> press;
  } buttons[] = {{"Btn_Fanpage", "txt_fanpage", {-1.9f, -0.9f}, [&ban] { ban.OnPressedButtonFanpage(); }},
                 {"Btn_Mail", "txt_support", {1.9f, -0.9f}, [&ban] { ban.OnPressedButtonMail(); }},
                 {"Btn_Confirm", "txt_ok", {-1.9f, -2.4f}, [&ban] { ban.OnPressedButtonConfirm(); }},
                 {"Btn_Exit", "txt_close", {1.9f, -2.4f}, [&ban] { ban.OnPressedButtonExit(); }}};
  for (const auto& button : buttons)
    FrontButton(root, button.name, button.key, button.at, ban, button.press, kPopupOrder);
  root.SetActive(false);
  return engine::Ref<Popup_Notices>(&ban);
}

// `cells` is written without a null check, so the caller has to pass a real target.
engine::Ref<Profile_Tab> ProfileSection(engine::GameObject& view, const char* name, int prepared,
                                        const std::function<void(engine::GameObject&)>& prepare,
                                        engine::Ref<engine::GameObject>* cells, int order) {
  engine::GameObject& frame = SceneParts::Child(name, view);
  auto& tab = frame.AddComponent<Profile_Tab>();
  // Sits 0.5 further back in z than the frame that holds the cells.
  engine::GameObject& background = SceneParts::Child("Background", frame, {0, 0, 0.5f});
  tab.bgRenderer = SceneParts::Sprite(background, "Box_Section", {9, 1.6f}, order);
  prepare(background);
  engine::GameObject& items = SceneParts::Child("Cells", frame);
  auto& grid = items.AddComponent<GridLayoutManager>();
  grid.flexible = false;
  // Seven columns of 1.25 take 8.75 units, which fits the 9-unit background. With 10 cells shown,
  // the second row holds 3.
  grid.fixedColumnCount = 7;
  grid.cellSize = {1.25f, 1.45f};
  grid.padding = {0.1f, 0.1f, 0, 0};
  tab.parentItems = items;
  const engine::Template* cell = engine::Resources::TryLoad(Profile_Display::kTemplate);
  // Without the cell template the loop does not run: the section still gets its tab and an empty
  // grid.
  for (int i = 0; cell && i < prepared; ++i) {
    engine::GameObject* made = engine::Instantiate(*cell, &items.transform());
    prepare(*made);
    // Hidden only after `prepare` has run, so a prepared cell just needs its data and activation.
    made->SetActive(false);
  }
  *cells = items;
  return engine::Ref<Profile_Tab>(&tab);
}

void ArenaIcon(engine::GameObject& parent, ProfileView& view, engine::Vector2 at, int order) {
  // Appends in level order, so the index in the list is the level. Call it once per view: a second
  // call would add the icons again.
  for (int level = 0; level < ArenaManager::kLevelCount; ++level)
    view.rankArenaSprites.push_back(engine::Sprite::Named(ArenaManager::LevelIcon(level)));
  // A reference into the list, so nothing may be added to the list while it is in use.
  const engine::Sprite& first = view.rankArenaSprites[0];
  engine::GameObject& icon = SceneParts::Child("IconRankArena", parent, {at.x, at.y, 0});
  // Showing a level draws its icon at the icon's own size: the scale makes it 0.6 units high.
  const float scale = first.size().y > 0 ? 0.6f / first.size().y : 1;
  icon.transform().SetLocalScale({scale, scale, 1});
  view.iconRankArena = SceneParts::Sprite(icon, first.name, first.size(), order);
}

engine::GameObject& Loading(engine::GameObject& parent, float z) {
  engine::GameObject& loading = SceneParts::Child("Loading", parent, {0, 0, z});
  // Drawn 30 above the popups, whose texts reach only 2 above their own panel, so it covers an
  // open notice as well.
  SceneParts::Sprite(loading, "Icon_Loading", {1.6f, 1.6f}, kPopupOrder + 30);
  loading.SetActive(false);
  return loading;
}

}  // namespace OnlineTemplateParts
