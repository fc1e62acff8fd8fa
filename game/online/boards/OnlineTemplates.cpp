/*
 * Builds the object trees of the online boards in code and registers each builder under the path
 * its template is loaded by. A builder takes a root object, adds the board's component, creates
 * child sprites, labels and buttons, and stores references to them in the component's fields.
 * Buttons get lambdas that capture the component by reference and call its press methods. Parts
 * that start hidden are switched off once built, so activating a parent later does not reveal
 * them. The profile page also builds the cloud save panel as its child, and that panel builds the
 * save choice popup the same way.
 */
#include "game/online/boards/OnlineTemplates.h"

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/TextField.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/startup/DailyReset.h"
#include "game/online/boards/AccountSettingsTemplate.h"
#include "game/online/boards/BoardGiftCode.h"
#include "game/online/boards/Board_AccountSettings.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/Board_UserProfile.h"
#include "game/online/boards/OnlineTemplateParts.h"
#include "game/online/boards/Popup_ChooseVersionDatas.h"
#include "game/online/boards/Popup_Profile.h"
#include "game/online/boards/ProfilePopupTemplate.h"
#include "game/online/boards/Profile_Display.h"
#include "game/online/boards/SkipTutorial.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/rewards/RewardTemplates.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/PooledMarks.h"

using engine::GameObject;
using engine::Vector2;

namespace {

using OnlineTemplateParts::FrontButton;
using OnlineTemplateParts::kPanelOrder;
using OnlineTemplateParts::kPopupOrder;
using OnlineTemplateParts::kTouch;
using OnlineTemplateParts::Line;
using OnlineTemplateParts::Notice;

// The number of cells prepared for each of the profile page's two sections, ships and drones. It
// is no upper bound, since further cells are made from the Profile_Display template.
constexpr int kCells = 6;
constexpr int kGiftCells = 4;        // the cover's prepared reward cells
constexpr int kGiftCodeLength = 32;  // characters the code box takes

// The sorting orders rise from the box at +4 through icon, rank strip and texts to the lock and
// stars at +8. A new part needs an order that fits this stack, or it disappears behind the box or
// covers the texts.
void BuildCell(GameObject& root) {
  auto& cell = root.AddComponent<Profile_Display>();
  cell.boxRenderer = SceneParts::Sprite(root, "Box_Cell", {1.5f, 1.5f}, BoardParts::kPanelOrder + 4);
  // The icon has a child of its own because the root already carries the box's renderer.
  cell.iconRenderer =
      SceneParts::Sprite(SceneParts::Child("Icon", root), "", {1.2f, 1.2f}, BoardParts::kPanelOrder + 5);
  cell.boxRankRend = SceneParts::Sprite(SceneParts::Child("Rank", root, {0, -0.62f, 0}), "Box_Rank", {1.5f, 0.25f},
                                        BoardParts::kPanelOrder + 6);
  cell.textInfo0 = Line(root, "Level", {0, -0.95f}, BoardParts::kPanelOrder + 7);
  cell.textInfo1 = Line(root, "Info", {0, -1.4f}, BoardParts::kPanelOrder + 7);
  GameObject& lock = SceneParts::Child("Lock", root);
  SceneParts::Sprite(lock, "Icon_Lock", {0.6f, 0.6f}, BoardParts::kPanelOrder + 8);
  cell.lockObject = lock;
  cell.allStarSprites = {"Icon_Star", "Icon_StarLegend"};
  // Five stars in a row centred on the cell: x runs -0.5, -0.25, 0, 0.25, 0.5. A different count
  // needs a new start value to stay centred.
  for (int i = 0; i < 5; ++i)
    cell.allStars.emplace_back(SceneParts::Sprite(
        SceneParts::Child("Star" + std::to_string(i), root, {-0.5f + 0.25f * static_cast<float>(i), 0.62f, 0}),
        "Icon_Star", Profile_Display::kFullStar * 0.18f, BoardParts::kPanelOrder + 8));
}

}  // namespace

