#include <gtest/gtest.h>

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
    kept = world().KeepFirstInstance(*this);
  }
};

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

  log.clear();
  ASSERT_TRUE(world.scenes().LoadScene("Playground"));
  EXPECT_NE(world.Find("startObject"), nullptr) << "not before the end of the frame";
  world.Step(kStep);
  EXPECT_EQ(world.Find("startObject"), nullptr);
  EXPECT_EQ(world.Find("playObject"), nullptr) << "the new scene wakes next frame";
  world.Step(kStep);
  ASSERT_NE(world.Find("playObject"), nullptr);
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
  const HookLog expected{"startObject.Update", "startObject.LateUpdate", "startObject.OnDisable",
                         "startObject.OnDestroy", "playObject.Awake", "playObject.OnEnable",
                         "playObject.Start", "playObject.Update", "playObject.LateUpdate"};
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
  world.Step(kStep);
  world.Step(kStep);
  world.Step(kStep);
  const auto services = world.FindObjectsOfType<Service>();
  ASSERT_EQ(services.size(), 1u);
  EXPECT_EQ(services[0], first) << "the survivor is the first instance";
}

TEST(Scenes, UnknownScenesAreRefused) {
  World world;
  EXPECT_FALSE(world.scenes().LoadScene(7));
  EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
  EXPECT_EQ(world.scenes().LoadSceneAsync(7), nullptr);
}

TEST(Scenes, AsyncLoadStopsAtNineTenthsUntilActivationIsAllowed) {
  HookLog log;  // outlives the world, whose shutdown still records
  World world;
  RegisterScenes(world, log);
  world.scenes().SetAsyncLoadSeconds(0.5f);
  auto operation = world.scenes().LoadSceneAsync(1);
  ASSERT_NE(operation, nullptr);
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
  world.Step(kStep);
  EXPECT_TRUE(operation->isDone);
  EXPECT_FLOAT_EQ(operation->progress, 1.0f);
  world.Step(kStep);
  EXPECT_NE(world.Find("playObject"), nullptr);
}

}  // namespace
}  // namespace engine
