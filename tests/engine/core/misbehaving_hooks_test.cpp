// Hooks and systems that change the world while the world is running them, or throw.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/hook_recorder.h"

namespace engine {
namespace {

using testing::HookLog;
using testing::HookRecorder;
constexpr float kStep = 1.0f / 60.0f;

TEST(MisbehavingHooks, ASystemThatAddsSystemsRunsThemFromTheNextFrame) {
  World world;
  int added = 0;
  int next = 0;
  bool first = true;
  world.AddSystem(FramePhase::BeforeStart, [&] {
    if (!first) return;
    first = false;
    // Enough to make the list of systems grow while it is being run.
    for (int i = 0; i < 8; ++i) world.AddSystem(FramePhase::BeforeStart, [&] { ++added; });
  });
  world.AddSystem(FramePhase::BeforeStart, [&] { ++next; });
  world.Step(kStep);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(next, 1);
  world.Step(kStep);
  EXPECT_EQ(added, 8);
  EXPECT_EQ(next, 2);
}

// Shows its object again from the disable hook of the first hide.
class ShowAgainOnHide : public Component {
 public:
  void OnDisable() override {
    if (!shownAgain) {
      shownAgain = true;
      gameObject().SetActive(true);
    }
  }
  bool shownAgain = false;
};

TEST(MisbehavingHooks, ADisableHookThatShowsTheObjectAgainLeavesItsOtherComponentsRunning) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  GameObject& object = world.CreateObject("panel");
  object.AddComponent<ShowAgainOnHide>();
  auto& other = object.AddComponent<HookRecorder>(log);
  world.Step(kStep);
  log.clear();

  object.SetActive(false);
  ASSERT_TRUE(object.activeInHierarchy());
  EXPECT_TRUE(other.isActiveAndEnabled());
  world.Step(kStep);
  EXPECT_EQ(log, (HookLog{"panel.Update", "panel.LateUpdate"}));
}

// On destroy, gives its own dying object a new child and a new component.
class AttachOnDestroy : public Component {
 public:
  explicit AttachOnDestroy(HookLog& log) : log_(log) {}
  void OnDestroy() override {
    world().CreateObject("late child", &gameObject()).AddComponent<HookRecorder>(log_);
    gameObject().AddComponent<HookRecorder>(log_, "late component");
  }

 private:
  HookLog& log_;
};

TEST(MisbehavingHooks, WhatADestroyHookAttachesToItsDyingObjectGoesWithIt) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  GameObject& object = world.CreateObject("dying");
  object.AddComponent<AttachOnDestroy>(log);
  Ref<GameObject> dying(&object);
  world.Destroy(object);
  world.Step(kStep);

  EXPECT_FALSE(dying);
  EXPECT_EQ(world.Find("late child"), nullptr);
  EXPECT_TRUE(world.objects().empty());
  const HookLog expected{"late child.Awake",         "late child.OnEnable",      "late component.Awake",
                         "late component.OnEnable",  "late component.OnDisable", "late child.OnDisable",
                         "late component.OnDestroy", "late child.OnDestroy"};
  EXPECT_EQ(log, expected);
  world.Step(kStep);  // nothing of the dying object may run any more
  EXPECT_EQ(log, expected);
}

class TemplateSpawner : public Component {
 public:
  ObjectTemplate objectTemplate;
  void Update() override { world().Instantiate(objectTemplate, Vector3::zero()); }
};

TEST(MisbehavingHooks, ATemplateThatThrowsLeavesObjectsCreatedLaterWaking) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  world.log().SetEcho(false);
  auto& spawner = world.CreateObject("spawner").AddComponent<TemplateSpawner>();
  spawner.objectTemplate = {[](World&) -> GameObject& { throw std::runtime_error("no model"); }};
  world.Step(kStep);
  spawner.SetEnabled(false);
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_NE(world.log().Lines().back().find("no model"), std::string::npos);

  world.CreateObject("later").AddComponent<HookRecorder>(log);
  EXPECT_EQ(log, (HookLog{"later.Awake", "later.OnEnable"}));
}

class ThrowsAnything : public Component {
 public:
  void Update() override { throw 42; }
};

TEST(MisbehavingHooks, AHookThatThrowsANonStandardValueIsLoggedAndTheFrameGoesOn) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  world.log().SetEcho(false);
  world.CreateObject("thrower").AddComponent<ThrowsAnything>();
  world.CreateObject("next").AddComponent<HookRecorder>(log);
  log.clear();
  EXPECT_NO_THROW(world.Step(kStep));
  EXPECT_EQ(log, (HookLog{"next.Start", "next.Update", "next.LateUpdate"}));
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_NE(world.log().Lines().front().find("thrower"), std::string::npos);
}

// Throws from the tick it is told to, a standard exception or any other value.
class ThrowsFrom : public Component {
 public:
  ThrowsFrom(bool inLateUpdate, bool standardException) : late(inLateUpdate), standard(standardException) {}
  void Update() override {
    if (!late) Throw();
  }
  void LateUpdate() override {
    if (late) Throw();
  }
  void Throw() const {
    if (standard) throw std::runtime_error("broken");
    throw 42;
  }
  bool late;
  bool standard;
};

