#pragma once
// The identifiers of the global event bus: the program's whole event vocabulary, each with the
// type of the payload it carries (void: none). "reserved" ones are neither posted nor heard but
// keep their values.
//
// `EventID` is an identifier's value (what the bus keys its lists by, what analytics and
// stored data may read); `EventID::OpenBoard` is an `EventKey<BoardEvent>`, a value that also
// names its payload's type, so posting or listening with another type does not compile.
#include <compare>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The payload types are only named here: a room that posts or listens includes its payload's
// own header.
namespace engine {
class GameObject;
class Transform;
struct Vector3;
}  // namespace engine
class BurstGold;
class DieEventStruct;
class Vec3AndFloat;
struct IntAndFloat;
struct BoardEvent;
struct BoardActiveEvent;
enum class BoardID : std::int32_t;
enum class TypeResource;

// Each identifier once, with its value and its payload's type: X(name, value, Payload).
#define GAME_EVENT_IDS(X) \
  X(None, 0, void) /* invalid as an identifier */ \
  X(NewDay, 1, void) \
  X(CollectItems, 2, engine::GameObject*)           /* the item's object */ \
  X(AddIngameItems, 3, void)                        /* reserved */ \
  X(FBIsLoggedIn, 4, void)                          /* reserved */ \
  X(BusrtItems, 5, std::vector<engine::Transform*>) /* the dying enemy, then its burst point if any */ \
  X(BusrtGolds, 6, BurstGold)                       /* how many coins, spilled from where */ \
  X(OnTouchBegan, 7, void)                          /* reserved */ \
  X(OnTouchMoved, 8, void)                          /* reserved */ \
  X(OnTouchEnded, 9, void)                          /* reserved */ \
  X(OnEscape, 10, void) \
  X(OnTouchDown, 11, engine::Vector3) /* world position of the touch */ \
  X(OnTouchUp, 12, engine::Vector3)   /* world position */ \
  X(OnTouchMove, 13, engine::Vector3) /* world position */ \
  X(OnHold, 14, IntAndFloat)          /* intVal 2: a second finger landed on empty space */ \
  X(OnStartGame, 15, void)            /* reserved */ \
  X(OnVictory, 16, void) \
  X(OnFailed, 17, void)                  /* reserved */ \
  X(OnPlayerDie, 18, engine::Transform*) /* the dead ship's transform */ \
  X(OnEnemyDie, 19, DieEventStruct)      /* the enemy and its seconds alive */ \
  X(OnEnemyMiss, 20, void)               /* reserved */ \
  X(OnPlayerUpdateHp, 21, float)         /* the ship's current health */ \
  X(OnPlayerUpdateLevel, 22, int)        /* the ship's weapon level */ \
  X(OnPlayerAddOverdrive, 23, int)       /* 1 or 2, the overdrive to add */ \
  X(OnPlayerChangeTalentPoint, 24, int)  /* talent points */ \
  X(OnPlayerSupperUp, 25, Vec3AndFloat)  /* position and power-up duration */ \
  X(OnPlayerChanged, 26, int)            /* id of the ship now flying */ \
  X(OnCallDroid1, 27, Vec3AndFloat)      /* position and duration */ \
  X(OnTouchBurst, 28, void) \
  X(OnDroneAppear, 29, void) \
  X(OnGetDroneCard, 30, Vec3AndFloat)        /* position, time 0 */ \
  X(OnGetCoinEvent1, 31, Vec3AndFloat)       /* position, time 0 */ \
  X(OnGetLuckyStar, 32, Vec3AndFloat)        /* position, time 0 */ \
  X(OnGetItemLvUp, 33, engine::Vector3)      /* position */ \
  X(OnGetItemHp, 34, engine::Vector3)        /* position */ \
  X(OnGetItemOverdrive, 35, engine::Vector3) /* position */ \
  X(OnGetDropAbility, 36, int)               /* the ability's id */ \
  X(OnSupperUpStart, 37, void) \
  X(OnSupperUpEnded, 38, void) \
  X(OnPlayerTakeDamage, 39, void) \
  X(EMPAttack, 40, void) \
  X(LockSkills, 41, void) \
  X(UnlockSkills, 42, void) \
  X(RemoveEnemyWhenPool, 43, void) /* reserved */ \
  X(CollectCoins, 44, void)        /* reserved */ \
  X(UseItems, 45, void)            /* reserved */ \
  X(AddCoin, 46, void) \
  X(AddPoints, 47, int)                        /* points */ \
  X(OnSuperPowerUp, 48, void)                  /* reserved */ \
  X(OnAttractMagnet, 49, void)                 /* reserved */ \
  X(OnEnergyShield, 50, void)                  /* reserved */ \
  X(GPChangePlanes, 51, void)                  /* reserved */ \
  X(GPTimeSlowed, 52, void)                    /* reserved */ \
  X(GPTimeRetrieved, 53, void)                 /* reserved */ \
  X(OpenBoard, 54, BoardEvent)                 /* the board to open and how */ \
  X(CloseBoard, 55, BoardID)                   /* the board to close */ \
  X(SetBoardActive, 56, BoardActiveEvent)      /* the board to show or hide */ \
  X(FocusBoard, 57, BoardEvent)                /* the board now on top, mode Single */ \
  X(GRUpdate, 58, std::optional<TypeResource>) /* the balance that changed, or none */ \
  X(UpdatePremium, 59, void) \
  X(GameInitializedEvent, 60, void) /* reserved */ \
  X(GameRestartedEvent, 61, void)   /* reserved */ \
  X(GameStartedEvent, 62, void) \
  X(GamePausedEvent, 63, void)  /* reserved */ \
  X(GameResumedEvent, 64, void) /* reserved */ \
  X(GameoverEvent, 65, void)    /* reserved */ \
  X(GameQuitEvent, 66, void)    /* reserved */ \
  X(PauseGameEvent, 67, void)   /* reserved */ \
  X(ResumeGameEvent, 68, void) \
  X(RestartGameEvent, 69, void) /* reserved */ \
  X(QuitGameEvent, 70, void)    /* reserved */ \
  X(SpawnEndedEvent, 71, void) \
  X(WaveEndedEvent, 72, int) /* the wave's index */ \
  X(WaveStartEvent, 73, void) \
  X(WaveBossStartEvent, 74, void) \
  X(SpawnStartEvent, 75, void) \
  X(OnSpawnEnemy, 76, engine::GameObject*) /* the spawned enemy's object, or null */ \
  X(OnPoolEnemy, 77, engine::GameObject*)  /* the object going back to the pool */ \
  X(ChallangeFailedEvent, 78, void) \
  X(GetSupply, 79, void) \
  X(GetStarToWin, 80, Vec3AndFloat)    /* position, time 0 */ \
  X(OnReborn, 81, engine::GameObject*) /* the new ship object */ \
  X(OnPreReborn, 82, int)              /* id of the ship chosen to revive */ \
  X(OnExitReborn, 83, void) \
  X(OnExtraLife, 84, void)

