/*
 * Holds the builder functions for the home hub's boards, bars and popups and registers them under
 * the names by which the rest of the game loads them. A builder receives an empty root object,
 * adds the component that owns it, hangs panels, labels and buttons below, and stores in the
 * component's fields the parts it must change later. Button handlers hold references to that
 * component, so it has to be added before the buttons. Boards and settings popups are switched off
 * as the last step and stay hidden until something shows them. Drawing orders are offsets from a
 * panel's order, which keeps texts and marks in front of their own panel.
 */
#include "game/home/scene/HomeTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SortingBand.h"
#include "engine/ui/TextField.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/home/board/Board_HomeView.h"
#include "game/home/board/Menu_Bar.h"
#include "game/home/board/Resource_Bar.h"
#include "game/home/notices/NoticeTemplate.h"
#include "game/home/notices/Popup_CheatTime.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/settings/Board_Setting.h"
#include "game/home/settings/Popup_ChangeAvatar.h"
#include "game/home/settings/Popup_Rename.h"
#include "game/records/drones_hub/DronesRequest.h"
#include "game/records/packs/PackTrialCheck.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
constexpr Vector2 kNoticeSize = NoticeTemplate::kNoticeSize;
constexpr int kNoticeOrder = NoticeTemplate::kNoticeOrder;
constexpr Vector2 kAddButton{0.8f, 0.8f};
constexpr Vector2 kMenuButton{2, 1.1f};
// A button is 2 wide, so a step of 2.12 leaves gaps of 0.12. Five buttons starting at -4.24 end at
// 4.24, centred on the screen, with outer edges at -5.24 and 5.24.
constexpr float kMenuStep = 2.12f;
constexpr float kBarY = 8.6f;    // the currency bar along the top edge
constexpr float kMenuY = -8.6f;  // the menu bar along the bottom edge

// The buttons stand in two columns at x -2.3 and 2.3. The two drone slot buttons share one place
// of the right column: centred at 1.3 and 3.3 and 1.8 wide, they have their middle at 2.3 and a
// gap of 0.2. Their handlers copy the slot number, because the loop variable is gone by the time
// of a press.
void BuildHomeBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_HomeView>();
  BoardParts::Panel(root, {9.4f, 14.8f});
  BoardParts::Text(root, "Title", "txt_home", {0, 5}, BoardParts::kTitleSize);
  BoardParts::Button(root, "Btn_Play", "txt_play", {0, 1.2f}, kTouch, board, [&board] { board.OnPressedButtonPlay(); },
                     {4.4f, 1.6f});
  BoardParts::Button(root, "Btn_Map", "txt_map", {0, 3}, kTouch, board, [&board] { board.OnPressedButtonMap(); });
  ButtonEvents& logIn = BoardParts::Button(root, "Btn_LogIn", "txt_login", {-2.3f, -1.4f}, kTouch, board,
                                           [&board] { board.OnPressedButtonLogIn(); });
  // The offset counts from the log-in button, so the mark moves along when the button is placed
  // elsewhere.
  GameObject& badge = SceneParts::Child("Mark", logIn.gameObject(), {1.5f, 0.4f, -0.1f});
  SceneParts::Sprite(badge, "Mark_Notice", {0.4f, 0.4f}, BoardParts::kPanelOrder + 5);  // under boards opened over home
  badge.SetActive(false);
  // Stored so that the board can switch the mark on; it starts hidden.
  board.markLogIn = badge;
  BoardParts::Button(root, "Btn_Vip", "txt_vip", {3.3f, 4.9f}, kTouch, board, [&board] { board.OnPressedButtonVip(); },
                     {1.8f, 0.9f});
  BoardParts::Button(root, "Btn_Arena", "txt_arena", {-3.3f, 4.9f}, kTouch, board,
                     [&board] { board.OnPressedButtonArena(); }, {1.8f, 0.9f});
  BoardParts::Button(root, "Btn_Profile", "txt_profile", {2.3f, -1.4f}, kTouch, board,
                     [&board] { board.OnPressedButtonProfile(); });
  BoardParts::Button(root, "Btn_PvP", "txt_pvp", {-2.3f, -3.2f}, kTouch, board,
                     [&board] { board.OnPressedButtonPvP(); });
  BoardParts::Button(root, "Btn_Settings", "txt_settings", {2.3f, -3.2f}, kTouch, board,
                     [&board] { board.OnPressedButtonSettings(); });
  BoardParts::Button(root, "Btn_TechLab", "txt_tech", {-2.3f, -5}, kTouch, board,
                     [&board] { board.OnPressedButtonTechLab(); });
  // One button per drone slot, each saying which side of the ship it opens.
  for (int slot = 0; slot < 2; ++slot)
    BoardParts::Button(root, "Btn_DroneSlot" + std::to_string(slot), DronesRequest::kSlotKeys[slot],
                       {1.3f + 2 * static_cast<float>(slot), -5}, kTouch, board,
                       [&board, slot] { board.OnPressedButtonDroneSlot(slot); }, {1.8f, 1.1f});
  BoardParts::Button(root, "Btn_Hangar", "txt_hangar", {-2.3f, -6.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonHangar(); });
  BoardParts::Button(root, "Btn_Devices", "txt_devices", {2.3f, -6.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonDevices(); });
  // Shares the play button's centre and is larger, 5 by 2.2 against 4.4 by 1.6, so it shows 0.3
  // beyond the button on all sides.
  GameObject& effect = SceneParts::Child("Effect_Update", root, {0, 1.2f, 0});
  SceneParts::Sprite(effect, "Effect_Update", {5, 2.2f}, BoardParts::kPanelOrder + 5);
  effect.SetActive(false);
  board.effectUpdate = effect;
  // Left inactive, so that making the board does not yet show it.
  root.SetActive(false);
}

