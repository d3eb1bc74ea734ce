/*
 * Builds the playground as a list of small steps that run one after another once the list has been
 * handed out. A shared record carries pointers between them: camera and field come first, then the
 * platforms row by row, the manager with its values, the catalogue, the spawner with auto-merge,
 * and at last the interface, the battle and the notices. Steps use what earlier ones stored
 * without checking it, so their order is fixed. Monsters and income popups are not created by the
 * steps themselves, which only hand over templates for them.
 */
#include "content/playground_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ad_error_notice.h"
#include "content/audio_clips.h"
#include "content/battle_scene.h"
#include "content/bonus_hud.h"
#include "content/boost_hud.h"
#include "content/catalogue_table.h"
#include "content/effects.h"
#include "content/monster_models.h"
#include "content/new_game.h"
#include "content/offline_popup.h"
#include "content/playground_front_end.h"
#include "content/playground_hud.h"
#include "content/remote_interface.h"
#include "content/style_table.h"
#include "content/upgrade_bar.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_hover.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/interface_builder.h"
#include "engine/ui/interface_events.h"
#include "game/core/game_values.h"
#include "game/core/income_popup.h"
#include "game/core/player_statistics.h"
#include "game/core/playground_names.h"
#include "game/playground/auto_merge.h"
#include "game/playground/income_text_layout.h"
#include "game/playground/keyboard_move.h"
#include "game/playground/monster.h"
#include "game/playground/monster_collections.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/platform.h"

namespace content {

namespace {

namespace names = playground_names;

// Sets how many platforms one step builds and so how many row steps there are. PlatformPosition
// lays out the same four columns with a literal 4 of its own, so the two have to change together.
constexpr int kPlatformsPerRow = 4;

// Copies what ally and enemy rows have in common; the fields that only one kind has are set by the
// caller. The flag goes straight to the model: true for allies, false for enemies.
template <class Row, class Record>
void FillRecord(const Row& row, bool showLevel, Record& record) {
  record.name = row.name;
  record.hp = row.hp;
  record.atk = row.atk;
  record.level = row.level;
  record.model = MonsterModel(row, showLevel);
}

// Errors from either table are logged and do not stop the load: the rows that did parse are still
// added, in table order. Rows are appended, so calling this twice on one catalogue would double
// its entries.
void FillCatalogue(engine::World& world, MonsterCollections& catalogue) {
  const auto allies = ParseAllyTable(ShippedAllyTable());
  const auto enemies = ParseEnemyTable(ShippedEnemyTable());
  for (const auto& error : allies.errors) world.log().Write("allies.tsv " + error);
  for (const auto& error : enemies.errors) world.log().Write("enemies.tsv " + error);
  for (const AllyRow& row : allies.rows) {
    Ally ally;
    FillRecord(row, true, ally);
    ally.income = row.income;
    ally.mergeReward = row.mergeReward;
    // The picture is found by the row's name, so a row named "Fox" gets "ally/Fox"; renaming a row
    // means renaming its picture too.
    ally.image = {"ally/" + row.name};
    catalogue.allies.push_back(std::move(ally));
  }
  for (const EnemyRow& row : enemies.rows) {
    Enemy enemy;
    FillRecord(row, false, enemy);
    enemy.reward = row.reward;
    enemy.iamge = {"enemy/" + row.name};
    catalogue.enemies.push_back(std::move(enemy));
  }
}

engine::GameObject& AddMarker(engine::World& world, engine::GameObject& parent, const char* name, engine::Color color) {
  engine::GameObject& marker = world.CreateObject(name, &parent);
  auto& ring = marker.AddComponent<engine::Figure>();
  ring.shape = engine::FigureShape::Cylinder;
  ring.color = color;
  ring.size = {1.3f, 0.04f, 1.3f};
  ring.offset = {0, 0.03f, 0};
  // Hidden from the start, so a new monster shows neither marker until one is switched on.
  marker.SetActive(false);
  return marker;
}

// Root tagged "Monster"; child 0 the merge marker, child 1 the swap marker; the model
// becomes child 2 when the monster starts.
engine::ObjectTemplate MonsterTemplate() {
  // Runs each time a monster is made, not when the template is. It captures nothing, so copies of
  // the template work alike, and the spawner and auto-merge can each hold one.
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.CreateObject("Monster");
    root.SetTag(names::kMonsterTag);
    root.SetLayer(engine::Layers::NameToLayer(names::kMonsterLayer));
    // In child order: names::kMergeMarker, then names::kSwapMarker.
    AddMarker(world, root, "MergeMarker", kMergeMarker);
    AddMarker(world, root, "SwapMarker", kSwapMarker);
    auto& collider = root.AddComponent<engine::BoxCollider>();
    // A centre at 0.6 with a height of 1.2 puts the bottom of the box at 0, level with the top of
    // a platform's collider.
    collider.center = {0, 0.6f, 0};
    collider.size = {1.1f, 1.2f, 1.1f};
    root.AddComponent<engine::AudioSource>();
    auto& monster = root.AddComponent<Monster>();
    // The mask must name the same layer that BuildFieldRow gives the platforms, or it would not
    // match them.
    monster.platformLayer = engine::LayerMask::GetMask({names::kPlatformLayer});
    monster.vfx_Merge = MergeEffect();
    monster.vfx_Smoke = SmokeEffect();
    monster.vfx_upgrade = UpgradeEffect();
    monster.mergeFeedback = FieldMergeFeedback();
    return root;
  }};
}

