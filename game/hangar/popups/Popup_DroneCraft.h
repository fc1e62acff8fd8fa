#pragma once
// The craft (rank-up) popup of the ship and drone hangars: the cards held against the cards the
// next rank needs, its gem price, the rank change, the level-cap gain and, for a drone, the
// damage gain. Ids above 20000 are drones. The owning board's craft button does the rank-up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Popup_DroneCraft : public engine::Component {
 public:
  static constexpr float kBarWidth = 3.1f, kBarHeight = 0.58f;

  std::vector<engine::Ref<engine::SpriteRenderer>> boxRenderers, rankRenderers, iconRenderers;  // two each
  std::vector<engine::Ref<engine::GameObject>> slots;                                           // current and next rank
  engine::Ref<engine::GameObject> evolveEffect;
  engine::Ref<engine::TextLabel> textHeader, textUpgradeHeader, textLabelCraft, textProgress, textToCraft, textMaxLvl,
      textDamage, textAbility;
  engine::Ref<engine::SpriteRenderer> progressRenderer, btnCraftRenderer;
  std::vector<std::string> listColorHexStrings;  // by rank 0..6
  std::vector<engine::Color> toCraftColors;      // cards short, cards enough
  std::vector<engine::Sprite> allRankSprites;    // badges from rank A

  // `listBoxSprites`: the board's frames, by rank + 1.
  void SetPopup(int droneIndex, const engine::Sprite& avatar, const std::vector<engine::Sprite>& listBoxSprites);
};
