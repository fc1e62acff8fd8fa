#pragma once
// The identifiers of the global event bus: the program's whole event vocabulary, each
// with the payload it carries. "reserved" ones are neither posted nor heard but keep
// their values.
#include <cstdint>
#include <string>

// Each identifier once, with its value: X(name, value).
#define GAME_EVENT_IDS(X) \
  X(None, 0)                       /* invalid as an identifier */ \
  X(NewDay, 1)                     /* none */ \
  X(CollectItems, 2)               /* the item's object */ \
  X(AddIngameItems, 3)             /* reserved */ \
  X(FBIsLoggedIn, 4)               /* reserved */ \
  X(BusrtItems, 5)                 /* transforms: the dying enemy's, then its burst point if any */ \
  X(BusrtGolds, 6)                 /* BurstGold: burstCoins, parent */ \
  X(OnTouchBegan, 7)               /* reserved */ \
  X(OnTouchMoved, 8)               /* reserved */ \
  X(OnTouchEnded, 9)               /* reserved */ \
  X(OnEscape, 10)                  /* none */ \
  X(OnTouchDown, 11)               /* 3-vector: world position of the touch */ \
  X(OnTouchUp, 12)                 /* 3-vector: world position */ \
  X(OnTouchMove, 13)               /* 3-vector: world position */ \
  X(OnHold, 14)                    /* IntAndFloat: intVal 2 when a second finger lands on empty space, else 0 */ \
  X(OnStartGame, 15)               /* reserved */ \
  X(OnVictory, 16)                 /* none */ \
  X(OnFailed, 17)                  /* reserved */ \
  X(OnPlayerDie, 18)               /* the dead ship's transform */ \
  X(OnEnemyDie, 19)                /* DieEventStruct: go, timeLife (seconds alive) */ \
  X(OnEnemyMiss, 20)               /* reserved */ \
  X(OnPlayerUpdateHp, 21)          /* float: the ship's current health */ \
  X(OnPlayerUpdateLevel, 22)       /* int: the ship's weapon level */ \
  X(OnPlayerAddOverdrive, 23)      /* int: 1 or 2, the overdrive to add */ \
  X(OnPlayerChangeTalentPoint, 24) /* int: talent points */ \
  X(OnPlayerSupperUp, 25)          /* Vec3AndFloat: position and power-up duration */ \
  X(OnPlayerChanged, 26)           /* int: id of the ship now flying */ \
  X(OnCallDroid1, 27)              /* Vec3AndFloat: position and duration */ \
  X(OnTouchBurst, 28)              /* none */ \
  X(OnDroneAppear, 29)             /* none */ \
  X(OnGetDroneCard, 30)            /* Vec3AndFloat: position, time 0 */ \
  X(OnGetCoinEvent1, 31)           /* Vec3AndFloat: position, time 0 */ \
  X(OnGetLuckyStar, 32)            /* Vec3AndFloat: position, time 0 */ \
  X(OnGetItemLvUp, 33)             /* 3-vector: position */ \
  X(OnGetItemHp, 34)               /* 3-vector: position */ \
  X(OnGetItemOverdrive, 35)        /* 3-vector: position */ \
  X(OnGetDropAbility, 36)          /* int: the ability's id */ \
  X(OnSupperUpStart, 37)           /* none */ \
  X(OnSupperUpEnded, 38)           /* none */ \
  X(OnPlayerTakeDamage, 39)        /* none */ \
  X(EMPAttack, 40)                 /* none */ \
  X(LockSkills, 41)                /* none */ \
  X(UnlockSkills, 42)              /* none */ \
  X(RemoveEnemyWhenPool, 43)       /* reserved */ \
  X(CollectCoins, 44)              /* reserved */ \
  X(UseItems, 45)                  /* reserved */ \
  X(AddCoin, 46)                   /* none */ \
  X(AddPoints, 47)                 /* int: points */ \
  X(OnSuperPowerUp, 48)            /* reserved */ \
  X(OnAttractMagnet, 49)           /* reserved */ \
  X(OnEnergyShield, 50)            /* reserved */ \
  X(GPChangePlanes, 51)            /* reserved */ \
  X(GPTimeSlowed, 52)              /* reserved */ \
  X(GPTimeRetrieved, 53)           /* reserved */ \
  X(OpenBoard, 54)                 /* BoardEvent: id, mode */ \
  X(CloseBoard, 55)                /* BoardID value */ \
  X(SetBoardActive, 56)            /* BoardActiveEvent */ \
  X(FocusBoard, 57)                /* BoardEvent: the board now on top, mode Single */ \
  X(GRUpdate, 58)                  /* TypeResource of the balance that changed, or none */ \
  X(UpdatePremium, 59)             /* none */ \
  X(GameInitializedEvent, 60)      /* reserved */ \
  X(GameRestartedEvent, 61)        /* reserved */ \
  X(GameStartedEvent, 62)          /* none */ \
  X(GamePausedEvent, 63)           /* reserved */ \
  X(GameResumedEvent, 64)          /* reserved */ \
  X(GameoverEvent, 65)             /* reserved */ \
  X(GameQuitEvent, 66)             /* reserved */ \
  X(PauseGameEvent, 67)            /* reserved */ \
  X(ResumeGameEvent, 68)           /* none */ \
  X(RestartGameEvent, 69)          /* reserved */ \
  X(QuitGameEvent, 70)             /* reserved */ \
  X(SpawnEndedEvent, 71)           /* none */ \
  X(WaveEndedEvent, 72)            /* int: the wave's index */ \
  X(WaveStartEvent, 73)            /* none */ \
  X(WaveBossStartEvent, 74)        /* none */ \
  X(SpawnStartEvent, 75)           /* none */ \
  X(OnSpawnEnemy, 76)              /* the spawned enemy's object, or empty */ \
  X(OnPoolEnemy, 77)               /* the object going back to the pool */ \
  X(ChallangeFailedEvent, 78)      /* none */ \
  X(GetSupply, 79)                 /* none */ \
  X(GetStarToWin, 80)              /* Vec3AndFloat: position, time 0 */ \
  X(OnReborn, 81)                  /* the new ship object */ \
  X(OnPreReborn, 82)               /* int: id of the ship chosen to revive */ \
  X(OnExitReborn, 83)              /* none */ \
  X(OnExtraLife, 84)               /* none */

enum class EventID : std::int32_t {
#define GAME_EVENT_ID_ENUMERATOR(name, value) name = value,
  GAME_EVENT_IDS(GAME_EVENT_ID_ENUMERATOR)
#undef GAME_EVENT_ID_ENUMERATOR
};

inline constexpr int kEventIDCount = 85;

// The identifier's name ("OpenBoard"); the number for a value outside the enumeration.
std::string ToString(EventID eventID);
