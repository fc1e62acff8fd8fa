/*
 * Declares the builder that fills an existing root as boss 22.
 */
#pragma once
namespace engine {
class GameObject;
}
// Boss 22 (39022).
void BuildBoss22(engine::GameObject& root);
