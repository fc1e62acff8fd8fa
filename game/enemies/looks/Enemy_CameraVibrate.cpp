/*
 * Hooks the enemy's death in Awake and passes the configured steps and level to the shared camera
 * shake.
 */
#include "game/enemies/looks/Enemy_CameraVibrate.h"

#include "game/enemies/looks/DeathListener.h"
#include "game/ui/effects/VibrateCamera.h"

void Enemy_CameraVibrate::Awake() { HookDeathListener(*this, &Enemy_CameraVibrate::CameraVibrate); }

void Enemy_CameraVibrate::CameraVibrate() { VibrateCamera::ActionVibrateStatic(timeVibr, lvVibr); }
