/*
 * Turns a co_await into a record of what the routine waits for and tests such records against the
 * clock. The await_transform overloads store the wait in the promise and suspend; whoever holds
 * the handle resumes it once IsSatisfied says so. The timed ones read state.clock, which must be
 * set before the first resume. A Routine owns its coroutine frame and destroys it.
 */
#include "engine/time/routine.h"

#include <utility>

#include "engine/time/clock.h"

namespace engine {

namespace routine_detail {

bool IsSatisfied(const Wait& wait, const GameClock& clock) {
  struct Visitor {
    const GameClock& clock;
    bool operator()(const NoWait&) const { return true; }
    bool operator()(const UntilFrameAfter& w) const { return clock.frameCount() > w.frame; }
    bool operator()(const UntilScaledTime& w) const {
      // A wait of 0 seconds started in frame 10 is met in frame 11 at the earliest, not in the
      // frame that began it.
      return clock.frameCount() > w.startFrame && clock.time() >= w.time;
    }
    bool operator()(const UntilUnscaledTime& w) const {
      return clock.frameCount() > w.startFrame && clock.unscaledTime() >= w.time;
    }
    bool operator()(const UntilCondition& w) const { return w.condition(); }
    bool operator()(const UntilChildDone& w) const { return *w.childDone; }
  };
  return std::visit(Visitor{clock}, wait);
}

}  // namespace routine_detail

using namespace routine_detail;

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  state.wait = UntilScaledTime{state.clock->frameCount(), state.clock->time() + w.seconds};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  state.wait = UntilUnscaledTime{state.clock->frameCount(), state.clock->unscaledTime() + w.seconds};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  state.wait = UntilFrameAfter{state.clock->frameCount()};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  state.wait = UntilCondition{std::move(w.condition)};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
  // The done flag is taken first, since the move leaves child without a handle. Being shared, it
  // outlives the child's frame.
  state.wait = UntilChildDone{child.handle().promise().done};
  state.child = std::make_unique<Routine>(std::move(child));
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
