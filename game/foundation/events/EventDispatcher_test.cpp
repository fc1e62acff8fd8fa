/*
 * Runs the global event bus against a headless engine and checks what callers can rely on: order,
 * payloads, removal, lifetime, logging and which calls compile. In the runtime bus tests,
 * callbacks append to one shared list, `heard`, and the bus writes to a captured log, so a test
 * compares the whole sequence rather than single calls. Registering or posting brings the bus into
 * being, which itself logs a line; tests that compare the log later therefore clear it after their
 * setup. The identifier table and the type rules are tested at the end without an engine.
 */
#include "game/foundation/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/events/EventDispatcherExtension.h"

namespace {

using Bus = EventDispatcherExtension;
using Observer::EventCallback;
using Observer::EventDispatcher;

// A component that notes each event it hears, by name, with the number it carries.
class Listener : public engine::Component {
 public:
  Listener(std::vector<std::string>& heard, std::string name) : heard_(heard), name_(std::move(name)) {}
  void OnEvent() { heard_.push_back(name_); }
  void OnNumber(int number) { heard_.push_back(name_ + ":" + std::to_string(number)); }

 private:
  // Refers to the fixture's list. The listeners live in the world of `run`, which is destroyed
  // after `heard`, so a destructor added to this class must not write to it.
  std::vector<std::string>& heard_;
  std::string name_;
};

class EventBusTest : public ::testing::Test {
 protected:
  // googletest runs this once before the first test of the suite. The two empty scenes are there
  // for the test that loads 0 and then 1.
  static void SetUpTestSuite() {
    engine::SceneManager::Define(0, "First", [] {});
    engine::SceneManager::Define(1, "Second", [] {});
  }

  Listener& Make(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<Listener>(heard, name);
  }
  // Made on first use and then kept as a plain pointer. A test that changes scenes must first call
  // this after its last load, or the pointer would refer to an object of the scene that ended.
  engine::Component& Poster() {
    if (!poster) poster = &engine::GameObject::Create("Poster").AddComponent<engine::Component>();
    return *poster;
  }

  // Declared first so that the engine exists before the other members are built and goes away
  // after them.
  engine::testing::HeadlessEngine run;
  foundation::testing::LogCapture log;
  std::vector<std::string> heard;
  engine::Component* poster = nullptr;
};

TEST_F(EventBusTest, FirstPostMakesTheBusAndFindsNoListener) {
  // Asking for the instance must not create it, otherwise the check after the post would prove
  // nothing.
  EXPECT_FALSE(EventDispatcher::HasInstance());
  Bus::PostEvent(Poster(), EventID::OnVictory);
  EXPECT_TRUE(EventDispatcher::HasInstance());
  EXPECT_EQ(EventDispatcher::Instance().gameObject().name(), "Singleton - EventDispatcher");
  // The order matters as well as the text: the bus is created first, and only then is the
  // identifier looked up and found without listeners.
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"Create singleton : Singleton - EventDispatcher",
                                                   "No listeners for this event : OnVictory"}));
}

TEST_F(EventBusTest, CallbacksRunInRegistrationOrderWithTheSamePayload) {
  // Addresses are kept instead of values, so that a copy made for each listener would fail the
  // test even though its numbers were equal.
  std::vector<const engine::Vector3*> seen;
  Listener& a = Make("A");
  Listener& b = Make("B");
  Bus::RegisterListener(a, EventID::OnTouchDown, [&](const engine::Vector3& p) {
    seen.push_back(&p);
    heard.push_back("A");
  });
  Bus::RegisterListener(b, EventID::OnTouchDown, [&](const engine::Vector3& p) {
    seen.push_back(&p);
    heard.push_back("B");
  });
  // A callback without parameters may listen to an identifier that carries a payload, and it takes
  // its turn in the same list as those that read it.
  Bus::RegisterListener(b, EventID::OnTouchDown, [&] { heard.push_back("B without payload"); });
  const engine::Vector3 touch{1, 2, 3};
  Bus::PostEvent(Poster(), EventID::OnTouchDown, touch);
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "B without payload"}));
  // Stops the test here on a wrong count, because the next two lines index the vector.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], &touch);
  EXPECT_EQ(seen[1], &touch);
}

