/*
 * Pins down when the world runs component hooks and when its changes become visible. Most tests
 * attach recorders that append object and hook names to a HookLog, act on the world, and compare
 * the log with the exact expected order. Waking and enabling happen inside the call that brings an
 * object to life, while Start and the ticks wait for Step. Destruction is also delayed: a
 * destroyed object can still be found until the step that removes it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/world.h"
#include "engine/hook_recorder.h"

namespace engine {
namespace {

using testing::HookLog;
using testing::HookRecorder;
constexpr float kStep = 1.0f / 60.0f;

class EarlyRecorder : public HookRecorder {
 public:
  // Lower values go first: the build test creates this recorder after a plain one and still
  // expects it to wake, start and tick before it.
  static constexpr int kExecutionOrder = -100;
  using HookRecorder::HookRecorder;
};

class LevelReader : public Component {
 public:
  int level = 0;
  // Starts at -1 so that a Start that never ran differs from one that read the default level of 0.
  int levelSeenInStart = -1;
  void Start() override { levelSeenInStart = level; }
};

ObjectTemplate RecordingTemplate(HookLog& log, std::string name) {
  // The name is copied because the template outlives this function's parameter, while the log is
  // held by reference and must outlive every use of the template.
  return {[&log, name](World& world) -> GameObject& {
    GameObject& root = world.CreateObject(name);
    root.AddComponent<HookRecorder>(log);
    return root;
  }};
}

TEST(Lifecycle, InstantiateWakesAndEnablesInsideTheCallAndStartsBeforeTheFirstTick) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  world.Instantiate(RecordingTemplate(log, "a"), {}, Quaternion::identity());
  EXPECT_EQ(log, (HookLog{"a.Awake", "a.OnEnable"}));
  // Start was still pending after Instantiate. It runs within this step, ahead of the first
  // Update.
  world.Step(kStep);
  EXPECT_EQ(log, (HookLog{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, CreatorCanSetFieldsAfterInstantiateBeforeStartReadsThem) {
  World world;
  ObjectTemplate monster{[](World& w) -> GameObject& {
    GameObject& root = w.CreateObject("monster");
    root.AddComponent<LevelReader>();
    return root;
  }};
  GameObject& created = world.Instantiate(monster, {1, 2, 3}, Quaternion::identity());
  // Awake has already run by now, but Start has not, so this is the window in which a creator can
  // hand over settings.
  created.GetComponent<LevelReader>()->level = 7;
  world.Step(kStep);
  EXPECT_EQ(created.GetComponent<LevelReader>()->levelSeenInStart, 7);
  EXPECT_EQ(created.transform().position(), (Vector3{1, 2, 3}));
}

TEST(Lifecycle, InstantiateAtAPointKeepsTheTemplatesRotation) {
  World world;
  const Quaternion tilted = Quaternion::Euler(0, 90, 0);
  ObjectTemplate effect{[tilted](World& w) -> GameObject& {
    GameObject& root = w.CreateObject("effect");
    root.transform().SetRotation(tilted);
    return root;
  }};
  // This call passes no rotation, so the one the builder set on the root has to survive the
  // placement.
  GameObject& shown = world.Instantiate(effect, Vector3{4, 0, 2});
  EXPECT_EQ(shown.transform().position(), (Vector3{4, 0, 2}));
  EXPECT_EQ(shown.transform().rotation(), tilted);
}

TEST(Lifecycle, ATurnedTemplateBuildsItsRootTurnedAndSaysHow) {
  World world;
  const Quaternion tilted = Quaternion::Euler(0, 90, 0);
  const ObjectTemplate plain{[](World& w) -> GameObject& { return w.CreateObject("effect"); }};
  const ObjectTemplate turned = Turned(plain, tilted);
  // Turned must give back a separate template: the original keeps its identity rotation and still
  // builds unturned objects afterwards.
  EXPECT_EQ(plain.rotation, Quaternion::identity());
  EXPECT_EQ(turned.rotation, tilted);
  EXPECT_EQ(world.Instantiate(turned, Vector3{1, 0, 0}).transform().rotation(), tilted);
  EXPECT_EQ(world.Instantiate(plain, Vector3{1, 0, 0}).transform().rotation(), Quaternion::identity());
}

TEST(Lifecycle, EveryWakeOfABuildRunsBeforeAnyStartAndStartsFollowExecutionOrder) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  // Between BeginBuild and EndBuild, new components are held back from waking, so the whole group
  // can be sorted by execution order first.
  world.BeginBuild();
  world.CreateObject("late").AddComponent<HookRecorder>(log);
  world.CreateObject("early").AddComponent<EarlyRecorder>(log);
  EXPECT_TRUE(log.empty()) << "nothing wakes before the build completes";
  world.EndBuild();
  world.Step(kStep);
  // Awake and OnEnable run as a pair for one component before the next one wakes, whereas Start,
  // Update and LateUpdate each pass over all components in turn.
  const HookLog expected{"early.Awake", "early.OnEnable", "late.Awake",  "late.OnEnable",    "early.Start",
                         "late.Start",  "early.Update",   "late.Update", "early.LateUpdate", "late.LateUpdate"};
  EXPECT_EQ(log, expected);
}

TEST(Lifecycle, ShowingAndHidingRunTheHooksOfTheWholeSubtreeBeforeReturning) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = world.CreateObject("child", &parent);
  // Hiding the child before the component is added matters, because on an active object
  // AddComponent would wake it at once.
  child.SetActive(false);
  child.AddComponent<HookRecorder>(log);
  EXPECT_TRUE(log.empty()) << "an inactive object does not wake";

  child.SetActive(true);
  EXPECT_EQ(log, (HookLog{"child.Awake", "child.OnEnable"}));
  log.clear();
  // Hiding the parent leaves the child's own flag set. That is why activeSelf stays true below,
  // and why showing the parent is enough to bring the child back.
  parent.SetActive(false);
  EXPECT_EQ(log, (HookLog{"child.OnDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  log.clear();
  world.Step(kStep);
  EXPECT_TRUE(log.empty()) << "hidden objects get no frame ticks";
  parent.SetActive(true);
  // There is no second Awake: a component wakes once, and later showings only enable it.
  EXPECT_EQ(log, (HookLog{"child.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoTicksAndStartWaitsUntilItIsEnabled) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  auto& recorder = world.CreateObject("a").AddComponent<HookRecorder>(log);
  recorder.SetEnabled(false);
  // Drops the hooks recorded while the component was added and switched off, leaving only what the
  // steps cause.
  log.clear();
  world.Step(kStep);
  EXPECT_TRUE(log.empty());
  recorder.SetEnabled(true);
  world.Step(kStep);
  EXPECT_EQ(log, (HookLog{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Runs `act`, when given one, in its next Update (after recording the tick).
class ActingRecorder : public HookRecorder {
 public:
  using HookRecorder::HookRecorder;
  void Update() override {
    HookRecorder::Update();
    // The exchange empties the member before the call, so the action runs once, and an action that
    // sets a new one does not have it erased.
    if (act) std::exchange(act, nullptr)();
  }
  std::function<void()> act;
};

// A tick that enables, disables, shows or hides another component: one later in the
// order ticks in this same frame or not; one earlier waits for the next frame; every
// other component still ticks once.
TEST(Lifecycle, AChangeMadeByATickTakesEffectForTheComponentsAfterItInTheSameFrame) {
  using Change = std::function<void(HookRecorder & target)>;
  const Change enable = [](HookRecorder& target) { target.SetEnabled(true); };
  const Change disable = [](HookRecorder& target) { target.SetEnabled(false); };
  const Change show = [](HookRecorder& target) { target.gameObject().SetActive(true); };
  const Change hide = [](HookRecorder& target) { target.gameObject().SetActive(false); };
  struct Case {
    const char* what;
    bool actorFirst;  // the actor comes before the target in the order, else after it
    Change before;    // between the frames, leaving the target off; null: it stays on
    Change act;       // in the actor's tick
    HookLog expected;
  };
  // The passes are judged separately. When the actor enables an earlier target, that target's turn
  // in Update is over, so it gets OnEnable but no Update; LateUpdate has not begun, so it still
  // ticks there. An earlier target that is disabled has had its Update and loses only its
  // LateUpdate.
  const Case cases[] = {
      {"a later one enabled",
       true,
       disable,
       enable,
       {"first.Update", "actor.Update", "target.OnEnable", "target.Update", "last.Update", "first.LateUpdate",
        "actor.LateUpdate", "target.LateUpdate", "last.LateUpdate"}},
      {"a later one shown",
       true,
       hide,
       show,
       {"first.Update", "actor.Update", "target.OnEnable", "target.Update", "last.Update", "first.LateUpdate",
        "actor.LateUpdate", "target.LateUpdate", "last.LateUpdate"}},
      {"a later one disabled",
       true,
       nullptr,
       disable,
       {"first.Update", "actor.Update", "target.OnDisable", "last.Update", "first.LateUpdate", "actor.LateUpdate",
        "last.LateUpdate"}},
      {"a later one hidden",
       true,
       nullptr,
       hide,
       {"first.Update", "actor.Update", "target.OnDisable", "last.Update", "first.LateUpdate", "actor.LateUpdate",
        "last.LateUpdate"}},
      {"an earlier one enabled",
       false,
       disable,
       enable,
       {"first.Update", "actor.Update", "target.OnEnable", "last.Update", "first.LateUpdate", "target.LateUpdate",
        "actor.LateUpdate", "last.LateUpdate"}},
      {"an earlier one disabled",
       false,
       nullptr,
       disable,
       {"first.Update", "target.Update", "actor.Update", "target.OnDisable", "last.Update", "first.LateUpdate",
        "actor.LateUpdate", "last.LateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HookLog log;  // outlives the world, whose shutdown still records
    World world;
    world.CreateObject("first").AddComponent<HookRecorder>(log);
    HookRecorder* target = nullptr;
    // The components share one execution order, so creation order decides who ticks first. Calling
    // this before or after the actor is created puts the target on the wanted side.
    auto addTarget = [&] { target = &world.CreateObject("target").AddComponent<HookRecorder>(log); };
    if (!c.actorFirst) addTarget();
    auto& actor = world.CreateObject("actor").AddComponent<ActingRecorder>(log);
    if (c.actorFirst) addTarget();
    world.CreateObject("last").AddComponent<HookRecorder>(log);
    world.Step(kStep);  // every one has started
    // Runs outside a step, and the hooks it causes are cleared below, so the log holds only the
    // second frame.
    if (c.before) c.before(*target);
    actor.act = [&] { c.act(*target); };
    log.clear();
    world.Step(kStep);
    EXPECT_EQ(log, c.expected);
  }
}

// Runs `act` in its Start (after recording it).
class StartingRecorder : public HookRecorder {
 public:
  StartingRecorder(HookLog& log, std::function<void()> act) : HookRecorder(log), act_(std::move(act)) {}
  void Start() override {
    HookRecorder::Start();
    // Called without a check, so a StartingRecorder must be given a non-empty function; an empty
    // std::function would throw here.
    act_();
  }

 private:
  std::function<void()> act_;
};

// What a Start enables or makes starts in the same frame, before any tick: a component
// later in the order in the same pass, an earlier one and a new one in the next.
TEST(Lifecycle, ComponentsEnabledOrMadeByAStartStartInTheSameFrame) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  auto& early = world.CreateObject("early").AddComponent<HookRecorder>(log);
  early.SetEnabled(false);
  // Captured by reference and filled in after the lambda is made. That works because the lambda
  // runs only in Step, when the pointer is set.
  HookRecorder* late = nullptr;
  world.CreateObject("starter").AddComponent<StartingRecorder>(log, [&] {
    early.SetEnabled(true);
    late->SetEnabled(true);
    world.CreateObject("made").AddComponent<HookRecorder>(log);
  });
  late = &world.CreateObject("late").AddComponent<HookRecorder>(log);
  late->SetEnabled(false);
  log.clear();
  world.Step(kStep);
  // The new object wakes inside the starter's own Start, so made.Awake comes before late.Start.
  // The first pass then goes on to late, and the second picks up early and made. The ticks return
  // to creation order, with early in front, although it started after late.
  const HookLog expected{"starter.Start",    "early.OnEnable",     "late.OnEnable",   "made.Awake",
                         "made.OnEnable",    "late.Start",         "early.Start",     "made.Start",
                         "early.Update",     "starter.Update",     "late.Update",     "made.Update",
                         "early.LateUpdate", "starter.LateUpdate", "late.LateUpdate", "made.LateUpdate"};
  EXPECT_EQ(log, expected);
}

TEST(Lifecycle, ADestroyedChildStaysCountedAndFoundUntilTheEndOfTheFrame) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  GameObject& parent = world.CreateObject("parent");
  GameObject& first = world.CreateObject("first", &parent);
  GameObject& second = world.CreateObject("second", &parent);
  first.SetTag("Monster");
  first.AddComponent<HookRecorder>(log);
  Ref<GameObject> firstRef(&first);

  world.Destroy(first);
  // Destroy has only marked the child so far: its place under the parent, its tag and the
  // references to it hold until the step below.
  EXPECT_EQ(parent.childCount(), 2);
  EXPECT_EQ(parent.GetChild(0), &first);
  EXPECT_EQ(world.FindGameObjectsWithTag("Monster").size(), 1u);
  EXPECT_TRUE(firstRef);

  world.Step(kStep);
  EXPECT_EQ(parent.childCount(), 1);
  EXPECT_EQ(parent.GetChild(0), &second);
  EXPECT_TRUE(world.FindGameObjectsWithTag("Monster").empty());
  EXPECT_FALSE(firstRef);
  // The frame's ticks ran before the object went; then disable, then destroy.
  const HookLog tail(log.end() - 2, log.end());
  EXPECT_EQ(tail, (HookLog{"first.OnDisable", "first.OnDestroy"}));
}

// Dereferencing a reference to something the engine destroyed gives null, for an
// object, a component removed on its own and a reference converted to a base type.
TEST(Lifecycle, RefsToDestroyedTargetsDereferenceToNull) {
  HookLog log;
  World world;
  GameObject& doomed = world.CreateObject("doomed");
  GameObject& keeper = world.CreateObject("keeper");
  HookRecorder& recorder = keeper.AddComponent<HookRecorder>(log);
  LevelReader& reader = keeper.AddComponent<LevelReader>();
  const Ref<GameObject> object(&doomed);
  const Ref<HookRecorder> component(&recorder);
  // Converted while the target is alive. The base reference must follow the same component and
  // turn null together with the original.
  const Ref<Component> asBase = component;
  const Ref<LevelReader> survivor(&reader);

  world.Destroy(doomed);
  world.Destroy(recorder);
  // Before the step, the references still give the old pointers, so code later in the same frame
  // can go on using the targets.
  EXPECT_EQ(object.get(), &doomed);
  EXPECT_EQ(asBase.get(), &recorder);
  world.Step(kStep);

  EXPECT_EQ(object.get(), nullptr);
  EXPECT_EQ(object.operator->(), nullptr);
  EXPECT_EQ(component.get(), nullptr);
  EXPECT_EQ(asBase.get(), nullptr);
  EXPECT_TRUE(object == nullptr);
  // Removing one component leaves its object and the references to its sibling intact.
  EXPECT_EQ(survivor.get(), &reader);
  EXPECT_EQ(Ref<GameObject>(nullptr).get(), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsForGameClockSeconds) {
  World world;
  Ref<GameObject> flame(&world.CreateObject("flame"));
  world.Destroy(*flame, 1.5f);
  int frames = 0;
  // The limit ends the loop if the object never goes. At 60 steps a second, 1.5 seconds takes
  // about 90 frames.
  while (flame && frames < 1000) {
    world.Step(kStep);
    ++frames;
  }
  // Together the two checks pin the removal to the first frame whose clock reaches 1.5 seconds,
  // neither one earlier nor one later. Running into the frame limit fails the second check, since
  // the clock would then stand near 16.7.
  EXPECT_GE(world.clock().time(), 1.5);
  EXPECT_LT(world.clock().time() - kStep, 1.5);
}

TEST(Lifecycle, FindSeesActiveObjectsOnlyInCreationOrder) {
  World world;
  GameObject& hidden = world.CreateObject("Platform");
  hidden.SetTag("Platform");
  // This object is created first and matches both the name and the tag, so it would head both
  // results if hidden objects counted.
  hidden.SetActive(false);
  GameObject& a = world.CreateObject("Platform");
  a.SetTag("Platform");
  GameObject& b = world.CreateObject("Other");
  // Has the tag under another name, which shows that the tag search ignores names.
  b.SetTag("Platform");
  EXPECT_EQ(world.Find("Platform"), &a);
  EXPECT_EQ(world.FindGameObjectsWithTag("Platform"), (std::vector<GameObject*>{&a, &b}));
  EXPECT_EQ(world.Find("missing"), nullptr);
}

TEST(Lifecycle, ReparentingKeepsWorldPlacementAndChildIndicesFollowOrder) {
  World world;
  GameObject& platform = world.CreateObject("platform");
  platform.transform().SetPosition({10, 0, 5});
  GameObject& monster = world.CreateObject("monster");
  monster.transform().SetPosition({11, 1, 5});
  // The world position is kept and the local one worked out anew: 11 under a platform at 10 gives
  // a local x of 1. The tolerances below allow for float rounding in that conversion.
  monster.SetParent(&platform);
  EXPECT_EQ(platform.GetChild(0), &monster);
  EXPECT_NEAR(monster.transform().localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(monster.transform().position().x, 11.0f, 1e-5f);
  monster.SetParent(nullptr);
  EXPECT_EQ(platform.childCount(), 0);
  EXPECT_NEAR(monster.transform().position().y, 1.0f, 1e-5f);
}

TEST(Lifecycle, ApplicationEventsReachWokenComponentsOfActiveObjects) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  world.CreateObject("shown").AddComponent<HookRecorder>(log);
  GameObject& hidden = world.CreateObject("hidden");
  hidden.AddComponent<HookRecorder>(log);
  // Hidden only after it has woken, so its silence below comes from being inactive and not from
  // never having had Awake.
  hidden.SetActive(false);
  log.clear();
  world.ApplicationPause(true);
  world.ApplicationFocus(false);
  world.RequestQuit();
  world.Step(kStep);
  // Pause and focus loss are recorded before the frame's Start, while the quit request is
  // delivered after LateUpdate, so the frame in which quitting is asked for still runs in full.
  const HookLog expected{"shown.Pause",  "shown.FocusLost",  "shown.Start",
                         "shown.Update", "shown.LateUpdate", "shown.Quit"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(world.quitDelivered());
}

TEST(Lifecycle, ShutdownDisablesAndDestroysEverything) {
  HookLog log;
  {
    // The inner scope ends the world while the log lives on. The component was never stepped,
    // which shows that OnDisable and OnDestroy do not depend on Start having run.
    World world;
    world.CreateObject("a").AddComponent<HookRecorder>(log);
    log.clear();
  }
  EXPECT_EQ(log, (HookLog{"a.OnDisable", "a.OnDestroy"}));
}

}  // namespace
}  // namespace engine