engine::ObjectTemplate IncomePopUpTemplate() {
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& popup = world.CreateObject("IncomePopUp");
    // On a child, so the field's layout can place the text while the popup rises; it
    // shows once placed.
    engine::GameObject& label = world.CreateObject("IncomeText", &popup);
    auto& text = label.AddComponent<engine::TextMesh>();
    text.color = kIncomeText;
    text.characterSize = 0.34f;
    text.boxWidth = 1.3f;  // "+999.9ab" at that height; narrower than a platform, so neighbours never meet
    text.plate = kIncomePlate;
    label.SetActive(false);
    popup.AddComponent<IncomePopUp>();
    return popup;
  }};
}

engine::Camera& BuildCamera(engine::World& world) {
  engine::GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  // The position comes before LookAt, which turns the camera from where it stands. From 10.5 up
  // and 9 back it looks down at about 49 degrees on the origin, the middle of the grid.
  camera.transform().SetPosition({0, 10.5f, -9.0f});
  camera.transform().LookAt({0, 0, 0});
  auto& view = camera.AddComponent<engine::Camera>();
  view.fieldOfView = 56.5f;
  // A phone taller than the HUD's column sees the field as wide as the reference
  // screen does; a wider window letterboxes the HUD and the field alike.
  view.narrowestAspect = engine::kWidestCanvasAspect;
  return view;
}

// One row of four platforms with their spawn points, which join `spawnPoints` by index.
void BuildFieldRow(engine::World& world, engine::GameObject& field, int row,
                   std::vector<engine::Ref<engine::GameObject>>& spawnPoints) {
  // Row 2, for example, covers the indexes 8 to 11.
  for (int index = row * kPlatformsPerRow; index < (row + 1) * kPlatformsPerRow; ++index) {
    engine::GameObject& platform = world.CreateObject("Platform " + std::to_string(index), &field);
    platform.SetTag(names::kPlatformTag);
    platform.SetLayer(engine::Layers::NameToLayer(names::kPlatformLayer));
    platform.transform().SetPosition(PlatformPosition(index));
    platform.AddComponent<Platform>().index = index;
    auto& collider = platform.AddComponent<engine::BoxCollider>();
    collider.center = {0, -0.1f, 0};
    // With a spacing of 1.6 the collider is 1.52 wide and the stone below 1.408, so a platform can
    // be hit slightly beyond its visible edge while neighbouring colliders stay 0.08 apart. The
    // centre at -0.1 puts the top surface at height 0, where the spawn points are.
    collider.size = {kPlatformSpacing * 0.95f, 0.2f, kPlatformSpacing * 0.95f};
    auto& stone = platform.AddComponent<engine::Figure>();
    stone.color = kPlatformStone;
    stone.size = {kPlatformSpacing * 0.88f, 0.2f, kPlatformSpacing * 0.88f};
    stone.offset = {0, -0.1f, 0};

    engine::GameObject& spawnPoint = world.CreateObject("SpawnPoint " + std::to_string(index), &field);
    spawnPoint.transform().SetPosition(PlatformPosition(index));
    // Appending gives the right index only because the rows are built in ascending order, each of
    // them once.
    spawnPoints.emplace_back(&spawnPoint);
  }
}

}  // namespace

// Centres the grid on the origin: columns run left to right along x, and rows come nearer the
// camera as z falls. Index 0 gives (-2.4, 0, 2.4), index 6 (row 1, column 2) gives (0.8, 0, 0.8)
// and index 15 gives (2.4, 0, -2.4). The index is not checked, so 16 would land in a fifth row.
engine::Vector3 PlatformPosition(int index) {
  const int row = index / 4;
  const int column = index % 4;
  return {(static_cast<float>(column) - 1.5f) * kPlatformSpacing, 0,
          (1.5f - static_cast<float>(row)) * kPlatformSpacing};
}