TEST_F(EventBusTest, PayloadsReachTheirListenersAsPosted) {
  Listener& a = Make("A");
  std::vector<std::optional<TypeResource>> balances;
  std::vector<engine::GameObject*> spawned;
  Bus::RegisterListener(a, EventID::GRUpdate, [&](const std::optional<TypeResource>& r) { balances.push_back(r); });
  Bus::RegisterListener(a, EventID::OnSpawnEnemy, [&](engine::GameObject* enemy) { spawned.push_back(enemy); });
  const auto gems = static_cast<TypeResource>(3);  // the ids only name the type: this room sits below its header
  // The bare value reaches the listener as a filled optional, and the post without a payload
  // reaches it as `nullopt`.
  Bus::PostEvent(Poster(), EventID::GRUpdate, gems);
  Bus::PostEvent(Poster(), EventID::GRUpdate);  // an optional payload may be left out
  Bus::PostEvent(Poster(), EventID::OnSpawnEnemy, &a.gameObject());
  // Null is a legal payload for a pointer identifier and is delivered like any other, so listeners
  // of such identifiers must be ready for it.
  Bus::PostEvent(Poster(), EventID::OnSpawnEnemy, nullptr);
  EXPECT_EQ(balances, (std::vector<std::optional<TypeResource>>{gems, std::nullopt}));
  EXPECT_EQ(spawned, (std::vector<engine::GameObject*>{&a.gameObject(), nullptr}));
}

// Registrations are not merged: two equal ones give "A:1" twice, and one removal leaves one, so
// the next post gives a single "A:2".
TEST_F(EventBusTest, SameCallbackTwiceRunsTwiceAndRemovingTakesOneOut) {
  Listener& a = Make("A");
  Bus::RegisterListener(a, EventID::AddPoints, &Listener::OnNumber);
  Bus::RegisterListener(a, EventID::AddPoints, &Listener::OnNumber);
  Bus::PostEvent(Poster(), EventID::AddPoints, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:1", "A:1"}));
  heard.clear();
  Bus::RemoveListener(a, EventID::AddPoints, &Listener::OnNumber);
  Bus::PostEvent(Poster(), EventID::AddPoints, 2);
  EXPECT_EQ(heard, std::vector<std::string>{"A:2"});
}

TEST_F(EventBusTest, RemovingTakesTheLastOccurrence) {
  Listener& a = Make("A");
  Listener& b = Make("B");
  Bus::RegisterListener(a, EventID::WaveEndedEvent, &Listener::OnNumber);
  Bus::RegisterListener(b, EventID::WaveEndedEvent, &Listener::OnNumber);
  Bus::RegisterListener(a, EventID::WaveEndedEvent, &Listener::OnNumber);
  // The list is A, B, A. Taking out the last match leaves A, B; taking out the first would leave
  // B, A, which the expected order below would catch.
  Bus::RemoveListener(a, EventID::WaveEndedEvent, &Listener::OnNumber);
  Bus::PostEvent(Poster(), EventID::WaveEndedEvent, 7);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:7", "B:7"}));
}

// The first post starts with A and B. A's callback removes B and adds C, yet B still runs and C
// does not; the second post sees the new list, A and C.
TEST_F(EventBusTest, APostRunsTheListAsItStoodWhenItBegan) {
  Listener& a = Make("A");
  Listener& b = Make("B");
  Listener& c = Make("C");
  bool changed = false;
  Bus::RegisterListener(a, EventID::OnVictory, [&] {
    heard.push_back("A");
    // Limits the change to the first post. Without it the second post would register C again.
    if (changed) return;
    changed = true;
    Bus::RemoveListener(b, EventID::OnVictory, &Listener::OnEvent);
    Bus::RegisterListener(c, EventID::OnVictory, &Listener::OnEvent);
  });
  Bus::RegisterListener(b, EventID::OnVictory, &Listener::OnEvent);
  Bus::PostEvent(Poster(), EventID::OnVictory);
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));
  heard.clear();
  Bus::PostEvent(Poster(), EventID::OnVictory);
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "C"}));
}

