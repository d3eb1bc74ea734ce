/*
 * Runs an Animator inside a real World and watches it from outside. A test describes a controller
 * as plain data, spawns an object with a recorder and an animator, steps the world by chosen frame
 * lengths, then reads the state name, the normalized time, the recorded calls and the log. Clip
 * events reach the recorder as named operations, so counts and order of calls show which stretch
 * of the clip was played. Time comes only from World::Step, which makes the results repeatable.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

// Not exact in binary, so sums of it drift a little. Tests using it count events or check states
// and do not compare accumulated times.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kQuarter = 0.25f;  // exact in binary, for tests that read times back

// Defines the given operations; every call is appended to `calls`.
class OperationRecorder : public Component {
 public:
  // Passing no names is allowed; a test can then define an operation on the component itself.
  explicit OperationRecorder(std::vector<std::string> operations) : operations_(std::move(operations)) {}
  void Awake() override {
    for (const std::string& name : operations_) {
      // The name is captured by copy, while `this` ties the callback to this recorder and its own
      // list of calls.
      DefineOperation(name, [this, name] { calls.push_back(name); });
    }
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
  // Keeps the order and the repeats, so a test can check the sequence as well as the count.
  std::vector<std::string> calls;

 private:
  std::vector<std::string> operations_;
};

// Sets only name and mode; the threshold keeps its default, since a trigger is either set or not.
AnimatorCondition Trigger(std::string name) { return {std::move(name), ConditionMode::TriggerSet}; }

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() { world.log().SetEcho(false); }

  // Makes a new object on each call and points `object` and `recorder` at it. Objects spawned
  // earlier stay in the world and go on being stepped, so a test that spawns twice must keep its
  // own reference to the first animator.
  Animator& Spawn(AnimatorController asset, std::vector<std::string> operations = {"Hit"}) {
    object = &world.CreateObject("Monster");
    recorder = &object->AddComponent<OperationRecorder>(std::move(operations));
    return object->AddComponent<Animator>(std::make_shared<const AnimatorController>(std::move(asset)));
  }

  // Steps a whole number of frames and rounds to get it. 1/60 as a float lies slightly above the
  // true value, so 3 s divided by it comes out just under 180, and truncating would run 179
  // frames.
  void Run(double seconds, float frame = kFrame) {
    for (long i = std::lround(seconds / frame); i > 0; --i) world.Step(frame);
  }

  // Counts lines, not occurrences. Callers include the quotation marks around a name so that it
  // cannot match as part of a longer one.
  int LogLinesMentioning(const std::string& text) {
    const auto& lines = world.log().Lines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  World world;
  // Null until Spawn runs, as is `recorder`; neither owns what it points to.
  GameObject* object = nullptr;
  OperationRecorder* recorder = nullptr;
};

// --- events --------------------------------------------------------------------

struct EventRateCase {
  const char* name;
  float timeScale;
  float animatorSpeed;
  float stateSpeed;
  // The cases with a 3 s frame need the whole step to reach the animator; a cap on step length in
  // the world would lower their counts.
  float frameSeconds;
  int frames;
  int expectedHits;  // clip seconds played = game seconds x both speeds; hits at 0.4, 1.4, ...
};

class AnimatorEventRate : public AnimatorTest, public ::testing::WithParamInterface<EventRateCase> {};

TEST_P(AnimatorEventRate, AnEventFiresOncePerLoopAtTheScaledRate) {
  const EventRateCase& c = GetParam();
  // The nested braces are positional: a clip is its length in seconds, whether it loops, and its
  // events as time and operation; a state is its name, clip and speed. Reordering those members
  // would change what the tests here describe.
  Animator& animator = Spawn({.states = {{"Idle", {1, true, {{0.4f, "Hit"}}}, c.stateSpeed}}});
  animator.speed = c.animatorSpeed;
  world.clock().SetTimeScale(c.timeScale);
  for (int i = 0; i < c.frames; ++i) world.Step(c.frameSeconds);
  EXPECT_EQ(recorder->Count("Hit"), c.expectedHits);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorEventRate,
                         ::testing::Values(
                             // 3 s of clip: 0.4, 1.4, 2.4.
                             EventRateCase{"ThreeSecondsAtSixtyFps", 1, 1, 1, kFrame, 180, 3},
                             // 6 s of clip: 0.4 ... 5.4.
                             EventRateCase{"AnimatorSpeedTwo", 1, 2, 1, kFrame, 180, 6},
                             EventRateCase{"StateSpeedTwo", 1, 1, 2, kFrame, 180, 6},
                             // 12 s of clip: 0.4 ... 11.4.
                             EventRateCase{"BothSpeedsTwo", 1, 2, 2, kFrame, 180, 12},
                             // 1.5 s of clip: 0.4, 1.4.
                             EventRateCase{"HalfTimeScale", 0.5f, 1, 1, kFrame, 180, 2},
                             EventRateCase{"OneThreeSecondStep", 1, 1, 1, 3, 1, 3},
                             EventRateCase{"OneThreeSecondStepAtSpeedTwo", 1, 2, 1, 3, 1, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AStepOverSeveralLoopsFiresEventsInTimeOrder) {
  // Declared out of order on purpose.
  Spawn({.states = {{"Idle", {1, true, {{0.7f, "Late"}, {0.2f, "Early"}}}}}}, {"Early", "Late"});
  // One step covers two loops, so the events fall at 0.2, 0.7, 1.2 and 1.7 s. Going by declaration
  // order, or finishing one event's repeats before the next event, would give another sequence.
  world.Step(2);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Early", "Late", "Early", "Late"}));
}

TEST_F(AnimatorTest, AnEventOfAClipThatDoesNotLoopFiresOnce) {
  Spawn({.states = {{"Pop", {1, false, {{0.5f, "Hit"}}}}}});
  // Runs two seconds past the end of the clip, where a looping clip would have fired twice more.
  Run(3);
  EXPECT_EQ(recorder->Count("Hit"), 1);
}

TEST_F(AnimatorTest, AnEventCallsEveryComponentOfTheObjectThatHasTheOperation) {
  Spawn({.states = {{"Idle", {1, true, {{0.5f, "Hit"}}}}}});
  // Added after the animator, so the receivers of an operation cannot be fixed at the moment the
  // animator joins the object.
  auto& second = object->AddComponent<OperationRecorder>(std::vector<std::string>{"Hit"});
  auto& unrelated = object->AddComponent<OperationRecorder>(std::vector<std::string>{"Other"});
  // Ends after the event at 0.5 s and well before its repeat at 1.5 s.
  Run(0.75);
  EXPECT_EQ(recorder->Count("Hit"), 1);
  EXPECT_EQ(second.Count("Hit"), 1);
  EXPECT_TRUE(unrelated.calls.empty());
}

TEST_F(AnimatorTest, AnOperationNoComponentHasIsSkippedAndLoggedOnce) {
  Spawn({.states = {{"Idle", {1, true, {{0.2f, "Missing"}, {0.4f, "Hit"}}}}}});
  // Three loops meet the missing operation at 0.2, 1.2 and 2.2 s, yet one log line is expected.
  // The Hit that follows in each loop must still fire.
  Run(3);
  EXPECT_EQ(recorder->Count("Hit"), 3);
  EXPECT_EQ(LogLinesMentioning("\"Missing\""), 1);
}

TEST_F(AnimatorTest, AnEventAtTimeZeroFiresOnEnteringAndAtEachLoopStart) {
  Animator& animator = Spawn({.parameters = {{"Pop", ParameterType::Trigger}},
                              .states = {{"Idle", {1, true, {{0, "Start"}}}}, {"Pop", {1, false, {{0, "Popped"}}}}},
                              .transitions = {{"Idle", "Pop", {Trigger("Pop")}}}},
                             {"Start", "Popped"});
  world.Step(kFrame);
  EXPECT_EQ(recorder->Count("Start"), 1) << "the entry state's first frame";
  // Together with the frame before, this ends near 2.52 s, clear of the loop starts at 2 and 3 s,
  // so rounding cannot change the count.
  Run(2.5);
  EXPECT_EQ(recorder->Count("Start"), 3) << "at 0, 1 and 2 s";

  animator.SetTrigger("Pop");
  // The transition is taken in this step, but the new state has played nothing yet, so its event
  // at time 0 waits for the following step.
  world.Step(kFrame);
  ASSERT_EQ(animator.currentStateName(), "Pop");
  EXPECT_EQ(recorder->Count("Popped"), 0) << "the new state plays from the next frame";
  world.Step(kFrame);
  EXPECT_EQ(recorder->Count("Popped"), 1);

  // Restarts the clip at time 0 and so makes its time 0 event due again, to be delivered by the
  // next step.
  animator.Play("Pop");
  EXPECT_EQ(recorder->Count("Popped"), 1) << "Play itself calls nothing";
  Run(2);
  EXPECT_EQ(recorder->Count("Popped"), 2) << "once per entry, the clip does not loop";
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldStatesEvents) {
  Animator& animator =
      Spawn({.states = {{"Idle", {1, true, {{0.4f, "Switch"}, {0.6f, "Hit"}}}}, {"Other", {1, true}}}}, {"Hit"});
  int switches = 0;
  // This recorder gets no names because the callback does more than record. It holds references to
  // locals of the test body, so it must not be called once the body has returned.
  object->AddComponent<OperationRecorder>(std::vector<std::string>{}).DefineOperation("Switch", [&] {
    ++switches;
    // Changes the state while the animator is still handing out Idle's events for the current
    // step.
    animator.Play("Other");
  });
  // Idle alone would pass 0.4 and 0.6 s three times each in this step. After the first Switch the
  // rest of those events must be dropped, so Hit is not called at all.
  world.Step(3);
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(recorder->Count("Hit"), 0);
  EXPECT_EQ(animator.currentStateName(), "Other");
}

// --- triggers and transitions ------------------------------------------------------

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFires) {
  // Two transitions in a row ask for the same trigger. If firing only read the trigger and left it
  // set, the object would run on from B to C.
  Animator& animator = Spawn({.parameters = {{"Go", ParameterType::Trigger}},
                              .states = {{"A"}, {"B"}, {"C"}},
                              .transitions = {{"A", "B", {Trigger("Go")}}, {"B", "C", {Trigger("Go")}}}});
  animator.SetTrigger("Go");
  world.Step(kFrame);
  EXPECT_EQ(animator.currentStateName(), "B");
  EXPECT_FALSE(animator.IsTriggerSet("Go"));
  Run(1);
  EXPECT_EQ(animator.currentStateName(), "B") << "the second transition waits for a new trigger";
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionUsingItFires) {
  // All conditions of a transition must hold together. While Ready is false the failed attempts
  // must leave Go set, and once the transition fires it clears only the triggers it names, so
  // Unused survives.
  Animator& animator = Spawn({.parameters = {{"Go", ParameterType::Trigger},
                                             {"Ready", ParameterType::Bool},
                                             {"Unused", ParameterType::Trigger}},
                              .states = {{"A"}, {"B"}},
                              .transitions = {{"A", "B", {Trigger("Go"), {"Ready", ConditionMode::IsTrue}}}}});
  animator.SetTrigger("Go");
  animator.SetTrigger("Unused");
  Run(1);
  EXPECT_EQ(animator.currentStateName(), "A");
  EXPECT_TRUE(animator.IsTriggerSet("Go"));

  animator.SetBool("Ready", true);
  world.Step(kFrame);
  EXPECT_EQ(animator.currentStateName(), "B");
  EXPECT_FALSE(animator.IsTriggerSet("Go"));
  EXPECT_TRUE(animator.IsTriggerSet("Unused"));
}

TEST_F(AnimatorTest, AResetTriggerFiresNothing) {
  Animator& animator = Spawn({.parameters = {{"Go", ParameterType::Trigger}},
                              .states = {{"A"}, {"B"}},
                              .transitions = {{"A", "B", {Trigger("Go")}}}});
  animator.SetTrigger("Go");
  // Withdrawn before any step, so no transition has had a chance to see it.
  animator.ResetTrigger("Go");
  Run(1);
  EXPECT_EQ(animator.currentStateName(), "A");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndOnlyOneTransitionFiresAFrame) {
  // The any-state transition is declared second and still wins over Idle to Walk. Flinch to
  // Recover has neither condition nor exit time and could fire at once, so finding Flinch after
  // the first step shows that one step takes one transition.
  Animator& animator = Spawn({.parameters = {{"Hurt", ParameterType::Trigger}},
                              .states = {{"Idle"}, {"Walk"}, {"Flinch"}, {"Recover"}},
                              .transitions = {{"Idle", "Walk", {Trigger("Hurt")}},
                                              {std::string(kAnyState), "Flinch", {Trigger("Hurt")}},
                                              {"Flinch", "Recover"}}});
  animator.SetTrigger("Hurt");
  world.Step(kFrame);
  EXPECT_EQ(animator.currentStateName(), "Flinch");
  EXPECT_FALSE(animator.IsTriggerSet("Hurt"));
  world.Step(kFrame);
  EXPECT_EQ(animator.currentStateName(), "Recover");
}

TEST_F(AnimatorTest, AnimatorsSharingAControllerKeepTheirOwnStateAndParameters) {
  // Built by hand because Spawn wraps each asset in a pointer of its own, and here both animators
  // must hold the same controller. The controller is const, so the current state and the set
  // triggers have to live in each animator.
  auto asset =
      std::make_shared<const AnimatorController>(AnimatorController{.parameters = {{"Go", ParameterType::Trigger}},
                                                                    .states = {{"A"}, {"B"}},
                                                                    .transitions = {{"A", "B", {Trigger("Go")}}}});
  auto& first = world.CreateObject("First").AddComponent<Animator>(asset);
  auto& second = world.CreateObject("Second").AddComponent<Animator>(asset);
  first.SetTrigger("Go");
  world.Step(kFrame);
  EXPECT_EQ(first.currentStateName(), "B");
  EXPECT_EQ(second.currentStateName(), "A");
  EXPECT_FALSE(second.IsTriggerSet("Go"));
}

struct ExitTimeCase {
  const char* name;
  AnimationClip clip;
  float stateSpeed;
  // Measured in clip lengths, not seconds: 0.5 of a 2 s clip is 1 s, and 2 is the end of the
  // second loop.
  float exitTime;
  int quarterSecondFrames;  // to leave: exitTime x length / stateSpeed / 0.25, rounded up
};

class AnimatorExitTime : public AnimatorTest, public ::testing::WithParamInterface<ExitTimeCase> {};

TEST_P(AnimatorExitTime, AnExitTimeWithoutConditionsFiresWhenTheClipGetsThere) {
  const ExitTimeCase& c = GetParam();
  Animator& animator =
      Spawn({.states = {{"Clip", c.clip, c.stateSpeed}, {"Next"}}, .transitions = {{"Clip", "Next", {}, c.exitTime}}});
  // Checks the steps before the expected one too, so leaving early fails as surely as leaving
  // late. With a count of 1 the loop is skipped.
  for (int frame = 1; frame < c.quarterSecondFrames; ++frame) {
    world.Step(kQuarter);
    ASSERT_EQ(animator.currentStateName(), "Clip") << "frame " << frame;
  }
  world.Step(kQuarter);
  EXPECT_EQ(animator.currentStateName(), "Next");
}

// StateSpeedTwo works out as 1 x 1 / 2 / 0.25 = 2 frames. A clip that does not loop must keep
// counting time past its end, or an exit time of 1.5 would not be reached. The zero-length clip is
// due at once but still needs one step to leave.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorExitTime,
                         ::testing::Values(ExitTimeCase{"EndOfTheClip", {1, false}, 1, 1, 4},
                                           ExitTimeCase{"EndOfTheSecondLoop", {1, true}, 1, 2, 8},
                                           ExitTimeCase{"HalfOfATwoSecondClip", {2, false}, 1, 0.5f, 4},
                                           ExitTimeCase{"StateSpeedTwo", {1, false}, 2, 1, 2},
                                           ExitTimeCase{"PastTheEndOfAClipThatDoesNotLoop", {1, false}, 1, 1.5f, 6},
                                           ExitTimeCase{"ZeroLengthClip", {0, false}, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AnExitTimeWithAConditionWaitsForBoth) {
  AnimatorController asset{.parameters = {{"Done", ParameterType::Bool}},
                           .states = {{"Dance", {1, true}}, {"Bow"}},
                           .transitions = {{"Dance", "Bow", {{"Done", ConditionMode::IsTrue}}, 1.0f}}};
  // The asset is copied into Spawn's parameter, so the same definition can be used again for the
  // second animator below.
  Animator& early = Spawn(asset);
  early.SetBool("Done", true);
  world.Step(kQuarter);
  world.Step(kQuarter);
  world.Step(kQuarter);
  EXPECT_EQ(early.currentStateName(), "Dance") << "0.75 of the clip";
  world.Step(kQuarter);
  EXPECT_EQ(early.currentStateName(), "Bow");

  Animator& late = Spawn(asset);
  // Six steps bring the looping clip to 1.5. The next step reaches 1.75, where the position within
  // the loop is only 0.75, so the exit time has to be compared with the total including finished
  // loops.
  Run(1.5, kQuarter);
  EXPECT_EQ(late.currentStateName(), "Dance");
  late.SetBool("Done", true);
  world.Step(kQuarter);
  EXPECT_EQ(late.currentStateName(), "Bow") << "a passed exit time stays passed";
}

struct ConditionCase {
  const char* name;
  ParameterType type;
  ConditionMode mode;
  float threshold;
  // A double holds the int, float and bool values of the cases alike; the test converts it to the
  // parameter's type.
  double value;
  bool holds;
};

class AnimatorConditionRule : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionRule, ATransitionFiresExactlyWhenItsConditionHolds) {
  const ConditionCase& c = GetParam();
  Animator& animator = Spawn({.parameters = {{"p", c.type}},
                              .states = {{"A"}, {"B"}},
                              .transitions = {{"A", "B", {{"p", c.mode, c.threshold}}}}});
  switch (c.type) {
    case ParameterType::Int:
      animator.SetInteger("p", static_cast<int>(c.value));
      break;
    case ParameterType::Float:
      // Rounding 0.1 to float makes it equal to the threshold 0.1f, which the two "ThanItself"
      // float cases depend on.
      animator.SetFloat("p", static_cast<float>(c.value));
      break;
    case ParameterType::Bool:
      animator.SetBool("p", c.value != 0);
      break;
    case ParameterType::Trigger:
      // FAIL also returns from the test, so the step below does not run for a case that set
      // nothing.
      FAIL() << "triggers have their own tests";
  }
  world.Step(kFrame);
  EXPECT_EQ(animator.currentStateName(), c.holds ? "B" : "A");
}

// Greater and Less are strict. In the last two cases the numbers alone would satisfy the
// condition, 1 above 0 and 0.5 equal to 0.5, but the mode does not fit the parameter's type, so
// the transition must stay closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorConditionRule,
    ::testing::Values(
        ConditionCase{"IntEquals", ParameterType::Int, ConditionMode::Equals, 3, 3, true},
        ConditionCase{"IntNotEqual", ParameterType::Int, ConditionMode::Equals, 3, 2, false},
        ConditionCase{"IntNotEqualsOther", ParameterType::Int, ConditionMode::NotEquals, 3, 2, true},
        ConditionCase{"IntNotEqualsSame", ParameterType::Int, ConditionMode::NotEquals, 3, 3, false},
        ConditionCase{"IntGreater", ParameterType::Int, ConditionMode::Greater, 2, 3, true},
        ConditionCase{"IntGreaterThanItself", ParameterType::Int, ConditionMode::Greater, 2, 2, false},
        ConditionCase{"IntLess", ParameterType::Int, ConditionMode::Less, 2, 1, true},
        ConditionCase{"IntLessThanItself", ParameterType::Int, ConditionMode::Less, 2, 2, false},
        ConditionCase{"FloatGreater", ParameterType::Float, ConditionMode::Greater, 0.1f, 0.2, true},
        ConditionCase{"FloatGreaterThanItself", ParameterType::Float, ConditionMode::Greater, 0.1f, 0.1, false},
        ConditionCase{"FloatLess", ParameterType::Float, ConditionMode::Less, 0.1f, 0.05, true},
        ConditionCase{"FloatLessThanItself", ParameterType::Float, ConditionMode::Less, 0.1f, 0.1, false},
        ConditionCase{"BoolTrue", ParameterType::Bool, ConditionMode::IsTrue, 0, 1, true},
        ConditionCase{"BoolTrueWhenFalse", ParameterType::Bool, ConditionMode::IsTrue, 0, 0, false},
        ConditionCase{"BoolFalse", ParameterType::Bool, ConditionMode::IsFalse, 0, 0, true},
        ConditionCase{"BoolFalseWhenTrue", ParameterType::Bool, ConditionMode::IsFalse, 0, 1, false},
        ConditionCase{"GreaterOnABoolNeverHolds", ParameterType::Bool, ConditionMode::Greater, 0, 1, false},
        ConditionCase{"EqualsOnAFloatNeverHolds", ParameterType::Float, ConditionMode::Equals, 0.5f, 0.5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, DefaultsDriveConditionsAndMistypedParametersAreIgnored) {
  // No setter touches these before the checks, so the values come from the declared defaults. All
  // three conditions must hold for the transition, and a default that is lost would leave the
  // animator in A.
  Animator& animator = Spawn({.parameters = {{"level", ParameterType::Int, 3},
                                             {"power", ParameterType::Float, 0.5},
                                             {"armed", ParameterType::Bool, 1}},
                              .states = {{"A"}, {"B"}},
                              .transitions = {{"A",
                                               "B",
                                               {{"level", ConditionMode::Equals, 3},
                                                {"power", ConditionMode::Greater, 0.25f},
                                                {"armed", ConditionMode::IsTrue}}}}});
  EXPECT_EQ(animator.GetInteger("level"), 3);
  EXPECT_EQ(animator.GetFloat("power"), 0.5f);
  EXPECT_TRUE(animator.GetBool("armed"));

  animator.SetInteger("armed", 0);
  // The repeat is deliberate: two writes of the wrong type must leave the bool as it was and
  // produce a single log line.
  animator.SetInteger("armed", 0);
  animator.SetBool("missing", true);
  EXPECT_TRUE(animator.GetBool("armed"));
  EXPECT_EQ(LogLinesMentioning("int parameter \"armed\""), 1);
  EXPECT_EQ(LogLinesMentioning("\"missing\""), 1);

  // The ignored writes must not have disturbed the conditions, so the defaults still lead to B.
  world.Step(kFrame);
  EXPECT_EQ(animator.currentStateName(), "B");
}

// --- pausing, playing, showing ----------------------------------------------------

struct FreezeCase {
  const char* name;
  // Takes the world as well as the animator because one way of freezing acts on the world's clock.
  // A plain function pointer is enough as the cases' lambdas capture nothing.
  void (*freeze)(World&, Animator&, bool frozen);
};

class AnimatorFreeze : public AnimatorTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(AnimatorFreeze, AFrozenAnimatorKeepsItsTimeEventsAndTransitionsThenResumes) {
  Animator& animator = Spawn({.parameters = {{"Go", ParameterType::Trigger}},
                              .states = {{"A", {1, true, {{0.4f, "Hit"}}}}, {"B"}},
                              .transitions = {{"A", "B", {Trigger("Go")}}}});
  Run(0.25, kQuarter);
  GetParam().freeze(world, animator, true);
  animator.SetTrigger("Go");
  // Eight steps, during which a running clip would pass 0.4 s and the trigger would lead to B.
  // With time scale or speed at zero the component is still enabled, so a frame without progress
  // must not take transitions either.
  Run(2, kQuarter);
  EXPECT_EQ(animator.currentStateName(), "A");
  EXPECT_EQ(animator.normalizedTime(), 0.25);
  EXPECT_EQ(recorder->Count("Hit"), 0);
  EXPECT_TRUE(animator.IsTriggerSet("Go"));

  // Withdrawn before thawing, or the first running step could move to B and the checks of A's time
  // below would fail.
  animator.ResetTrigger("Go");
  GetParam().freeze(world, animator, false);
  // Goes from 0.25 to 0.5 and crosses the event at 0.4 once. Quarter steps are exact, so the times
  // can be compared with ==.
  world.Step(kQuarter);
  EXPECT_EQ(animator.normalizedTime(), 0.5) << "resumed, not restarted";
  EXPECT_EQ(recorder->Count("Hit"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorFreeze,
    ::testing::Values(
        FreezeCase{"ComponentDisabled", [](World&, Animator& a, bool frozen) { a.SetEnabled(!frozen); }},
        FreezeCase{"TimeScaleZero", [](World& w, Animator&, bool frozen) { w.clock().SetTimeScale(frozen ? 0 : 1); }},
        FreezeCase{"AnimatorSpeedZero", [](World&, Animator& a, bool frozen) { a.speed = frozen ? 0 : 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, PlaySwitchesAtOnceToTimeZero) {
  // No entry state is named here, so the first state in the list is the one to start in.
  Animator& animator = Spawn({.states = {{"Idle", {1, true}}, {"Attack", {2, false}}}});
  EXPECT_EQ(animator.currentStateName(), "Idle") << "before the first frame";
  Run(1.25, kQuarter);
  // Elapsed time over clip length, with finished loops left in: five quarter steps of a 1 s clip
  // give 1.25, not 0.25.
  EXPECT_EQ(animator.normalizedTime(), 1.25) << "loops are counted";

  animator.Play("Attack");
  EXPECT_EQ(animator.currentStateName(), "Attack");
  EXPECT_EQ(animator.normalizedTime(), 0);
  world.Step(kQuarter);
  EXPECT_EQ(animator.normalizedTime(), 0.125) << "0.25 s of a 2 s clip";
  animator.Play("Attack");
  EXPECT_EQ(animator.normalizedTime(), 0) << "playing the current state restarts it";

  // An unknown name must leave the current state alone and be logged.
  animator.Play("Nope");
  EXPECT_EQ(animator.currentStateName(), "Attack");
  EXPECT_EQ(LogLinesMentioning("\"Nope\""), 1);
}

TEST_F(AnimatorTest, ShowingTheObjectAgainRestartsAtTheEntryState) {
  Animator& animator = Spawn({.parameters = {{"Angry", ParameterType::Bool}},
                              .states = {{"Idle", {1, true, {{0, "Hit"}}}}, {"Fight", {1, true}}},
                              .entryState = "Idle"});
  world.Step(kFrame);
  animator.Play("Fight");
  animator.SetBool("Angry", true);
  Run(0.5);
  // No step runs between hiding and showing, so the restart has to come from the change of
  // activity itself.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(animator.currentStateName(), "Idle");
  EXPECT_EQ(animator.normalizedTime(), 0);
  EXPECT_TRUE(animator.GetBool("Angry")) << "parameters are kept";
  world.Step(kFrame);
  EXPECT_EQ(recorder->Count("Hit"), 2) << "the entry state's time 0 plays again";

  object->SetActive(false);
  // The choice made while hidden must outlast the restart that showing the object normally causes.
  animator.Play("Fight");
  object->SetActive(true);
  EXPECT_EQ(animator.currentStateName(), "Fight") << "a Play while hidden chooses the start";
}

TEST_F(AnimatorTest, AnotherControllerStartsAtItsOwnEntryState) {
  Animator& animator = Spawn({.states = {{"Idle", {1, true}}}});
  Run(0.5, kQuarter);
  // The controller is assigned as a plain member with no call to announce it, yet the state is
  // read before the next step, so the animator has to notice the new controller when asked. Sleep
  // is second in the list, which tells the named entry state apart from the first one.
  animator.controller = std::make_shared<const AnimatorController>(
      AnimatorController{.states = {{"Walk", {1, true}}, {"Sleep", {2, true}}}, .entryState = "Sleep"});
  EXPECT_EQ(animator.currentStateName(), "Sleep");
  EXPECT_EQ(animator.normalizedTime(), 0);
  world.Step(kQuarter);
  EXPECT_EQ(animator.normalizedTime(), 0.125);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A state's speed parameter multiplies its playback; states without one and animators
// that never set it play at their own speed.
struct SpeedParameterCase {
  std::optional<float> speed;  // the parameter's value, or left at its default of 1
  // The event sits at 0.5 s of the clip, so this is 0.5 divided by the speed: 0.25 s at speed 2
  // and 1 s at speed 0.5.
  double secondsToEvent;
};

class SpeedParameter : public AnimatorTest, public ::testing::WithParamInterface<SpeedParameterCase> {};

TEST_P(SpeedParameter, ScalesTheStateThatNamesIt) {
  AnimatorState fast{"Punch", {1, true, {{0.5f, "Hit"}}}};
  // Only names the parameter. The factor is read from the animator, so the same state can play at
  // different speeds on different animators.
  fast.speedParameter = "Speed";
  Animator& animator = Spawn({.parameters = {{"Speed", ParameterType::Float, 1}}, .states = {fast}});
  if (GetParam().speed) animator.SetFloat("Speed", *GetParam().speed);
  // Stops two frames short of the event, and the next run ends two frames past it. That margin
  // keeps the sum of inexact frames from deciding the result; at speed 2 the checks fall after 13
  // and 17 frames, around the event at 15.
  Run(GetParam().secondsToEvent - 2 * kFrame);
  EXPECT_EQ(recorder->Count("Hit"), 0);
  Run(4 * kFrame);
  EXPECT_EQ(recorder->Count("Hit"), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, SpeedParameter,
                         ::testing::Values(SpeedParameterCase{std::nullopt, 0.5}, SpeedParameterCase{2, 0.25},
                                           SpeedParameterCase{0.5f, 1.0}));

TEST_F(AnimatorTest, AStateWithoutASpeedParameterIgnoresIt) {
  Animator& animator =
      Spawn({.parameters = {{"Speed", ParameterType::Float, 1}}, .states = {{"Idle", {1, true, {{0.5f, "Hit"}}}}}});
  animator.SetFloat("Speed", 4);
  // At speed 4 this would play 1.6 s of the clip and hit twice; at the state's own speed it ends
  // before the event at 0.5 s.
  Run(0.4);
  EXPECT_EQ(recorder->Count("Hit"), 0);
}

}  // namespace
}  // namespace engine