// Every place the world calls into game code logs a failure of any kind under its own
// name, and the frame goes on.
TEST(MisbehavingHooks, EachFailureIsLoggedUnderItsOwnNameAndTheFrameGoesOn) {
  struct Case {
    const char* what;
    std::function<void(World&)> plant;
    const char* logged;
  };
  const Case cases[] = {
      {"update", [](World& w) { w.CreateObject("ticker").AddComponent<ThrowsFrom>(false, true); },
       "Exception in Update of ticker: broken"},
      {"late update", [](World& w) { w.CreateObject("ticker").AddComponent<ThrowsFrom>(true, true); },
       "Exception in LateUpdate of ticker: broken"},
      {"late update, any value", [](World& w) { w.CreateObject("ticker").AddComponent<ThrowsFrom>(true, false); },
       "Exception in LateUpdate of ticker"},
      {"system before start",
       [](World& w) { w.AddSystem(FramePhase::BeforeStart, [] { throw std::runtime_error("broken"); }); },
       "Exception in a frame system: broken"},
      {"system after late update, any value",
       [](World& w) { w.AddSystem(FramePhase::AfterLateUpdate, [] { throw 42; }); }, "Exception in a frame system"},
  };
  for (const Case& c : cases) {
    HookLog hooks;
    World world;
    world.log().SetEcho(false);
    c.plant(world);
    world.CreateObject("next").AddComponent<HookRecorder>(hooks);
    hooks.clear();
    EXPECT_NO_THROW(world.Step(kStep)) << c.what;
    EXPECT_EQ(hooks, (HookLog{"next.Start", "next.Update", "next.LateUpdate"})) << c.what;
    ASSERT_FALSE(world.log().Lines().empty()) << c.what;
    EXPECT_EQ(world.log().Lines().front(), c.logged) << c.what;
  }
}

TEST(MisbehavingScenes, ASceneBuilderThatThrowsANonStandardValueIsLogged) {
  World world;
  world.log().SetEcho(false);
  world.scenes().RegisterScene(0, "Broken", [](World&) { throw 42; });
  world.scenes().LoadScene(0);
  EXPECT_NO_THROW(world.Step(kStep));
  EXPECT_NO_THROW(world.Step(kStep));
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_EQ(world.log().Lines().back(), "Scene Broken failed to build");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(MisbehavingScenes, ASceneBuilderThatThrowsIsLoggedAndWhatItBuiltWakes) {
  World world;
  world.log().SetEcho(false);
  int wakes = 0;
  struct Counter : Component {
    int& wakes;
    explicit Counter(int& w) : wakes(w) {}
    void Awake() override { ++wakes; }
  };
  world.scenes().RegisterScene(0, "Broken", [&wakes](World& w) {
    w.CreateObject("built").AddComponent<Counter>(wakes);
    throw std::runtime_error("missing table");
  });
  world.scenes().LoadScene(0);
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  EXPECT_EQ(wakes, 1);
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_EQ(world.log().Lines().back(), "Scene Broken failed to build: missing table");
  // Later objects still wake at once: the build was closed.
  world.CreateObject("later").AddComponent<Counter>(wakes);
  EXPECT_EQ(wakes, 2);
}

// Once armed: turns one component off or on, then throws.
class SwitchesThenThrows : public Component {
 public:
  SwitchesThenThrows(Component*& target, bool enable) : target_(target), enable_(enable) {}
  void Update() override {
    if (!armed) return;
    target_->SetEnabled(enable_);
    throw std::runtime_error("broken");
  }
  bool armed = false;

 private:
  Component*& target_;
  bool enable_;
};

// A hook that throws after changing what ticks leaves the frame as one that returned:
// the walk finds its place again after the thrower, so a later component it turned off
// does not tick, one it turned on does, and no one ticks twice.
TEST(MisbehavingHooks, AHookThatChangesWhatTicksAndThenThrowsLeavesTheRestOfTheFrameAsIfItHadReturned) {
  struct Case {
    const char* what;
    const char* target;
    bool enable;
    HookLog expected;
  };
  const Case cases[] = {
      {"turns a later one off",
       "after",
       false,
       {"before.Update", "after.OnDisable", "last.Update", "before.LateUpdate", "last.LateUpdate"}},
      {"turns a later one on",
       "after",
       true,
       {"before.Update", "after.OnEnable", "after.Update", "last.Update", "before.LateUpdate", "after.LateUpdate",
        "last.LateUpdate"}},
      {"turns an earlier one off",
       "before",
       false,
       {"before.Update", "before.OnDisable", "after.Update", "last.Update", "after.LateUpdate", "last.LateUpdate"}},
      {"turns an earlier one on",
       "before",
       true,
       {"before.OnEnable", "after.Update", "last.Update", "before.LateUpdate", "after.LateUpdate", "last.LateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HookLog hooks;
    World world;
    world.log().SetEcho(false);
    Component* target = nullptr;
    Component& before = world.CreateObject("before").AddComponent<HookRecorder>(hooks);
    auto& thrower = world.CreateObject("thrower").AddComponent<SwitchesThenThrows>(target, c.enable);
    Component& after = world.CreateObject("after").AddComponent<HookRecorder>(hooks);
    world.CreateObject("last").AddComponent<HookRecorder>(hooks);
    target = std::string_view(c.target) == "before" ? &before : &after;
    world.Step(kStep);  // everything starts
    if (c.enable) target->SetEnabled(false);
    hooks.clear();
    thrower.armed = true;
    world.Step(kStep);
    EXPECT_EQ(hooks, c.expected);
    const auto& lines = world.log().Lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()),
              (std::vector<std::string>{"Exception in Update of thrower: broken"}));
  }
}

}  // namespace
}  // namespace engine
