/*
 * Starts the analytics component in a bare world and checks what its dependency check leads to.
 * The check runs on a worker, so tests wait for it before reading the result, and a failure
 * reaches the log only in a later frame. A static instance keeps the first component and turns
 * away later ones.
 */
#include "game/remote/analytics_init.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/analytics/analytics_service.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalyticsInitTest, CollectionIsEnabledWhenTheDependenciesAreThere) {
  engine::World world;
  world.log().SetEcho(false);
  world.CreateObject("AnalyticsInit").AddComponent<AnalyticsInit>();
  world.Step(1.0f / 60);
  auto& analytics = world.Service<platform::AnalyticsService>();
  analytics.WaitForChecks();
  EXPECT_TRUE(analytics.collectionEnabled());
}

TEST(AnalyticsInitTest, MissingDependenciesAreLoggedOnTheGameThreadAndCollectionStaysOff) {
  engine::World world;
  world.log().SetEcho(false);
  auto& analytics = world.Service<platform::AnalyticsService>();
  // The result is set before the component exists, because its first frame starts the check.
  analytics.checkResult = platform::DependencyStatus::UnavailableMissing;
  world.CreateObject("AnalyticsInit").AddComponent<AnalyticsInit>();
  world.Step(1.0f / 60);
  analytics.WaitForChecks();
  EXPECT_TRUE(world.log().Lines().empty()) << "the worker does not write the log itself";
  // The message prepared by the worker is written on the game thread in this frame.
  world.Step(1.0f / 60);
  ASSERT_EQ(world.log().Lines().size(), 1u);
  EXPECT_EQ(world.log().Lines()[0], "Could not resolve all analytics dependencies: UnavailableMissing");
  EXPECT_FALSE(analytics.collectionEnabled());
}

TEST(AnalyticsInitTest, ASecondCopyRemovesItselfAndChecksNothing) {
  engine::World world;
  world.log().SetEcho(false);
  auto& first = world.CreateObject("AnalyticsInit").AddComponent<AnalyticsInit>();
  world.Step(1.0f / 60);
  engine::GameObject& copy = world.CreateObject("AnalyticsInit");
  copy.AddComponent<AnalyticsInit>();
  // The reference turns false once its object is destroyed, so it can be tested safely after the
  // step.
  const engine::Ref<engine::GameObject> copyRef(&copy);
  world.Step(1.0f / 60);
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(AnalyticsInit::instance, &first);
}

}  // namespace