template <class Payload>
class EventKey;

class EventID {
 public:
  constexpr EventID() = default;  // None
  constexpr explicit EventID(std::int32_t value) : value_(value) {}
  constexpr explicit operator std::int32_t() const { return value_; }
  friend constexpr bool operator==(EventID, EventID) = default;
  friend constexpr std::strong_ordering operator<=>(EventID, EventID) = default;

#define GAME_EVENT_ID_DECLARATION(name, value, Payload) static const EventKey<Payload> name;
  GAME_EVENT_IDS(GAME_EVENT_ID_DECLARATION)
#undef GAME_EVENT_ID_DECLARATION

 private:
  std::int32_t value_ = 0;
};

// An identifier together with the type of its payload.
template <class Payload>
class EventKey : public EventID {
 public:
  using PayloadType = Payload;
  constexpr explicit EventKey(std::int32_t value) : EventID(value) {}
};

#define GAME_EVENT_ID_DEFINITION(name, value, Payload) inline constexpr EventKey<Payload> EventID::name{value};
GAME_EVENT_IDS(GAME_EVENT_ID_DEFINITION)
#undef GAME_EVENT_ID_DEFINITION

inline constexpr int kEventIDCount = 85;

// Identifiers of different payloads in one list: for (EventID id : EventIDs{EventID::OnVictory, EventID::NewDay}).
using EventIDs = std::initializer_list<EventID>;

// The identifier's name ("OpenBoard"); the number for a value outside the list.
std::string ToString(EventID eventID);

template <>
struct std::hash<EventID> {
  std::size_t operator()(EventID id) const noexcept { return std::hash<std::int32_t>()(static_cast<std::int32_t>(id)); }
};
