#pragma once
// The checks every ranking runs before it reads or writes a room: the ranking's open switch,
// the online configuration and the version gate, the sign-in with the games service and the
// backend, and the ban record. The boards run them once and show a notice for each way they
// fail; the uploads try the open switch a few times and only ask whether they may go on.
//
//   StartRoutine(RankAccess::Check(Board_Ranks::IsOpenPath(), [this](RankAccess::Outcome end) { ... }));
//   StartRoutine(RankAccess::Ready(Board_Ranks::IsOpenPath(), 3, [](bool ready) { ... }));
//
// Every wait is bounded: the database reads by the database manager's time-out, the
// configuration and each sign-in step by kStepSeconds; a step without an answer fails.
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace RankAccess {

enum class Outcome {
  Passed,
  SwitchUnreadable,  // the open switch could not be read
  Closed,            // the open switch holds 0 or less
  ConfigUnreadable,
  UpdateRequired,  // a later build is published
  SignInFailed,    // the games service or the backend refused, or gave no answer
  BanUnreadable,
  Banned,  // the account is barred from the rankings or from the cloud save
};

inline constexpr float kStepSeconds = 30;
// Between two tries of the open switch in Ready (real time).
inline constexpr float kRetrySeconds = 2;

// The open switch, the configuration when none is applied yet, the version gate.
engine::Routine OpenGate(std::string isOpenPath, std::function<void(Outcome)> onEnd);
// The configuration when none is applied yet, then the version gate (the matches run it after
// their own open switch): Passed, ConfigUnreadable or UpdateRequired.
engine::Routine ConfigGate(std::function<void(Outcome)> onEnd);
// The sign-in (storing the account id and name), then the ban check of that account.
engine::Routine SignedInUnbanned(std::function<void(Outcome)> onEnd);
// Both, once.
engine::Routine Check(std::string isOpenPath, std::function<void(Outcome)> onEnd);
// The open gate up to `tries` times, kRetrySeconds apart (also after the last), then the
// sign-in and the ban check; true when all passed.
engine::Routine Ready(std::string isOpenPath, int tries, std::function<void(bool)> onReady);

}  // namespace RankAccess
