/*
 * Raises one list twice, the second time after a bound component is destroyed, and compares which
 * calls were heard.
 */
#include "engine/core/EventList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

class Listener : public Component {};

TEST(EventList, RaisesInOrderOnTheListAsItStoodAndSkipsCallsOfDestroyedComponents) {
  World world;
  std::vector<std::string> heard;
  EventList list;
  Listener& gone = GameObject::Create("gone").AddComponent<Listener>();
  list.AddListener([&] { heard.push_back("plain"); });
  list.AddListener(gone, [&] { heard.push_back("gone"); });
  // Adds one more listener on every raise, which is first heard on the raise after.
  list.AddListener([&] {
    heard.push_back("adds");
    list.AddListener([&] { heard.push_back("added"); });
  });
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"plain", "gone", "adds"}));

  world.DestroyImmediate(&gone.gameObject());
  heard.clear();
  list.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"plain", "adds", "added"}));
  // Three at first plus one from each raise; the destroyed component's entry still counts.
  EXPECT_EQ(list.listenerCount(), 5);
}

}  // namespace
}  // namespace engine
