/*
 * Assembles a collection browser in code and gives tests a way to tap its entries and read what
 * they show. The constructor fills the catalogue, builds the browser on top of it, then loads the
 * highest level, with frames in between so that each stage runs before the next relies on it. The
 * showroom receives factories for rows, buttons and slots, and the accessors later find the parts
 * by child position, so the child order in those factories is part of the contract. Objects are
 * owned by the world inside scene, and the other members point into it.
 */
#pragma once
// A started playground whose catalogue has `count` ally records and whose collection
// browser is built as the scene builds it, in miniature: the grid in a scroll view on
// the collection screen (first child of "CollectionUI"), grid rows of three buttons
// laid out by index, the showroom's slots, the showcase with its screen and info panel,
// and the camera over the slots. The collection screen starts shown.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/collection/collection_camera.h"
#include "game/collection/collection_info.h"
#include "game/collection/collection_item.h"
#include "game/collection/collection_names.h"
#include "game/collection/collection_widgets.h"
#include "game/collection/monster_basement.h"
#include "game/collection/monster_showcase.h"
#include "game/collection/showroom.h"
#include "game/core/game_values.h"
#include "game/core/playground_fixture.h"
#include "game/core/playground_names.h"
#include "game/playground/monster_collections.h"
#include "game/playground/turn_off_tool.h"

