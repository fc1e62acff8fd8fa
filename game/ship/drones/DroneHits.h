#pragma once
// The hit rule of the drones' guns and skills: the touched hit box's adapter takes `damage`
// (no kill callback, invincibility respected). With `mayCrit`, a run holding ability 24 turns
// abi24CritRate percent per count of hits into critical ones: five times the damage and the
// critical mark (pool 90031) one unit nearer. Nothing happens without an adapter or target.
namespace engine {
class GameObject;
}

inline constexpr int kPoolCriticalMark = 90031;
inline constexpr float kCriticalFactor = 5;

void DroneHit(engine::GameObject* touched, float damage, bool mayCrit);
