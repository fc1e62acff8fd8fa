#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 15 (37115): its part behind a body hit box, two turning hand guns (a rapid and a
// heavy muzzle each), two lasers, the spray muzzle and the mixed guns' muzzle groups.
void BuildMiniBoss15(engine::GameObject& root);