namespace collection_test {

namespace names = collection_names;

constexpr float kStep = 1.0f / 60.0f;
// A distance in world units, used for the slots and their camera. It is unrelated to kRowHeight,
// which measures the button grid on the canvas.
constexpr float kUnitHeight = 5;
constexpr float kRowHeight = 100;  // canvas units, with the screen at 100 x 300
constexpr int kViewportRows = 2;

// Both anchors are set to the same point, so the rectangle does not stretch with its parent and
// its size is exactly the one given.
inline engine::GameObject& AddRect(engine::World& world, engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

// A model with a prop behind its tool switch and an animator, as the catalogue's are.
inline engine::ObjectTemplate ModelTemplate(int level) {
  // The level is captured by value, so the factory still builds the right model after the loop
  // that made it has ended. The prop must remain the second child, since a test looks for it at
  // position 1.
  return {[level](engine::World& world) -> engine::GameObject& {
    engine::GameObject& model = world.CreateObject("Model " + std::to_string(level));
    world.CreateObject("Body", &model).AddComponent<engine::Figure>();
    engine::GameObject& prop = world.CreateObject("Prop", &model);
    model.AddComponent<TurnOffTool>(std::vector<engine::Ref<engine::GameObject>>{&prop});
    model.AddComponent<engine::Animator>();
    return model;
  }};
}

struct CollectionScene {
  explicit CollectionScene(int count, int highest = 1) {
    // The layer name is declared before anything is built, so that looking it up by name finds
    // number 11 from the start.
    engine::Layers::Declare(11, names::kCanvasCamLayer);
    engine::World& world = scene.world;
    // Set before the canvas exists, because the row and viewport sizes are chosen for this screen.
    world.screen() = {100, 300};
    world.Service<engine::InterfaceEvents>();
    scene.Build();
    catalogue = &scene.values->gameObject().AddComponent<MonsterCollections>();
    // Levels start at 1, so level n sits at index n - 1. Level 3 gets hp 300, atk 30 and income
    // 15, figures that tests repeat literally; changing a formula here breaks them.
    for (int level = 1; level <= count; ++level) {
      Ally ally;
      ally.name = "Ally " + std::to_string(level);
      ally.level = level;
      ally.hp = 100 * level;
      ally.atk = 10 * level;
      ally.income = 5.0 * level;
      ally.model = ModelTemplate(level);
      catalogue->allies.push_back(std::move(ally));
    }
    world.Step(kStep);
    BuildBrowser();
    world.Step(kStep);
    // The unlocked level arrives only after the browser has been built and stepped, so the grid
    // has to follow a change and not just read a value at creation. The two frames after it let
    // that change reach the buttons and slots.
    catalogue->LoadCollection(highest);
    world.Step(kStep);
    world.Step(kStep);
  }

  // Built from the outside in: the showroom comes near the end because it needs the list, the
  // scroll view and the showcase.
  void BuildBrowser() {
    engine::World& world = scene.world;
    engine::GameObject& ui = world.CreateObject(names::kCollectionUI);
    // Must be created before the showcase screen, since it has to be the first child of the
    // interface object.
    screen = &world.CreateObject("CollectionScreen", &ui);
    screen->AddComponent<engine::Canvas>();
    screen->AddComponent<engine::RectTransform>();
    engine::GameObject& viewport =
        AddRect(world, *screen, "Viewport", {0.5f, 0.5f}, {0, 0}, {100, kRowHeight * kViewportRows});
    viewport.AddComponent<engine::Image>();
    // Anchor and pivot are both at the top edge, so the list grows downwards when its height
    // changes. It starts with no height, and LayOutRows sets one once rows exist.
    list = &AddRect(world, viewport, names::kCollectionList, {0.5f, 1}, {0, 0}, {100, 0});
    list->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    scroll = &viewport.AddComponent<engine::ScrollRect>();
    scroll->content = list->GetComponent<engine::RectTransform>();
    engine::GameObject& countLabel = AddRect(world, *screen, "Count", {0.5f, 1}, {0, -10}, {100, 10});
    counter = &countLabel.AddComponent<engine::Text>();
    countLabel.AddComponent<MonsterCount>().text = counter;

    engine::GameObject& stage = world.CreateObject("Showcase");
    stage.transform().SetEulerAngles({0, 30, 0});
    showcase = &stage.AddComponent<MonsterShowcase>();
    showcaseScreen = &world.CreateObject(names::kShowcaseScreen, &ui);
    // Hidden before the info panel is added, so the panel first becomes active when an entry is
    // opened.
    showcaseScreen->SetActive(false);
    showcase->showcaseCanvas = showcaseScreen;
    info = &showcaseScreen->AddComponent<CollectionInfo>();
    info->monsterShowcase = showcase;
    auto label = [&](const char* name) {
      return &world.CreateObject(name, showcaseScreen).AddComponent<engine::Text>();
    };
    info->nameText = label("Name");
    info->level = label("Level");
    info->baseGold = label("Base");
    info->current = label("Current");
    info->hp = label("Hp");
    info->atk = label("Atk");
    info->left = &world.CreateObject("Left", showcaseScreen);
    info->right = &world.CreateObject("Right", showcaseScreen);

    engine::GameObject& room = world.CreateObject("Showroom");
    room.transform().SetPosition({100, 0, 0});
    showroom = &room.AddComponent<Showroom>();
    showroom->collectionList = list;
    showroom->scrollRect = scroll;
    showroom->monsterContainer = showcase;
    showroom->UNIT_HEIGHT = kUnitHeight;
    showroom->UNIT_WIDTH = kUnitHeight;
    // The showroom runs this factory when it needs a row; nothing is created here. It captures
    // nothing and builds in the world passed to it.
    showroom->row = {[](engine::World& w) -> engine::GameObject& {
      engine::GameObject& row = w.CreateObject("Row");
      row.AddComponent<engine::RectTransform>().sizeDelta = {100, kRowHeight};
      return row;
    }};
    showroom->btnMonster = {[](engine::World& w) -> engine::GameObject& {
      engine::GameObject& button = w.CreateObject("Entry");
      // Three buttons of width 30 fit in a row of width 100.
      button.AddComponent<engine::RectTransform>().sizeDelta = {30, kRowHeight};
      button.AddComponent<engine::Image>();
      button.AddComponent<engine::Button>();
      // The frame comes before the picture, and inside the picture the lock comes before the name.
      // Picture(), NameShown() and LockShown() rely on these positions.
      w.CreateObject("Frame", &button).AddComponent<engine::RectTransform>();
      engine::GameObject& picture = w.CreateObject("Picture", &button);
      picture.AddComponent<engine::RectTransform>();
      picture.AddComponent<engine::Image>();
      w.CreateObject("Lock", &picture).AddComponent<engine::Image>();
      w.CreateObject("Name", &picture).AddComponent<engine::Text>();
      picture.AddComponent<CollectionItem>();
      return button;
    }};
    // Captures this to reach screen when a slot is built, so the scene must not be copied or
    // moved.
    showroom->monsterTemplate = {[this](engine::World& w) -> engine::GameObject& {
      engine::GameObject& slot = w.CreateObject("Slot");
      w.CreateObject("Stand", &slot).transform().SetEulerAngles({0, 90, 0});
      engine::GameObject& camera = w.CreateObject("Camera", &slot);
      camera.AddComponent<engine::Camera>();
      w.CreateObject("Income", &camera).AddComponent<engine::TextMesh>();
      w.CreateObject("Level", &camera).AddComponent<engine::TextMesh>();
      w.CreateObject("Pedestal", &slot).AddComponent<engine::Figure>();
      // Ties the slot to the collection screen: slots stand in the world, not on the canvas, and
      // so would not vanish with the screen by themselves.
      slot.AddComponent<MonsterBasement>().canvas = screen;
      return slot;
    }};
    engine::GameObject& rowsCamera = world.CreateObject("CollectionCamera");
    // Shares the showroom's x of 100 and stands 10 above it. Scrolling changes only its z.
    rowsCamera.transform().SetPosition({100, 10, 0});
    camera = &rowsCamera.AddComponent<CollectionCamera>();
  }

  // Rows laid out top-down as the content's layout does: row r at r row heights down.
  void LayOutRows() {
    // Tests that depend on row positions call this after the rows exist. Row 1 is centred at -100
    // * 1.5 = -150, and three rows give the content a height of 300. An empty list gets height 0.
    for (int r = 0; r < list->childCount(); ++r) {
      auto* rect = list->GetChild(r)->GetComponent<engine::RectTransform>();
      rect->anchorMin = rect->anchorMax = {0.5f, 1};
      rect->anchoredPosition = {0, -kRowHeight * (static_cast<float>(r) + 0.5f)};
    }
    list->GetComponent<engine::RectTransform>()->sizeDelta.y = kRowHeight * static_cast<float>(list->childCount());
  }

  // Integer division picks the row and the remainder the place in it: with three to a row, entry 4
  // is row 1, place 1. An entry past the end has no button to return, so callers stay below the
  // count.
  engine::GameObject& Button(int entry) const {
    return *list->GetChild(entry / Showroom::kButtonsPerRow)->GetChild(entry % Showroom::kButtonsPerRow);
  }
  engine::GameObject& Picture(int entry) const { return *Button(entry).GetChild(names::kButtonPicture); }
  std::string NameShown(int entry) const {
    return Picture(entry).GetChild(names::kNameLabel)->GetComponent<engine::Text>()->text;
  }
  bool LockShown(int entry) const { return Picture(entry).GetChild(names::kLockOverlay)->activeSelf(); }
  // The picture is hidden by disabling its image, not by deactivating its object. The lock and the
  // name are its children and would disappear along with a deactivated object.
  bool PictureShown(int entry) const { return Picture(entry).GetComponent<engine::Image>()->enabled(); }

  // Taps a grid button as the pointer does: it becomes the selection, then its click runs.
  void Tap(int entry) {
    scene.world.SetSelected(&Button(entry));
    // The listeners are called directly, so neither the pointer's position nor the button's own
    // state filters the tap. A locked entry's handler therefore runs too and must refuse by
    // itself.
    for (const auto& listener : Button(entry).GetComponent<engine::Button>()->onClick.listeners()) listener();
    scene.world.Step(kStep);
  }

  // Used by tests after a change that shows only in the next frame. A count of zero or less runs
  // none.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene.world.Step(kStep);
  }

  core_test::Playground scene;
  MonsterCollections* catalogue = nullptr;
  engine::GameObject* screen = nullptr;
  engine::GameObject* list = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::Text* counter = nullptr;
  MonsterShowcase* showcase = nullptr;
  engine::GameObject* showcaseScreen = nullptr;
  CollectionInfo* info = nullptr;
  Showroom* showroom = nullptr;
  CollectionCamera* camera = nullptr;
};

}  // namespace collection_test
