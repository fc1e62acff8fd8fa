/*
 * Casts the beam, redraws it and reports what it touches, on every physics step or, with OneShot,
 * from OnSpawned. FixedUpdate scrolls the texture, then Raycast either draws one segment up to the
 * first damageable hit or hands over to the Reflex pair, which computes the corners into
 * listPoints and then draws and reports leg by leg. listPoints, listLineRenderers and listMuzzles
 * share an index: leg i runs from point i to point i + 1. Awake builds the two Reflex lists, so
 * beamType, lineRenderer and rayMuzzle must be set before it runs.
 */
#include "game/combat/beams/Beam.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/beams/BeamDrawing.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/field/Aim.h"
#include "game/combat/field/PlayField.h"
#include "game/foundation/helpers/GetPosPlugin.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/stage/state/StageCamera.h"

namespace {

constexpr float kBeyondEdge = 2;

const bool kCallable = (engine::MethodRegistry::Register<Beam>("OnSpawned", &Beam::OnSpawned),
                        engine::MethodRegistry::Register<Beam>("OnDespawned", &Beam::OnDespawned),
                        engine::MethodRegistry::Register<Beam>("OnFrameStep", &Beam::OnFrameStep), true);

// A segment renderer like the main one, on a child of the beam.
engine::LineRenderer& CloneSegment(const engine::LineRenderer& main, engine::Transform& beam) {
  engine::GameObject& copy = engine::GameObject::Create(main.gameObject().name(), &beam);
  auto& line = copy.AddComponent<engine::LineRenderer>();
  line.SetPositionCount(2);
  line.SetStartWidth(main.startWidth());
  line.SetEndWidth(main.endWidth());
  line.SetStartColor(main.startColor());
  line.SetEndColor(main.endColor());
  line.SetSortingLayerName(main.sortingLayerName());
  line.SetSortingOrder(main.sortingOrder());
  line.SetSharedMaterial(main.sharedMaterial());
  return line;
}

engine::GameObject& CloneMarker(const engine::GameObject& marker, engine::Transform& beam) {
  engine::GameObject& copy = engine::GameObject::Create(marker.name(), &beam);
  if (const auto* sprite = marker.GetComponent<engine::SpriteRenderer>()) {
    auto& look = copy.AddComponent<engine::SpriteRenderer>();
    look.SetSprite(sprite->sprite());
    look.SetColor(sprite->color());
    look.SetSortingLayerName(sprite->sortingLayerName());
    look.SetSortingOrder(sprite->sortingOrder());
  }
  return copy;
}

}  // namespace

void Beam::Awake() {
  (void)kCallable;
  yMax = combat::kFieldTop;
  yMin = combat::kFieldTop - 2 * StageCamSize();
  if (!AnimateUV && !BeamFrames.empty() && lineRenderer) lineRenderer->material().SetMainTexture(BeamFrames[0]);
  initialBeamOffset = engine::Random::Global().Range(0.f, 5.f);
  if (beamType != BeamType::Reflex) return;
  listLineRenderers.assign(1, lineRenderer);
  listMuzzles.assign(1, rayMuzzle);
  if (rayMuzzle) rayMuzzle->SetActive(false);
  // Entry 0 is the beam's own renderer and marker, so maxReflexCount - 1 copies are made. A null
  // is stored where there is nothing to copy, which keeps both lists equally long;
  // DrawAndReportSegments checks its index against listLineRenderers alone.
  for (int i = 1; i < maxReflexCount; ++i) {
    engine::LineRenderer* segment = lineRenderer ? &CloneSegment(*lineRenderer, transform()) : nullptr;
    if (segment) segment->SetEnabled(false);
    listLineRenderers.emplace_back(segment);
    listMuzzles.emplace_back(rayMuzzle ? &CloneMarker(*rayMuzzle, transform()) : nullptr);
  }
}

void Beam::FixedUpdate() {
  if (AnimateUV) {
    animateUVTime = combat::AdvanceScrollCycle(animateUVTime, engine::Time::deltaTime());
    // Comes before the cast, so the offsets go to the legs of the previous step's listPoints.
    SetTextureOffsets(initialBeamOffset + animateUVTime * UVTime);
  }
  if (!OneShot) Raycast();
  if (lineRenderer) lineRenderer->SetWidthMultiplier(beamSize);
  for (auto it = listLineRenderers.rbegin(); it != listLineRenderers.rend(); ++it)
    if (*it) (*it)->SetWidthMultiplier(beamSize);
}

