#pragma once
// The gun of rocket-firing enemies: a magazine gun of its own name.
#include "game/combat/guns/Gun_Attack.h"

class Rocket_Attack : public Gun_Attack {};
