#pragma once
// The host of the currency fly effect: a burst sends icon copies, the seeds, from a start
// point to a target, one new seed per frame. Seeds are kept under the container "All Seed"
// and reused once they have landed; the list only grows to the most flying at once.
//
//   BE::BonusEffect::ShowStatic(cell.transform(), &coinCounter, coinSprite, nullptr, -1, -1);
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace BE {

class BonusEffect : public engine::Component {
 public:
  // The inclusive bounds of a uniform random draw.
  struct DualValue {
    float value1 = 0;
    float value2 = 0;
  };

  // The layer the seeds draw in.
  static constexpr int kUILayer = 5;

  float radius = 1;                                       // distance of a seed's bend point from its start
  int countSeed = 50;                                     // seeds of a burst when the caller gives no count
  DualValue speedSeed;                                    // seed speeds
  DualValue size;                                         // seed scales when the caller gives no scale
  std::function<void()> onEnd;                            // handed to each seed of the next burst
  std::vector<engine::Ref<engine::GameObject>> listSeed;  // every seed made
  engine::Ref<engine::GameObject> allSeed;                // their container

  // The host of the current scene.
  static inline engine::Ref<BonusEffect> Instance;

  // Store `onEnd` in the host and start a burst on it; nothing without a host. An
  // `objScale` of -1 draws each seed's size, a `number` of -1 sends `countSeed` seeds.
  static void ShowStatic(engine::Transform& start, engine::Transform* target, const engine::Sprite& iconBonus,
                         std::function<void()> onEnd, float objScale, int number);
  // `countSeed` seeds of drawn sizes from a fixed point.
  static void ShowStatic(engine::Vector3 start, engine::Transform* target, const engine::Sprite& iconBonus,
                         std::function<void()> onEnd);
  // A burst that keeps the current `onEnd`. The start transform is read every frame, so a
  // moving start drags the burst along.
  void Show(engine::Transform& start, engine::Transform* target, const engine::Sprite& iconBonus, float objScale,
            int number);
  void Show(engine::Vector3 start, engine::Transform* target, const engine::Sprite& iconBonus);

  static void SetSeedActiveStatic(bool _active);
  void SetSeedActive(bool _active);

  void Awake() override;

 private:
  // Where a burst starts: a transform followed while it lives, or a fixed point.
  struct Origin {
    engine::Ref<engine::Transform> follow;
    engine::Vector3 point;
    bool followed = false;
  };
  void StartBurst(Origin origin, engine::Transform* target, const engine::Sprite& icon, float objScale, int count,
                  int sortingOrder);
  engine::Routine Burst(Origin origin, engine::Ref<engine::Transform> target, engine::Sprite icon, float objScale,
                        int count, int sortingOrder);
  // The first seed not active in the scene, or a new one drawn at `sortingOrder`.
  engine::GameObject& FreeSeed(int sortingOrder);
};

}  // namespace BE