// Posting is synchronous and may be re-entered, even for the identifier being posted. The inner
// post runs its whole list, B included, before the outer callback goes on, which is why "B wave
// start" appears once inside and once after the outer "wave start done".
TEST_F(EventBusTest, NestedPostsRunToCompletionInsideTheOuterCallback) {
  Listener& a = Make("A");
  Listener& b = Make("B");
  int depth = 0;
  Bus::RegisterListener(a, EventID::WaveStartEvent, [&] {
    heard.push_back("wave start " + std::to_string(depth));
    Bus::PostEvent(a, EventID::SpawnStartEvent);
    // The increment happens before the inner post, so the inner run sees depth 1 and does not post
    // again; otherwise the recursion would not end.
    if (depth++ == 0) Bus::PostEvent(a, EventID::WaveStartEvent);  // the same identifier, once more
    heard.push_back("wave start done");
  });
  Bus::RegisterListener(b, EventID::WaveStartEvent, [&] { heard.push_back("B wave start"); });
  Bus::RegisterListener(b, EventID::SpawnStartEvent, [&] { heard.push_back("B spawn start"); });
  Bus::PostEvent(Poster(), EventID::WaveStartEvent);
  EXPECT_EQ(heard, (std::vector<std::string>{"wave start 0", "B spawn start", "wave start 1", "B spawn start",
                                             "wave start done", "B wave start", "wave start done", "B wave start"}));
}

TEST_F(EventBusTest, ListenerOfADestroyedComponentIsSkipped) {
  Listener& a = Make("A");
  Listener& b = Make("B");
  Bus::RegisterListener(a, EventID::OnPlayerChanged, &Listener::OnNumber);
  // The lambda never touches `b`, yet it is skipped too: what counts is the component given at
  // registration, not what the callback uses.
  Bus::RegisterListener(b, EventID::OnPlayerChanged, [&](int) { heard.push_back("B lambda"); });
  Bus::RegisterListener(b, EventID::OnPlayerChanged, &Listener::OnNumber);
  run.world.DestroyImmediate(&b.gameObject());
  Bus::PostEvent(Poster(), EventID::OnPlayerChanged, 5);
  EXPECT_EQ(heard, std::vector<std::string>{"A:5"});
}

TEST_F(EventBusTest, ListenerDestroyedByAnEarlierCallbackOfThePostIsSkipped) {
  Listener& a = Make("A");
  Listener& b = Make("B");
  // B is still alive when the post begins, so a check made once at the start would miss this. The
  // bus has to look at each listener just before running it.
  Bus::RegisterListener(a, EventID::OnReborn, [&] { run.world.DestroyImmediate(&b.gameObject()); });
  Bus::RegisterListener(b, EventID::OnReborn, &Listener::OnEvent);
  Bus::PostEvent(Poster(), EventID::OnReborn, &a.gameObject());
  EXPECT_TRUE(heard.empty());
}

// Removing the last callback leaves the identifier behind with an empty list. The next post
// reports that and drops the identifier, so the post after it finds no entry and logs the other
// message.
TEST_F(EventBusTest, IdentifierWithNoCallbackLeftIsDroppedByItsNextPost) {
  Listener& a = Make("A");
  Bus::RegisterListener(a, EventID::SpawnEndedEvent, &Listener::OnEvent);
  log.Clear();
  Bus::RemoveListener(a, EventID::SpawnEndedEvent, &Listener::OnEvent);
  // The log was cleared just before the removal, so this shows that the removal itself is silent.
  EXPECT_TRUE(log.lines().empty());
  Bus::PostEvent(Poster(), EventID::SpawnEndedEvent);
  Bus::PostEvent(Poster(), EventID::SpawnEndedEvent);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"PostEvent SpawnEndedEvent, but no listener remain, Remove this key",
                                                   "No listeners for this event : SpawnEndedEvent"}));
  EXPECT_TRUE(heard.empty());
}

