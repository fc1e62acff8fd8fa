/*
 * Registers Boss 22's clip event methods under the names by which clips call them. The table fills
 * during static initialization, and the component's constructor refers to it.
 */
#include "game/bosses_late/boss22/Boss22_AnimationEvents.h"

namespace {

using Events = Boss22_AnimationEvents;

// The strings are plain text that the compiler doesn't compare with the methods, so renaming a
// method leaves the callable name as it was.
const bool kCallable = bridge_events::RegisterMethods<Events>({
    {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
    {"OnDie", &Events::OnDie},
    {"EventHandGuns", &Events::EventHandGuns},
    {"EventBigGunStart", &Events::EventBigGunStart},
    {"EventBigGunEnded", &Events::EventBigGunEnded},
    {"EventEyeGunStart", &Events::EventEyeGunStart},
    {"EventEyeGunEnded", &Events::EventEyeGunEnded},
    {"EventMainGunStart", &Events::EventMainGunStart},
    {"EventMainGunEnded", &Events::EventMainGunEnded},
    {"EventGunCircleStart", &Events::EventGunCircleStart},
    {"EventGunCircleEnded", &Events::EventGunCircleEnded},
    {"EventGunRotateStart", &Events::EventGunRotateStart},
    {"EventGunRotateEnded", &Events::EventGunRotateEnded},
    {"EventLaserStart", &Events::EventLaserStart},
    {"EventLaserEnded", &Events::EventLaserEnded},
    {"EventAttackHand", &Events::EventAttackHand},
    {"EventRocketStart", &Events::EventRocketStart},
    {"EventRocketEnded", &Events::EventRocketEnded},
});

}  // namespace

// Reading the constant marks it as used. Because the constructor is defined here, a program that
// builds the component must also link this registration.
Boss22_AnimationEvents::Boss22_AnimationEvents() { (void)kCallable; }
