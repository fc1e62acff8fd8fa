/*
 * Flies icon copies from a start to a target and keeps the used ones for later bursts. Each Show
 * ends in StartBurst, which turns away a missing target and otherwise starts the Burst coroutine;
 * that takes one seed per frame from FreeSeed, dresses it and sends it off through its EffectMove.
 * The static calls reach the host through Instance, which Awake sets. Bursts that overlap share
 * the host's callback and its pool of seeds.
 */
#include "game/ui/rewards/BonusEffect.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/debug/Debug.h"
#include "game/ui/rewards/EffectMove.h"

namespace BE {

namespace {

constexpr int kTransformStartOrder = 4;
constexpr int kPointStartOrder = 1;

float Draw(const BonusEffect::DualValue& range) { return engine::Random::Global().Range(range.value1, range.value2); }

}  // namespace

// Has to run before any burst, since FreeSeed parents new seeds to the container made here.
void BonusEffect::Awake() {
  Instance = this;
  allSeed = &engine::GameObject::Create("All Seed");
}

void BonusEffect::ShowStatic(engine::Transform& start, engine::Transform* target, const engine::Sprite& iconBonus,
                             std::function<void()> onEnd, float objScale, int number) {
  if (!Instance) return;
  // Stored before Show, because the first seed leaves, with its copy of the callback, inside that
  // call.
  Instance->onEnd = std::move(onEnd);
  Instance->Show(start, target, iconBonus, objScale, number);
}

void BonusEffect::ShowStatic(engine::Vector3 start, engine::Transform* target, const engine::Sprite& iconBonus,
                             std::function<void()> onEnd) {
  if (!Instance) return;
  Instance->onEnd = std::move(onEnd);
  Instance->Show(start, target, iconBonus);
}

void BonusEffect::Show(engine::Transform& start, engine::Transform* target, const engine::Sprite& iconBonus,
                       float objScale, int number) {
  StartBurst({&start, {}, true}, target, iconBonus, objScale, number == -1 ? countSeed : number, kTransformStartOrder);
}

void BonusEffect::Show(engine::Vector3 start, engine::Transform* target, const engine::Sprite& iconBonus) {
  StartBurst({nullptr, start, false}, target, iconBonus, -1, countSeed, kPointStartOrder);
}

void BonusEffect::StartBurst(Origin origin, engine::Transform* target, const engine::Sprite& icon, float objScale,
                             int count, int sortingOrder) {
  if (!target) {
    Morvix::Utility::Debug::LogWarning("BonusEffect: a burst without a target point is not shown");
    return;
  }
  StartRoutine(Burst(std::move(origin), target, icon, objScale, count, sortingOrder));
}

void BonusEffect::SetSeedActiveStatic(bool _active) {
  if (Instance) Instance->SetSeedActive(_active);
}

void BonusEffect::SetSeedActive(bool _active) { allSeed->SetActive(_active); }

// Icon, origin and target are held by value or by Ref, because the coroutine runs on for frames
// after the caller's references may have ended.
engine::Routine BonusEffect::Burst(Origin origin, engine::Ref<engine::Transform> target, engine::Sprite icon,
                                   float objScale, int count, int sortingOrder) {
  engine::Random& random = engine::Random::Global();
  for (int emitted = 0; emitted < count; ++emitted) {
    // Checked for each seed, as either end can be destroyed between frames. `followed` tells a
    // lost start transform from a fixed point, whose `follow` is null from the outset.
    if (target == nullptr || (origin.followed && origin.follow == nullptr)) co_return;
    const engine::Vector3 start = origin.followed ? origin.follow->position() : origin.point;
    const float rx = random.Range(-0.5f, 0.5f);
    const float ry = random.Range(-0.5f, 0.5f);

    engine::GameObject& seed = FreeSeed(sortingOrder);
    auto& mover = *seed.GetComponent<EffectMove>();
    // Copied per seed, so replacing the host's callback during a burst affects only the seeds
    // still to leave.
    mover.onEnd = onEnd;
    seed.SetActive(true);
    seed.GetComponent<engine::SpriteRenderer>()->SetSprite(icon);
    seed.transform().SetPosition({start.x + rx, start.y + ry, start.z});
    const float scale = objScale == -1 ? Draw(size) : objScale;
    seed.transform().SetLocalScale(engine::Vector3::one() * scale);

    // The bend point lies `radius` away from the scattered start, not from the origin: 90 degrees
    // with a radius of 1 puts it one unit straight above the seed.
    const float angle = static_cast<float>(random.Range(0, 360)) * std::numbers::pi_v<float> / 180;
    const engine::Vector3 bend{start.x + rx + radius * std::cos(angle), start.y + ry + radius * std::sin(angle),
                               start.z};
    mover.Move(bend, *target, Draw(speedSeed));
    co_await engine::NextFrame{};
  }
}

engine::GameObject& BonusEffect::FreeSeed(int sortingOrder) {
  for (const auto& seed : listSeed)
    if (seed && !seed->activeInHierarchy()) return *seed;
  engine::GameObject& seed = engine::GameObject::Create("Seed", &allSeed->transform());
  seed.SetLayer(kUILayer);
  seed.AddComponent<engine::SpriteRenderer>().SetSortingOrder(sortingOrder);
  seed.AddComponent<EffectMove>();
  listSeed.emplace_back(seed);
  return seed;
}

}  // namespace BE
