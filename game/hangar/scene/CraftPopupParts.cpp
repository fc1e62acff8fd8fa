/*
 * Builds the craft popup as a tree of child objects and stores references to them in its
 * Popup_DroneCraft component, which the caller gets back to fill and show. The parts run down the
 * panel from the header through two rank slots, the upgrade line and its progress bar to the text
 * lines. Sorting orders rise from frame to icon to badge, so that the later part covers the
 * earlier one.
 */
#include "game/hangar/scene/CraftPopupParts.h"

#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/popups/Popup_DroneCraft.h"
#include "game/hangar/scene/TemplateParts.h"

namespace HangarParts {

Popup_DroneCraft& CraftPopup(engine::GameObject& board, const std::string& frameSprite) {
  engine::GameObject& object = PopupPanel(board, "Popup_Craft", "", kCraftPopupSize);
  auto& popup = object.AddComponent<Popup_DroneCraft>();
  popup.textHeader = Label(object, "Header", {0, 4.6f}, {6, 0.9f}, BoardParts::kTitleSize);
  constexpr float kSlotsY = 2.9f;
  // Slot 0 stands at x -2.4 and slot 1 at 2.4. A pass appends one entry to each of the four lists,
  // so an index means the same slot in all of them.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& slot =
        SceneParts::Child("Slot" + std::to_string(i), object, {-2.4f + 4.8f * static_cast<float>(i), kSlotsY, 0});
    popup.boxRenderers.push_back(SceneParts::Sprite(slot, frameSprite, {1.8f, 1.8f}, kPopupOrder + 2));
    popup.iconRenderers.push_back(Picture(slot, "Icon", "", {0, 0, -0.01f}, {1.3f, 1.3f}, kPopupOrder + 3));
    popup.rankRenderers.push_back(Picture(slot, "Rank", "", {0.7f, 0.7f, -0.02f}, {0.5f, 0.5f}, kPopupOrder + 4));
    popup.slots.push_back(slot);
  }
  engine::GameObject& effect = SceneParts::Child("Evolve", object, {0, kSlotsY, -0.01f});
  SceneParts::Sprite(effect, "Arrow_Evolve", {1, 0.6f}, kPopupOrder + 3);
  popup.evolveEffect = effect;
  popup.textUpgradeHeader = Label(object, "UpgradeHeader", {0, 1.45f}, {8, 0.6f});
  popup.progressRenderer = Picture(object, "Progress", "Bar_Fill", {0, 0.6f, -0.01f}, {3.1f, 0.58f}, kPopupOrder + 3);
  // The count reads over its bar however far the bar has grown.
  popup.textProgress = Label(object, "ProgressText", {0, 0.6f}, {3.4f, 0.5f}, 4.5f, kPopupOrder + 5);
  popup.textToCraft = Label(object, "ToCraft", {0, -0.1f}, {8, 0.5f});
  popup.textMaxLvl = Label(object, "MaxLvl", {0, -0.95f}, {8, 0.9f});  // its gain is drawn larger
  popup.textDamage = Label(object, "Damage", {0, -1.8f}, {8, 0.5f});
  popup.textAbility = Label(object, "Ability", {0, -2.85f}, {8, 1.1f});  // up to two lines
  popup.listColorHexStrings = {"CAC6FF", "68F33D", "17D1FF", "D69027", "CB6CFF", "FF5A5A", "FFD933"};
  popup.toCraftColors = {engine::Color::red(), engine::Color::green()};
  // The list starts with badge 2, so badge n sits at index n - 2, and badge 6 at 4.
  for (int rank = 2; rank <= 6; ++rank)
    popup.allRankSprites.push_back(engine::Sprite::Named("Badge_Rank_" + std::to_string(rank)));
  KeepSizes(object);  // the frames, pictures and badges the board gives keep their places' sizes
  return popup;
}

}  // namespace HangarParts
