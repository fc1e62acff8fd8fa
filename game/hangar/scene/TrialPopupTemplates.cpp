// The templates of the two trial notices: a trial won and a trial ended.
#include "engine/core/Resources.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/models/ShipModel.h"
#include "game/hangar/popups/TrialNotices.h"
#include "game/hangar/popups/TrialPopups.h"
#include "game/hangar/scene/HangarTemplates.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using namespace HangarParts;

namespace {

// Twenty steps above the order InFront gives by default, so a notice draws over ordinary popup
// parts.
constexpr int kFront = kPopupOrder + 22;

// The notice with its header, info, confirm and exit, then the ship's holder, pilot and texts.
void BuildTrialNotice(GameObject& root, TrialShipPopup& popup, const std::string& texts) {
  // The popup component must already be on the root, and extra parts must be added before this
  // call, because it ends with passes over the whole tree and then hides it. The texts argument is
  // a key prefix: "txt_trytrial" yields "txt_trytrial_header" and "txt_trytrial_info".
  root.transform().SetLocalPosition({0, 0, -22});
  BoardParts::Panel(root, {9, 10}, "Panel_Notice").SetSortingOrder(kFront - 2);
  popup.textHeader = BoardParts::Text(root, "Header", texts + "_header", {0, 4.2f}, BoardParts::kTitleSize, {8, 0.9f});
  popup.textInfo = BoardParts::Text(root, "Info", texts + "_info", {0, 3.3f}, 4.5f, {8, 0.8f});
  popup.parentTrialShips = SceneParts::Child("Ship", root, {0, 1, -0.1f}).transform();
  // This is a difference, not an order: added to the model's base order it gives kFront + 4, ahead
  // of the notice's own texts.
  popup.modelOrderRaise = kFront + 4 - ShipModel::kModelOrder;
  popup.pilot = Picture(root, "Pilot", "", {-3, 1, -0.1f}, {1.4f, 1.4f}, kFront);
  // Entry k belongs to ship kFirstShip + k, so a lookup by ship number has to subtract kFirstShip.
  for (int k = 0; k < Player_Saved_Datas::kShips; ++k)
    popup.allPilots.push_back(engine::Sprite::Named("Pilot_" + std::to_string(Player_Saved_Datas::kFirstShip + k)));
  popup.textName = Label(root, "Name", {0, -1.1f}, {8, 0.8f}, BoardParts::kTitleSize, kFront);
  popup.textRank = Label(root, "Rank", {-1.8f, -2}, {3.4f, 0.6f}, 4.5f, kFront);
  popup.textLevel = Label(root, "Level", {1.8f, -2}, {3.4f, 0.6f}, 4.5f, kFront);
  BoardParts::Button(root, "Btn_Confirm", "txt_ok", {-1.9f, -4}, kTouch, popup,
                     [&popup] { popup.OnPressedButtonConfirm(); });
  BoardParts::Button(root, "Btn_Exit", "txt_close", {1.9f, -4}, kTouch, popup,
                     [&popup] { popup.OnPressedButtonExit(); });
  // The header, info and buttons were made without an order of their own and are lifted here. The
  // root's panel is skipped and stays two steps behind them.
  InFront(root, kFront);
  KeepSizes(root);
  root.SetActive(false);
}

void BuildTryShip(GameObject& root) {
  auto& popup = root.AddComponent<Popup_TryShip>();
  // Made before the shared build so that the closing passes there cover this label too.
  popup.textTrialTime = Label(root, "TrialTime", {0, -2.8f}, {8, 0.6f}, 4.5f, kFront);
  BuildTrialNotice(root, popup, "txt_trytrial");
}

void BuildTrialExpried(GameObject& root) {
  BuildTrialNotice(root, root.AddComponent<Popup_TrialExpried>(), "txt_trialended");
}

}  // namespace

namespace HangarTemplates {

void RegisterTrialPopups() {
  engine::Resources::RegisterTemplate(Popup_TryShip::kTemplate, BuildTryShip);
  engine::Resources::RegisterTemplate(Popup_TrialExpried::kTemplate, BuildTrialExpried);
  // The call returns a reference to a stored hook, and the assignment replaces whatever it held.
  // It has to happen before the board first uses the hook.
  Board_Players::showEndedTrials() = &TrialNotices::ShowEnded;
}

}  // namespace HangarTemplates
