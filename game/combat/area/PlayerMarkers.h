#pragma once
// Data-only components that ship and scene templates carry.
#include "engine/core/Component.h"
#include "game/foundation/helpers/PropertiesSceneObject.h"

// The drawing order and reuse flag that the scene-object helpers keep on an object.
using PropertiesGameObject = PropertiesSceneObject;

// Marks of a ship template; no data and no behaviour.
class Player_Interfaces : public engine::Component {};
class Player_Sounds : public engine::Component {};
