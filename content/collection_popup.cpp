/*
 * Builds the monster collection: a scrolling grid screen, a showcase screen above it, and two 3D
 * stages far from the field whose cameras feed the interface. BuildCollection creates the screens
 * and stages, links them to each other, and finally switches the screens and stage cameras off.
 * Slots, rows and grid entries are only described here, as templates handed to Showroom. Two
 * agreements tie the parts together: the child order inside the templates, and the texture numbers
 * shared by a camera and the view that shows its picture.
 */
#include "content/collection_popup.h"

#include <memory>
#include <string>

#include "content/audio_clips.h"
#include "content/widget_kit.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/collection/collection_camera.h"
#include "game/collection/collection_info.h"
#include "game/collection/collection_item.h"
#include "game/collection/collection_names.h"
#include "game/collection/collection_widgets.h"
#include "game/collection/dance_pose.h"
#include "game/collection/monster_basement.h"
#include "game/collection/monster_showcase.h"
#include "game/collection/showroom.h"
#include "game/core/game_values.h"
#include "game/core/instance_lookup.h"
#include "game/playground/monster_collections.h"
#include "game/ui/stack_layout.h"

namespace content {

namespace {

namespace names = collection_names;

// The 3D stages lie far off the field, on the layer only the interface's cameras draw.
constexpr engine::Vector3 kShowroomAt{600, 0, 0};
// On the other side of the origin from the showroom, 1200 units away from it.
constexpr engine::Vector3 kShowcaseAt{-600, 0, 0};
constexpr float kSlotSpacing = 6;  // world units between slots: a slot camera sees only its own
// Ally number i, counted from 0, gets texture 100 + i. The showcase's 99 lies just below that
// range, so the two never collide.
constexpr int kFirstSlotTexture = 100;
constexpr int kShowcaseTexture = 99;
constexpr int kSlotTexturePixels = 256;

constexpr float kRowHeight = 330;
constexpr float kEntryWidth = 300;
constexpr float kGridWidth = 940;
// At 330 units a row, the window shows about three and a half rows, and the rest is reached by
// scrolling.
constexpr float kGridHeight = 1180;

int CanvasCamLayer() { return engine::Layers::NameToLayer(names::kCanvasCamLayer); }

// Used for slot cameras, which have a slot as parent, and for the two free-standing ones, which
// pass null. The mask lets the camera draw the one interface layer and nothing else.
engine::GameObject& AddStageCamera(engine::World& world, engine::GameObject* parent, const char* name,
                                   engine::Vector3 at, engine::Vector3 lookAt, float fieldOfView) {
  engine::GameObject& holder = world.CreateObject(name, parent);
  holder.SetLayer(CanvasCamLayer());
  // The position must be set before LookAt, because the direction depends on where the camera
  // stands.
  holder.transform().SetPosition(at);
  holder.transform().LookAt(lookAt);
  auto& camera = holder.AddComponent<engine::Camera>();
  camera.fieldOfView = fieldOfView;
  camera.cullingMask = engine::LayerMask::GetMask({names::kCanvasCamLayer});
  return holder;
}

// A slot's text: a line in a box over a dark plate, readable on the light stage.
engine::TextMesh& AddStageText(engine::World& world, engine::GameObject& parent, const char* name, engine::Vector3 at,
                               engine::Vector2 box, engine::Color color) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  object.transform().SetPosition(at);
  auto& text = object.AddComponent<engine::TextMesh>();
  text.color = color;
  // The box's height doubles as the character size, and its width bounds the line.
  text.characterSize = box.y;
  text.boxWidth = box.x;
  text.plate = kLevelBadge;
  return text;
}

// A slot, by child index: stand, camera (income and level texts), pedestal; the
// model joins as child 3. Built at the showroom's position, then laid out by it.
engine::ObjectTemplate SlotTemplate(engine::Ref<engine::GameObject> collectionScreen) {
  // The screen is captured as a Ref copied into the template, because slots are made after this
  // function has returned.
  return {[collectionScreen](engine::World& world) -> engine::GameObject& {
    engine::GameObject& slot = world.CreateObject("Slot");
    // Keep the order in which the slot's children are created: they are found by index, and an
    // extra child before the pedestal would also move the model from place 3.
    world.CreateObject("Stand", &slot);
    // The spot where the model stands. The camera aims half a unit above it, and the pedestal is
    // placed from it too.
    const engine::Vector3 model{0, 0, MonsterBasement::kModelForward};
    engine::GameObject& camera =
        AddStageCamera(world, &slot, "SlotCamera", {0, 1.3f, 3.0f}, model + engine::Vector3{0, 0.5f, 0}, 38);
    // Only its own stage: the slots around it stand farther off than this.
    camera.GetComponent<engine::Camera>()->farClipPlane = kSlotSpacing - 1;
    // In child order: names::kSlotIncomeText, then names::kSlotLevelText. The level is
    // the slot's one number in its corner (the model's own badge hides in a slot); the
    // income stands in gold below the model, beside a coin.
    AddStageText(world, camera, "Income", {0, 0, 0.5f}, {0.8f, 0.3f}, kGoldText);
    AddStageText(world, camera, "Level", {-0.8f, 1.35f, 0}, {0.42f, 0.3f}, kText);
    // Added after both texts, so that Income and Level keep places 0 and 1 under the camera.
    engine::GameObject& coin = world.CreateObject("Coin", &camera);
    coin.transform().SetPosition({0.5f, 0, 0.5f});
    // A cylinder's axis is upright; the quarter turn about x points the flat side of this thin
    // disc forward instead of up.
    coin.transform().SetEulerAngles({90, 0, 0});
    auto& coinFace = coin.AddComponent<engine::Figure>();
    coinFace.shape = engine::FigureShape::Cylinder;
    coinFace.color = kGoldText;
    coinFace.size = {0.22f, 0.05f, 0.22f};
    engine::GameObject& pedestal = world.CreateObject("Pedestal", &slot);
    // The drop of 0.08 is half the stone's height of 0.16, so its top lies level with the model's
    // base.
    pedestal.transform().SetLocalPosition(model + engine::Vector3{0, -0.08f, 0});
    auto& stone = pedestal.AddComponent<engine::Figure>();
    stone.shape = engine::FigureShape::Cylinder;
    stone.color = kPedestal;
    stone.size = {1.7f, 0.16f, 1.7f};
    pedestal.SetActive(false);  // shown with the model
    // Each slot knows the collection screen through this Ref.
    slot.AddComponent<MonsterBasement>().canvas = collectionScreen;
    return slot;
  }};
}

// Makes an empty row; the grid entries are added to it later.
engine::ObjectTemplate RowTemplate() {
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& row = world.CreateObject("Row");
    row.SetLayer(engine::Layers::NameToLayer("UI"));
    auto& rect = row.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kGridWidth, kRowHeight};
    auto& layout = row.AddComponent<StackLayout>();
    // Entries run from left to right, 310 units apart, so entries 300 wide have gaps of 10. With
    // the padding of 5, three of them take 5 + 310 * 2 + 300 = 925 of the row's 940 units.
    layout.vertical = false;
    layout.step = kEntryWidth + 10;
    layout.padding = 5;
    return row;
  }};
}

