#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 9 (37109): a chain of seven segments (80000 hit points, every segment a hit box)
// with flames at its head, two guns along it, an entry from above and a loop over the field.
void BuildMiniBoss9(engine::GameObject& root);