void Beam::SetTextureOffsets(float offset) {
  if (lineRenderer) lineRenderer->material().SetMainTextureOffset({offset, 0});
  if (beamType != BeamType::Reflex) return;
  // Four points make legs 0 to 2, and leg 0 is lineRenderer, done above. The cast to int comes
  // before the subtraction, so an empty list gives -2 and no pass.
  const int last = static_cast<int>(listPoints.size()) - 2;
  for (int i = 1; i <= last && i < static_cast<int>(listLineRenderers.size()); ++i)
    if (listLineRenderers[i]) listLineRenderers[i]->material().SetMainTextureOffset({offset, 0});
}

engine::Vector2 Beam::Direction() const {
  return MyPhysics2D::GetMultipleVector2(combat::ZAngle(transform().rotation()), 1);
}

// Calls impactCallback unchecked, and an empty std::function throws when called, so both callers
// test it first, together with isAttacking.
bool Beam::ReportIfDamageable(engine::GameObject& touched) {
  Obj_Collider* adapter = Obj_Collider::Of(&touched);
  if (!adapter || !adapter->GetIDamageable()) return false;
  impactCallback(touched.transform());
  return true;
}

void Beam::Raycast() {
  // Texture repeats at full length: 20 x 1 / 10 = 2. Reflex legs all keep this value, whatever
  // their length.
  float scale = MaxBeamLength * beamScale / 10;
  const engine::Vector3 position = transform().position();
  if (beamType == BeamType::Reflex) {
    BeamReflex();
  } else {
    const engine::Vector2 direction = Direction();
    bool hitFound = false;
    engine::Vector2 hitPoint;
    // The cast reaches as far as the beam was drawn; the first one, of length 0, finds nothing.
    if (beamLength > 0 && impactCallback && isAttacking) {
      // The first damageable hit in the order of RaycastAll wins, so stopping at the nearest
      // target relies on hits sorted by distance.
      for (const engine::RaycastHit2D& hit :
           engine::Physics2D::RaycastAll(position, direction, beamLength, layerMask)) {
        engine::GameObject* touched = hit.gameObject();
        // Shields are passed over only here; Reflex legs report them like other damageable
        // targets.
        if (!touched || touched->CompareTag("Shield")) continue;
        hitPoint = hit.point;
        if (ReportIfDamageable(*touched)) {
          hitFound = true;
          break;
        }
      }
    }
    if (!hitFound || Through) {
      // Restores the full reach for the next cast. After a stop at 4.5 the next cast is 4.5 long,
      // so once that target is gone, one step draws the full beam without a report and the step
      // after can find what stood behind.
      beamLength = MaxBeamLength;
      const engine::Vector2 end = engine::Vector2(position) + direction * MaxBeamLength;
      if (lineRenderer) combat::DrawSegment(*lineRenderer, position, {end.x, end.y, position.z});
      combat::PlaceMarker(rayImpact, combat::kParkedPosition);
    } else {
      beamLength = engine::Vector3::Distance(position, engine::Vector3(hitPoint.x, hitPoint.y, 0));
      const engine::Vector3 end{hitPoint.x, hitPoint.y, position.z};
      if (lineRenderer) combat::DrawSegment(*lineRenderer, position, end);
      scale = beamLength * beamScale / 10;
      combat::PlaceMarker(rayImpact, end);
    }
  }
  combat::PlaceMarker(rayMuzzle, position);
  if (lineRenderer) lineRenderer->material().SetMainTextureScale({scale, 1});
  if (beamType != BeamType::Reflex || listPoints.empty()) return;
  const engine::Vector3 last = listPoints.back();
  combat::PlaceMarker(rayImpact, {last.x, last.y, last.z - 1});
  for (int i = 1; i <= static_cast<int>(listPoints.size()) - 2 && i < static_cast<int>(listLineRenderers.size()); ++i)
    if (listLineRenderers[i]) listLineRenderers[i]->material().SetMainTextureScale({scale, 1});
}

void Beam::BeamReflex() {
  ComputeReflexPath();
  DrawAndReportSegments();
}

