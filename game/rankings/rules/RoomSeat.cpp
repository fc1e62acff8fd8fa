/*
 * Seats a ranking entry through two database transactions in a row: the first, on the season's
 * node, picks a room, and the second, on that room's own node, adds the entry. Each pass asks the
 * clock again and derives the season from its answer, so a retry that crosses the end of a week
 * moves on to the new season. The callback hears the seat after the join has committed, and the
 * routine then ends.
 */
#include "game/rankings/rules/RoomSeat.h"

#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "engine/services/database/Client.h"
#include "game/rankings/rules/RoomPlacement.h"

namespace RoomSeat {

namespace {

using engine::database::Json;
using engine::database::TransactionOutcome;
using engine::database::TransactionResult;

// The transaction deadlines are measured on this clock, while the pauses between tries run on
// engine time.
double RealNow() { return engine::World::Current().time().realtimeSinceStartup(); }

// A transaction counts as failed when it faulted, was cancelled or did not complete in time.
bool Committed(const engine::database::Task<TransactionResult>& task) {
  // The result is read last, once the task is known to have completed without a fault or
  // cancellation.
  return task.IsCompleted() && !task.IsFaulted() && !task.IsCanceled() && task.Result().committed;
}

}  // namespace

engine::Routine Run(Rooms rooms, Rankings::RankStruct entry, Clock clock, std::function<void(Seat)> onSeated) {
  for (;;) {
    // The clock may answer after this call returns, so the callback and the wait share ownership
    // of the slot. An answer that comes after the routine was stopped still writes to live memory.
    auto now = std::make_shared<std::optional<DateTime>>();
    clock([now](DateTime time) { *now = time; });
    engine::WaitUntil timeKnown{[now] { return now->has_value(); }};
    co_await timeKnown;
    const std::string season = rooms.seasonOf(**now);

    auto* client = engine::World::Current().services().Find<engine::database::Client>();
    if (!client) {
      co_await engine::WaitForSeconds{0.5f};
      continue;
    }

    // Which room: the choice of the function's last run counts, committed or not.
    auto chosen = std::make_shared<std::optional<std::string>>();
    const auto node = client->Ref(rooms.nodePath(season));
    node.KeepSynced(true);
    const int maxUsers = rooms.maxUsers;
    const auto choice = node.RunTransaction(
        [chosen, maxUsers](Json& value) { return RoomPlacement::ChooseRoom(value, maxUsers, *chosen); });
    const double choiceDeadline = RealNow() + kTransactionSeconds;
    engine::WaitUntil choiceDone{
        [choice, choiceDeadline] { return choice.IsCompleted() || RealNow() > choiceDeadline; }};
    co_await choiceDone;
    // After a timeout the late transaction keeps its own slot alive, and the next pass makes a new
    // one, so an old choice cannot slip into a later try.
    if (!choice.IsCompleted() || !chosen->has_value()) {
      co_await engine::WaitForSeconds{0.5f};
      continue;
    }

    const std::string room = **chosen;
    const auto roomNode = client->Ref(rooms.nodePath(season) + "/roomList/" + room);
    roomNode.KeepSynced(true);
    const auto join = roomNode.RunTransaction(
        [entry, maxUsers](Json& value) { return RoomPlacement::JoinRoom(value, entry, maxUsers); });
    const double joinDeadline = RealNow() + kTransactionSeconds;
    engine::WaitUntil joinDone{[join, joinDeadline] { return join.IsCompleted() || RealNow() > joinDeadline; }};
    co_await joinDone;
    // The pause comes before the outcome is judged: a failed join retries without a second wait,
    // and a successful one reports its seat half a second later.
    co_await engine::WaitForSeconds{0.5f};
    if (!Committed(join)) continue;
    if (onSeated) onSeated({season, room});
    co_return;
  }
}

}  // namespace RoomSeat
