// Every way a component comes to life (built by a template, its object shown, its
// object moved under an active parent) goes through the same hooks with the same
// guards: a component disabled before it wakes gets Awake but no OnEnable until it is
// enabled, and one destroyed before it wakes gets no hooks at all.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/hook_recorder.h"

namespace engine {
namespace {

using testing::HookLog;
using testing::HookRecorder;
constexpr float kStep = 1.0f / 60.0f;

// Builds an object holding a recorder, lets `prepare` act on the recorder before it can
// wake, then brings it to life along one path. Returns the recorder.
using Path = std::function<HookRecorder&(World&, HookLog&, std::function<void(HookRecorder&)> prepare)>;

HookRecorder& BuiltByATemplate(World& world, HookLog& log, std::function<void(HookRecorder&)> prepare) {
  HookRecorder* recorder = nullptr;
  const ObjectTemplate built{[&](World& w) -> GameObject& {
    GameObject& root = w.CreateObject("a");
    recorder = &root.AddComponent<HookRecorder>(log);
    prepare(*recorder);
    return root;
  }};
  world.Instantiate(built, {}, Quaternion::identity());
  return *recorder;
}

HookRecorder& ShownBySetActive(World& world, HookLog& log, std::function<void(HookRecorder&)> prepare) {
  GameObject& object = world.CreateObject("a");
  object.SetActive(false);
  HookRecorder& recorder = object.AddComponent<HookRecorder>(log);
  prepare(recorder);
  object.SetActive(true);
  return recorder;
}

HookRecorder& ShownBySetParent(World& world, HookLog& log, std::function<void(HookRecorder&)> prepare) {
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  GameObject& object = world.CreateObject("a", &hidden);
  HookRecorder& recorder = object.AddComponent<HookRecorder>(log);
  prepare(recorder);
  object.SetParent(nullptr);
  return recorder;
}

struct NamedPath {
  const char* what;
  Path bringToLife;
};
const NamedPath kPaths[] = {
    {"built by a template", BuiltByATemplate},
    {"shown by SetActive", ShownBySetActive},
    {"shown by SetParent", ShownBySetParent},
};

TEST(LifecyclePaths, DisabledBeforeWakingItAwakesAndEnablesOnlyWhenEnabled) {
  for (const NamedPath& path : kPaths) {
    SCOPED_TRACE(path.what);
    HookLog log;
    World world;
    HookRecorder& recorder = path.bringToLife(world, log, [](HookRecorder& r) { r.SetEnabled(false); });
    EXPECT_EQ(log, (HookLog{"a.Awake"}));
    world.Step(kStep);
    EXPECT_EQ(log, (HookLog{"a.Awake"}));
    recorder.SetEnabled(true);
    EXPECT_EQ(log, (HookLog{"a.Awake", "a.OnEnable"}));
    world.Destroy(recorder.gameObject());
    world.Step(kStep);
    EXPECT_EQ(log,
              (HookLog{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  }
}

TEST(LifecyclePaths, DestroyedBeforeWakingItGetsNoHooks) {
  for (const NamedPath& path : kPaths) {
    SCOPED_TRACE(path.what);
    HookLog log;
    World world;
    path.bringToLife(world, log, [&world](HookRecorder& r) { world.Destroy(r); });
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(log, HookLog{});
  }
}

}  // namespace
}  // namespace engine
