/*
 * Keeps a list of routines and a list of named calls, both tied to an owning component, and moves
 * them on from RunDue. Start and Resume run a routine to its next wait and take on a child it
 * awaits as an entry of its own. Stopping and cancelling set a flag, and removal is a separate
 * sweep, because routines and calls may start, stop or cancel others while a pass runs.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/logged_call.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() = default;

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.handle()) return 0;
  auto entry = std::make_unique<Entry>(Entry{nextId_++, owner, std::move(routine)});
  // Has to be set before Resume: the timed waits read the clock through the promise as soon as the
  // body awaits them.
  entry->routine.handle().promise().state.clock = &clock_;
  // The entry sits behind a unique_ptr, so this reference holds even when the routine starts
  // others and entries_ grows.
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  Resume(started);
  return started.finished ? 0 : started.id;
}

void RoutineScheduler::Resume(Entry& entry) {
  auto handle = entry.routine.handle();
  auto& promise = handle.promise();
  promise.state.wait = routine_detail::NoWait{};
  entry.running = true;
  handle.resume();
  entry.running = false;
  if (promise.error) {
    CallLoggingFailure(
        log_, [&] { std::rethrow_exception(promise.error); },
        [&] { return "Exception in routine of " + entry.owner->gameObject().name(); });
    entry.finished = true;
  }
  if (handle.done()) entry.finished = true;
  if (!entry.finished && promise.state.child) {
    // The child is moved out and the slot emptied before it starts. It becomes an entry behind its
    // parent, so a child that ends during RunDue lets the parent go on in the next frame.
    Routine child = std::move(*promise.state.child);
    promise.state.child.reset();
    Start(entry.owner, std::move(child));
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  // A routine that stops itself runs on to its next wait and is then not resumed.
  if (Entry* entry = Find(id)) entry->finished = true;
  Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry->owner == owner) entry->finished = true;
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  const Entry* entry = Find(id);
  return entry && !entry->finished;
}

int RoutineScheduler::RunningCount(const Component* owner) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [owner](auto& e) { return e->owner == owner && !e->finished; }));
}

void RoutineScheduler::ScheduleCall(Component* owner, std::string operation, float delay, float interval) {
  calls_.push_back(
      Call{nextCallSequence_++, owner, std::move(operation), clock_.frameCount(), clock_.time() + delay, interval});
}

void RoutineScheduler::CancelCalls(const Component* owner, std::string_view operation) {
  for (auto& call : calls_) {
    if (call.owner == owner && (operation.empty() || call.operation == operation)) {
      call.cancelled = true;
    }
  }
}

bool RoutineScheduler::IsScheduled(const Component* owner, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return !call.cancelled && call.owner == owner && call.operation == operation;
  });
}

void RoutineScheduler::RunDue() {
  // Routines started while this pass runs have just run to their first wait.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished) continue;
    if (routine_detail::IsSatisfied(entry.routine.handle().promise().state.wait, clock_)) {
      Resume(entry);
    }
  }
  Compact();

  struct Due {
    double time;
    std::uint64_t sequence;
  };
  std::vector<Due> due;
  for (const Call& call : calls_) {
    if (!call.cancelled && clock_.frameCount() > call.startFrame && clock_.time() >= call.dueTime) {
      due.push_back({call.dueTime, call.sequence});
    }
  }
  std::sort(due.begin(), due.end(),
            [](const Due& a, const Due& b) { return a.time != b.time ? a.time < b.time : a.sequence < b.sequence; });
  for (const Due& d : due) {
    // Looked up again: an earlier call of this pass may have cancelled it.
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& call) { return call.sequence == d.sequence; });
    if (it == calls_.end() || it->cancelled) continue;
    Component* owner = it->owner;
    // Copied because the operation may schedule more calls, and a growing calls_ would leave the
    // iterator dangling.
    const std::string operation = it->operation;
    if (it->interval >= 0) {
      // Counted from the due time, not from now: a 0.5 s repeat due at 2.0 and run at 2.1 is next
      // due at 2.5. An interval of 0 still moves on a little.
      it->dueTime += std::max(it->interval, 1e-6f);
      it->startFrame = clock_.frameCount();
    } else {
      // Marked before the call runs, so the operation can schedule itself afresh without this
      // entry counting as scheduled.
      it->cancelled = true;
    }
    // A failing call is logged and the frame goes on, like a failing hook.
    CallLoggingFailure(
        log_,
        [&] {
          if (!owner->CallOperation(operation)) {
            log_.Write("Delayed call of unknown operation " + operation + " on " + owner->gameObject().name());
          }
        },
        [&] { return "Exception in delayed call " + operation + " of " + owner->gameObject().name(); });
  }
  std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

void RoutineScheduler::Forget(const Component* owner) {
  StopAll(owner);
  CancelCalls(owner);
  // RunDue finds calls by sequence number and leaves its iterator alone once an operation has run,
  // so one of its calls may end up here.
  std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
  Compact();
}

void RoutineScheduler::Compact() {
  // Never while a routine runs: RunDue walks the entries by index.
  if (std::any_of(entries_.begin(), entries_.end(), [](auto& e) { return e->running; })) return;
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished; });
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
  return const_cast<Entry*>(std::as_const(*this).Find(id));
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
  for (auto& entry : entries_) {
    if (entry->id == id) return entry.get();
  }
  return nullptr;
}

}  // namespace engine
