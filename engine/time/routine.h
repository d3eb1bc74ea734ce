#pragma once
// Timed routines: C++20 coroutines a component starts with StartCoroutine.
//
//   engine::Routine Component::Blink() {
//     while (true) {
//       co_await engine::WaitForSeconds{0.5f};
//       ...
//     }
//   }
//
// A routine runs at once up to its first wait. Waits resume after the frame ticks of
// the first frame on which their condition holds; game-clock waits stand still while
// the time scale is 0.

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/time/coroutine_support.h"

namespace engine {

class GameClock;

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};

namespace routine_detail {

// GCC 12 copies a temporary lambda inside a co_await bit for bit and destroys both copies,
// so one whose copied captures own memory would free it twice. Such a lambda is named first.
template <class Condition>
concept SurvivesCoAwait =
    std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<std::remove_cvref_t<Condition>> ||
    std::is_same_v<std::remove_cvref_t<Condition>, std::function<bool()>>;

}  // namespace routine_detail

// Not an aggregate on purpose: GCC 12 copies a braced aggregate temporary in a co_await the
// same way, so a condition stored on the heap was freed twice. Built by a constructor, the
// wait in `co_await WaitUntil{...}` is one object, destroyed once.
struct WaitUntil {
  template <class Condition>
  requires(!std::is_same_v<std::remove_cvref_t<Condition>, WaitUntil> &&
           routine_detail::SurvivesCoAwait<Condition>) explicit WaitUntil(Condition&& done)
      : condition(std::forward<Condition>(done)) {}
  std::function<bool()> condition;
};

class Routine;

namespace routine_detail {

struct NoWait {};
struct UntilFrameAfter {
  int frame;
};
struct UntilScaledTime {
  int startFrame;
  double time;
};
struct UntilUnscaledTime {
  int startFrame;
  double time;
};
struct UntilCondition {
  std::function<bool()> condition;
};
struct UntilChildDone {
  std::shared_ptr<const bool> childDone;
};
using Wait = std::variant<NoWait, UntilFrameAfter, UntilScaledTime, UntilUnscaledTime, UntilCondition, UntilChildDone>;

// What a suspended routine waits for; read by the scheduler each frame.
struct WaitState {
  const GameClock* clock = nullptr;
  Wait wait;
  // A nested routine the scheduler must adopt (co_await of another Routine).
  std::unique_ptr<Routine> child;
};

bool IsSatisfied(const Wait& wait, const GameClock& clock);

}  // namespace routine_detail

class Routine {
 public:
  struct promise_type {
    routine_detail::WaitState state;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(Routine child);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace engine
