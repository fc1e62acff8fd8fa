#pragma once
// One cell of a profile view: a ship, a drone, a tech stat, an item or a device, with its
// picture, up to two text lines, a rank box, a lock and a star rating. Parts a cell lacks are
// skipped. A locked cell is greyed ("_EffectAmount" 1) and shows its lock.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class Profile_Display : public engine::Component {
 public:
  // A cell as the profile views add them when their prepared cells run out.
  static constexpr const char* kTemplate = "Boards/Popup_Common/Profile_Display";
  static constexpr engine::Vector2 kFullStar{1.28f, 1.28f};
  static constexpr engine::Vector2 kHalfStar{0.64f, 1.28f};

  // ---- scene data ----
  engine::Ref<engine::SpriteRenderer> boxRenderer, iconRenderer, boxRankRend;
  engine::Ref<engine::TextLabel> textInfo0, textInfo1;
  engine::Ref<engine::GameObject> lockObject;
  std::vector<engine::Ref<engine::SpriteRenderer>> allStars;  // left to right
  std::vector<std::string> allStarSprites;                    // 0 normal, 1 legendary

  void SetInfo(const std::string& sprite, bool active, const std::string& text);
  void SetInfo(const std::string& sprite, bool active, const std::string& text0, const std::string& text1);
  // star -1 hides every star.
  void SetStarAndRank(float star, bool isLegend, engine::Color rankColour);
  void SetStars(float star, bool isLegend);

 private:
  void SetPicture(const std::string& sprite, bool active);
};