engine::SceneManager::Steps PlaygroundSceneSteps() {
  // What the later steps wire to, from the earlier ones.
  struct Built {
    // These pointers are null until the step that makes the object has run.
    engine::Camera* camera = nullptr;
    engine::GameObject* field = nullptr;
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    engine::GameObject* manager = nullptr;
    GameValues* values = nullptr;
    MonsterSpawner* spawner = nullptr;
    AutoMerge* autoMerge = nullptr;
    engine::GameObject* hud = nullptr;
  };
  // Shared because the steps run after this function has returned: the record lives as long as any
  // step that captured it. Each call makes a new one, so two loads never mix their objects.
  auto built = std::make_shared<Built>();
  // Small steps, so that the loading bar moves all the way up while the scene is built.
  engine::SceneManager::Steps steps{
      [built](engine::World& world) {
        // Comes ahead of the steps that load clips for the manager, auto-merge and the reward
        // display.
        RegisterAudioClips(world);
        world.Service<engine::InterfaceEvents>();
        world.Service<engine::PointerHover>();
        built->camera = &BuildCamera(world);
        built->field = &world.CreateObject("Field");
      },
  };
  // Sixteen platforms make four steps. The division drops a remainder, so the platform count has
  // to be a multiple of the row length. Each step captures its row by value, since the loop
  // variable is gone when it runs.
  for (int row = 0; row < MonsterSpawner::kPlatformCount / kPlatformsPerRow; ++row) {
    steps.push_back(
        [built, row](engine::World& world) { BuildFieldRow(world, *built->field, row, built->spawnPoints); });
  }
  // The interface steps hang their parts on the canvas stored by the first of them. The battle
  // comes before the connectivity gate, which looks for the battle field while it is built and
  // takes over its canvas only if it finds one.
  steps.insert(
      steps.end(),
      {
          [built](engine::World& world) {
            world.CreateObject(names::kTrashbin).AddComponent<IncomeTextLayout>();
            engine::GameObject& manager = world.CreateObject(names::kGameManager);
            // One source for the spawner's pop and the sound of a move: both play the manager's own.
            auto& managerSound = manager.AddComponent<engine::AudioSource>();
            managerSound.SetClip(world.Service<engine::AudioClips>().Load(kSpawnClip));
            managerSound.SetPlayOnAwake(false);

            auto& values = manager.AddComponent<GameValues>();
            // Overwrites only the saved part of the record; the members GameValues declares itself
            // keep their initial values. The cast has to be to a reference, or the assignment
            // would go to a temporary copy.
            static_cast<SavedValues&>(values) = NewGameValues();
            values.pfIncomePopUp = IncomePopUpTemplate();
            built->manager = &manager;
            built->values = &values;
          },
          [built](engine::World& world) {
            built->manager->AddComponent<GoldEarnedCounter>();
            built->manager->AddComponent<KeyboardMove>();
            // Filled a step before the spawner is added, so the spawner never exists beside an
            // empty catalogue that is still to be filled.
            FillCatalogue(world, built->manager->AddComponent<MonsterCollections>());
          },
          [built](engine::World& world) {
            auto& spawner = built->manager->AddComponent<MonsterSpawner>();
            // Every row step has run by now, so the list is complete and its order matches the
            // platform indexes.
            spawner.spawnPositions = built->spawnPoints;
            spawner.monster = MonsterTemplate();
            spawner.spawnEffect = SpawnEffect();
            built->spawner = &spawner;

            engine::GameObject& autoMergeObject = world.CreateObject("AutoMerge");
            auto& autoMergeSound = autoMergeObject.AddComponent<engine::AudioSource>();
            autoMergeSound.SetClip(world.Service<engine::AudioClips>().Load(kMergeSuccessClip));
            autoMergeSound.SetPlayOnAwake(false);
            auto& autoMerge = autoMergeObject.AddComponent<AutoMerge>();
            autoMerge.spawner = &spawner;
            // Copied from the spawner, whose template is therefore set first; merged and spawned
            // monsters are then built alike.
            autoMerge.monsterTemplates = spawner.monster;
            autoMerge.vfx_Merge = MergeEffect();
            autoMerge.mergeFeedback = FieldMergeFeedback();
            built->autoMerge = &autoMerge;
          },
          [built](engine::World& world) { built->hud = &BuildPlaygroundHud(world, *built->values, *built->spawner); },
          [built](engine::World& world) { BuildUpgradeBar(world, *built->hud); },
          [built](engine::World& world) { BuildBoostHud(world, *built->hud, *built->autoMerge); },
          [built](engine::World& world) { BuildRewardsAndLevelUp(world, *built->hud); },
          [built](engine::World& world) { BuildMusicAndSettings(world, *built->hud, *built->values); },
          [built](engine::World& world) { BuildHomeButtonAndGuide(world, *built->hud, *built->spawner); },
          [](engine::World& world) { BuildRevealAndLoadingScreen(world); },
          [built](engine::World& world) { BuildBattle(world, *built->values, *built->camera); },
          [built](engine::World& world) { BuildBonusFeatures(world, *built->values); },
          [](engine::World& world) { BuildOfflineEarnings(world); },
          [](engine::World& world) { BuildConnectivityGate(world); },
          // Last: it listens to every video offer built before it.
          [](engine::World& world) { BuildAdErrorNotice(world); },
      });
  return steps;
}

}  // namespace content