// A grid button, by child index: 0 its frame, 1 the picture (with the entry) holding
// 0 the lock overlay, 1 the name label and 2 the slot's view.
engine::ObjectTemplate EntryTemplate() {
  // The holder carries the only Button. The frame, picture and lock are decoration and refuse
  // raycasts, so a press on them still counts for the holder.
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& holder = world.CreateObject("Entry");
    holder.SetLayer(engine::Layers::NameToLayer("UI"));
    // 20 units lower than the row, which separates an entry from those in the rows above and
    // below.
    holder.AddComponent<engine::RectTransform>().sizeDelta = {kEntryWidth, kRowHeight - 20};
    holder.AddComponent<engine::Image>().color = kCard;
    holder.AddComponent<engine::Button>();
    // The frame must be created before the picture, since the picture is expected at index 1.
    AddImage(world, holder, "Frame", {{0.5f, 0.5f}, {0, 0}, {kEntryWidth - 16, kRowHeight - 36}}, kCardRim)
        .raycastTarget = false;
    engine::Image& picture = AddImage(world, holder, "Picture", {{0.5f, 0.5f}, {0, 20}, {250, 230}}, kPictureBack);
    picture.raycastTarget = false;
    engine::Image& lock = AddImage(world, picture.gameObject(), "Lock", {{0.5f, 0.5f}, {0, 0}, {250, 230}}, kLocked);
    lock.raycastTarget = false;
    AddText(world, lock.gameObject(), "LockMark", {{0.5f, 0.5f}, {0, 0}, {250, 230}}, "?", font::kAmount, kSoftText);
    AddText(world, picture.gameObject(), "Name", {{0.5f, 0.5f}, {0, -150}, {290, 60}}, "", font::kCaption, kText);
    // The view gets no texture here; the numbered textures are given to Showroom in
    // BuildCollection.
    AddRect(world, picture.gameObject(), "SlotView", {{0.5f, 0.5f}, {0, 0}, {250, 230}})
        .AddComponent<engine::RawImage>();
    // Attached after the lock, name and view exist, on the object that is their parent.
    picture.gameObject().AddComponent<CollectionItem>();
    return holder;
  }};
}

