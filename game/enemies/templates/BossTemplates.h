#pragma once
// The first-generation bosses and mini-bosses the boss waves bring:
//
//   39001 boss 1, 39002 boss 2          (the boss waves 9002..9019, even and odd)
//   37001 mini-boss 1, 37002 mini-boss 2 (the mini-boss waves 7001..7017, odd and even)
//
// A boss is a body that cannot be hurt (its hit box only flashes) carrying turns of gun
// enemies; it comes in behind its warning, holds at the top of the field and ends through
// its destruction component's defeat once its last turn's guns are down.
#include <array>

inline constexpr std::array kFirstGenerationBossIds{37001, 37002, 39001, 39002};

namespace engine {
class GameObject;
}

void RegisterBossTemplates();

// Adds a boss's entrance (an Enemy_Appear) to its root, before the hub.
using AddAppearance = void (*)(engine::GameObject& root);
// The first-generation mini-boss 2 (its two gun turns, its defeat and drops) under pool id
// `id`, coming in by the entrance `addAppearance` adds: the later mini-boss 2 is this one
// with a director of its own.
void BuildFirstGenMiniBoss2(engine::GameObject& root, int id, const char* sprite, AddAppearance addAppearance);
