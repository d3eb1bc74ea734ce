#pragma once
// A small playground for the field's tests: the "GameManager" with the central record,
// a four-level catalogue and the spawner; 16 platforms in a 4x4 grid (2 units apart, on
// the "Platform" layer) with a spawn point on each; a main camera looking straight
// down at the grid; the spawn bar, the reveal panel and the first-merge guide. The
// pointer is driven through the real input, so hover, the interface and the drag ray
// all see what a player's finger would.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_hover.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/storage/json_record.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_data.h"
#include "game/core/game_values.h"
#include "game/core/login_time.h"
#include "game/core/playground_names.h"
#include "game/playground/monster.h"
#include "game/playground/monster_collections.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/offline_earnings.h"
#include "game/playground/platform.h"
#include "game/playground/progress_bar.h"

namespace playground_test {

namespace names = playground_names;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kLadderLength = 4;
constexpr float kPlatformSpacing = 2;
constexpr const char* kMoveClip = "Audio/Move";
constexpr const char* kMergeSuccessClip = "Audio/Merge Success";
constexpr const char* kMergeFailClip = "Audio/Merge Fail";

// Income of a level-L ally in this ladder.
inline double LadderIncome(int level) { return 5.0 * std::pow(3.0, level - 1); }

inline engine::Vector3 PlatformPosition(int index) {
  return {static_cast<float>(index % 4) * kPlatformSpacing, 0, static_cast<float>(index / 4) * kPlatformSpacing};
}

// Remembers every offer of offline earnings.
class RecordingOfflineEarnings : public engine::Component, public OfflineEarnings {
 public:
  struct Offer {
    std::string lastLogin;
    std::vector<int> monstersOnField;
  };
  void ShowOfflineEarning(const std::string& lastLogin, const std::vector<int>& monstersOnField) override {
    offers.push_back({lastLogin, monstersOnField});
  }
  std::vector<Offer> offers;
};

// A template that builds one plain object of that name.
inline engine::ObjectTemplate Named(std::string name) {
  return {[name](engine::World& world) -> engine::GameObject& { return world.CreateObject(name); }};
}

inline bool NearlyEqual(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return engine::Vector3::Dot(d, d) < 1e-8f;
}

struct FieldScene {
  FieldScene() {
    // The fixture's own layer numbers: any free ones do.
    engine::Layers::Declare(8, names::kPlatformLayer);
    engine::Layers::Declare(9, names::kMonsterLayer);
    world.log().SetEcho(false);
    auto& clips = world.Service<engine::AudioClips>();
    clips.Register(kMoveClip, 0.3f);
    clips.Register(kMergeSuccessClip, 0.5f);
    clips.Register(kMergeFailClip, 0.4f);
    world.Service<engine::PointerHover>();
    world.Service<engine::InterfaceEvents>();
  }

  // A save that the central record restores on wake, the field on the first frame.
  void StoreSave(const std::vector<int>& monstersOnField, int highestMonsterLevel, int monsterLevel = 1) {
    GameData record;
    record.speedLevel = record.incomeLevel = record.level = 1;
    record.monsterLevel = monsterLevel;
    record.currentBattle = 1;
    record.highestMonsterLevel = highestMonsterLevel;
    record.monstersOnField = monstersOnField;
    record.lastLogin = LoginTimeNow();
    world.settings().SetString("gameData", engine::ToJson(record));
  }

  // Builds the scene as the scene builder does: every field set before anything wakes.
  void Build(const std::function<void(GameValues&)>& configure = {}) {
    world.BeginBuild();
    BuildCamera();
    for (int i = 0; i < MonsterSpawner::kPlatformCount; ++i) BuildPlatform(i);
    BuildGameManager(configure);
    BuildInterface();
    offline = &world.CreateObject("OfflineRewards").AddComponent<RecordingOfflineEarnings>();
    world.EndBuild();
  }

