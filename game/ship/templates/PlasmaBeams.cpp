#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/beams/Beam.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ship/templates/ShipTemplates.h"

namespace {

constexpr int kLevels = 6;
constexpr float kBeamSpacing = 0.5f;
constexpr float kUp = 90;  // a beam's angle is from +x
constexpr float kBaseWidth = 0.6f, kWidthPerLevel = 0.15f;
constexpr float kMuzzleY = 0.7f;

// The secret weapon of beam level `level`: one beam at levels 1 and 2, two at 3 and 4, three
// at 5 and 6, each wider than the level below. They report what they touch; the skill hurts it.
void BuildPlasmaBeams(engine::GameObject& root, int level) {
  const int beams = 1 + (level - 1) / 2;
  for (int i = 0; i < beams; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(beams - 1) / 2) * kBeamSpacing;
    engine::GameObject& object = SceneParts::Child("PlasmaBeam" + std::to_string(i), root, {x, kMuzzleY, 0});
    object.transform().SetLocalEulerAngles({0, 0, kUp});
    auto& line = SceneParts::Child("Line", object).AddComponent<engine::LineRenderer>();
    line.material().SetMainTexture("Beam_Plasma");
    auto& beam = object.AddComponent<Beam>();
    beam.lineRenderer = line;
    beam.layerMask = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
    beam.beamType = BeamType::Single;
    beam.beamSize = kBaseWidth + kWidthPerLevel * static_cast<float>(level);
    beam.BeamFrames = {"Beam_Plasma"};
  }
}

}  // namespace

namespace ShipTemplates {

void RegisterPlasmaBeams() {
  for (int level = 1; level <= kLevels; ++level)
    engine::Resources::RegisterTemplate("Prefabs/PlayerSkills/PlasmaBeamLv" + std::to_string(level),
                                        [level](engine::GameObject& root) { BuildPlasmaBeams(root, level); });
}

}  // namespace ShipTemplates