// Six dances, each a looping state entered when "Dance" takes its number.
std::shared_ptr<const engine::AnimatorController> DanceController() {
  // Built once and shared by later calls.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({"Dance", engine::ParameterType::Int, 0});
    for (int dance = 0; dance < DancePose::kDances; ++dance) {
      engine::AnimatorState state;
      state.name = DancePose::StateName(dance);
      // Each dance is a little slower than the one before: 0.8 s for dance 0, 0.95 s for dance 1,
      // up to 1.55 s for dance 5.
      state.clip.length = 0.8f + 0.15f * static_cast<float>(dance);
      state.clip.looping = true;
      c->states.push_back(state);
    }
    // Links every dance to every other, 6 * 5 = 30 transitions, so any number leads straight to
    // its dance. A dance is not linked to itself: its own number stays set while it plays, and
    // such a link would keep matching.
    for (int from = 0; from < DancePose::kDances; ++from) {
      for (int to = 0; to < DancePose::kDances; ++to) {
        if (from == to) continue;
        c->transitions.push_back({DancePose::StateName(from),
                                  DancePose::StateName(to),
                                  {{"Dance", engine::ConditionMode::Equals, static_cast<float>(to)}}});
      }
    }
    // Agrees with the parameter's starting value of 0, so no transition is due at the start.
    c->entryState = DancePose::StateName(0);
    return c;
  }();
  return controller;
}

// The arrows share the showcase view's centre height of 380. At x = 400 and 150 wide, an arrow
// begins at 325, just outside the view's edge at 310, and ends at 475, inside the panel's edge at
// 490.
engine::Button& AddArrow(engine::World& world, const Popup& popup, const char* name, float x, const char* label,
                         std::function<void()> onClick) {
  return AddPopupButton(world, popup, popup.panel,
                        {.name = name,
                         .placement = {{0.5f, 0.5f}, {x, 380}, {150, 150}},
                         .label = label,
                         .look = Look(kAccentButton),
                         .onClick = std::move(onClick)});
}

// A "Back" or "Close" button at the foot of a screen: hides the screen.
void AddHideButton(engine::World& world, const Popup& popup, const char* name, const char* label, float y) {
  // Hides the whole canvas, not just the panel. The click holds a Ref, so it does nothing if the
  // screen no longer exists.
  AddPopupButton(world, popup, popup.panel,
                 {.name = name,
                  .placement = {{0.5f, 0.5f}, {0, y}, {600, spacing::kPopupButtonHeight}},
                  .label = label,
                  .look = Look(kCloseButton),
                  .onClick =
                      [screen = engine::Ref<engine::GameObject>(&popup.canvas)] {
                        if (engine::GameObject* shown = screen.get()) shown->SetActive(false);
                      },
                  .wayBack = true});
}

// Writes the new value label into the caller's field through the value reference. The caption is
// right-aligned and ends at x = -20, the value is left-aligned and starts at -10, so the two read
// as one line however long they are.
void AddInfoLine(engine::World& world, engine::GameObject& panel, const std::string& caption, float y,
                 engine::Ref<engine::Text>& value, const char* name) {
  AddText(world, panel, name + std::string("Caption"), {{0.5f, 0.5f}, {-200, y}, {360, 70}}, caption, font::kBody,
          kSoftText, engine::TextAlignment::MiddleRight);
  value = &AddText(world, panel, name, {{0.5f, 0.5f}, {180, y}, {380, 70}}, "", font::kBody, kGoldText,
                   engine::TextAlignment::MiddleLeft);
}