// Both forms of removal warn when the identifier has no entry. A known identifier with a callback
// that does not match logs nothing and keeps its list, as the post at the end shows.
TEST_F(EventBusTest, RemovingAnUnknownIdentifierOnlyWarns) {
  Listener& a = Make("A");
  Bus::RegisterListener(a, EventID::NewDay, &Listener::OnEvent);
  log.Clear();
  Bus::RemoveListener(a, EventID::CloseBoard, &Listener::OnEvent);
  Bus::RemoveListener(a, EventID::FocusBoard);
  Bus::RemoveListener(a, EventID::NewDay, EventCallback<>(a, [] {}));  // not registered: no change
  // Compares whole lines, so the level must be Warning as well as the text being right.
  EXPECT_EQ(log.lines(), (std::vector<foundation::testing::LogCapture::Line>{
                             {engine::LogLevel::Warning, "RemoveListener, not found key : CloseBoard"},
                             {engine::LogLevel::Warning, "RemoveListener, not found key : FocusBoard"}}));
  Bus::PostEvent(Poster(), EventID::NewDay);
  EXPECT_EQ(heard, std::vector<std::string>{"A"});
}

TEST_F(EventBusTest, RemovingAnIdentifierTakesAllItsCallbacks) {
  Listener& a = Make("A");
  Bus::RegisterListener(a, EventID::OnEscape, &Listener::OnEvent);
  Bus::RegisterListener(a, EventID::OnEscape, [&] { heard.push_back("lambda"); });
  Bus::RemoveListener(a, EventID::OnEscape);
  log.Clear();
  Bus::PostEvent(Poster(), EventID::OnEscape);
  EXPECT_TRUE(heard.empty());
  // This message, not the "no listener remain" one, shows that the entry itself went and not just
  // its callbacks.
  EXPECT_EQ(log.texts(), std::vector<std::string>{"No listeners for this event : OnEscape"});
}

// A callback made from a lambda is removed by passing an `EventCallback` that was kept, since a
// copy still counts as the same callback. This holds with and without a payload, and the unrelated
// lambda stays registered.
TEST_F(EventBusTest, AStoredCallbackCanBeRemovedByItsCopy) {
  Listener& a = Make("A");
  const EventCallback<std::optional<TypeResource>> onUpdate(
      a, [&](const std::optional<TypeResource>&) { heard.push_back("stored"); });
  const EventCallback<> onAny(a, [&] { heard.push_back("stored without payload"); });
  Bus::RegisterListener(a, EventID::GRUpdate, onUpdate);
  Bus::RegisterListener(a, EventID::GRUpdate, onAny);
  Bus::RegisterListener(a, EventID::GRUpdate, [&] { heard.push_back("other"); });
  Bus::RemoveListener(a, EventID::GRUpdate, EventCallback<std::optional<TypeResource>>(onUpdate));
  Bus::RemoveListener(a, EventID::GRUpdate, EventCallback<>(onAny));
  Bus::PostEvent(Poster(), EventID::GRUpdate);
  EXPECT_EQ(heard, std::vector<std::string>{"other"});
}

// The assertions log but do not stop the registration. The listener of None therefore runs when
// None is posted, while the empty callback leaves LockSkills with an entry that has nothing to
// run.
TEST_F(EventBusTest, NoneAndEmptyCallbacksAreAssertedButRegistered) {
  Listener& a = Make("A");
  Bus::PostEvent(Poster(), EventID::None);  // makes the bus
  log.Clear();
  Bus::RegisterListener(a, EventID::None, &Listener::OnEvent);
  Bus::RegisterListener(a, EventID::LockSkills, EventCallback<>());
  EXPECT_EQ(log.texts(),
            (std::vector<std::string>{"Assertion failed: RegisterListener, event = None !!",
                                      "Assertion failed: AddListener, event LockSkills, callback = null !!"}));
  log.Clear();
  Bus::PostEvent(Poster(), EventID::None);
  Bus::PostEvent(Poster(), EventID::LockSkills);
  EXPECT_EQ(heard, std::vector<std::string>{"A"});
  EXPECT_EQ(log.texts(), std::vector<std::string>{"PostEvent LockSkills, but no listener remain, Remove this key"});
}