  // Build, then the first frame (start-up, field laid out or restored) and the second
  // (the monsters start).
  void Open(const std::function<void(GameValues&)>& configure = {}) {
    Build(configure);
    world.Step(kStep);
    world.Step(kStep);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }

  // --- the field ---

  engine::GameObject& PlatformObject(int index) { return *platforms.at(static_cast<size_t>(index)); }

  Monster* MonsterOn(int index) {
    engine::GameObject* standing = PlatformObject(index).GetChild(names::kStandingMonster);
    return standing ? standing->GetComponent<Monster>() : nullptr;
  }

  std::vector<Monster*> Monsters() {
    std::vector<Monster*> found;
    for (engine::GameObject* object : world.FindGameObjectsWithTag(names::kMonsterTag)) {
      if (Monster* monster = object->GetComponent<Monster>()) found.push_back(monster);
    }
    return found;
  }

  // The platform indices that hold a child, found by walking the platforms.
  std::vector<int> PlatformsWithAChild() {
    std::vector<int> found;
    for (int i = 0; i < MonsterSpawner::kPlatformCount; ++i) {
      if (PlatformObject(i).childCount() > 0) found.push_back(i);
    }
    return found;
  }

  std::vector<int> Occupied() const {
    std::vector<int> sorted = spawner->occupiedPositions;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }

  int CountNamed(const std::string& name) const {
    int count = 0;
    for (const auto& object : world.objects()) {
      if (!object->isDestroyed() && object->name() == name) ++count;
    }
    return count;
  }