// The popup belongs to the panel's tree, so the returned reference is good only while that tree
// lives. The object is left inactive; Setup fills both sides and then switches it on.
Popup_ChooseVersionDatas& AddChooseVersionPopup(GameObject& panel) {
  GameObject& object = SceneParts::Child("Popup_ChooseVersionDatas", panel, {0, 0, -10});
  auto& popup = object.AddComponent<Popup_ChooseVersionDatas>();
  BoardParts::Panel(object, {9, 8}).SetSortingOrder(kPopupOrder);
  BoardParts::ModalDim(object, kPopupOrder, kTouch);
  BoardParts::Text(object, "Title", "txt_choose_version", {0, 3.2f}).SetSortingOrder(kPopupOrder + 2);
  // Each tuple points at one Side of the popup, so a single body fills both columns. No badge
  // parent is set on either side, so Popup_ChooseVersionDatas::Fill shows the VIP level as text
  // alone.
  for (auto [side, x, name] : {std::tuple{&popup.server, -2.2f, "Server"}, std::tuple{&popup.device, 2.2f, "Device"}}) {
    GameObject& column = SceneParts::Child(name, object, {x, 0, 0});
    side->textVersion = Line(column, "Version", {0, 2}, kPopupOrder + 2);
    side->textGems = Line(column, "Gems", {0, 1}, kPopupOrder + 2);
    side->textCoins = Line(column, "Coins", {0, 0.3f}, kPopupOrder + 2);
    side->textStars = Line(column, "Stars", {0, -0.4f}, kPopupOrder + 2);
    side->textVipLvl = Line(column, "Vip", {0, -1.1f}, kPopupOrder + 2);
  }
  // Each button stands at the x of its column, -2.2 for the server and 2.2 for the device. A
  // column and its button have to move together, or the player would read one save and pick the
  // other.
  FrontButton(
      object, "Btn_ChooseServer", "txt_on_server", {-2.2f, -2.6f}, popup,
      [&popup] { popup.OnPressedButtonChooseDataOnServer(); }, kPopupOrder);
  FrontButton(
      object, "Btn_ChooseDevice", "txt_on_device", {2.2f, -2.6f}, popup,
      [&popup] { popup.OnPressedButtonChooseDataOnDevice(); }, kPopupOrder);
  object.SetActive(false);
  return popup;
}