// The showcase screen: the model's view, its name and level, the arrows and the values.
engine::GameObject& BuildShowcaseScreen(engine::World& world, engine::GameObject& root, MonsterShowcase& showcase) {
  // One layer above the collection screen, so the showcase covers the grid while both are shown.
  const Popup popup = AddPopup(world, names::kShowcaseScreen, layer::kCollection + 1, {980, 1560});
  popup.canvas.SetParent(&root, false);
  engine::GameObject& panel = popup.panel;
  AddImage(world, panel, "ShowcaseBack", {{0.5f, 0.5f}, {0, 380}, {620, 620}}, kViewBack).raycastTarget = false;
  // The number and size must equal those of the texture the showcase camera draws to in
  // BuildCollection; otherwise this view would not show that camera's picture.
  AddRect(world, panel, "ShowcaseView", {{0.5f, 0.5f}, {0, 380}, {620, 620}}).AddComponent<engine::RawImage>().texture =
      engine::RenderTexture{kShowcaseTexture, kSlotTexturePixels, kSlotTexturePixels};

  // The component sits on the canvas and uses the popup's own click sound instead of a second
  // source.
  auto& info = popup.canvas.AddComponent<CollectionInfo>();
  info.audioSource = &popup.clickSound;
  info.monsterShowcase = &showcase;
  info.nameText = &AddText(world, panel, "InfoName", {{0.5f, 0.5f}, {0, -10}, {900, 100}}, "", font::kHeading, kText);
  info.level = &AddText(world, panel, "InfoLevel", {{0.5f, 0.5f}, {0, -95}, {900, 70}}, "", font::kBody, kSoftText);
  AddInfoLine(world, panel, "Income", -180, info.baseGold, "InfoBaseGold");
  AddInfoLine(world, panel, "With upgrade", -260, info.current, "InfoCurrent");
  AddInfoLine(world, panel, "HP", -340, info.hp, "InfoHp");
  AddInfoLine(world, panel, "ATK", -420, info.atk, "InfoAtk");
  // One Ref is copied into both arrow handlers, which then check that the panel still exists
  // before calling it.
  engine::Ref<CollectionInfo> target(&info);
  // The fields hold the arrows' objects rather than their buttons, hence the gameObject call at
  // the end.
  info.left = &AddArrow(world, popup, names::kInfoLeftArrow, -400, "<", [target] {
                 if (CollectionInfo* panelInfo = target.get()) panelInfo->OnClickLeft();
               }).gameObject();
  info.right = &AddArrow(world, popup, names::kInfoRightArrow, 400, ">", [target] {
                  if (CollectionInfo* panelInfo = target.get()) panelInfo->OnClickRight();
                }).gameObject();
  AddHideButton(world, popup, "ShowcaseBackButton", "Back", -620);
  return popup.canvas;
}

}  // namespace

