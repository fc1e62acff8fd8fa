#pragma once
// The ship models the hangar, the device board and the new-ship popup show: the templates
// "Prefabs/HomePlayers/Player_" + id (a picture with a skeleton whose animations are "idle"
// and "idle2" and whose skins are "Skin1".."Skin5"), and the idle loop they play: "idle" for
// 5 s, then "idle2" once, again and again.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HomePlayerIdle : public engine::Component {
 public:
  static constexpr float kIdleSeconds = 5;
  void OnEnable() override;

 private:
  engine::Routine Loop();
};

namespace ShipModel {

// The drawing order of a model's picture in the band of the board showing it: over its panel.
inline constexpr int kModelOrder = 30;

std::string TemplatePath(int shipId);
// Registers the 22 model templates.
void RegisterTemplates();
// Destroys the models under `holder` and puts the model of `shipId` there, shown; nullptr
// when the ship has no model.
engine::GameObject* Show(engine::Transform& holder, int shipId);

}  // namespace ShipModel