// One balance of the currency bar: its icon, its count and its add button.
engine::TextLabel& Balance(GameObject& bar, Resource_Bar& owner, const char* name, float x,
                           void (Resource_Bar::*add)()) {
  // Everything below is placed relative to this group. The icon ends at -0.65, the count runs from
  // -0.58 to 1.02 and the add button begins at 1.1, so none of them overlap. The name is used
  // twice, for the group and for its "Icon_" sprite, so changing it changes both.
  GameObject& group = SceneParts::Child(name, bar, {x, kBarY, 0});
  SceneParts::Sprite(SceneParts::Child("Icon", group, {-1, 0, 0}), std::string("Icon_") + name, {0.7f, 0.7f},
                     BoardParts::kPanelOrder + 20);
  // The count fills the gap between the icon and the add button; a long count shrinks to stay in it.
  engine::TextLabel& count = BoardParts::Text(group, "Count", "", {0.22f, 0}, BoardParts::kTextSize, {1.6f, 0.8f});
  // Two above the icon's order, so the digits stay readable should the two ever touch.
  count.SetSortingOrder(BoardParts::kPanelOrder + 22);
  BoardParts::ShrinkToFit(count);
  // The member pointer lets one function serve all three balances. It is copied into the handler
  // because the parameter ends with this call, while owner is a component and may be held by
  // reference.
  BoardParts::Button(
      group, "Btn_Add", "txt_plus", {1.5f, 0}, kTouch, owner, [&owner, add] { (owner.*add)(); }, kAddButton);
  return count;
}