// Each leg starts at A1, passes through A2 and ends at M; B1 and B2 lie on the wall it heads for.
// From (0, -8) at 45 degrees, with walls at x 5.4 and -5.4, the legs end at (5.4, -2.6), then
// (-5.4, 8.2), and the third leaves through the top.
void Beam::ComputeReflexPath() {
  const float depth = transform().position().z;
  A1 = transform().position();
  // The checks below read M before the first leg sets it. A y of 11.6, left by a path that went
  // out through the top, would end the new path at its start.
  M = {0, 0};
  A2 = A1 + Direction();
  listPoints.clear();
  listPoints.emplace_back(A1.x, A1.y, depth);
  int remaining = maxReflexCount;
  if (yMin > M.y) return;
  do {
    if (remaining < 1 || M.y > yMax) break;
    const float wall = A2.x > A1.x ? combat::kFieldHalfWidth : -combat::kFieldHalfWidth;
    B1 = {wall, -1};
    B2 = {wall, 1};
    --remaining;
    bool found = false;
    // Both pairs count as endless lines: B1 and B2 span y -1 to 1, yet a leg may meet the wall at
    // y -2.6.
    M = MyPhysics2D::GetIntersectionPointCoordinates(A1, A2, B1, B2, found);
    if (found && yMin <= M.y && M.y <= yMax) {
      listPoints.emplace_back(M.x, M.y, depth);  // bounces off the wall
    } else {
      // It leaves through the top or bottom edge first. A ray parallel to the walls (straight
      // up or down) meets no wall and leaves the same way, instead of going on from (0, 0).
      if (found) A2 = M;
      const float edge = A2.y >= A1.y ? yMax : yMin;
      bool crosses = false;
      const engine::Vector2 exit = MyPhysics2D::GetIntersectionPointCoordinates(A1, A2, {-1, edge}, {1, edge}, crosses);
      // A level ray outside yMin to yMax is parallel to both edges; the path then keeps the points
      // found so far.
      if (!crosses) break;
      M = GetPosPlugin::GetPosOutAB(A1, exit, kBeyondEdge);
      listPoints.emplace_back(M.x, M.y, depth);
      remaining = 0;
    }
    const engine::Vector2 start = A1;
    // Mirrors the leg at the wall: back at the old start's x, the ray has climbed the same height
    // again. From (0, -8) to (5.4, -2.6) this gives (0, 2.8).
    A2 = {start.x, 2 * M.y - start.y};
    A1 = M;
  } while (M.y >= yMin);
}

void Beam::DrawAndReportSegments() {
  const int points = static_cast<int>(listPoints.size());
  for (int i = 0; i < maxReflexCount && i < static_cast<int>(listLineRenderers.size()); ++i) {
    engine::LineRenderer* line = listLineRenderers[i].get();
    engine::GameObject* marker = listMuzzles[i].get();
    // The path may have fewer legs than in the step before, so the loop goes on and switches off
    // each leftover renderer and marker.
    if (i >= points - 1) {
      if (line) line->SetEnabled(false);
      if (marker) marker->SetActive(false);
      continue;
    }
    if (line) {
      combat::DrawSegment(*line, listPoints[i], listPoints[i + 1]);
      line->SetEnabled(true);
    }
    if (marker) {
      marker->transform().SetPosition(listPoints[i]);
      marker->SetActive(true);
    }
    if (!impactCallback || !isAttacking) continue;
    // No target stops a leg, so a hit box that touches two legs is reported twice in one step.
    for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(listPoints[i], listPoints[i + 1], layerMask))
      if (engine::GameObject* touched = hit.gameObject()) ReportIfDamageable(*touched);
  }
}

void Beam::OnDisable() {
  combat::ParkLine(lineRenderer);
  // The impact marker need not be a child of the beam, so it could stay in view after the beam is
  // switched off.
  combat::PlaceMarker(rayImpact, combat::kParkedPosition);
  combat::PlaceMarker(rayMuzzle, combat::kParkedPosition);
}

void Beam::OnSpawned() {
  if (OneShot) Raycast();
  if (BeamFrames.size() > 1) Animate();
}

void Beam::Animate() {
  if (BeamFrames.size() < 2 || !lineRenderer) return;
  lineRenderer->material().SetMainTexture(BeamFrames[0]);
  frameNo = 1;
}

void Beam::OnFrameStep() {
  if (BeamFrames.empty() || !lineRenderer) return;
  // frameNo and BeamFrames are public and may no longer fit together, so the index is brought into
  // range before use.
  frameNo = std::clamp(frameNo, 0, static_cast<int>(BeamFrames.size()) - 1);
  lineRenderer->material().SetMainTexture(BeamFrames[frameNo]);
  frameNo = (frameNo + 1) % static_cast<int>(BeamFrames.size());
}