  int CountLogged(const std::string& line) {
    const auto& lines = world.log().Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  // Clip paths of every sound started so far, in order.
  std::vector<std::string> SoundsPlayed() {
    auto& backend = dynamic_cast<engine::NullAudioBackend&>(world.Service<engine::Audio>().backend());
    std::vector<std::string> paths;
    for (const auto& play : backend.plays()) paths.push_back(play.clipPath);
    return paths;
  }

  // --- the pointer ---

  engine::Vector2 ScreenPoint(engine::Vector3 worldPoint) {
    const engine::Vector3 screen = engine::Camera::Main(world)->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
  }

  void PressAt(engine::Vector2 point) {
    world.input().PressPointer(point);
    world.Step(kStep);
  }

  // Held frames that move the pointer in even steps to `to`, ending there.
  void HoldTowards(engine::Vector2 from, engine::Vector2 to, int frames = 4) {
    for (int i = 1; i <= frames; ++i) {
      world.input().MovePointer(from + (to - from) * (static_cast<float>(i) / frames));
      world.Step(kStep);
    }
  }

  void ReleaseAt(engine::Vector2 point) {
    world.input().ReleasePointer(point);
    world.Step(kStep);
  }

  // Press on the monster of platform `from`, drag to the world point, release there.
  void Drag(int from, engine::Vector3 to) {
    const engine::Vector2 start = ScreenPoint(MonsterOn(from)->transform().position());
    const engine::Vector2 end = ScreenPoint(to);
    PressAt(start);
    HoldTowards(start, end);
    ReleaseAt(end);
  }

  void Drag(int from, int toPlatform) { Drag(from, PlatformPosition(toPlatform)); }

  engine::World world;
  std::vector<engine::GameObject*> platforms;
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;
  engine::GameObject* gameManager = nullptr;
  GameValues* values = nullptr;
  MonsterCollections* collections = nullptr;
  MonsterSpawner* spawner = nullptr;
  ProgressBar* bar = nullptr;
  engine::GameObject* revealPanel = nullptr;  // first child of "NewMonsterUI"
  engine::GameObject* guideMessage = nullptr;
  engine::GameObject* canvas = nullptr;
  RecordingOfflineEarnings* offline = nullptr;

 private:
  void BuildCamera() {
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    // Above the middle of the grid, looking straight down; screen up is world +z.
    camera.transform().SetPosition({3, 20, 3});
    camera.transform().SetEulerAngles({90, 0, 0});
    camera.AddComponent<engine::Camera>();
  }

  void BuildPlatform(int index) {
    engine::GameObject& platform = world.CreateObject("Platform " + std::to_string(index));
    platform.SetTag(names::kPlatformTag);
    platform.SetLayer(engine::Layers::NameToLayer(names::kPlatformLayer));
    platform.transform().SetPosition(PlatformPosition(index));
    platform.AddComponent<Platform>().index = index;
    // A thin slab whose top face is the platform's origin.
    auto& collider = platform.AddComponent<engine::BoxCollider>();
    collider.center = {0, -0.05f, 0};
    collider.size = {1.8f, 0.1f, 1.8f};
    platforms.push_back(&platform);

    engine::GameObject& point = world.CreateObject("SpawnPoint " + std::to_string(index));
    point.transform().SetPosition(PlatformPosition(index));
    spawnPoints.emplace_back(&point);
  }

  void BuildGameManager(const std::function<void(GameValues&)>& configure) {
    gameManager = &world.CreateObject(names::kGameManager);
    values = &gameManager->AddComponent<GameValues>();
    values->speedLevel = values->monsterLevel = values->incomeLevel = 1;
    collections = &gameManager->AddComponent<MonsterCollections>();
    for (int level = 1; level <= kLadderLength; ++level) {
      Ally ally;
      ally.name = "Ally " + std::to_string(level);
      ally.level = level;
      ally.income = LadderIncome(level);
      ally.model = Named("Model " + std::to_string(level));
      collections->allies.push_back(std::move(ally));
    }
    spawner = &gameManager->AddComponent<MonsterSpawner>();
    spawner->spawnPositions = spawnPoints;
    spawner->monster = MonsterTemplate();
    spawner->spawnEffect = Named("SpawnVfx");
    auto& sound = gameManager->AddComponent<engine::AudioSource>();
    sound.SetPlayOnAwake(false);
    sound.SetClip(world.Service<engine::AudioClips>().Load(kMoveClip));
    if (configure) configure(*values);
  }

  void BuildInterface() {
    engine::GameObject& newMonsterUI = world.CreateObject(names::kNewMonsterUI);
    revealPanel = &world.CreateObject("Reveal", &newMonsterUI);  // child names::kRevealPanel
    revealPanel->SetActive(false);
    guideMessage = &world.CreateObject(names::kFirstMergeGuideMessage);

    canvas = &world.CreateObject("HUD");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject& barObject = world.CreateObject("SpawnBar", canvas);
    auto& rect = barObject.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = {540, 20};
    barObject.AddComponent<engine::Image>().raycastTarget = false;
    bar = &barObject.AddComponent<ProgressBar>();
    bar->spawner = spawner;
    bar->subject = spawner;
    bar->sprite1 = {"bar"};
    bar->sprite2 = {"bar flash"};
  }

  static engine::ObjectTemplate MonsterTemplate() {
    return {[](engine::World& world) -> engine::GameObject& {
      engine::GameObject& root = world.CreateObject("Monster");
      root.SetTag(names::kMonsterTag);
      root.SetLayer(engine::Layers::NameToLayer(names::kMonsterLayer));
      auto& monster = root.AddComponent<Monster>();
      monster.platformLayer = engine::LayerMask::GetMask({names::kPlatformLayer});
      monster.vfx_Merge = Named("MergeVfx");
      monster.vfx_Smoke = Named("Smoke");
      monster.vfx_upgrade = Named("UpgradeVfx");
      auto& collider = root.AddComponent<engine::BoxCollider>();
      collider.center = {0, 0.5f, 0};
      root.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
      // In child order: names::kMergeMarker, then names::kSwapMarker.
      world.CreateObject("MergeMarker", &root).SetActive(false);
      world.CreateObject("SwapMarker", &root).SetActive(false);
      return root;
    }};
  }
};

}  // namespace playground_test
