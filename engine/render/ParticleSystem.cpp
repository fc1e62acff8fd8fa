#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/RenderWorld.h"

namespace engine {

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEachSystem(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return emitting_ || !particles_.empty();
  auto systems = gameObject().GetComponentsInChildren<ParticleSystem>();
  return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* s) { return s->IsAlive(false); });
}

void ParticleSystem::PlaySelf() {
  if (playing_ && emitting_) return;
  if (!playing_) {
    time_ = 0;
    timeCredit_ = distanceCredit_ = 0;
    random_.Seed(autoSeed_ ? RenderWorld::Of(world()).NextParticleSeed() : seed_);
  }
  playing_ = emitting_ = true;
  lastEmitterPosition_ = transform().position();
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
  emitting_ = false;
  playing_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Spawn(int count) {
  WorldPose pose = WorldPose::Of(transform());
  const bool worldSpace = main_.simulationSpace == ParticleSpace::World;
  for (int i = 0; i < count && particleCount() < main_.maxParticles; ++i) {
    Particle p;
    Vector2 offset = shape_.radius > 0 ? random_.insideUnitCircle() * shape_.radius : Vector2{};
    float turn = random_.Range(-shape_.angle, shape_.angle) * kDeg2Rad;
    Vector3 direction{-std::sin(turn), std::cos(turn), 0};  // the object's up, turned
    p.velocity = direction * main_.startSpeed.Pick(random_);
    p.lifetime = std::max(main_.startLifetime.Pick(random_), 1e-4f);
    p.size = main_.startSize.Pick(random_);
    p.color = main_.startColor;
    if (worldSpace) {
      p.position = Vector3(pose.Apply(offset));
      p.position.z = pose.position.z;
      p.velocity = pose.rotation * p.velocity;
    } else {
      p.position = offset;
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::Move(float dt) {
  const float fall = main_.gravityModifier * 9.81f * dt;
  const bool worldSpace = main_.simulationSpace == ParticleSpace::World;
  PhysicsWorld2D* physics = collision_.enabled ? &PhysicsWorld2D::Of(world()) : nullptr;
  WorldPose pose = WorldPose::Of(transform());
  auto toWorld = [&](Vector3 p) {
    if (worldSpace) return p;
    Vector2 at = pose.Apply(p);
    return Vector3{at.x, at.y, pose.position.z + p.z};
  };
  for (Particle& p : particles_) {
    Vector3 before = p.position;
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
    if (!physics) continue;
    Vector3 velocity = worldSpace ? p.velocity : pose.rotation * p.velocity;
    if (collisions_.Sweep(*physics, toWorld(before), toWorld(p.position), velocity, collision_.collidesWith))
      p.age = p.lifetime;  // dies where it struck
  }
}

void ParticleSystem::Step(float dt) {
  collisions_.Clear();
  for (Particle& p : particles_) p.age += dt;
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  Move(dt);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  Vector3 here = transform().position();
  if (emitting_ && emission_.enabled) {
    float emitting = main_.loop ? dt : std::max(0.f, std::min(dt, main_.duration - time_));
    timeCredit_ += emission_.rateOverTime * emitting;
    distanceCredit_ += emission_.rateOverDistance * Vector3::Distance(here, lastEmitterPosition_);
    int count = static_cast<int>(timeCredit_) + static_cast<int>(distanceCredit_);
    timeCredit_ -= std::floor(timeCredit_);
    distanceCredit_ -= std::floor(distanceCredit_);
    Spawn(count);
  }
  lastEmitterPosition_ = here;
  if (playing_) {
    time_ += dt;
    if (main_.loop) {
      if (main_.duration > 0) time_ = std::fmod(time_, main_.duration);
    } else if (time_ >= main_.duration) {
      emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
  if (collision_.enabled && collision_.sendCollisionMessages) collisions_.Deliver(gameObject());
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  StopSelf(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
  const TimeState& t = world().time();
  Step(main_.useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleSystem::Draw(DrawList& list) const {
  if (particles_.empty()) return;
  const Material& m = drawMaterial();
  const std::string& picture = m.mainTexture().empty() ? std::string("Particle") : m.mainTexture();
  list.Begin(*this, {TextureKind::Sprite, picture, EffectsOf(m)});
  const bool worldSpace = main_.simulationSpace == ParticleSpace::World;
  WorldPose pose = WorldPose::Of(transform());
  const Color tint = m.color();
  static constexpr Vector2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Particle& p : particles_) {
    Vector2 centre = worldSpace ? Vector2(p.position) : pose.Apply(p.position);
    float half = p.size / 2 * (worldSpace ? 1.f : std::fabs(pose.scale.x));
    Color c = p.color * tint;
    if (colorOverLifetime_.enabled) c = c * colorOverLifetime_.color.Evaluate(p.age / p.lifetime);
    const Vector2 corners[4] = {centre + Vector2{-half, -half}, centre + Vector2{half, -half},
                                centre + Vector2{half, half}, centre + Vector2{-half, half}};
    list.AddQuad(corners, kUvs, c);
  }
}

}  // namespace engine
