#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "field_scene.h"

// A seeded stream of presses, moves and releases from the mouse and two fingers, at
// random points on and off the field, with timed spawns running, a panel that now and
// then blocks dragging and monsters now and then taken out of play. After every frame
// the field must hold each monster exactly once: no platform with two, none off the
// field, the spawner's list matching the platforms, and the count changing only by
// spawns and merges.

namespace {

using playground_test::FieldScene;
using playground_test::PlatformPosition;

constexpr std::uint32_t kSeed = 20261223;
constexpr int kEvents = 100000;
constexpr std::array<engine::PointerId, 3> kPointers{engine::kMousePointer, 11, 12};

// A template that counts what it builds; the object goes at the end of the frame, so a
// long run does not pile up effects.
engine::ObjectTemplate Counting(int& count) {
  return {[&count](engine::World& world) -> engine::GameObject& {
    ++count;
    engine::GameObject& effect = world.CreateObject("Counted effect");
    world.Destroy(effect);
    return effect;
  }};
}

struct FieldCensus {
  int monsters = 0;
  int onPlatforms = 0;
  int mostOnOnePlatform = 0;
  std::vector<int> platformsWithAMonster;
};

FieldCensus TakeCensus(FieldScene& scene) {
  FieldCensus census;
  census.monsters = static_cast<int>(scene.Monsters().size());
  for (int i = 0; i < MonsterSpawner::kPlatformCount; ++i) {
    int here = 0;
    for (const engine::GameObject* child : scene.PlatformObject(i).children()) {
      if (child->GetComponent<Monster>()) ++here;
    }
    census.onPlatforms += here;
    census.mostOnOnePlatform = std::max(census.mostOnOnePlatform, here);
    if (here > 0) census.platformsWithAMonster.push_back(i);
  }
  return census;
}

class InputStream {
 public:
  explicit InputStream(FieldScene& scene) : scene_(scene), random_(kSeed) {}

  // Feeds one event and remembers it for a failure report.
  void Feed() {
    const engine::PointerId pointer = kPointers[Pick(kPointers.size())];
    const engine::Vector2 point = RandomPoint();
    engine::Input& input = scene_.world.input();
    const int kind = static_cast<int>(Pick(10));
    const char* name = kind < 3 ? "press" : kind < 8 ? "move" : "release";
    if (kind < 3) {
      input.PressPointer(point, pointer);
    } else if (kind < 8) {
      input.MovePointer(point, pointer);
    } else {
      input.ReleasePointer(point, pointer);
    }
    std::ostringstream line;
    line << name << " " << point.x << " " << point.y << " pointer " << pointer;
    recent_.push_back(line.str());
    if (recent_.size() > 12) recent_.pop_front();
  }

  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
  bool OneIn(int n) { return Pick(static_cast<size_t>(n)) == 0; }

  std::string Recent() const {
    std::string text;
    for (const std::string& line : recent_) text += "\n  " + line;
    return text;
  }

 private:
  // Mostly on a monster (held ones too) or a platform, sometimes anywhere on the screen.
  engine::Vector2 RandomPoint() {
    const std::vector<Monster*> monsters = scene_.Monsters();
    if (!monsters.empty() && Pick(2) == 0) {
      return scene_.ScreenPoint(monsters[Pick(monsters.size())]->transform().position());
    }
    if (Pick(3) > 0) {
      const int platform = static_cast<int>(Pick(MonsterSpawner::kPlatformCount));
      const engine::Vector2 centre = scene_.ScreenPoint(PlatformPosition(platform));
      std::uniform_real_distribution<float> jitter(-30, 30);
      return {centre.x + jitter(random_), centre.y + jitter(random_)};
    }
    const engine::Screen& screen = scene_.world.screen();
    return {std::uniform_real_distribution<float>(0, static_cast<float>(screen.width))(random_),
            std::uniform_real_distribution<float>(0, static_cast<float>(screen.height))(random_)};
  }

  FieldScene& scene_;
  std::mt19937 random_;
  std::deque<std::string> recent_;
};

TEST(FieldUnderRandomInput, EveryMonsterStaysOnExactlyOnePlatform) {
  FieldScene scene;
  scene.Build([](GameValues& values) { values.speedLevel = 8; });  // a spawn every 7 s
  int spawns = 0;
  int merges = 0;
  scene.spawner->spawnEffect = Counting(spawns);
  const engine::ObjectTemplate plainMonster = scene.spawner->monster;
  scene.spawner->monster = {[plainMonster, &merges](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = plainMonster.build(world);
    Monster& monster = *root.GetComponent<Monster>();
    monster.vfx_Merge = Counting(merges);
    monster.vfx_Smoke = {};
    return root;
  }};
  scene.Run(2);

  InputStream stream(scene);
  FieldCensus before = TakeCensus(scene);
  ASSERT_EQ(before.monsters, 3);
  int frame = 0;
  int mergesSeen = 0;
  for (int fed = 0; fed < kEvents; ++frame) {
    for (size_t i = stream.Pick(7); i > 0 && fed < kEvents; --i, ++fed) stream.Feed();
    if (stream.OneIn(200)) scene.values->draggable = !scene.values->draggable;
    if (stream.OneIn(100)) {
      // As an auto-merge takes a monster and gives it back.
      const std::vector<Monster*> monsters = scene.Monsters();
      Monster& picked = *monsters[stream.Pick(monsters.size())];
      picked.interactable = !picked.interactable;
    }
    const int spawnsBefore = spawns;
    const int mergesBefore = merges;
    scene.Run(1);

    const FieldCensus after = TakeCensus(scene);
    const std::string where =
        "seed " + std::to_string(kSeed) + ", frame " + std::to_string(frame) + " after" + stream.Recent();
    ASSERT_LE(after.mostOnOnePlatform, 1) << where;
    ASSERT_EQ(after.onPlatforms, after.monsters) << "a monster is off the field; " << where;
    ASSERT_EQ(scene.Occupied(), after.platformsWithAMonster) << where;
    ASSERT_EQ(after.monsters - before.monsters, (spawns - spawnsBefore) - (merges - mergesBefore)) << where;
    mergesSeen += merges - mergesBefore;
    before = after;
  }
  // The stream did play the game: monsters came and merged.
  EXPECT_GT(spawns, 0);
  EXPECT_GT(mergesSeen, 0);
  RecordProperty("frames", frame);
  RecordProperty("spawns", spawns);
  RecordProperty("merges", mergesSeen);
}

}  // namespace