namespace {

void BuildCloudSavePanel(GameObject& board) {
  // BuildUserProfile looks this child up by the name "Board_Profile", so the two strings must stay
  // equal.
  GameObject& root = SceneParts::Child("Board_Profile", board, {0, 0, -5});
  auto& panel = root.AddComponent<Board_Profile>();
  OnlineTemplateParts::TitledPanel(root, {9, 11}, "Panel_Board", "txt_cloud_save", 4.6f, kPanelOrder);
  GameObject& caption = SceneParts::Child("SignIn", root, {0, 2.6f, 0});
  caption.AddComponent<engine::TextLabel>().SetSortingOrder(kPanelOrder + 2);
  panel.textSignIn = caption;
  // The three account lines share a parent and can be shown or hidden with one switch. The app
  // version below hangs from the root instead and does not go with them.
  GameObject& info = SceneParts::Child("UserInfo", root);
  panel.textUserName = Line(info, "UserName", {0, 3.2f}, kPanelOrder + 2);
  panel.textUserID = Line(info, "UserID", {0, 2.4f}, kPanelOrder + 2);
  panel.textDataVersion = Line(info, "DataVersion", {0, 1.6f}, kPanelOrder + 2);
  panel.parentUserInfo = info;
  panel.textAppVersion = Line(root, "AppVersion", {0, -3.85f}, kPanelOrder + 2);
  // Places a button in the panel's single column at x 0, so callers give just the height. The
  // press callbacks outlive this function, which is why they capture the panel component and
  // nothing local.
  auto button = [&](const char* name, const char* key, float y, std::function<void()> press) -> ButtonEvents& {
    return FrontButton(root, name, key, {0, y}, panel, std::move(press), kPanelOrder);
  };
  panel.btnSignIn =
      button("Btn_SignIn", "txt_signin", 0.2f, [&panel] { panel.OnPressedButtonSignInGooglePlayGames(); }).gameObject();
  // The platform icon is a child of the sign-in button, so it moves and hides with it. btnSignIn
  // must therefore be set before this line dereferences it.
  panel.iconPlatformRenderer = SceneParts::Sprite(SceneParts::Child("Icon_Platform", *panel.btnSignIn, {-1.7f, 0, 0}),
                                                  "", {0.6f, 0.6f}, kPanelOrder + 4);
  panel.allPlatformIcons = {engine::Sprite::Named("Icon_GooglePlayGames"), engine::Sprite::Named("Icon_GameCenter")};
  ButtonEvents& backup = button("Btn_Backup", "txt_backup", -0.6f, [&panel] { panel.OnPressedButtonBackup(); });
  panel.btnBackup = backup.gameObject();
  // The renderer is taken from the button's own object, so the panel can reach the button's
  // picture without searching for it.
  panel.backupRenderer = backup.gameObject().GetComponent<engine::SpriteRenderer>();
  ButtonEvents& restore = button("Btn_Restore", "txt_restore", -2, [&panel] { panel.OnPressedButtonRestore(); });
  panel.btnRestore = restore.gameObject();
  panel.restoreRenderer = restore.gameObject().GetComponent<engine::SpriteRenderer>();
  button("Btn_Copy", "txt_copy", -2.9f, [&panel] { panel.CopyToClipboard(); });
  // Close stays inside the panel's frame, under the version line.
  button("Btn_Exit", "txt_close", -4.8f, [&panel] { panel.OnPressedButtonExit(); });
  OnlineTemplateParts::ProfileNotices(root, panel);
  // Built while the panel is still active and hidden by its own switch, so opening the panel later
  // does not open the choice too.
  panel.popupChooseVersionDatas = AddChooseVersionPopup(root);
  root.SetActive(false);
}

void BuildUserProfile(GameObject& root) {
  auto& board = root.AddComponent<Board_UserProfile>();
  BoardParts::Panel(root, {9.4f, 15});
  BoardParts::Text(root, "Title", "txt_profile", {0, 6.6f}, BoardParts::kTitleSize);
  // This caption stands at height 5.4, as the user name does, so the two share one place on the
  // page. Its separate parent lets the board switch the caption without touching the name.
  GameObject& signIn = SceneParts::Child("SignIn", root, {0, 5.4f, 0});
  board.textSignIn = BoardParts::Text(signIn, "Text", "", {0, 0});
  board.parentSignIn = signIn;
  board.view.avatarRenderer = SceneParts::Sprite(SceneParts::Child("Avatar", root, {-3.6f, 6.6f, 0}), "", {1.2f, 1.2f},
                                                 BoardParts::kPanelOrder + 2);
  board.view.textUserName = BoardParts::Text(root, "UserName", "", {0, 5.4f});
  board.view.textUserID = BoardParts::Text(root, "UserID", "", {0, 4.7f});
  board.view.textVipLvl = BoardParts::Text(root, "Vip", "", {-2.5f, 3.9f});
  board.view.textStageTarget = BoardParts::Text(root, "StageTarget", "", {0.5f, 3.9f}, BoardParts::kTextSize, {2, 1});
  board.view.textStars = BoardParts::Text(root, "Stars", "", {2.8f, 3.9f}, BoardParts::kTextSize, {2, 1});
  // What the two numbers count, under them as the VIP button is under the VIP level.
  BoardParts::Text(root, "StageTargetLabel", "txt_stage", {0.5f, 3.2f}, 3.4f, {2, 0.6f});
  BoardParts::Text(root, "StarsLabel", "txt_stars", {2.8f, 3.2f}, 3.4f, {2, 0.6f});
  OnlineTemplateParts::ArenaIcon(root, board.view, {3.9f, 3.9f}, BoardParts::kPanelOrder + 2);
  board.btnName = BoardParts::Button(root, "Btn_Name", "txt_rename", {3, 5.4f}, kTouch, board,
                                     [&board] { board.OnPressedButtonRename(); }, {1.6f, 0.7f})
                      .gameObject();
  BoardParts::Button(root, "Btn_Avatar", "txt_avatar", {3.3f, 6.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonChangeAvatar(); }, {2, 0.8f});
  BoardParts::Button(root, "Btn_Vip", "txt_vip", {-2.5f, 3.2f}, kTouch, board, [&board] { board.OnPressedButtonVip(); },
                     {1.4f, 0.6f});
  board.btnId = BoardParts::Button(root, "Btn_Id", "txt_copy", {3, 4.7f}, kTouch, board,
                                   [&board] { board.CopyToClipboard(); }, {1.6f, 0.7f})
                    .gameObject();
  board.view.listColorRankStrings = {{0.79f, 0.78f, 1, 1},
                                     {0.41f, 0.95f, 0.24f, 1},
                                     {0.09f, 0.82f, 1, 1},
                                     {0.84f, 0.56f, 0.15f, 1},
                                     {0.8f, 0.42f, 1, 1}};
  // The list's limits of 2.7 and -5.9 keep it between the labels at 3.2 and the bottom buttons at
  // -6.6. Moving either row means adjusting these two numbers.
  const HangarParts::ScrollParts list = HangarParts::ScrollList(root, "Scroll", 2.7f, -5.9f);
  GameObject& view = SceneParts::Child("View", *list.viewPort);
  board.view.scroll = list.area;
  board.view.boxContent = *list.content;
  board.view.parentView = view;
  // Must be set before the loop below, which hands it to ProfileSection for the prepared cells. It
  // also stays in the view, so cells added later can get the same masking inside the scroll area.
  board.view.prepareCell = [](GameObject& cell) { HangarParts::MaskedInside(cell); };
  // Each pair gives a section's name and the address of the view's field for its container.
  // allTabs receives ships before drones, so changing the order here changes the tab indices.
  for (auto [name, container] :
       {std::pair{"Ships", &board.view.parentShips}, std::pair{"Drones", &board.view.parentDrones}})
    board.view.allTabs.push_back(OnlineTemplateParts::ProfileSection(view, name, kCells, board.view.prepareCell,
                                                                     container, BoardParts::kPanelOrder + 1));
  BoardParts::Button(root, "Btn_BackupRestore", "txt_cloud_save", {-2.3f, -6.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonBackupRestore(); });
  BoardParts::Button(root, "Btn_Back", "txt_back", {2.3f, -6.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonBack(); });
  BuildCloudSavePanel(root);
  // Depends on the call above: the lookup result is dereferenced at once, so the panel has to
  // exist under exactly this name.
  board.popupProfile = root.transform().Find("Board_Profile")->gameObject().GetComponent<Board_Profile>();
  // The settings board's rename and avatar popups, drawn over the page.
  for (auto [path, popup] : {std::pair{"Boards/Popup_Common/Popup_Rename", &board.popupRename},
                             std::pair{"Boards/Popup_Common/Popup_ChangeAvatar", &board.popupChangeAvatar}})
    if (const engine::Template* source = engine::Resources::TryLoad(path)) {
      // Reached only when the template could be loaded. Otherwise the board's popup field keeps
      // its unset value and the loop goes on with the next one.
      GameObject* made = engine::Instantiate(*source, &root.transform());
      made->transform().SetLocalPosition({0, 0, -10});
      // Switched off here so that the popup does not appear together with the page.
      made->SetActive(false);
      *popup = made->GetComponent<Popup>();
    }
  root.SetActive(false);
}

// Under the begin-play board's play button; the button shows only when the component allows.
void BuildSkipTutorial(GameObject& root) {
  auto& skip = root.AddComponent<SkipTutorial>();
  // The root is moved down to where the button belongs. Everything that should be centred on the
  // board has to undo this shift of -5.1.
  root.transform().SetLocalPosition({0, -5.1f, -5});
  GameObject& button = BoardParts::Button(root, "Btn_PlayedBefore", "txt_iplayedbefore", {0, 0}, kTouch, skip, [&skip] {
                         skip.OnPressedButtonIPlayedBefore();
                       }).gameObject();
  button.SetActive(false);
  skip.btnObject = button;
  GameObject& loading = OnlineTemplateParts::Loading(root, -10);
  // Lifts the loading sign by the same 5.1 the root was lowered: -5.1 + 5.1 = 0, the height of the
  // root's parent. The two numbers have to change together.
  loading.transform().SetLocalPosition({0, 5.1f, -10});
  skip.loadingObject = loading;
  skip.popupNoInternet = Notice(root, "Popup_NoInternet", "txt_nointernet", "txt_nointernet_desc");
  // The notice can come back empty, so it is tested before it is moved. It gets the same lift as
  // the loading sign, and z -20 against that sign's -10.
  if (skip.popupNoInternet) skip.popupNoInternet->transform().SetLocalPosition({0, 5.1f, -20});
}

void BuildGiftCode(GameObject& root) {
  auto& popup = root.AddComponent<BoardGiftCode>();
  root.transform().SetLocalPosition({0, 0, -20});
  OnlineTemplateParts::TitledPanel(root, {9, 10}, "Panel_Board", "txt_giftcode", 4, kPanelOrder);
  GameObject& input = SceneParts::Child("Input", root, {0, 2.2f, 0});
  // The box takes the code as typed: tapped, it focuses the field over it.
  auto& field = input.AddComponent<engine::TextField>();
  // The press lambda holds the text field by reference; field and button sit in the same input
  // object's tree, so they go away together.
  BoardParts::InFrontOf(
      BoardParts::Button(input, "Box_Input", "", {0, 0}, kTouch, popup, [&field] { field.Focus(); }, {6, 1.1f}),
      kPanelOrder);
  // One label serves both the popup, as its code input, and the text field, as the place where
  // typed characters appear.
  popup.giftCodeInput = Line(input, "Text", {0, 0}, kPanelOrder + 3);
  // Without this, typed angle brackets could be taken as markup and vanish from the shown code.
  popup.giftCodeInput->SetRichText(false);
  field.textComponent = popup.giftCodeInput;
  field.characterLimit = kGiftCodeLength;
  field.onChangeText = [&popup](const std::string& text) { popup.OnChangeText(text); };
  popup.textNotice = Line(root, "Notice", {0, 1.1f}, kPanelOrder + 2);
  FrontButton(
      root, "Btn_Fanpage", "txt_fanpage", {-1.9f, -1.8f}, popup, [&popup] { popup.OnPressedButtonFanpage(); },
      kPanelOrder);
  FrontButton(
      root, "Btn_Group", "txt_fbgroup", {1.9f, -1.8f}, popup, [&popup] { popup.OnPressedButtonFBGroup(); },
      kPanelOrder);
  FrontButton(
      root, "Btn_Redeem", "txt_redeem", {-1.9f, -3.6f}, popup, [&popup] { popup.GetGiftCode(); }, kPanelOrder);
  FrontButton(
      root, "Btn_Exit", "txt_close", {1.9f, -3.6f}, popup, [&popup] { popup.OnPressedButtonExit(); }, kPanelOrder);
  // The reward cover is as large as the form, 9 by 10, and uses the popup order instead of the
  // panel order, so it hides the form while rewards are shown. It has its own button to leave it.
  GameObject& cover = SceneParts::Child("Cover", root, {0, 0, -5});
  SceneParts::Sprite(cover, "Panel_Notice", {9, 10}, kPopupOrder);
  BoardParts::ModalDim(cover, kPopupOrder, kTouch);
  BoardParts::Text(cover, "Title", "txt_rewards", {0, 3.8f}, BoardParts::kTitleSize).SetSortingOrder(kPopupOrder + 2);
  FrontButton(
      cover, "Btn_ExitCover", "txt_ok", {0, -3.6f}, popup, [&popup] { popup.OnPressedButtonExitRewardCover(); },
      kPopupOrder);
  GameObject& rewards = SceneParts::Child("Rewards", cover, {0, 1.6f, -1});
  // Set ahead of the RaiseCell calls below, so the order is already in place when the cells are
  // raised. It equals the order of the cover's title.
  popup.cellsInFront = kPopupOrder + 2;
  // When the reward template cannot be loaded, no cells are prepared, but the cover and its button
  // are still built.
  if (const engine::Template* cell = engine::Resources::TryLoad(kBoxRewardsTemplate))
    for (int i = 0; i < kGiftCells; ++i) {
      GameObject* made = engine::Instantiate(*cell, &rewards.transform());
      popup.RaiseCell(*made);
      // Prepared cells start hidden, so a code with fewer than four rewards leaves no blank boxes.
      made->SetActive(false);
    }
  popup.parentRewards = rewards;
  popup.coverRewards = cover;
  cover.SetActive(false);
  // The loading sign and the failure notice hang from the root, not from the cover, so they can
  // show while the cover is off.
  popup.loadingObj = OnlineTemplateParts::Loading(root, -8);
  popup.popupFailed = Notice(root, "Popup_Failed", "txt_giftcode", "");
  root.SetActive(false);
}

}  // namespace