// An exception leaves through `PostEvent` to the poster, and the callbacks after the failing one
// are not run. The list is unharmed: the second post reaches both A and B.
TEST_F(EventBusTest, AFailingCallbackStopsOnlyThatPost) {
  Listener& a = Make("A");
  Listener& b = Make("B");
  bool fail = true;
  Bus::RegisterListener(a, EventID::OnPlayerUpdateLevel, [&](int) {
    heard.push_back("A");
    if (fail) throw std::runtime_error("broken listener");
  });
  Bus::RegisterListener(b, EventID::OnPlayerUpdateLevel, &Listener::OnNumber);
  EXPECT_THROW(Bus::PostEvent(Poster(), EventID::OnPlayerUpdateLevel, 1), std::runtime_error);
  EXPECT_EQ(heard, std::vector<std::string>{"A"});
  fail = false;
  heard.clear();
  Bus::PostEvent(Poster(), EventID::OnPlayerUpdateLevel, 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "B:2"}));
}

TEST_F(EventBusTest, ASceneChangeEndsTheBusWithItsListeners) {
  // Loaded first so that the bus and the kept object are made in a scene that the later load will
  // end.
  run.world.scenes().LoadScene(0);
  engine::GameObject& kept = engine::GameObject::Create("Kept");
  engine::DontDestroyOnLoad(kept);
  Listener& keptListener = kept.AddComponent<Listener>(heard, "Kept");
  // The component survives the scene change but its registration does not, because the list
  // belonged to the old bus. Listeners that outlive a scene have to register again, and "Kept:9"
  // must be absent at the end.
  Bus::RegisterListener(keptListener, EventID::AddPoints, &Listener::OnNumber);
  engine::Ref<EventDispatcher> oldBus = &EventDispatcher::Instance();

  run.world.scenes().LoadScene(1);
  EXPECT_EQ(oldBus, nullptr);
  EXPECT_FALSE(EventDispatcher::HasInstance());
  Listener& fresh = Make("Fresh");
  // Registering is enough to make the new bus; no post is needed first.
  Bus::RegisterListener(fresh, EventID::AddPoints, &Listener::OnNumber);
  Bus::PostEvent(Poster(), EventID::AddPoints, 9);
  EXPECT_EQ(heard, std::vector<std::string>{"Fresh:9"});
}

// The bus made first wins. A second one placed in the scene logs, destroys its own object, and
// leaves the live bus with its listeners untouched.
TEST_F(EventBusTest, ASecondBusInTheSceneDestroysItself) {
  Listener& a = Make("A");
  Bus::RegisterListener(a, EventID::WaveEndedEvent, &Listener::OnNumber);
  EventDispatcher& live = EventDispatcher::Instance();
  log.Clear();
  engine::GameObject& placed = engine::GameObject::Create("Placed Bus");
  placed.AddComponent<EventDispatcher>();
  EXPECT_EQ(log.texts(), std::vector<std::string>{"An instance of EventDispatcher already exist : <Singleton - "
                                                  "EventDispatcher>, So destroy this instance : <Placed Bus>!!"});
  // A `Ref` turns null once its object is destroyed, whereas the plain reference `placed` must not
  // be used after the frame has run.
  engine::Ref<engine::GameObject> placedHandle = &placed;
  run.Frames(1);
  EXPECT_EQ(placedHandle, nullptr);
  EXPECT_EQ(&EventDispatcher::Instance(), &live);
  Bus::PostEvent(Poster(), EventID::WaveEndedEvent, 2);
  EXPECT_EQ(heard, std::vector<std::string>{"A:2"});
}

// Pins the values and the exact spelling of some names, since either may be read from stored data.
// 85 is the first value past the list and so comes back as a number.
TEST(EventID, ValuesAndNamesAsTheGameUsesThem) {
  const std::pair<EventID, const char*> cases[] = {{EventID::None, "None"},
                                                   {EventID::BusrtItems, "BusrtItems"},
                                                   {EventID::OnPlayerSupperUp, "OnPlayerSupperUp"},
                                                   {EventID::OpenBoard, "OpenBoard"},
                                                   {EventID::GRUpdate, "GRUpdate"},
                                                   {EventID::ChallangeFailedEvent, "ChallangeFailedEvent"},
                                                   {EventID::OnExtraLife, "OnExtraLife"}};
  for (const auto& [id, name] : cases) EXPECT_EQ(ToString(id), name);
  EXPECT_EQ(static_cast<int>(EventID::OnPlayerSupperUp), 25);
  EXPECT_EQ(static_cast<int>(EventID::OpenBoard), 54);
  EXPECT_EQ(static_cast<int>(EventID::OnExtraLife), 84);
  EXPECT_EQ(ToString(static_cast<EventID>(85)), "85");
}

