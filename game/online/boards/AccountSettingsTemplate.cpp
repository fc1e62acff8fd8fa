/*
 * Builds the account settings board and its link-account popup as object trees, stores the parts
 * that the board components need in their fields, and connects the buttons to their methods.
 * BuildAccountSettings makes the main panel and calls BuildLinkAccount near the end; the popup
 * hangs under the panel's root and is handed to the board component. Both trees are left inactive,
 * so nothing shows until other code activates them.
 */
#include "game/online/boards/AccountSettingsTemplate.h"

#include <functional>
#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/online/boards/Board_AccountSettings.h"
#include "game/online/boards/OnlineTemplateParts.h"

using engine::GameObject;
using OnlineTemplateParts::FrontButton;
using OnlineTemplateParts::kPanelOrder;
using OnlineTemplateParts::kPopupOrder;
using OnlineTemplateParts::Line;

namespace {

void BuildLinkAccount(GameObject& panel, Board_AccountSettings& owner) {
  GameObject& object = SceneParts::Child("Board_LinkAccount", panel, {0, 0, -10});
  auto& popup = object.AddComponent<Board_LinkAccount>();
  OnlineTemplateParts::TitledPanel(object, {8, 7}, "Panel_Notice", "txt_link_account", 2.6f, kPopupOrder);
  // Places each popup button at x 0 and in the popup's order. The handlers hold a reference to
  // popup, which must therefore live as long as the buttons; it sits on the object they are built
  // under.
  const auto button = [&](const char* name, const char* key, float y, std::function<void()> press) -> GameObject& {
    return FrontButton(object, name, key, {0, y}, popup, std::move(press), kPopupOrder).gameObject();
  };
  // Btn_GooglePlay and Btn_Anonymous share one spot, y = 1. Both are stored on the popup, so its
  // code can reach each of them.
  popup.btnSignInGPG = button("Btn_GooglePlay", "txt_signingoogle", 1, [&popup] { popup.OnClickGooglePlaySignIn(); });
  popup.btnSignInAno =
      button("Btn_Anonymous", "txt_signingamecenter", 1, [&popup] { popup.OnClickGameCenterSignIn(); });
  button("Btn_Facebook", "txt_signinfacebook", -0.4f, [&popup] { popup.OnClickFacebookSignIn(); });
  button("Btn_Exit", "txt_close", -2.4f, [&popup] { popup.OnPressedButtonExit(); });
  owner.boardLinkAccount = popup;
  object.SetActive(false);
}

}  // namespace

void BuildAccountSettings(GameObject& root) {
  auto& panel = root.AddComponent<Board_AccountSettings>();
  root.transform().SetLocalPosition({0, 0, -20});
  BoardParts::Panel(root, {9, 14}).SetSortingOrder(kPanelOrder);
  BoardParts::ModalDim(root, kPanelOrder, OnlineTemplateParts::kTouch);
  // Groups the account content alone; the close button and the popup hang on the root, so hiding
  // this group leaves them in place.
  GameObject& boards = SceneParts::Child("Boards", root);
  panel.parentBoards = boards;
  BoardParts::Text(boards, "Title", "txt_account", {0, 3.6f}, BoardParts::kTitleSize).SetSortingOrder(kPanelOrder + 2);
  panel.textUserName = Line(boards, "UserName", {0, 2.6f}, kPanelOrder + 2);
  panel.textUserID = Line(boards, "UserID", {0, 1.9f}, kPanelOrder + 2);

  GameObject& link = SceneParts::Child("LinkAccount", boards, {0, -0.56f, 0});
  panel.parentLinkAccount = link;
  GameObject& background = SceneParts::Child("Background", link);
  // Sorting rises from the panel to this box (+1) to the text lines (+2), so the box does not
  // cover the text.
  SceneParts::Sprite(background, "Box_Section", {8, 2.4f}, kPanelOrder + 1);
  panel.bgParentLinkAccount = background;
  panel.btnOpenLinkAccount = FrontButton(
                                 link, "Btn_LinkAccount", "txt_link_account", {0, -1.55f}, panel,
                                 [&panel] { panel.OnPressedButtonLinkAccount(); }, kPanelOrder)
                                 .gameObject();

  GameObject& backUp = SceneParts::Child("BackUp", boards, {0, -1.2f, 0});
  panel.parentBackUp = backUp;
  panel.textDataVersion = Line(backUp, "DataVersion", {0, 0.2f}, kPanelOrder + 2);
  auto& backup = FrontButton(
      backUp, "Btn_Backup", "txt_backup", {-2.1f, -0.8f}, panel, [&panel] { panel.OnPressedButtonBackup(); },
      kPanelOrder);
  // Looked up on the button's own object, so FrontButton must keep its SpriteRenderer there.
  panel.backupRenderer = backup.gameObject().GetComponent<engine::SpriteRenderer>();
  auto& restore = FrontButton(
      backUp, "Btn_Restore", "txt_restore", {2.1f, -0.8f}, panel, [&panel] { panel.OnPressedButtonRestore(); },
      kPanelOrder);
  panel.restoreRenderer = restore.gameObject().GetComponent<engine::SpriteRenderer>();
  FrontButton(
      backUp, "Btn_Copy", "txt_copy", {0, -2.2f}, panel, [&panel] { panel.CopyToClipboard(); }, kPanelOrder);

  FrontButton(
      root, "Btn_Exit", "txt_close", {0, -6.2f}, panel, [&panel] { panel.OnPressedButtonExit(); }, kPanelOrder);
  OnlineTemplateParts::ProfileNotices(root, panel);
  BuildLinkAccount(root, panel);
  root.SetActive(false);
}
