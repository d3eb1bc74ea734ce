#pragma once
// Runs the timed routines and named delayed calls of every component of a world.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

class Component;
class GameClock;
class Log;

using RoutineId = std::uint64_t;

class RoutineScheduler {
 public:
  RoutineScheduler(const GameClock& clock, Log& log) : clock_(clock), log_(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait; returns 0 if it already finished.
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  int RunningCount(const Component* owner) const;

  // A negative interval schedules a single call.
  void ScheduleCall(Component* owner, std::string operation, float delay, float interval = -1);
  // An empty operation name cancels every call of the owner.
  void CancelCalls(const Component* owner, std::string_view operation = {});
  bool IsScheduled(const Component* owner, std::string_view operation) const;

  // Called once a frame after the frame ticks: resumes routines whose waits are over,
  // then runs delayed calls that are due, earliest first.
  void RunDue();

  // The owner is being destroyed: nothing of it may run any more.
  void Forget(const Component* owner);

 private:
  struct Entry {
    RoutineId id;
    Component* owner;
    Routine routine;
    bool running = false;
    bool finished = false;
  };
  struct Call {
    std::uint64_t sequence;
    Component* owner;
    std::string operation;
    int startFrame;
    double dueTime;
    float interval;
    bool cancelled = false;
  };

  void Resume(Entry& entry);
  // Drops finished routines, unless one is running right now.
  void Compact();
  Entry* Find(RoutineId id);
  const Entry* Find(RoutineId id) const;

  const GameClock& clock_;
  Log& log_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<Call> calls_;
  RoutineId nextId_ = 1;
  std::uint64_t nextCallSequence_ = 1;
};

}  // namespace engine
