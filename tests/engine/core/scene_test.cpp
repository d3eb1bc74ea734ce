/*
 * Checks how a world swaps one scene for another, either in one go or built over several frames
 * behind an async operation. Scenes are registered as build functions under an index and a name; a
 * load call only makes the request, and Step carries it out, so the tests step the world before
 * they look for new objects. Recorders append "object.Hook" strings to a shared log, and the order
 * of those strings shows when old objects end and new ones wake. An async load climbs to 0.9,
 * waits there until activation is allowed, and then reaches 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/world.h"
#include "engine/hook_recorder.h"

namespace engine {
namespace {

using testing::HookLog;
using testing::HookRecorder;
constexpr float kStep = 1.0f / 60.0f;

// A persistent service: the first live copy stays, later copies remove themselves.
class Service : public Component {
 public:
  static inline int wakes = 0;
  bool kept = false;
  void Awake() override {
    ++wakes;
    // The service does nothing further with the answer: a later copy is removed by this call, not
    // by code of its own.
    kept = world().KeepFirstInstance(*this);
  }
};

// Both scenes create a service, so moving from one to the other makes a second copy while the
// first is still alive. The builders hold the log by reference and run during later steps, so the
// log must still exist then.
void RegisterScenes(World& world, HookLog& log) {
  world.scenes().RegisterScene(0, "Start", [&log](World& w) {
    w.CreateObject("startObject").AddComponent<HookRecorder>(log);
    w.CreateObject("service").AddComponent<Service>();
  });
  world.scenes().RegisterScene(1, "Playground", [&log](World& w) {
    w.CreateObject("playObject").AddComponent<HookRecorder>(log);
    w.CreateObject("service").AddComponent<Service>();
  });
}

TEST(Scenes, LoadingReplacesTheSceneAtTheEndOfTheFrameAndWakesTheNewOneNextFrame) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  RegisterScenes(world, log);
  ASSERT_TRUE(world.scenes().LoadScene(0));
  world.Step(kStep);  // replaced at the end of this frame
  EXPECT_TRUE(log.empty());
  world.Step(kStep);  // built and woken
  EXPECT_EQ(world.scenes().activeSceneName(), "Start");
  ASSERT_NE(world.Find("startObject"), nullptr);

  // Drops the hooks of the first scene's waking, so the expected list starts with its last frame.
  log.clear();
  ASSERT_TRUE(world.scenes().LoadScene("Playground"));
  EXPECT_NE(world.Find("startObject"), nullptr) << "not before the end of the frame";
  world.Step(kStep);
  EXPECT_EQ(world.Find("startObject"), nullptr);
  EXPECT_EQ(world.Find("playObject"), nullptr) << "the new scene wakes next frame";
  world.Step(kStep);
  ASSERT_NE(world.Find("playObject"), nullptr);
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
  // Covers two frames. In the first the old object still updates and is then torn down; in the
  // second the new one wakes, starts and updates. The services are not recorders and leave no
  // entries.
  const HookLog expected{"startObject.Update",    "startObject.LateUpdate", "startObject.OnDisable",
                         "startObject.OnDestroy", "playObject.Awake",       "playObject.OnEnable",
                         "playObject.Start",      "playObject.Update",      "playObject.LateUpdate"};
  EXPECT_EQ(log, expected);
}

TEST(Scenes, FirstLiveInstanceOfAPersistentObjectWinsAndALaterCopyDestroysItself) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  RegisterScenes(world, log);
  world.scenes().LoadScene(0);
  world.Step(kStep);
  world.Step(kStep);
  Service* first = world.FindObjectOfType<Service>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->kept);

  world.scenes().LoadScene(1);
  // The first step replaces the scene, the second builds it and wakes the copy, and the third
  // leaves a full frame for the copy's removal.
  world.Step(kStep);
  world.Step(kStep);
  world.Step(kStep);
  const auto services = world.FindObjectsOfType<Service>();
  ASSERT_EQ(services.size(), 1u);
  EXPECT_EQ(services[0], first) << "the survivor is the first instance";
}

TEST(Scenes, UnknownScenesAreRefused) {
  // No scene is registered here, so any index or name is unknown. Refusal is reported by the
  // return value, false or a null operation.
  World world;
  EXPECT_FALSE(world.scenes().LoadScene(7));
  EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
  EXPECT_EQ(world.scenes().LoadSceneAsync(7), nullptr);
}

TEST(Scenes, AsyncLoadStopsAtNineTenthsUntilActivationIsAllowed) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  RegisterScenes(world, log);
  auto operation = world.scenes().LoadSceneAsync(1);
  ASSERT_NE(operation, nullptr);
  // Must be set before stepping: an operation whose flag is left alone activates by itself, as
  // later tests rely on.
  operation->allowSceneActivation = false;
  float previous = 0;
  for (int i = 0; i < 120; ++i) {
    world.Step(kStep);
    EXPECT_GE(operation->progress, previous);
    previous = operation->progress;
  }
  EXPECT_FLOAT_EQ(operation->progress, 0.9f);
  EXPECT_FALSE(operation->isDone);
  EXPECT_EQ(world.Find("playObject"), nullptr);

  operation->allowSceneActivation = true;
  // One step completes the operation, and the next wakes the new objects, as with a plain load.
  world.Step(kStep);
  EXPECT_TRUE(operation->isDone);
  EXPECT_FLOAT_EQ(operation->progress, 1.0f);
  world.Step(kStep);
  EXPECT_NE(world.Find("playObject"), nullptr);
}

// Wakes before the other recorders of a build, wherever it was created.
class EarlyRecorder : public HookRecorder {
 public:
  // The object carrying this is created last of all, so if it wakes first, that is due to this
  // number and not to creation order.
  static constexpr int kExecutionOrder = -100;
  using HookRecorder::HookRecorder;
};

// The expected numbers follow from this: progress of 0.3, 0.6 and 0.9, and 2 * 3 + 1 = 7 recorders
// in the arena.
constexpr int kArenaSteps = 3;

// Scene 0 holds one recorder; scene 1 ("Arena") is built in three steps, each making a
// tagged recorder with a child; the last step also makes one that wakes first.
void RegisterSteppedScenes(World& world, HookLog& log) {
  world.scenes().RegisterScene(0, "Start",
                               [&log](World& w) { w.CreateObject("startObject").AddComponent<HookRecorder>(log); });
  world.scenes().RegisterScene(1, "Arena", SceneManager::Plan([&log] {
                                 SceneManager::Steps steps;
                                 for (int i = 1; i <= kArenaSteps; ++i) {
                                   // The number is captured by value because the steps run after
                                   // the loop has ended; a reference would dangle.
                                   steps.push_back([&log, i](World& w) {
                                     GameObject& made = w.CreateObject("step" + std::to_string(i));
                                     made.SetTag("Staged");
                                     made.AddComponent<HookRecorder>(log);
                                     w.CreateObject("child" + std::to_string(i), &made).AddComponent<HookRecorder>(log);
                                     if (i == kArenaSteps) w.CreateObject("early").AddComponent<EarlyRecorder>(log);
                                   });
                                 }
                                 return steps;
                               }));
}

// The hooks from the old scene's end on, over a few frames after it is replaced.
HookLog HooksFromReplacement(const HookLog& log) {
  // Hooks before this point are cut off, since the two ways of loading keep the old scene running
  // for different numbers of frames. If the hook is not there, the result is empty, so the caller
  // checks for that.
  const auto end = std::find(log.begin(), log.end(), "startObject.OnDisable");
  return {end, log.end()};
}

class SteppedLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log().SetEcho(false);
    RegisterSteppedScenes(world, log);
    world.scenes().LoadScene(0);
    world.Step(kStep);
    // The second step builds and wakes the start scene; its hooks are then cleared so each test
    // begins with an empty log.
    world.Step(kStep);
    log.clear();
  }
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
};

TEST_F(SteppedLoad, ProgressRisesWithEachBuiltStepAndStopsAtNineTenthsUntilAllowed) {
  auto operation = world.scenes().LoadSceneAsync(1);
  ASSERT_NE(operation, nullptr);
  operation->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(operation->progress, 0);
  for (int built = 1; built <= kArenaSteps; ++built) {
    world.Step(kStep);
    // One step is built per frame, so each frame adds 0.3.
    EXPECT_FLOAT_EQ(operation->progress, 0.9f * built / kArenaSteps) << "after step " << built;
  }
  for (int i = 0; i < 30; ++i) world.Step(kStep);
  EXPECT_FLOAT_EQ(operation->progress, 0.9f);
  EXPECT_FALSE(operation->isDone);
  EXPECT_EQ(world.scenes().activeSceneName(), "Start");

  operation->allowSceneActivation = true;
  world.Step(kStep);
  EXPECT_TRUE(operation->isDone);
  EXPECT_FLOAT_EQ(operation->progress, 1.0f);
  EXPECT_EQ(world.scenes().activeSceneName(), "Arena");
}

TEST_F(SteppedLoad, StagedObjectsAreOutOfSightAndGetNoHooksBeforeActivation) {
  auto operation = world.scenes().LoadSceneAsync(1);
  operation->allowSceneActivation = false;
  for (int i = 0; i < kArenaSteps + 2; ++i) world.Step(kStep);
  ASSERT_FLOAT_EQ(operation->progress, 0.9f);

  // The object list does include staged objects. Counting them here proves that the empty searches
  // below hide something that exists.
  const auto staged = std::count_if(world.objects().begin(), world.objects().end(),
                                    [](const auto& object) { return object->isStaged(); });
  EXPECT_EQ(staged, 2 * kArenaSteps + 1) << "the steps have built";
  for (const char* name : {"step1", "child1", "step3", "early"}) {
    EXPECT_EQ(world.Find(name), nullptr) << name;
  }
  EXPECT_TRUE(world.FindGameObjectsWithTag("Staged").empty());
  EXPECT_EQ(world.FindWithTag("Staged"), nullptr);
  const auto recorders = world.FindObjectsOfType<HookRecorder>();
  ASSERT_EQ(recorders.size(), 1u);
  EXPECT_EQ(recorders[0]->gameObject().name(), "startObject");
  for (const std::string& hook : log) {
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(hook.rfind("startObject.", 0), 0u) << "staged object woken: " << hook;
  }
  EXPECT_NE(std::find(log.begin(), log.end(), "startObject.Update"), log.end()) << "the old scene runs on";

  operation->allowSceneActivation = true;
  world.Step(kStep);
  world.Step(kStep);
  EXPECT_NE(world.Find("child1"), nullptr);
  // Only the three step objects carry the tag; the children and the early object do not.
  EXPECT_EQ(world.FindGameObjectsWithTag("Staged").size(), static_cast<size_t>(kArenaSteps));
  EXPECT_EQ(world.FindObjectsOfType<HookRecorder>().size(), static_cast<size_t>(2 * kArenaSteps + 1));
}

TEST_F(SteppedLoad, ActivationEndsTheOldSceneAndWakesTheNewOneAsABuildAtOnce) {
  HookLog atOnceLog;
  {
    World atOnce;
    RegisterSteppedScenes(atOnce, atOnceLog);
    atOnce.scenes().LoadScene(0);
    atOnce.Step(kStep);
    atOnce.Step(kStep);
    atOnce.scenes().LoadScene(1);
    // Replace, wake and one more frame. The stepped load below gets the same two frames after its
    // replacement, so the logs line up.
    for (int i = 0; i < 3; ++i) atOnce.Step(kStep);
  }
  auto operation = world.scenes().LoadSceneAsync(1);
  while (!operation->isDone) world.Step(kStep);
  world.Step(kStep);
  world.Step(kStep);

  const HookLog stepped = HooksFromReplacement(log);
  ASSERT_FALSE(stepped.empty());
  const HookLog atOnceHooks = HooksFromReplacement(atOnceLog);
  // The other world was destroyed at the end of its block and recorded its shutdown too, so its
  // log is longer. Only the part as long as the stepped log is compared.
  EXPECT_EQ(stepped, HookLog(atOnceHooks.begin(), atOnceHooks.begin() + stepped.size()));
  EXPECT_EQ(stepped[1], "startObject.OnDestroy");
  EXPECT_EQ(stepped[2], "early.Awake") << "execution order over every step";
  const auto firstStart =
      std::find_if(stepped.begin(), stepped.end(), [](const std::string& hook) { return hook.ends_with(".Start"); });
  const auto lastWake = std::find_if(stepped.rbegin(), stepped.rend(),
                                     [](const std::string& hook) { return hook.ends_with(".OnEnable"); });
  // The base of a reverse iterator lies one past the element found, so the left side counts the
  // hooks up to and including the last OnEnable. Two hooks end the old scene and seven recorders
  // add an Awake and an OnEnable each, which makes 16, the index of the first Start.
  EXPECT_LE(lastWake.base() - stepped.begin(), firstStart - stepped.begin()) << "every object wakes before any starts";
}

TEST(Scenes, AFailingStepIsLoggedAndTheLoadCompletesWithWhatWasBuilt) {
  HookLog log;
  World world;
  world.log().SetEcho(false);
  world.scenes().RegisterScene(2, "Broken", SceneManager::Plan([&log] {
                                 return SceneManager::Steps{
                                     [&log](World& w) { w.CreateObject("first").AddComponent<HookRecorder>(log); },
                                     [](World&) { throw std::runtime_error("missing table"); },
                                     [&log](World& w) { w.CreateObject("after").AddComponent<HookRecorder>(log); },
                                 };
                               }));
  auto operation = world.scenes().LoadSceneAsync(2);
  world.Step(kStep);
  world.Step(kStep);
  // Progress goes straight to 0.9 although only one of the three steps succeeded; the step after
  // the failure does not run.
  EXPECT_FLOAT_EQ(operation->progress, 0.9f) << "a failed step ends the build";
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_EQ(world.log().Lines().back(), "Scene Broken failed to build: missing table");
  // Activation was not held back, so the next frame completes the load with only "first" in it.
  world.Step(kStep);
  EXPECT_TRUE(operation->isDone);
  world.Step(kStep);
  EXPECT_NE(world.Find("first"), nullptr);
  EXPECT_EQ(world.Find("after"), nullptr);
  EXPECT_EQ(log.front(), "first.Awake");
}

}  // namespace
}  // namespace engine