void BuildMenu(GameObject& root) {
  // Set on the root, which holds the currency bar as well as the menu bar, so both get the same
  // band.
  engine::SortingBand::Set(root, BoardBands::kBars);
  auto& resources = root.AddComponent<Resource_Bar>();
  // A group reaches from -1.35 to 1.9 around its x, 3.25 in all. The centres are 3.4 apart, which
  // leaves a small gap between neighbours.
  resources.textEnergy = Balance(root, resources, "Energy", -3.6f, &Resource_Bar::OnPressedButtonAddEnergy);
  // Finds the group that the line above has just made, so it must come after it and use the same
  // name; the result is used without a null check.
  resources.groupEnergy = root.transform().Find("Energy")->gameObject();
  resources.textCoins = Balance(root, resources, "Coins", -0.2f, &Resource_Bar::OnPressedButtonAddCoins);
  resources.textGems = Balance(root, resources, "Gems", 3.2f, &Resource_Bar::OnPressedButtonAddGems);

  auto& menu = root.AddComponent<Menu_Bar>();
  struct Entry {
    const char* name;
    const char* key;
    void (Menu_Bar::*press)();
    // Points at the Menu_Bar field that will receive this button's mark; null means the button has
    // none.
    engine::Ref<GameObject>* mark;
  };
  const Entry entries[] = {{"Btn_Cards", "txt_cards", &Menu_Bar::OnPressedButtonOpenBoardCards, nullptr},
                           {"Btn_Home", "txt_home", &Menu_Bar::OnPressedButtonHome, &menu.markHome},
                           {"Btn_Quest", "txt_quest", &Menu_Bar::OnPressedButtonQuest, &menu.markQuest},
                           {"Btn_Shop", "txt_shop", &Menu_Bar::OnPressedButtonShop, &menu.markShop},
                           {"Btn_DropItems", "txt_dropitems", &Menu_Bar::OnPressedButtonDropItems, nullptr}};
  // The menu buttons get a child of their own, while the balances hang on the root. Hiding this
  // child therefore takes away the menu bar and leaves the currency bar.
  GameObject& bar = SceneParts::Child("Bar", root, {0, 0, 0});
  menu.bar = bar;
  float x = -4.24f;
  for (const Entry& entry : entries) {
    // Copied out of the table, since the handler is called long after the table and the loop
    // variable are gone.
    auto press = entry.press;
    ButtonEvents& button = BoardParts::Button(
        bar, entry.name, entry.key, {x, kMenuY}, kTouch, menu, [&menu, press] { (menu.*press)(); }, kMenuButton);
    if (entry.mark) {
      GameObject& dot = SceneParts::Child("Mark", button.gameObject(), {1, 0.45f, 0});
      SceneParts::Sprite(dot, "Mark_Notice", {0.35f, 0.35f}, BoardParts::kPanelOrder + 25);
      // Hidden until Menu_Bar switches it on through the field that entry.mark points to.
      dot.SetActive(false);
      *entry.mark = dot;
    }
    x += kMenuStep;
  }
  // Each home visit offers a ship whose trial has ended; closed unbought, it flies into the
  // first button, whose combo board sells it too.
  PackTrialCheck::Place(root, 0, bar.transform().Find("Btn_Cards"));
}

// A notice with its header and info (the texts of the keys, or left for SetPopup), confirm and
// exit buttons, in front of every board.
void BuildCheatTime(GameObject& root) {
  // The template brings the panel, the texts and the buttons; the lines below add only what the
  // clock notice has beyond them.
  NoticeTemplate::Build(root, "txt_cheattime", "txt_cheattime_desc");
  auto& cheat = root.AddComponent<Popup_CheatTime>();
  engine::TextLabel& clock = BoardParts::Text(root, "Clock", "", {0, -0.4f}, BoardParts::kTextSize, {4, 1});
  // Placed above the panel's order, or the panel would cover the clock.
  clock.SetSortingOrder(kNoticeOrder + 2);
  cheat.textNotice = clock;
  GameObject& pay = SceneParts::Child("Btn_Pay", root, {0, -3, 0});
  cheat.buttonPay = pay;
}

