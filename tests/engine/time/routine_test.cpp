/*
 * Drives coroutines and delayed calls through a small world, frame by frame, and compares what
 * components recorded with what the clock says. A test adds a component, starts a routine or
 * schedules a named operation on it, then calls Step; the component's code appends to a trace, a
 * list of times or a counter, which the test reads back. The tests advance time by fixed steps
 * instead of sleeping, so a frozen or long wait costs no real time. Where a component writes to a
 * list it does not own, the test declares that list before the world, so the list is still there
 * when the world is torn down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

// A sixtieth is not exact in binary, so summed steps can miss a round time slightly. The tests
// therefore check at margins, such as 0.45 and 0.55 around a call due at 0.5, or work out the
// exact frame.
constexpr float kStep = 1.0f / 60.0f;

// Records when (in frames and scaled time) each step of its routines ran.
class Waiter : public Component {
 public:
  std::vector<std::string> trace;
  std::vector<double> resumedAt;

  // The second wait counts from the frame that ended the first, so any overshoot carries over:
  // with 2 seconds, the second resume falls 2 seconds after the first resume, not 4 seconds after
  // the start.
  Routine WaitTwice(float seconds) {
    trace.push_back("begin");
    co_await WaitForSeconds{seconds};
    resumedAt.push_back(world().clock().time());
    co_await WaitForSeconds{seconds};
    resumedAt.push_back(world().clock().time());
  }
  Routine NextFrames() {
    trace.push_back("frame " + std::to_string(world().clock().frameCount()));
    co_await NextFrame{};
    trace.push_back("frame " + std::to_string(world().clock().frameCount()));
  }
  // The wait comes first so that the exception is thrown while the world steps, not inside
  // StartCoroutine.
  Routine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  Routine Inner() {
    co_await WaitForSeconds{0.5f};
    trace.push_back("inner done");
  }
  // Nothing is traced before the inner wait, so an empty trace shows that neither routine has got
  // past it.
  Routine Outer() {
    co_await Inner();
    trace.push_back("outer done");
  }
};

class Caller : public Component {
 public:
  int calls = 0;
  void Awake() override {
    // The tests schedule by these strings, so a renamed operation must be renamed in the Invoke
    // calls too.
    DefineOperation("Tick", [this] { ++calls; });
    DefineOperation("Fail", [] { throw std::runtime_error("fail"); });
  }
};

// Routines that end themselves or their owner from inside.
class SelfEnder : public Component {
 public:
  explicit SelfEnder(std::vector<std::string>& trace) : trace(trace) {}
  std::vector<std::string>& trace;  // outlives the component
  // Filled from StartCoroutine's return value, so it is still 0 while the routine runs its first
  // stretch.
  RoutineId own = 0;

  // The first wait is needed: the caller can store the id in own only after StartCoroutine has
  // returned. The second wait is where the stop shows, as "resumed" must not appear.
  Routine StopsItself() {
    co_await NextFrame{};
    StopCoroutine(own);
    trace.push_back("rest of the step");
    co_await NextFrame{};
    trace.push_back("resumed");
  }
  Routine StopsAll() {
    co_await NextFrame{};
    StopAllCoroutines();
    trace.push_back("rest of the step");
    co_await NextFrame{};
    trace.push_back("resumed");
  }
  // The push after Destroy still reads the trace member of this component, so the object has to
  // stay alive until the routine next suspends.
  Routine DestroysItsObject() {
    co_await NextFrame{};
    world().Destroy(gameObject());
    trace.push_back("rest of the step");
    co_await NextFrame{};
    trace.push_back("resumed");
  }
  Routine Sibling() {
    co_await WaitForSeconds{0.5f};
    trace.push_back("sibling");
  }
};

// Stops on the first frame at or past the given time, and does nothing if that time is already
// reached. The time scale must be above zero, or the loop does not end.
void StepUntil(World& world, double seconds) {
  while (world.clock().time() < seconds) world.Step(kStep);
}

// The first frame at which `seconds` of scaled time have passed since `start`.
double FirstFrameTimeAtOrAfter(double start, double seconds) {
  // A separate world stepped with the same kStep gathers the same rounding as the one under test,
  // so the times can be compared as equal doubles instead of with a frame's tolerance.
  World reference;
  while (reference.clock().time() < start) reference.Step(kStep);
  // The target is taken from the frame actually reached, not from the start argument, just as a
  // wait begins on a frame.
  const double target = reference.clock().time() + seconds;
  while (reference.clock().time() < target) reference.Step(kStep);
  return reference.clock().time();
}

TEST(Routines, RunAtOnceUpToTheFirstWait) {
  World world;
  auto& waiter = world.CreateObject("w").AddComponent<Waiter>();
  waiter.StartCoroutine(waiter.WaitTwice(2));
  // No Step has run yet, so "begin" was written inside StartCoroutine.
  EXPECT_EQ(waiter.trace, (std::vector<std::string>{"begin"}));
}

TEST(Routines, AWaitResumesOnTheFirstFramePastItsSecondsAndStandsStillAtTimeScaleZero) {
  World world;
  auto& waiter = world.CreateObject("w").AddComponent<Waiter>();
  waiter.StartCoroutine(waiter.WaitTwice(2));
  // Frozen after the wait has begun, so this covers a wait already in progress.
  world.clock().SetTimeScale(0);
  for (int i = 0; i < 600; ++i) world.Step(kStep);
  EXPECT_TRUE(waiter.resumedAt.empty()) << "ten real seconds at time scale 0";
  EXPECT_EQ(world.clock().time(), 0.0);

  world.clock().SetTimeScale(1);
  // The resumes fall near 2 and 4 seconds, so 4.5 leaves room for both to overshoot by a frame.
  StepUntil(world, 4.5);
  ASSERT_EQ(waiter.resumedAt.size(), 2u);
  const double first = FirstFrameTimeAtOrAfter(0, 2);
  EXPECT_DOUBLE_EQ(waiter.resumedAt[0], first);
  EXPECT_DOUBLE_EQ(waiter.resumedAt[1], FirstFrameTimeAtOrAfter(first, 2));
}

TEST(Routines, NextFrameResumesOnTheFollowingFrameNotTheCurrentOne) {
  World world;
  auto& waiter = world.CreateObject("w").AddComponent<Waiter>();
  // Moves the world to frame 1 before the start, so the trace can tell the starting frame from the
  // one after it.
  world.Step(kStep);
  waiter.StartCoroutine(waiter.NextFrames());
  world.Step(kStep);
  EXPECT_EQ(waiter.trace, (std::vector<std::string>{"frame 1", "frame 2"}));
}

TEST(Routines, HidingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
  World world;
  GameObject& object = world.CreateObject("w");
  auto& waiter = object.AddComponent<Waiter>();
  // With 0.1 second waits the resumes are due near 0.1 and 0.2. The first comes while the
  // component is disabled; the object is hidden at about 0.15, before the second.
  waiter.StartCoroutine(waiter.WaitTwice(0.1f));
  waiter.SetEnabled(false);
  StepUntil(world, 0.15);
  EXPECT_EQ(waiter.resumedAt.size(), 1u);
  object.SetActive(false);
  // Shown again at once, with no frame between, so the missing second resume means that the
  // routine was ended by hiding and is not picked up again.
  object.SetActive(true);
  StepUntil(world, 1);
  EXPECT_EQ(waiter.resumedAt.size(), 1u);
  EXPECT_EQ(world.routines().RunningCount(&waiter), 0);
}

TEST(Routines, AnInactiveObjectCannotStartARoutine) {
  World world;
  world.log().SetEcho(false);
  GameObject& object = world.CreateObject("w");
  auto& waiter = object.AddComponent<Waiter>();
  object.SetActive(false);
  // Id 0 stands for "not started". The empty trace below shows that calling WaitTwice alone runs
  // none of its body; it takes a successful StartCoroutine to reach "begin".
  EXPECT_EQ(waiter.StartCoroutine(waiter.WaitTwice(1)), 0u);
  EXPECT_TRUE(waiter.trace.empty());
}

TEST(Routines, AFailingRoutineIsLoggedAndEnds) {
  World world;
  world.log().SetEcho(false);
  auto& waiter = world.CreateObject("w").AddComponent<Waiter>();
  const RoutineId id = waiter.StartCoroutine(waiter.Failing());
  world.Step(kStep);
  EXPECT_FALSE(world.routines().IsRunning(id));
  ASSERT_FALSE(world.log().Lines().empty());
  // Turning echo off does not stop lines from being kept, which this check relies on.
  EXPECT_NE(world.log().Lines().back().find("boom"), std::string::npos);
}

TEST(Routines, AwaitingAnotherRoutineResumesWhenItFinishes) {
  World world;
  auto& waiter = world.CreateObject("w").AddComponent<Waiter>();
  waiter.StartCoroutine(waiter.Outer());
  StepUntil(world, 0.4);
  EXPECT_TRUE(waiter.trace.empty());
  StepUntil(world, 0.6);
  // One more frame, in case the outer routine resumes on the frame after the inner one finishes.
  world.Step(kStep);
  EXPECT_EQ(waiter.trace, (std::vector<std::string>{"inner done", "outer done"}));
}

// siblingSurvives tells a stop of one routine from a stop of everything its owner runs: the
// sibling, due at 0.5 seconds, outlives StopCoroutine but neither of the other two ways.
struct SelfEndingCase {
  const char* name;
  Routine (SelfEnder::*routine)();
  bool siblingSurvives;
};

class SelfEndingRoutine : public ::testing::TestWithParam<SelfEndingCase> {};

TEST_P(SelfEndingRoutine, FinishesItsStepThenNeverResumes) {
  std::vector<std::string> trace;
  World world;
  auto& ender = world.CreateObject("e").AddComponent<SelfEnder>(trace);
  // Started first, so it is already waiting when the other routine ends things on the first frame.
  ender.StartCoroutine(ender.Sibling());
  ender.own = ender.StartCoroutine((ender.*GetParam().routine)());
  StepUntil(world, 1);
  const bool sibling = GetParam().siblingSurvives;
  EXPECT_EQ(trace, sibling ? (std::vector<std::string>{"rest of the step", "sibling"})
                           : (std::vector<std::string>{"rest of the step"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, SelfEndingRoutine,
                         ::testing::Values(SelfEndingCase{"StopCoroutineOfItself", &SelfEnder::StopsItself, true},
                                           SelfEndingCase{"StopAllCoroutines", &SelfEnder::StopsAll, false},
                                           SelfEndingCase{"DestroyItsObject", &SelfEnder::DestroysItsObject, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Waits on a condition, written in each way a caller naturally spells it.
class ConditionWaiter : public Component {
 public:
  bool open = false;
  // Counts evaluations of the condition, which shows a frame that was skipped or checked twice
  // even if the routine resumes at the right time.
  int checks = 0;
  std::vector<int> resumedOnFrame;

  Routine TemporaryLambda() {
    co_await WaitUntil{[&] { return Check(); }};
    resumedOnFrame.push_back(world().clock().frameCount());
  }
  Routine NamedWait() {
    WaitUntil wait{[this] { return Check(); }};
    co_await wait;
    resumedOnFrame.push_back(world().clock().frameCount());
  }
  Routine NamedFunction() {
    std::function<bool()> condition = [this] { return Check(); };
    co_await WaitUntil{condition};
    resumedOnFrame.push_back(world().clock().frameCount());
  }
  // Copied captures are kept in a named lambda: GCC 12 destroys a lambda temporary with
  // such captures twice when it stands inside a co_await.
  Routine NamedLambdaWithCopies() {
    const std::string label = "a label long enough to be allocated on the heap";
    // Both captures own heap memory and are looked at again on each evaluation while open, so
    // captures lost across the suspension would keep the routine from resuming.
    auto condition = [this, copy = label, more = std::vector<int>(64, 1)] {
      return Check() && !copy.empty() && more.size() == 64;
    };
    co_await WaitUntil{condition};
    resumedOnFrame.push_back(world().clock().frameCount());
  }
  // Three captures outgrow std::function's inline buffer, so the condition is on the heap.
  Routine CapturesItsLocals() {
    // Locals live in the coroutine's frame, which is kept while it is suspended, so the lambda may
    // refer to them across frames. -1 means not opened yet; recording this value shows on which
    // frame the condition first held.
    int frameOpened = -1;
    const GameClock& clock = world().clock();
    co_await WaitUntil{[this, &frameOpened, &clock] {
      if (Check()) frameOpened = clock.frameCount();
      return frameOpened >= 0;
    }};
    resumedOnFrame.push_back(frameOpened);
  }

 private:
  bool Check() {
    ++checks;
    return open;
  }
};

// A temporary lambda owning copied captures does not compile; named, it does.
using OwningCondition = decltype([label = std::string()] { return label.empty(); });
// Asking the type trait turns the refusal into a checked fact without a line that fails to build.
// The plain type stands for a temporary, the reference type below for a named lambda.
static_assert(!std::is_constructible_v<WaitUntil, OwningCondition>);
static_assert(std::is_constructible_v<WaitUntil, OwningCondition&>);

struct ConditionCase {
  const char* name;
  Routine (ConditionWaiter::*routine)();
};

class WaitUntilSpelling : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(WaitUntilSpelling, ChecksEveryFrameAndResumesOnTheFrameTheConditionHolds) {
  World world;
  auto& waiter = world.CreateObject("w").AddComponent<ConditionWaiter>();
  const RoutineId id = waiter.StartCoroutine((waiter.*GetParam().routine)());
  constexpr int kClosedFrames = 5;
  for (int i = 0; i < kClosedFrames; ++i) world.Step(kStep);
  EXPECT_TRUE(waiter.resumedOnFrame.empty());
  // Five steps give exactly five checks, so starting the routine does not itself evaluate the
  // condition.
  EXPECT_EQ(waiter.checks, kClosedFrames);

  waiter.open = true;
  world.Step(kStep);
  // Opened between frames, the condition is first seen true in this step, and the routine must go
  // on within the same frame, here the sixth.
  EXPECT_EQ(waiter.resumedOnFrame, std::vector<int>{world.clock().frameCount()});
  EXPECT_FALSE(world.routines().IsRunning(id));
  const int checksWhenDone = waiter.checks;
  world.Step(kStep);
  EXPECT_EQ(waiter.checks, checksWhenDone) << "a finished wait is not checked again";
}

INSTANTIATE_TEST_SUITE_P(Ways, WaitUntilSpelling,
                         ::testing::Values(ConditionCase{"TemporaryLambda", &ConditionWaiter::TemporaryLambda},
                                           ConditionCase{"NamedWait", &ConditionWaiter::NamedWait},
                                           ConditionCase{"NamedFunction", &ConditionWaiter::NamedFunction},
                                           ConditionCase{"NamedLambdaWithCopies",
                                                         &ConditionWaiter::NamedLambdaWithCopies},
                                           ConditionCase{"CapturesItsLocals", &ConditionWaiter::CapturesItsLocals}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DelayedCalls, AFailingCallIsLoggedAndTheCallsAfterItStillRun) {
  World world;
  world.log().SetEcho(false);
  auto& caller = world.CreateObject("c").AddComponent<Caller>();
  caller.Invoke("Fail", 0.1f);
  // Due at the same moment as the failing call and scheduled after it, so it counts only if the
  // exception does not cut short that frame's calls.
  caller.Invoke("Tick", 0.1f);
  EXPECT_NO_THROW(StepUntil(world, 0.2));
  EXPECT_EQ(caller.calls, 1);
  ASSERT_FALSE(world.log().Lines().empty());
  // The search is case-sensitive, so the operation's name "Fail" does not satisfy it; the
  // exception's text does.
  EXPECT_NE(world.log().Lines().back().find("fail"), std::string::npos);
}

TEST(DelayedCalls, SchedulingTwiceRunsTwiceAndCancelStopsThem) {
  World world;
  auto& caller = world.CreateObject("c").AddComponent<Caller>();
  caller.Invoke("Tick", 0.5f);
  caller.Invoke("Tick", 0.5f);
  // Two pending calls under one name are kept apart: both run by 0.55, and only then does
  // IsInvoking turn false.
  EXPECT_TRUE(caller.IsInvoking("Tick"));
  StepUntil(world, 0.45);
  EXPECT_EQ(caller.calls, 0);
  StepUntil(world, 0.55);
  EXPECT_EQ(caller.calls, 2);
  EXPECT_FALSE(caller.IsInvoking("Tick"));

  // Due at about 1.55, so running on to 2 would show a call that survived the cancel.
  caller.Invoke("Tick", 1);
  caller.CancelInvoke("Tick");
  StepUntil(world, 2);
  EXPECT_EQ(caller.calls, 2);
}

TEST(DelayedCalls, RepeatingCallsRunEveryIntervalAndFreezeAtTimeScaleZero) {
  World world;
  auto& caller = world.CreateObject("c").AddComponent<Caller>();
  caller.InvokeRepeating("Tick", 0, 1);
  StepUntil(world, 3.5);
  EXPECT_EQ(caller.calls, 4);  // at 0 (next frame), 1, 2 and 3 seconds
  world.clock().SetTimeScale(0);
  for (int i = 0; i < 300; ++i) world.Step(kStep);
  EXPECT_EQ(caller.calls, 4);
}

// Counts into a number that outlives it, so what runs after its destruction shows.
class OutlivedCaller : public Component {
 public:
  explicit OutlivedCaller(std::vector<std::string>& trace) : trace(trace) {}
  std::vector<std::string>& trace;
  void Awake() override {
    // The lambda holds the component's address, so it must not be called once the component is
    // gone.
    DefineOperation("Tick", [this] { trace.push_back("tick"); });
  }
  Routine Waits() {
    trace.push_back("routine started");
    co_await WaitForSeconds{0.5f};
    trace.push_back("routine resumed");
  }
};

TEST(DelayedCalls, DestroyedOwnerRunsNothingMore) {
  std::vector<std::string> trace;
  World world;
  GameObject& object = world.CreateObject("c");
  auto& caller = object.AddComponent<OutlivedCaller>(trace);
  // Watches the component without keeping it alive, so that the test can tell destruction from
  // mere silence.
  Ref<OutlivedCaller> ref(&caller);
  caller.Invoke("Tick", 0.5f);
  caller.InvokeRepeating("Tick", 0.25f, 0.25f);
  caller.StartCoroutine(caller.Waits());
  // No frame has run since the scheduling, so the trace can hold only what StartCoroutine ran at
  // once. Going on to 2 seconds passes the single call, the routine's wait and several repeats.
  world.Destroy(object);
  StepUntil(world, 2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(trace, std::vector<std::string>{"routine started"})
      << "no delayed call, repeating call or routine ran after the destruction";
}

}  // namespace
}  // namespace engine
