/*
 * Assembles a complete notice under a given root and returns it hidden, with its labels and
 * buttons already wired. Positions are measured from the panel's centre, so a larger size moves
 * the texts up and the buttons down, leaving room between them.
 */
#include "game/home/notices/NoticeTemplate.h"

#include "engine/render/TextLabel.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/ModalDim.h"

namespace NoticeTemplate {

Popup_Notices& Build(engine::GameObject& root, const char* headerKey, const char* infoKey, engine::Vector2 size) {
  auto& notice = root.AddComponent<Popup_Notices>();
  root.transform().SetLocalPosition({0, 0, -30});
  BoardParts::Panel(root, size, "Panel_Notice").SetSortingOrder(kNoticeOrder);
  constexpr int kTouch = PhysicsLayers::touchControls;
  BoardParts::ModalDim(root, kNoticeOrder, kTouch);
  // With the default size of 8.4 by 6, top is 3 and bottom is -3: the header sits at 2.2, the info
  // at 0.6 and the buttons at -1.8, with texts 7.6 wide.
  const float top = size.y / 2;
  const float bottom = -size.y / 2;
  engine::TextLabel& header =
      BoardParts::Text(root, "Header", headerKey, {0, top - 0.8f}, BoardParts::kTitleSize, {size.x - 0.8f, 1.2f});
  engine::TextLabel& info =
      BoardParts::Text(root, "Info", infoKey, {0, top - 2.4f}, BoardParts::kTextSize, {size.x - 0.8f, 2.4f});
  // Both texts are lifted above the panel's own order, or the panel could cover them.
  header.SetSortingOrder(kNoticeOrder + 2);
  info.SetSortingOrder(kNoticeOrder + 2);
  notice.textHeader = header;
  notice.textInfo = info;
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Confirm", "txt_ok", {-1.9f, bottom + 1.2f}, kTouch, notice,
                                           [&notice] { notice.OnPressedButtonConfirm(); }),
                        kNoticeOrder);
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Exit", "txt_close", {1.9f, bottom + 1.2f}, kTouch, notice,
                                           [&notice] { notice.OnPressedButtonExit(); }),
                        kNoticeOrder);
  // Hidden last, once all is built; SetPopup activates it when there is something to say.
  root.SetActive(false);
  return notice;
}

}  // namespace NoticeTemplate