// A popup panel in front of the settings board over a dim that keeps the board's touches off,
// hidden until its button shows it.
void SettingsPopup(GameObject& popup, const char* title) {
  // Panel and dim are both given the notice order and the title two more. Content added later has
  // to be raised in the same way, or it ends up behind the panel.
  BoardParts::Panel(popup, kNoticeSize, "Panel_Notice").SetSortingOrder(kNoticeOrder);
  BoardParts::ModalDim(popup, kNoticeOrder, kTouch);
  BoardParts::Text(popup, "Title", title, {0, 2.2f}, BoardParts::kTitleSize).SetSortingOrder(kNoticeOrder + 2);
}

// A button of such a popup, in front of its panel.
void SettingsButton(ButtonEvents& button) { BoardParts::InFrontOf(button, kNoticeOrder); }

// Builds the popup under whatever object it is given, which lets the settings board include it as
// a child and the own profile page load it as a template. The typed name lives in the box's
// caption: the field writes it there, and the save button reads it from there.
void BuildRename(GameObject& object) {
  SettingsPopup(object, "txt_rename");
  auto& popup = object.AddComponent<Popup_Rename>();
  // The name box: a tap focuses the field, which types into the box's own caption.
  GameObject& input = SceneParts::Child("Input", object, {0, 0.8f, 0});
  auto& field = input.AddComponent<engine::TextField>();
  ButtonEvents& box =
      BoardParts::Button(input, "Box_Input", "", {0, 0}, kTouch, popup, [&field] { field.Focus(); }, {6, 1.1f});
  SettingsButton(box);
  // The caption that the button made for its empty text becomes the field's text. It is
  // dereferenced unchecked, so a button must have a label even when it has no words.
  engine::TextLabel& name = *box.gameObject().GetComponentInChildren<engine::TextLabel>(true);
  // A typed name such as "<b>Ann" has to appear as typed; with rich text on, its tag could be
  // taken as styling.
  name.SetRichText(false);
  field.textComponent = name;
  // The same constant as the popup's own limit, so the field stops at the length the popup names
  // as its maximum.
  field.characterLimit = static_cast<int>(Popup_Rename::kMaxLength);
  engine::TextLabel& notice = BoardParts::Text(object, "Notice", "", {0, -0.2f});
  notice.SetSortingOrder(kNoticeOrder + 2);
  popup.textName = name;
  popup.textNotice = notice;
  // The label's text is read at the press, so the handler passes what has been typed by then. Both
  // references point to parts of this popup, which live as long as the button.
  SettingsButton(BoardParts::Button(object, "Btn_Save", "txt_save", {-1.9f, -1.8f}, kTouch, popup,
                                    [&popup, &name] { popup.OnPressedButtonSave(name.text()); }));
  SettingsButton(BoardParts::Button(object, "Btn_Exit", "txt_close", {1.9f, -1.8f}, kTouch, popup,
                                    [&popup] { popup.OnPressedButtonExit(); }));
  object.SetActive(false);
}

void BuildChangeAvatar(GameObject& object) {
  // The row is centred for this count: x runs from -3.2 to 3.2 in steps of 1.6, and buttons 1.3
  // wide leave gaps of 0.3. Another count needs another starting x.
  constexpr int kAvatarsShown = 5;
  SettingsPopup(object, "txt_avatar");
  auto& popup = object.AddComponent<Popup_ChangeAvatar>();
  for (int avatar = 0; avatar < kAvatarsShown; ++avatar)
    SettingsButton(BoardParts::Button(object, "Avatar" + std::to_string(avatar), "",
                                      {-3.2f + 1.6f * static_cast<float>(avatar), 0.4f}, kTouch, popup,
                                      [&popup, avatar] { popup.OnPressedButtonAvatar(avatar); }, {1.3f, 1.3f}));
  // Save takes no index, so it relies on the popup to remember the avatar pressed before.
  SettingsButton(BoardParts::Button(object, "Btn_Save", "txt_save", {-1.9f, -1.8f}, kTouch, popup,
                                    [&popup] { popup.OnPressedButtonSave(); }));
  SettingsButton(BoardParts::Button(object, "Btn_Exit", "txt_close", {1.9f, -1.8f}, kTouch, popup,
                                    [&popup] { popup.OnPressedButtonExit(); }));
  object.SetActive(false);
}

void BuildSettingBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Setting>();
  BoardParts::Panel(root, {9.4f, 13});
  BoardParts::Text(root, "Title", "txt_settings", {0, 5}, BoardParts::kTitleSize);
  // The popups are built as children of the board and hidden at once; the z of -5 sets them apart
  // from the board's own parts.
  BuildRename(SceneParts::Child("Popup_Rename", root, {0, 0, -5}));
  BuildChangeAvatar(SceneParts::Child("Popup_ChangeAvatar", root, {0, 0, -5}));
  // Makes a press handler from a child's name. The child is looked up at the press and used
  // unchecked, so the name has to match the one given to SceneParts::Child above. Keeping the bare
  // pointer is fine for string literals, which last for the whole run.
  auto show = [&root](const char* popup) {
    return [&root, popup] { root.transform().Find(popup)->gameObject().SetActive(true); };
  };
  struct Entry {
    const char* name;
    const char* key;
    // A std::function, because the table mixes lambdas on the board with handlers made by show,
    // and those have different types.
    std::function<void()> press;
  };
  const Entry entries[] = {{"Btn_Profile", "txt_profile", [&board] { board.OnPressedButtonProfile(); }},
                           {"Btn_Rename", "txt_rename", show("Popup_Rename")},
                           {"Btn_Avatar", "txt_avatar", show("Popup_ChangeAvatar")},
                           {"Btn_Redeem", "txt_redeem", [&board] { board.OnPressedButtonRedeem(); }},
                           {"Btn_Account", "txt_account", [&board] { board.OnPressedButtonAccount(); }},
                           {"Btn_Mail", "txt_support", [&board] { board.SendMail(); }},
                           {"Btn_Back", "txt_back", [&board] { board.Escape(); }}};
  // Seven rows in steps of 1.4 run from 3.4 down to -5, inside the panel's lower edge at -6.5. An
  // eighth would be centred at -6.4 and stick out.
  float y = 3.4f;
  for (const Entry& entry : entries) {
    BoardParts::Button(root, entry.name, entry.key, {0, y}, kTouch, board, entry.press);
    y -= 1.4f;
  }
  root.SetActive(false);
}

}  // namespace

// Called by both scene definitions, so it may run twice in one process and then gives the same
// names the same builders again. It only stores the functions; the objects are made when a
// template is loaded or instantiated.
void RegisterHomeTemplates() {
  engine::Resources::RegisterTemplate("Boards/Board_Setting", BuildSettingBoard);
  // The own profile page shows them too.
  engine::Resources::RegisterTemplate("Boards/Popup_Common/Popup_Rename", BuildRename);
  engine::Resources::RegisterTemplate("Boards/Popup_Common/Popup_ChangeAvatar", BuildChangeAvatar);
  engine::Resources::RegisterTemplate("Boards/Board_Home", BuildHomeBoard);
  engine::Resources::RegisterTemplate("Boards/Menu", BuildMenu);
  // Registered through the popup's own constant, so the name here and the one used for loading
  // cannot differ.
  engine::Resources::RegisterTemplate(Popup_Notices::kTemplate,
                                      [](GameObject& root) { NoticeTemplate::Build(root, "", ""); });
  engine::Resources::RegisterTemplate(Popup_CheatTime::kTemplate, BuildCheatTime);
  engine::Resources::RegisterTemplate(Popup_Notices::kCheatForceQuitTemplate, [](GameObject& root) {
    NoticeTemplate::Build(root, "txt_cheatforcequit", "txt_cheatforcequit_desc");
  });
}