void RegisterOnlineTemplates() {
  RegisterRewardTemplates();
  engine::Resources::RegisterTemplate(BoardGiftCode::kTemplate, BuildGiftCode);
  engine::Resources::RegisterTemplate(Profile_Display::kTemplate, BuildCell);
  engine::Resources::RegisterTemplate("Boards/Board_UserProfile", BuildUserProfile);
  engine::Resources::RegisterTemplate(Popup_Profile::kTemplate, BuildProfilePopup);
  engine::Resources::RegisterTemplate(SkipTutorial::kTemplate, BuildSkipTutorial);
  engine::Resources::RegisterTemplate(Board_AccountSettings::kTemplate, BuildAccountSettings);
  // Gives the daily reset its step for the report count. Setting the count back to 0 returns the
  // full kReportsPerDay to the player.
  DailyReset::Fill(DailyReset::Step::CountDailyReport, [] { Popup_Profile::SetCountDailyReport(0); });
  // The pool number goes into both the template's name and its builder, so the two cannot drift
  // apart. With 90035 the name becomes "PoolingObjects/Texts/Notice_90035".
  engine::Resources::RegisterTemplate(
      "PoolingObjects/Texts/Notice_" + std::to_string(Board_Profile::kNoticeTextPool), [](GameObject& root) {
        PooledMarks::BuildFloatingText(root, Board_Profile::kNoticeTextPool, BoardParts::kTextSize);
      });
}
