/*
 * Simulates and draws a component's particles. LateUpdate drives Step, which ages, moves,
 * collides, tests triggers, spawns and advances the clock, then calls listeners last. Particle
 * positions and velocities stay in local or world space as the settings say, and are converted
 * where physics or drawing needs world values. Stopping ends emission, but Step goes on moving the
 * particles already out. The trigger lists hold indices into the particle vector, so whatever
 * removes particles must also clear or rebuild them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ComponentCalls.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {

// Where a particle's position lies in the world, for a system placed at `pose`.
Vector3 ToWorld(const WorldPose& pose, bool worldSpace, Vector3 p) {
  // World-space particles already hold their final position; for local ones the 2D pose gives x
  // and y, and z is added separately.
  if (worldSpace) return p;
  Vector2 at = pose.Apply(p);
  return Vector3{at.x, at.y, pose.position.z + p.z};
}

}  // namespace

// The callbacks act on a single system, so a child is not visited again through its parent.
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
  ForEachSystem(withChildren, [](ParticleSystem& s) { s.ClearParticles(); });
}

void ParticleSystem::ClearParticles() {
  particles_.clear();
  entered_.clear();
  exited_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  // A stopped system still counts as alive until its last particle is gone.
  if (!withChildren) return emitting_ || !particles_.empty();
  auto systems = gameObject().GetComponentsInChildren<ParticleSystem>();
  return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* s) { return s->IsAlive(false); });
}

void ParticleSystem::PlaySelf() {
  if (playing_ && emitting_) return;
  // A fresh start drops leftover credit and reseeds; a fixed seed puts the random source back at
  // the same beginning.
  if (!playing_) {
    time_ = 0;
    timeCredit_ = distanceCredit_ = 0;
    random_.Seed(autoSeed_ ? RenderWorld::Of(world()).NextParticleSeed() : seed_);
  }
  playing_ = emitting_ = true;
  // Without this, a system moved before it started would emit for that distance in its first step.
  lastEmitterPosition_ = transform().position();
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
  emitting_ = false;
  playing_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) ClearParticles();
}

void ParticleSystem::Spawn(int count) {
  WorldPose pose = WorldPose::Of(transform());
  const bool worldSpace = main_.simulationSpace == ParticleSpace::World;
  // Particles over the limit are dropped, not postponed: Step has already spent their credit.
  for (int i = 0; i < count && particleCount() < main_.maxParticles; ++i) {
    Particle p;
    Vector2 offset = shape_.radius > 0 ? random_.insideUnitCircle() * shape_.radius : Vector2{};
    float turn = random_.Range(-shape_.angle, shape_.angle) * kDeg2Rad;
    // A turn of 0 gives (0, 1) and one of 90 degrees gives (-1, 0), so positive turns go
    // counterclockwise.
    Vector3 direction{-std::sin(turn), std::cos(turn), 0};  // the object's up, turned
    p.velocity = direction * main_.startSpeed.Pick(random_);
    // The lower bound keeps the division of age by lifetime in Draw away from zero.
    p.lifetime = std::max(main_.startLifetime.Pick(random_), 1e-4f);
    p.size = main_.startSize.Pick(random_);
    p.color = main_.startColor;
    // World-space particles take the object's pose once, at birth, and then no longer follow it;
    // local ones are placed by the current pose at each draw.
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
  auto toWorld = [&](Vector3 p) { return ToWorld(pose, worldSpace, p); };
  for (Particle& p : particles_) {
    Vector3 before = p.position;
    // Velocity changes before position, so a particle at rest with modifier 1 and dt 0.1 gains
    // 0.981 of downward speed and drops 0.0981 in the same step.
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
    if (!physics) continue;
    Vector3 velocity = worldSpace ? p.velocity : pose.rotation * p.velocity;
    // Setting the age to the lifetime leaves removal to Step's second sweep; erasing here would
    // upset the loop.
    if (collisions_.Sweep(*physics, toWorld(before), toWorld(p.position), velocity, collision_.collidesWith))
      p.age = p.lifetime;  // dies where it struck
  }
}

bool ParticleSystem::FindTriggerParticles() {
  std::vector<const Collider2D*> zones;
  LayerMask layers = 0;
  // Colliders that are gone, disabled or inactive are left out, so a particle that was inside one
  // counts as having left.
  for (const Ref<Collider2D>& ref : trigger_.colliders)
    if (const Collider2D* c = ref.get(); c && c->enabled() && c->gameObject().activeInHierarchy()) {
      zones.push_back(c);
      // The query is narrowed to the zones' layers: layers 3 and 5 give 8 + 32 = 40. Other
      // colliders on those layers can still be hit, hence the search in zones below.
      layers |= 1u << c->gameObject().layer();
    }
  PhysicsWorld2D& physics = PhysicsWorld2D::Of(world());
  const WorldPose pose = WorldPose::Of(transform());
  const bool worldSpace = main_.simulationSpace == ParticleSpace::World;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    bool inside = false;
    if (!zones.empty())
      for (const Collider2D* hit : physics.OverlapPointAll(ToWorld(pose, worldSpace, p.position), layers))
        inside = inside || std::find(zones.begin(), zones.end(), hit) != zones.end();
    if (inside && !p.insideTrigger) entered_.push_back(i);
    if (!inside && p.insideTrigger) exited_.push_back(i);
    // Stored after both comparisons, because a crossing is the difference between this step and
    // the last.
    p.insideTrigger = inside;
  }
  return !entered_.empty() || !exited_.empty();
}

void ParticleSystem::DeliverTriggerNotice() {
  // A listener may destroy this system, so the last argument checks through the reference whether
  // it still exists.
  Ref<ParticleSystem> self(this);
  CallComponents(
      gameObject(),
      [](Component& c) {
        if (auto* listener = dynamic_cast<IParticleTriggerListener*>(&c)) listener->OnParticleTrigger();
      },
      [&self] { return static_cast<bool>(self); });
}

const std::vector<std::size_t>& ParticleSystem::TriggerList(ParticleSystemTriggerEventType type) const {
  return type == ParticleSystemTriggerEventType::Enter ? entered_ : exited_;
}

int ParticleSystem::GetTriggerParticles(ParticleSystemTriggerEventType type, std::vector<Particle>& out) const {
  out.clear();
  // Copies come out in list order, which SetTriggerParticles relies on to match entry k with its
  // particle.
  for (std::size_t i : TriggerList(type)) out.push_back(particles_[i]);
  return static_cast<int>(out.size());
}

void ParticleSystem::SetTriggerParticles(ParticleSystemTriggerEventType type, const std::vector<Particle>& particles) {
  const std::vector<std::size_t>& indices = TriggerList(type);
  for (std::size_t k = 0; k < indices.size() && k < particles.size(); ++k) {
    Particle& target = particles_[indices[k]];
    // The flag is kept from the live particle, so an edited copy cannot fake or hide a crossing in
    // the next step.
    const bool inside = target.insideTrigger;
    target = particles[k];
    target.insideTrigger = inside;
  }
}

void ParticleSystem::Step(float dt) {
  collisions_.Clear();
  entered_.clear();
  exited_.clear();
  for (Particle& p : particles_) p.age += dt;
  // Expired particles go before moving, so they cannot collide once more.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  Move(dt);
  // Removes those that just struck something. It must come before the trigger search, whose
  // indices an erase would shift.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  const bool triggered = trigger_.enabled && FindTriggerParticles();

  Vector3 here = transform().position();
  if (emitting_ && emission_.enabled) {
    // Without looping, just the part of the step inside the duration counts: at time 4.9 of 5, a
    // dt of 0.3 emits for 0.1 seconds.
    float emitting = main_.loop ? dt : std::max(0.f, std::min(dt, main_.duration - time_));
    timeCredit_ += emission_.rateOverTime * emitting;
    distanceCredit_ += emission_.rateOverDistance * Vector3::Distance(here, lastEmitterPosition_);
    // Whole credits become particles and fractions carry over. At 10 per second and dt 0.016 each
    // step adds 0.16, so the seventh reaches 1.12, spawns one and keeps 0.12.
    int count = static_cast<int>(timeCredit_) + static_cast<int>(distanceCredit_);
    timeCredit_ -= std::floor(timeCredit_);
    distanceCredit_ -= std::floor(distanceCredit_);
    // New particles are appended, so the trigger indices found above stay right, and they first
    // move in the next step.
    Spawn(count);
  }
  // Updated even while not emitting, so distance covered in a pause is not charged later.
  lastEmitterPosition_ = here;
  if (playing_) {
    time_ += dt;
    if (main_.loop) {
      // The remainder keeps the overshoot, 5.2 becoming 0.2 for a duration of 5; a duration of 0
      // would give NaN.
      if (main_.duration > 0) time_ = std::fmod(time_, main_.duration);
    } else if (time_ >= main_.duration) {
      emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
  // Listeners run after the step's own work, so one that clears or restarts the system does not
  // disturb a loop over the particles.
  if (collision_.enabled && collision_.sendCollisionMessages) collisions_.Deliver(gameObject());
  if (triggered) DeliverTriggerNotice();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Clearing here means that enabling again does not bring old particles back.
  StopSelf(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
  const TimeState& t = world().time();
  Step(main_.useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleSystem::Draw(DrawList& list) const {
  if (particles_.empty()) return;
  const Material& m = drawMaterial();
  // Both branches yield a temporary string, which the reference keeps alive until the function
  // ends.
  const std::string& picture = m.mainTexture().empty() ? std::string("Particle") : m.mainTexture();
  list.Begin(*this, {TextureKind::Sprite, picture, EffectsOf(m)});
  const bool worldSpace = main_.simulationSpace == ParticleSpace::World;
  WorldPose pose = WorldPose::Of(transform());
  const Color tint = m.color();
  static constexpr Vector2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Particle& p : particles_) {
    Vector2 centre = worldSpace ? Vector2(p.position) : pose.Apply(p.position);
    // Local particles grow with the object's horizontal scale; the absolute value keeps a mirrored
    // object from turning the quads inside out.
    float half = p.size / 2 * (worldSpace ? 1.f : std::fabs(pose.scale.x));
    Color c = p.color * tint;
    if (colorOverLifetime_.enabled) c = c * colorOverLifetime_.color.Evaluate(p.age / p.lifetime);
    // Corners run counterclockwise from the lower left, in the same order as kUvs.
    const Vector2 corners[4] = {centre + Vector2{-half, -half}, centre + Vector2{half, -half},
                                centre + Vector2{half, half}, centre + Vector2{-half, half}};
    list.AddQuad(corners, kUvs, c);
  }
}

}  // namespace engine