// What a post or a listener may be, checked where the call would be written.
template <class Key, class... Payload>
concept Postable = requires(engine::Component& sender, Key id, const Payload&... payload) {
  // The concept is false only if the call is refused by the signature or constraints of
  // `PostEvent`; an error inside its body would break the build instead.
  Bus::PostEvent(sender, id, payload...);
};
template <class Key, class F>
concept Listenable = requires(engine::Component& listener, Key id, F call) {
  Bus::RegisterListener(listener, id, call);
};
template <class Key, class Method>
concept ListenableByMember = requires(Listener& listener, Key id, Method method) {
  Bus::RegisterListener(listener, id, method);
};

// Gives the key type of an identifier, so `Key<EventID::AddPoints>` is `EventKey<int>`. The
// parameter is a reference because `EventID` has a private member, and such a type cannot be a
// template argument by value.
template <auto& id>
using Key = std::remove_cvref_t<decltype(id)>;

// Everything here is decided while compiling, so a broken rule shows up as a failed build, not as
// a failed test.
TEST(EventID, PostsAndListenersOfAnotherPayloadTypeDoNotCompile) {
  static_assert(Postable<Key<EventID::AddPoints>, int>);
  // A float or a long would convert to int in an ordinary call; the bus refuses them so that no
  // value is changed on the way.
  static_assert(!Postable<Key<EventID::AddPoints>, float>);
  static_assert(!Postable<Key<EventID::AddPoints>, long>);
  static_assert(!Postable<Key<EventID::AddPoints>>);  // a payload is due
  static_assert(Postable<Key<EventID::OnVictory>>);
  static_assert(!Postable<Key<EventID::OnVictory>, int>);  // no payload to give
  static_assert(Postable<Key<EventID::GRUpdate>, TypeResource>);
  static_assert(Postable<Key<EventID::GRUpdate>>);
  static_assert(!Postable<Key<EventID::GRUpdate>, int>);
  static_assert(Postable<Key<EventID::OnReborn>, engine::GameObject*>);
  static_assert(Postable<Key<EventID::OnReborn>, std::nullptr_t>);
  static_assert(!Postable<Key<EventID::OnReborn>, engine::Transform*>);
  static_assert(!Postable<Key<EventID::OnTouchDown>, engine::Vector2>);

  static_assert(Listenable<Key<EventID::OnTouchDown>, void (*)(engine::Vector3)>);
  static_assert(Listenable<Key<EventID::OnTouchDown>, void (*)(const engine::Vector3&)>);
  static_assert(Listenable<Key<EventID::OnTouchDown>, void (*)()>);
  // A mutable reference is refused because all listeners of a post share one payload, and one of
  // them could change it for the rest.
  static_assert(!Listenable<Key<EventID::OnTouchDown>, void (*)(engine::Vector3&)>);
  static_assert(!Listenable<Key<EventID::OnTouchDown>, void (*)(engine::Vector2)>);
  static_assert(!Listenable<Key<EventID::AddPoints>, void (*)(float)>);
  static_assert(!Listenable<Key<EventID::OnVictory>, void (*)(int)>);
  // A generic lambda could be called with an int, but it is refused all the same: a listener has
  // to name its payload type.
  const auto anyPayload = [](const auto&) {};
  static_assert(!Listenable<Key<EventID::AddPoints>, decltype(anyPayload)>);

  static_assert(ListenableByMember<Key<EventID::AddPoints>, decltype(&Listener::OnNumber)>);
  static_assert(ListenableByMember<Key<EventID::AddPoints>, decltype(&Listener::OnEvent)>);
  // This identifier carries a float, so a method taking an int is refused instead of receiving a
  // cut-off value.
  static_assert(!ListenableByMember<Key<EventID::OnPlayerUpdateHp>, decltype(&Listener::OnNumber)>);
  static_assert(!ListenableByMember<Key<EventID::OnVictory>, decltype(&Listener::OnNumber)>);
}

}  // namespace