// Returns the grid screen and not the root, since showing that screen is what opens the
// collection. The root itself is left active.
engine::GameObject& BuildCollection(engine::World& world) {
  // Not a canvas itself: each screen is its own canvas, the showcase over the grid.
  engine::GameObject& root = world.CreateObject(names::kCollectionUI);

  // The collection screen, first child of "CollectionUI".
  const Popup popup = AddPopup(world, names::kCollectionScreen, layer::kCollection, {1000, 1640});
  popup.canvas.SetParent(&root, false);
  engine::GameObject& screen = popup.canvas;
  AddText(world, popup.panel, "CollectionTitle", {{0.5f, 0.5f}, {0, 740}, {900, 100}}, "Collection", font::kTitle,
          kText);
  auto& counter = AddText(world, popup.panel, names::kCollectionCount, {{0.5f, 0.5f}, {0, 655}, {900, 70}}, "",
                          font::kBody, kSoftText);
  // The counter component lives on the label it writes to, so it is switched off together with the
  // screen.
  counter.gameObject().AddComponent<MonsterCount>().text = &counter;

  engine::GameObject& viewport =
      AddImage(world, popup.panel, "CollectionScroll", {{0.5f, 0.5f}, {0, 10}, {kGridWidth, kGridHeight}}, kWell)
          .gameObject();
  // The list starts with no height. Anchor and pivot both sit at the top, so any height it gains
  // extends downward and the first row stays at the window's upper edge.
  engine::GameObject& list = AddRect(world, viewport, names::kCollectionList, {{0.5f, 1}, {0, 0}, {kGridWidth, 0}});
  list.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
  auto& stack = list.AddComponent<StackLayout>();
  // Rows are stacked without an extra gap; the space between entries comes from their being lower
  // than a row.
  stack.step = kRowHeight;
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.content = list.GetComponent<engine::RectTransform>();

  AddHideButton(world, popup, names::kCloseButton, "Close", -700);

  // The showcase stage and its camera.
  engine::GameObject& stage = world.CreateObject("MonsterShowcase");
  stage.SetLayer(CanvasCamLayer());
  stage.transform().SetPosition(kShowcaseAt);
  // Made before the showcase screen, whose info panel needs it; the link back to the screen is set
  // once that exists.
  auto& showcase = stage.AddComponent<MonsterShowcase>();
  showcase.controller = DanceController();
  stage.AddComponent<DancePose>();
  // Stands 3.6 units from the model on the negative z side, 1.4 up, and looks at a point 0.6 above
  // the stage's base.
  engine::GameObject& showcaseCamera =
      AddStageCamera(world, nullptr, "ShowcaseCamera", kShowcaseAt + engine::Vector3{0, 1.4f, -3.6f},
                     kShowcaseAt + engine::Vector3{0, 0.6f, 0}, 34);
  // The picture goes to the texture that the showcase screen's view displays.
  showcaseCamera.GetComponent<engine::Camera>()->targetTexture =
      engine::RenderTexture{kShowcaseTexture, kSlotTexturePixels, kSlotTexturePixels};

  // The stage stays shown, so a model placed on it starts at once (its props hide);
  // its camera draws only while the showcase screen shows.
  engine::GameObject& showcaseScreen = BuildShowcaseScreen(world, root, showcase);
  // Completes the pair: the info panel already refers to the showcase, and now the showcase refers
  // to its screen.
  showcase.showcaseCanvas = &showcaseScreen;
  // Sits on the screen and controls the camera object, which starts switched off.
  showcaseScreen.AddComponent<ActiveMonsterCamera>().monsterContainer = &showcaseCamera;

  // The showroom and the camera over its slots.
  engine::GameObject& showroomObject = world.CreateObject("Showroom");
  showroomObject.SetLayer(CanvasCamLayer());
  showroomObject.transform().SetPosition(kShowroomAt);
  auto& showroom = showroomObject.AddComponent<Showroom>();
  // The templates, list and textures all have to be handed over before Showroom can fill the grid.
  showroom.monsterTemplate = SlotTemplate(&screen);
  showroom.collectionList = &list;
  showroom.row = RowTemplate();
  showroom.btnMonster = EntryTemplate();
  showroom.scrollRect = &scroll;
  showroom.monsterContainer = &showcase;
  // The slot spacing also sets the slot cameras' reach of 6 - 1 = 5 units, so the two change
  // together through the one constant.
  showroom.UNIT_HEIGHT = kSlotSpacing;
  showroom.UNIT_WIDTH = kSlotSpacing;
  // Reads the number of allies, so the catalogue must be in the world before the collection is
  // built. Without it no textures are listed.
  if (const MonsterCollections* catalogue = FindInstance<MonsterCollections>(world)) {
    for (std::size_t i = 0; i < catalogue->allies.size(); ++i) {
      // One texture per ally in catalogue order; the fifth ally, i = 4, gets number 104.
      showroom.renderTextures.push_back(
          {kFirstSlotTexture + static_cast<int>(i), kSlotTexturePixels, kSlotTexturePixels});
    }
  }
  // Looks down on the slots from 9 units up and 4 forward.
  engine::GameObject& slotCamera =
      AddStageCamera(world, nullptr, "CollectionCamera", kShowroomAt + engine::Vector3{0, 9, 4}, kShowroomAt, 50);
  auto& rowsCamera = slotCamera.AddComponent<CollectionCamera>();
  rowsCamera.canvas = &screen;
  // The grid screen has the same arrangement as the showcase: the component on the screen refers
  // to the camera that belongs to it.
  screen.AddComponent<ActiveMonsterCamera>().monsterContainer = &slotCamera;

  // Switched off last, when all components and links are in place, so the collection starts closed
  // and neither camera draws.
  slotCamera.SetActive(false);
  showcaseCamera.SetActive(false);
  showcaseScreen.SetActive(false);
  screen.SetActive(false);
  return screen;
}

}  // namespace content
