/*
 * Builds the battle in one pass: a set with its own cameras, a canvas with controls and result
 * panels, and the references between the game components that run the fight. Each step stores what
 * it made in a BattleBuild and later steps read it from there, so the order of calls in
 * BuildBattle matters. Buttons reach the components through small lambdas. The playground is
 * joined last, by its battle button and by the switch that holds both cameras and both music
 * loops. The battle screen is left inactive at the end.
 */
#include "content/battle_scene.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/audio_clips.h"
#include "content/damage_numbers.h"
#include "content/fight_animations.h"
#include "content/fight_pose.h"
#include "content/figure_piece.h"
#include "content/portrait_lens.h"
#include "content/reward_feedback.h"
#include "content/widget_kit.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/attack_button.h"
#include "game/battle/battle_button.h"
#include "game/battle/battle_field.h"
#include "game/battle/battle_names.h"
#include "game/battle/cancel_button.h"
#include "game/battle/flame.h"
#include "game/battle/hp_bars.h"
#include "game/battle/lose_reward.h"
#include "game/battle/lose_screen.h"
#include "game/battle/playground_ui.h"
#include "game/battle/rotate_battle_cam.h"
#include "game/battle/win_screen.h"
#include "game/core/game_values.h"
#include "game/core/new_reward.h"
#include "game/core/playground_names.h"
#include "game/ui/button_scaler.h"
#include "game/ui/particle_effect.h"
#include "game/ui/shown_together.h"
#include "game/ui/spin.h"

namespace content {

namespace {

namespace names = battle_names;

// The set stands far off the playground, so neither camera sees the other's scene.
constexpr engine::Vector3 kSetCentre{100, 0, 0};
// Half the distance between the fighters: around the centre at x = 100 the sides stand at 98.5 and
// 101.5. The spotlights use the same offset, so fighter and light move together when it changes.
constexpr float kSideOffset = 1.5f;
constexpr float kBattleFieldOfView = 45;
// This number is the link between a portrait camera and the RawImage that shows its picture. Both
// must use the same constant, and the two fighters need different ones.
constexpr int kAllyPortraitTexture = 3;
constexpr int kEnemyPortraitTexture = 4;
// It also becomes the render texture's width and height after a cast to int, so a fraction here
// would be cut off there and the picture would no longer match its view.
constexpr float kPortraitSize = 124;  // canvas units

inline constexpr const char* kPunchClip = "Audio/Punch";
inline constexpr const char* kKickClip = "Audio/Kick";
inline constexpr const char* kWinClip = "Audio/Win";
inline constexpr const char* kLoseClip = "Audio/Lose";
inline constexpr const char* kFightCallClip = "Audio/Fight";

// A hit spark or an aura: a figure that removes itself with Flame.
engine::ObjectTemplate FlameEffect(const char* name, engine::Color color, float size) {
  // The builder runs later, each time the template is used, so it captures by value. For the name
  // that copies the pointer alone: pass text that outlives the template, such as a string literal.
  return {[=](engine::World& world) -> engine::GameObject& {
    engine::GameObject& effect = world.CreateObject(name);
    auto& figure = effect.AddComponent<engine::Figure>();
    figure.shape = engine::FigureShape::Sphere;
    figure.color = color;
    figure.size = {size, size, size};
    effect.AddComponent<Flame>();
    effect.AddComponent<ParticleEffect>();
    return effect;
  }};
}

// A hit spark: a flash with a ring of glints round it, turning while it lasts.
engine::ObjectTemplate HitSpark(const char* name, engine::Color color) {
  return {[=](engine::World& world) -> engine::GameObject& {
    constexpr int kSparks = 4;
    constexpr float kRing = 0.36f;
    // Runs the plain effect's builder at once and then adds to the object it returns, so the spark
    // keeps the Flame that removes it and the glints go with it.
    engine::GameObject& effect = FlameEffect(name, color, 0.5f).build(world);
    for (int i = 0; i < kSparks; ++i) {
      // The glints stand a quarter turn apart: i = 1 gives an angle of pi / 2 and an offset of
      // about (0, 0.36, 0). With z at 0 the ring lies in the object's own XY plane.
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSparks;
      auto& spark = effect.AddComponent<engine::Figure>();
      spark.shape = engine::FigureShape::Box;
      spark.color = kSpark;
      spark.size = {0.12f, 0.12f, 0.12f};
      spark.offset = {std::cos(angle) * kRing, std::sin(angle) * kRing, 0};
    }
    effect.AddComponent<Spin>().speed = 300;
    return effect;
  }};
}

// Gives the fight its own paths over four existing wav files; merge_fail.wav serves both the punch
// and the defeat. The lengths repeat those that RegisterAudioClips states for the same files, so a
// replaced wav needs its length changed in both places.
void RegisterBattleClips(engine::World& world) {
  auto& clips = world.Service<engine::AudioClips>();
  const std::string assets = std::string(MURKLE_ASSET_DIR) + "/audio/";
  clips.Register(kPunchClip, 0.3f, assets + "merge_fail.wav");
  clips.Register(kKickClip, 0.06f, assets + "click.wav");
  clips.Register(kWinClip, 0.5f, assets + "reward.wav");
  clips.Register(kLoseClip, 0.3f, assets + "merge_fail.wav");
  clips.Register(kFightCallClip, 0.44f, assets + "merge_success.wav");
}

// --- the set ----------------------------------------------------------------------

engine::GameObject& AddSide(engine::World& world, engine::GameObject& field, const char* name, float x, float facing) {
  engine::GameObject& side = world.CreateObject(name, &field);
  // SetPosition takes a world position, unlike SetLocalPosition, so the centre is added even
  // though the parent field already stands there.
  side.transform().SetPosition(kSetCentre + engine::Vector3{x, 0, 0});
  engine::GameObject& marker = world.CreateObject(std::string(name) + "Marker", &side);
  // The turn is put on the marker and not on the side. With 90 for the ally and -90 for the enemy,
  // the markers point in opposite directions along x.
  marker.transform().SetEulerAngles({0, facing, 0});
  return side;
}

// The ring's posts and ropes, which stand among the fighters.
void AddRing(engine::World& world, engine::GameObject& arena) {
  using engine::FigureShape;
  // Half the ring's size, measured between post centres. The posts stand at x = -2.75 and 2.75 and
  // z = -1.9 and 1.9; with their half width of 0.1 they reach 2.85 and 2.0, which still fits the
  // ring floor's half size of 2.9 by 2.0.
  constexpr float kHalfX = 2.75f, kHalfZ = 1.9f;
  for (const float x : {-kHalfX, kHalfX}) {
    for (const float z : {-kHalfZ, kHalfZ}) {
      AddFigure(world, arena, "Post", FigureShape::Box, kRingPost, {0.2f, 1.5f, 0.2f}, {x, 0.75f, z});
    }
  }
  // Each height gets two ropes along x and two along z, twelve in all. A rope is as long as the
  // distance between post centres, 5.5 or 3.8, so its ends are hidden inside the posts.
  for (const float y : {0.45f, 0.85f, 1.25f}) {
    for (const float z : {-kHalfZ, kHalfZ}) {
      AddFigure(world, arena, "Rope", FigureShape::Box, kRopes, {2 * kHalfX, 0.05f, 0.05f}, {0, y, z});
    }
    for (const float x : {-kHalfX, kHalfX}) {
      AddFigure(world, arena, "Rope", FigureShape::Box, kRopes, {0.05f, 0.05f, 2 * kHalfZ}, {x, y, 0});
    }
  }
}

// What lies behind the fighters and never moves: the ring's floor on its apron with a
// pool of light under each fighter, and rows of dark figures on rising benches under
// a row of lamps. It is drawn on the floor's layer, which the software renderer keeps
// as a picture between frames; so boxes only, and a still crowd.
engine::GameObject& BuildBackdrop(engine::World& world) {
  using engine::FigureShape;
  engine::GameObject& backdrop = world.CreateObject("ArenaBackdrop");
  backdrop.transform().SetPosition(kSetCentre);
  // Heights are centres: the apron spans y -0.55 to -0.05 and the ring floor -0.12 to 0, so the
  // two overlap without a gap and the fighters' ground is y = 0. The spotlights rise to 0.02, just
  // above the floor, so that they are not lost in its surface.
  AddFigure(world, backdrop, "Apron", FigureShape::Box, kRingApron, {6.3f, 0.5f, 4.6f}, {0, -0.3f, 0});
  AddFigure(world, backdrop, "RingFloor", FigureShape::Box, kArenaFloor, {5.8f, 0.12f, 4.0f}, {0, -0.06f, 0});
  for (const float x : {-kSideOffset, kSideOffset}) {
    AddFigure(world, backdrop, "Spotlight", FigureShape::Cylinder, kSpotlight, {2.0f, 0.02f, 1.5f}, {x, 0.01f, 0});
  }
  constexpr int kRows = 2;
  constexpr int kPerRow = 13;
  for (int row = 0; row < kRows; ++row) {
    // The second row stands 1.1 further back and 0.55 higher. Its heads begin at y = 1.26, above
    // the front row's tops at 1.05, so they show over it.
    const float z = 4.0f + 1.1f * static_cast<float>(row);
    const float base = 0.55f * static_cast<float>(row);
    for (int i = 0; i < kPerRow; ++i) {
      // Centres the row on x = 0: i runs from 0 to 12, so (i - 6) * 0.72 runs from -4.32 to 4.32.
      // The odd row moves by 0.36, half a step, which puts its figures between those in front.
      const float x = (static_cast<float>(i) - (kPerRow - 1) / 2.0f) * 0.72f + (row % 2 == 0 ? 0 : 0.36f);
      // Every third figure is lighter, and adding the row shifts the pattern: row 0 lights seats
      // 0, 3, 6, 9 and 12, row 1 lights 2, 5, 8 and 11.
      const engine::Color tone = (i + row) % 3 == 0 ? kCrowdLight : kCrowd;
      AddFigure(world, backdrop, "Fan", FigureShape::Box, tone, {0.5f, 0.7f, 0.3f}, {x, base + 0.35f, z});
      AddFigure(world, backdrop, "FanHead", FigureShape::Box, tone, {0.32f, 0.34f, 0.3f}, {x, base + 0.88f, z});
    }
  }
  AddFigure(world, backdrop, "LightBar", FigureShape::Box, kCrowd, {10, 0.1f, 0.1f}, {0, 2.2f, 6.4f});
  // Lamp centres run from x = -4 to 4 in steps of 2, within the ten units of the bar, and hang at
  // z = 6.3, just in front of the bar's centre at 6.4.
  for (int i = 0; i < 5; ++i) {
    AddFigure(world, backdrop, "Lamp", FigureShape::Box, kLamp, {0.5f, 0.28f, 0.1f},
              {(static_cast<float>(i) - 2) * 2.0f, 2.05f, 6.3f});
  }
  const int floorLayer = engine::Layers::NameToLayer(playground_names::kPlatformLayer);
  backdrop.SetLayer(floorLayer);
  // The loop walks the children that exist at this moment, one level deep. Add new pieces above it
  // and directly under the backdrop, or they miss the floor's layer.
  for (engine::GameObject* piece : backdrop.children()) piece->SetLayer(floorLayer);
  return backdrop;
}

// A camera on each fighter for its picture in the stat panel.
void AddPortraitCamera(engine::World& world, engine::GameObject& arena, engine::GameObject& side, int texture) {
  engine::GameObject& lens = world.CreateObject("PortraitCamera", &arena);
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.fieldOfView = 40;
  camera.targetTexture =
      engine::RenderTexture{texture, static_cast<int>(kPortraitSize), static_cast<int>(kPortraitSize)};
  // The fighters and the ropes, not the backdrop nor the sparks.
  camera.cullingMask = engine::LayerMask::GetMask({playground_names::kCanvasCamLayer});
  auto& framing = lens.AddComponent<PortraitLens>();
  framing.side = &side;
  // The sign of the step along x from this side to the middle: the ally at 98.5 is left of 100 and
  // gets 1, the enemy at 101.5 gets -1.
  framing.towardsMiddle = side.transform().position().x < kSetCentre.x ? 1.0f : -1.0f;
}

// Both sides must already be in place, because the portrait cameras read their x position once,
// here, to tell which way the middle lies.
void AddArena(engine::World& world, engine::GameObject& field, engine::GameObject& allySide,
              engine::GameObject& enemySide) {
  engine::GameObject& arena = world.CreateObject("Arena", &field);
  arena.transform().SetPosition(kSetCentre);
  AddRing(world, arena);
  // The backdrop stays off the field's tree, whose every part the battle puts on its
  // own layer, but comes and goes with the arena.
  arena.AddComponent<ShownTogether>().partner = &BuildBackdrop(world);
  AddPortraitCamera(world, arena, allySide, kAllyPortraitTexture);
  AddPortraitCamera(world, arena, enemySide, kEnemyPortraitTexture);
}

// The camera hangs on a rig at the set's centre, so a turn of the rig carries it round the
// fighters at an unchanged distance. The rig's half turn maps the local z of 11 to a world z of
// -11, so the camera starts opposite the crowd, whose rows stand at z = 4 and beyond. The rig is a
// root object and does not belong to the field's tree.
engine::Camera& BuildBattleCamera(engine::World& world, FixedTouchField& swipeArea, WinScreen& winScreen) {
  engine::GameObject& rig = world.CreateObject("BattleCamRig");
  rig.transform().SetPosition(kSetCentre);
  rig.transform().SetEulerAngles({0, 180, 0});
  engine::GameObject& holder = world.CreateObject("Battle Camera", &rig);
  // Far enough back that the largest figure, wings spread, stays whole at either side
  // of a portrait screen.
  holder.transform().SetLocalPosition({0, 3.6f, 11});
  // The aim is worked out from the current position, so this has to follow the placement above.
  // From 3.6 up and 11 away, a target 0.7 up gives a downward tilt of about 15 degrees.
  holder.transform().LookAt(kSetCentre + engine::Vector3{0, 0.7f, 0});
  auto& camera = holder.AddComponent<engine::Camera>();
  camera.fieldOfView = kBattleFieldOfView;
  auto& rotate = rig.AddComponent<RotateBattleCam>();
  rotate.swipeArea = &swipeArea;
  rotate.winScreen = &winScreen;
  return camera;
}

// --- the screen ---------------------------------------------------------------------

// Child 0 the bar, child 1 the name, child 2 the hit points, as the bars read them.
void AddBarGroup(engine::World& world, engine::GameObject& hp, const char* name, float x, engine::Color color) {
  // With a width of 470 at x = -265 or 265, each group covers 30 to 500 units from the middle,
  // leaving 60 between the two. Children count in the order they are added here, so a further
  // widget must come after the three below.
  engine::Image& back = AddImage(world, hp, name, {{0.5f, 1}, {x, -195}, {470, 70}}, kBarBack);
  engine::Image& bar =
      AddImage(world, back.gameObject(), std::string(name) + "Fill", {{0.5f, 0.5f}, {0, 0}, {450, 52}}, color);
  bar.fillMethod = engine::FillMethod::Horizontal;
  AddText(world, back.gameObject(), std::string(name) + "Name", {{0.5f, 0.5f}, {0, 70}, {470, 56}}, "", font::kBody,
          kText);
  AddText(world, back.gameObject(), std::string(name) + "Points", {{0.5f, 0.5f}, {0, 0}, {450, 52}}, "", font::kCaption,
          kText);
}

// References to the widgets the fight fills in. WireFight passes on the addresses of the widgets
// themselves, so this struct may go once the build is over. Reference members must all be bound
// when it is created, so unlike BattleBuild it cannot exist half filled.
struct StatPanel {
  engine::Image& playerImage;
  engine::Text& playerAtk;
  engine::Text& playerSpeed;
  engine::Image& enemyImage;
  engine::Text& enemyAtk;
  engine::Text& enemySpeed;
};

// A fighter's picture in the stat panel: its own figure seen by a portrait camera,
// inside a frame of its side's colour.
void AddPortraitView(engine::World& world, engine::GameObject& frame, const char* name, int texture) {
  // The 124 unit picture sits centred in a 140 unit frame, so a border of 8 units in the side's
  // colour stays visible. Neither of the two images added here is a raycast target, so they do not
  // catch touches.
  engine::Image& back = AddImage(world, frame, std::string(name) + "Back",
                                 {{0.5f, 0.5f}, {0, 0}, {kPortraitSize, kPortraitSize}}, kPortraitBack);
  back.raycastTarget = false;
  auto& view = AddRect(world, back.gameObject(), name, {{0.5f, 0.5f}, {0, 0}, {kPortraitSize, kPortraitSize}})
                   .AddComponent<engine::RawImage>();
  // Describes the same texture as the portrait camera's target: number, width and height must
  // agree with AddPortraitCamera.
  view.texture = engine::RenderTexture{texture, static_cast<int>(kPortraitSize), static_cast<int>(kPortraitSize)};
  view.raycastTarget = false;
}

// One fighter's column of the stat panel: a caption over its value.
engine::Text& AddStat(engine::World& world, engine::GameObject& panel, const std::string& name, const char* caption,
                      float x, float width) {
  // Caption and value are each 60 high, centred at 35 and -25, so they meet at y = 5 without
  // overlap. The value starts empty and is the one returned, since the caption never changes.
  AddText(world, panel, name + "Title", {{0.5f, 0.5f}, {x, 35}, {width, 60}}, caption, font::kSmall, kGoldText);
  return AddText(world, panel, name, {{0.5f, 0.5f}, {x, -25}, {width, 60}}, "", font::kBody, kText);
}

// The columns mirror each other about x = 0. On the enemy's side speed covers 10 to 140, attack
// 150 to 340 and the picture 350 to 490, which leaves 10 units to the panel's edge at 500. A wider
// column has to take its room from a neighbour, on both sides.
StatPanel AddStatPanel(engine::World& world, engine::GameObject& screen) {
  engine::Image& panel = AddPanel(world, screen, "StatPanel", {{0.5f, 1}, {0, -330}, {1000, 170}}, kPanel);
  engine::GameObject& p = panel.gameObject();
  engine::Image& playerImage = AddImage(world, p, "PlayerImage", {{0.5f, 0.5f}, {-420, 0}, {140, 140}}, kAllyBar);
  AddPortraitView(world, playerImage.gameObject(), "PlayerPortrait", kAllyPortraitTexture);
  engine::Text& playerAtk = AddStat(world, p, "PlayerAtk", "ATK", -245, 190);
  engine::Text& playerSpeed = AddStat(world, p, "PlayerSpeed", "SPD", -75, 130);
  engine::Text& enemySpeed = AddStat(world, p, "EnemySpeed", "SPD", 75, 130);
  engine::Text& enemyAtk = AddStat(world, p, "EnemyAtk", "ATK", 245, 190);
  engine::Image& enemyImage = AddImage(world, p, "EnemyImage", {{0.5f, 0.5f}, {420, 0}, {140, 140}}, kEnemyBar);
  AddPortraitView(world, enemyImage.gameObject(), "EnemyPortrait", kEnemyPortraitTexture);
  // The values are bound by position, in the order of StatPanel's members. The texts share one
  // type, so swapping attack and speed would still compile and show the wrong numbers.
  return {playerImage, playerAtk, playerSpeed, enemyImage, enemyAtk, enemySpeed};
}

// Returns the inner box, because callers put their texts and buttons there, but the given name and
// the inactive state belong to the dim layer around it. Showing the panel therefore means
// activating the dim object, not the box.
engine::GameObject& AddDimmedPanel(engine::World& world, engine::GameObject& holder, const std::string& name,
                                   const std::string& title) {
  engine::GameObject& dim = AddDim(world, holder, name);
  engine::Image& panel = AddPanel(world, dim, name + "Box", {{0.5f, 0.5f}, {0, 0}, {900, 900}});
  AddAfterimage(panel.gameObject());
  AddText(world, panel.gameObject(), name + "Title", {{0.5f, 0.5f}, {0, 330}, {860, 120}}, title, font::kTitle, kText);
  dim.SetActive(false);
  return panel.gameObject();
}

// The two buttons of a result panel: the video offer above, the plain way out below.
void AddResultButtons(engine::World& world, engine::GameObject& panel, ButtonSpec offer, ButtonSpec plain) {
  // The specs are taken by value and partly overwritten: a placement set by the caller is lost for
  // both buttons, and so is the offer's look. The plain button keeps the look its caller chose.
  offer.placement = {{0.5f, 0.5f}, {0, -50}, {760, 190}};
  offer.look = Look(kVideoButton);
  plain.placement = {{0.5f, 0.5f}, {0, -290}, {760, spacing::kPopupButtonHeight}};
  AddButton(world, panel, std::move(offer));
  AddButton(world, panel, std::move(plain));
}

// The placement passed on is left at its defaults, because the stretch that follows fits the
// rectangle to its parent.
engine::GameObject& AddFullScreenRect(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = AddRect(world, parent, name, {});
  StretchToParent(object);
  return object;
}

// What the later steps of the battle's build wire to, from the earlier ones.
struct BattleBuild {
  // These pointers own nothing and stay null until the step that makes each object has run; later
  // steps follow them without a check. The struct lives only as long as BuildBattle, so the
  // lambdas capture the components themselves and never this struct.
  engine::GameObject* fieldObject = nullptr;
  BattleField* field = nullptr;
  engine::AudioSource* fightSound = nullptr;
  engine::GameObject* battleCanvas = nullptr;
  engine::GameObject* screen = nullptr;
  FixedTouchField* swipeArea = nullptr;
  engine::GameObject* hpObject = nullptr;
  engine::Image* power = nullptr;
  engine::Button* tap = nullptr;
  engine::Image* ring = nullptr;
  engine::Text* countdown = nullptr;
  AttackButton* attack = nullptr;
  CancelButton* cancel = nullptr;
  NewReward* battleReward = nullptr;
  WinScreen* win = nullptr;
  LoseScreen* lose = nullptr;
  engine::Camera* battleCamera = nullptr;
  BattleButton* battleButton = nullptr;
  DamageNumbers* damageNumbers = nullptr;
};

// The set: ally side, opponent side, arena, and the fight's sound sources.
void BuildSet(engine::World& world, GameValues& values, BattleBuild& b) {
  auto& clips = world.Service<engine::AudioClips>();
  values.allyHit = HitSpark("AllyHit", kAllyHit);
  values.enemyHit = HitSpark("EnemyHit", kEnemyHit);
  engine::GameObject& fieldObject = world.CreateObject(names::kBattleField);
  fieldObject.transform().SetPosition(kSetCentre);
  engine::GameObject& allySide = AddSide(world, fieldObject, "AllySide", -kSideOffset, 90);
  engine::GameObject& enemySide = AddSide(world, fieldObject, "EnemySide", kSideOffset, -90);
  AddArena(world, fieldObject, allySide, enemySide);
  auto& jingles = fieldObject.AddComponent<engine::AudioSource>();
  jingles.SetPlayOnAwake(false);
  auto& fightSound = fieldObject.AddComponent<engine::AudioSource>();
  fightSound.SetPlayOnAwake(false);
  // Load looks the clip up by its path, which is why the battle clips are registered before the
  // set is built.
  fightSound.SetClip(clips.Load(kPunchClip));
  b.fieldObject = &fieldObject;
  b.fightSound = &fightSound;
}

// The top of the screen: the swipe area, the battle's name, the bars and the stat panel.
StatPanel BuildScreenTop(engine::World& world, GameValues& values, BattleBuild& b) {
  // The canvas and the screen inside it are two separate switches. The battle button and
  // GameValues receive the canvas, while BattleField and LoseScreen receive the screen, which is
  // also what BuildBattle turns off at the end.
  engine::GameObject& battleCanvas = AddCanvas(world, "BattleUI", layer::kBattle);
  values.battleUI = &battleCanvas;
  engine::GameObject& screen = AddFullScreenRect(world, battleCanvas, "BattleScreen");
  // Added before the other parts of the screen, so they lie over it and a press on a button
  // reaches the button. Moved further down, this invisible full-size image would cover them.
  engine::Image& swipe = AddImage(world, screen, "SwipeArea", {}, kClear);
  StretchToParent(swipe.gameObject());
  b.swipeArea = &swipe.gameObject().AddComponent<FixedTouchField>();

  auto& battleName =
      AddText(world, screen, "BattleName", {{0.5f, 1}, {0, -50}, {600, 80}}, "", font::kButton, kGoldText);
  battleName.gameObject().AddComponent<BattleName>();

  engine::GameObject& hpObject = AddFullScreenRect(world, screen, "HP");
  AddBarGroup(world, hpObject, "AllyBars", -265, kAllyBar);
  AddBarGroup(world, hpObject, "EnemyBars", 265, kEnemyBar);
  b.battleCanvas = &battleCanvas;
  b.screen = &screen;
  b.hpObject = &hpObject;
  return AddStatPanel(world, screen);
}

// The middle and the foot of the screen: the power gauge, the tap button, the
// countdown ring, the attack and cancel controls and the prize display.
void BuildControls(engine::World& world, BattleBuild& b) {
  auto& clips = world.Service<engine::AudioClips>();
  engine::GameObject& screen = *b.screen;
  engine::Image& gaugeBack = AddImage(world, screen, "PowerGauge", {{0.5f, 0}, {0, 620}, {800, 60}}, kBarBack);
  engine::Image& power = AddImage(world, gaugeBack.gameObject(), "Power", {{0.5f, 0.5f}, {0, 0}, {780, 44}}, kGauge);
  power.fillMethod = engine::FillMethod::Horizontal;
  power.SetFillAmount(0);
  // It sits over the ring's floor: a dark rim keeps it readable there.
  engine::Text& powerLabel = AddText(world, gaugeBack.gameObject(), "PowerLabel", {{0.5f, 0.5f}, {0, 60}, {800, 60}},
                                     "POWER", font::kCaption, kGoldText);
  powerLabel.outline = kLogoRim;
  powerLabel.outlineWidth = 3;
  b.power = &power;

  // The controller joins the field object made in BuildSet. It has to exist before the tap button,
  // whose lambda holds a reference to it.
  auto& field = b.fieldObject->AddComponent<BattleField>();
  b.field = &field;
  // The tap button; child 0 is the "get ready" hint of the countdown.
  engine::Button& tap = AddButton(world, screen,
                                  {.name = battle_names::kTapButton,
                                   .placement = {{0.5f, 0}, {0, 330}, {380, 300}},
                                   .label = "Get ready...",
                                   .look = Look(kTapButton),
                                   .onClick = [&field] { field.TapTap(); },
                                   .labelName = "TapHint"});
  // Relies on AddButton making its label the first child. That label becomes the hint and moves up
  // to cover y 35 to 135, while the large label added next, as a later child, covers -90 to 30, so
  // the two do not touch.
  auto& hint = *tap.gameObject().GetChild(0)->GetComponent<engine::RectTransform>();
  hint.anchoredPosition = {0, 85};
  hint.sizeDelta = {380, 100};
  AddText(world, tap.gameObject(), "TapLabel", {{0.5f, 0.5f}, {0, -30}, {380, 120}}, "TAP!", font::kTitle, kText);
  b.tap = &tap;

  engine::Image& ring = AddImage(world, screen, "Circle", {{0.5f, 0.5f}, {0, 120}, {360, 360}}, kCountdownRing);
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.raycastTarget = false;
  // Switches off the image alone; the object stays active, and AttackButton receives the image as
  // its Circle. The countdown text shares the ring's centre and is added after it, so the number
  // lies on top.
  ring.SetEnabled(false);
  b.ring = &ring;
  b.countdown = &AddText(world, screen, "Countdown", {{0.5f, 0.5f}, {0, 120}, {600, 240}}, "", font::kCountdown, kText);

  // The attack button, its caption child 0.
  engine::Button& attackPress = AddButton(world, screen,
                                          {.name = battle_names::kAttackButton,
                                           .placement = {{0.5f, 0}, {0, 360}, {600, 190}},
                                           .label = "Attack!",
                                           .look = Look(kFightButton, font::kIcon)});
  engine::GameObject& attackObject = attackPress.gameObject();
  attackObject.SetTag(names::kAttackButtonTag);
  // Its tap sound is the fight call, which the attack plays as well.
  attackObject.GetComponent<engine::AudioSource>()->SetClip(clips.Load(kFightCallClip));
  auto& attack = attackObject.AddComponent<AttackButton>();
  // The component can be added only once the button's object exists, so the listener is attached
  // afterwards instead of through the spec. Capturing the local reference binds to the component
  // itself, which stays valid after this function returns.
  attackPress.onClick.AddListener([&attack] { attack.OnClick(); });
  b.attack = &attack;

  engine::Button& cancelPress = AddButton(world, screen,
                                          {.name = "CancelButton",
                                           .placement = {{0, 1}, {100, -500}, {160, engine::kMinButtonHeight}},
                                           .label = "\u2716 Leave",
                                           .look = Look(kDeclineButton, font::kSmall),
                                           .labelName = "CancelFace"});
  auto& cancel = cancelPress.gameObject().AddComponent<CancelButton>();
  cancelPress.onClick.AddListener([&cancel] { cancel.OnClick(); });
  b.cancel = &cancel;

  // Its field and camera are filled in by WireFight, since the battle camera has not been built at
  // this point.
  b.damageNumbers = &AddFullScreenRect(world, screen, "DamageNumbers").AddComponent<DamageNumbers>();

  // Between the fighters, rising over the ring: the free band above is the
  // connectivity notice's.
  engine::GameObject& rewardObject =
      AddRect(world, screen, "BattleRewardDisplay", {{0.5f, 0.5f}, {0, -10}, {700, 120}});
  auto& rewardSound = rewardObject.AddComponent<engine::AudioSource>();
  rewardSound.SetClip(clips.Load(kRewardClip));
  rewardSound.SetPlayOnAwake(false);
  auto& battleReward = rewardObject.AddComponent<NewReward>();
  battleReward.inBattle = true;
  // Names the prize as it is collected: "+amount" and "gold" under it.
  battleReward.floatingText = FloatingRewardText();
  b.battleReward = &battleReward;
}

// Escape before the attack asks first: a small popup with the way out and the way to
// stay, which Escape takes again. The Leave control itself leaves at once; after the
// attack it is hidden, and Escape finds no way back until a result panel offers one.
void BuildLeaveQuestion(engine::World& world, BattleBuild& b) {
  const Popup question = AddPopup(world, "LeaveBattleUI", layer::kBattleQuestion, {860, 640});
  // The popup has a canvas of its own, so its buttons and the Leave control do not share a
  // lifetime. The lambdas hold Refs and test them before use instead of keeping plain references.
  engine::Ref<engine::GameObject> canvas(&question.canvas);
  engine::Ref<CancelButton> cancel(b.cancel);
  AddText(world, question.panel, "LeaveBattleTitle", {{0.5f, 0.5f}, {0, 200}, {800, 110}}, "Leave the battle?",
          font::kHeading, kText);
  AddText(world, question.panel, "LeaveBattleHint", {{0.5f, 0.5f}, {0, 90}, {800, 80}},
          "Your opponent will wait for you.", font::kCaption, kSoftText);
  AddPopupButton(world, question, question.panel,
                 {.name = "LeaveBattleStay",
                  .placement = {{0.5f, 0.5f}, {-200, -150}, {360, spacing::kPopupButtonHeight}},
                  .label = "Stay",
                  .look = Look(kCollectButton),
                  .onClick =
                      [canvas] {
                        if (canvas) canvas->SetActive(false);
                      },
                  .wayBack = true});
  AddPopupButton(world, question, question.panel,
                 {.name = "LeaveBattleLeave",
                  .placement = {{0.5f, 0.5f}, {200, -150}, {360, spacing::kPopupButtonHeight}},
                  .label = "Leave",
                  .look = Look(kCloseButton),
                  .onClick = [canvas, cancel] {
                    // Hiding the battle screen would not take this separate canvas along, so the
                    // question is closed first and the leaving follows.
                    if (canvas) canvas->SetActive(false);
                    if (cancel) cancel->OnClick();
                  }});
  question.canvas.SetActive(false);
  engine::Button& leave = *b.cancel->gameObject().GetComponent<engine::Button>();
  leave.escapeCloses = true;
  leave.onEscape = [canvas] {
    if (canvas) canvas->SetActive(true);
  };
}

// The win and lose panels, and the consolation offer on a canvas of its own: it stays
// up after the battle screen goes, so the playground's display pays it.
void BuildResultScreens(engine::World& world, GameValues& values, BattleBuild& b) {
  // The holder carrying the component stays switched on, and only the dimmed panel inside it
  // starts hidden, so the component does not depend on its panel being shown. The lose screen
  // below is split in the same way.
  engine::GameObject& winHolder = AddFullScreenRect(world, *b.screen, "WinScreen");
  auto& win = winHolder.AddComponent<WinScreen>();
  win.battlefield = b.field;
  win.newReward = b.battleReward;
  engine::GameObject& winPanel = AddDimmedPanel(world, winHolder, battle_names::kWinPanel, "You win!");
  win.coinText =
      &AddText(world, winPanel, "WinPrize", {{0.5f, 0.5f}, {0, 170}, {860, 140}}, "0", font::kAmount, kGoldText);
  AddResultButtons(world, winPanel,
                   {.name = "WinX3Button", .label = "\u25b6 Video: prize x3", .onClick = [&win] { win.GetX3Coin(); }},
                   {.name = "WinCollectButton", .label = "Collect", .look = Look(kCollectButton), .onClick = [&win] {
                      win.GetCoin();
                    }});

  // Comes before the lose panel because that panel's upper button captures the consolation
  // component.
  engine::GameObject& offerCanvas = AddCanvas(world, "LoseRewardUI", layer::kConsolation);
  auto& consolation = offerCanvas.AddComponent<LoseReward>();
  engine::GameObject& offerPanel = AddDimmedPanel(world, offerCanvas, "LoseRewardPanel", "Consolation");
  consolation.canvas = &offerCanvas;
  // Looked up once, here, so the playground's reward display must already be built. Without a
  // playground UI the pointer stays null.
  consolation.newReward = values.playgroundUI ? values.playgroundUI->GetComponentInChildren<NewReward>(true) : nullptr;
  consolation.rewardText = &AddText(world, offerPanel, "LoseRewardAmount", {{0.5f, 0.5f}, {0, 170}, {860, 140}}, "0",
                                    font::kAmount, kGoldText);
  AddResultButtons(world, offerPanel,
                   {.name = "LoseRewardVideo",
                    .label = "\u25b6 Watch a video",
                    .onClick = [&consolation] { consolation.GetReward(); }},
                   {.name = "LoseRewardClose",
                    .label = "No thanks",
                    .look = Look(kDeclineButton),
                    .onClick = [&offerCanvas] { offerCanvas.SetActive(false); },
                    .wayBack = true});

  engine::GameObject& loseHolder = AddFullScreenRect(world, *b.screen, "LoseScreen");
  auto& lose = loseHolder.AddComponent<LoseScreen>();
  lose.battlefield = b.field;
  lose.cancelButton = b.cancel;
  engine::GameObject& losePanel = AddDimmedPanel(world, loseHolder, battle_names::kLosePanel, "You lose");
  AddText(world, losePanel, "LoseHint", {{0.5f, 0.5f}, {0, 180}, {860, 120}}, "Merge stronger monsters and come back!",
          font::kCaption, kSoftText);
  // The x3 button leaves and opens the consolation offer.
  AddResultButtons(world, losePanel,
                   {.name = "LoseX3Button",
                    .label = "\u25b6 Consolation prize",
                    .onClick =
                        [&lose, &consolation] {
                          lose.GetX3Coin();
                          consolation.ShowLoseReward();
                        }},
                   {.name = "LoseCollectButton",
                    .label = "Back",
                    .look = Look(kNavigateButton),
                    .onClick = [&lose] { lose.GetCoin(); },
                    .wayBack = true});
  // The dimmed panel inside is inactive already, so the offer has two switches, and both the
  // canvas and the panel must be on before it can be seen.
  offerCanvas.SetActive(false);
  b.win = &win;
  b.lose = &lose;
}

// The controller's and the controls' scene references.
void WireFight(engine::World& world, const StatPanel& stats, BattleBuild& b) {
  // The components point at one another, so their references are filled in here, once every one of
  // them has been made. The battle camera must exist too: both BattleField and DamageNumbers take
  // its pointer.
  auto& clips = world.Service<engine::AudioClips>();
  BattleField& field = *b.field;
  field.canvas = b.screen;
  field.attackButton = b.attack;
  field.winScreen = b.win;
  field.taptap = &b.tap->gameObject();
  field.fightSound = b.fightSound;
  field.dam = clips.Load(kPunchClip);
  field.da = clips.Load(kKickClip);
  field.animDanhNhau = FightController();
  field.winClip = clips.Load(kWinClip);
  field.loseClip = clips.Load(kLoseClip);
  field.battleCam = b.battleCamera;
  field.Power = b.power;
  field.charge = FlameEffect("Charge", kCharge, 1.4f);
  field.playerImage = &stats.playerImage;
  field.playerAtk = &stats.playerAtk;
  field.playerSpeed = &stats.playerSpeed;
  field.enemyImage = &stats.enemyImage;
  field.enemyAtk = &stats.enemyAtk;
  field.enemySpeed = &stats.enemySpeed;
  // No fighter model exists while the scene is built, so the pose is attached through this hook,
  // with the side it belongs to. The lambda captures nothing and so depends on no local of this
  // function.
  field.onModelPlaced = [](engine::GameObject& model, bool isAlly) { model.AddComponent<FightPose>().isAlly = isAlly; };

  b.damageNumbers->field = &field;
  b.damageNumbers->camera = b.battleCamera;

  AttackButton& attack = *b.attack;
  attack.battlefield = &field;
  attack.cancelButton = b.cancel;
  attack.winScreen = b.win;
  attack.TapTapButton = &b.tap->gameObject();
  attack.countdownText = b.countdown;
  attack.Circle = b.ring;

  // HP gets no pointers to the bars themselves. It sits on the parent of both groups, the ally's
  // added first, so the order of the AddBarGroup calls counts as well as the order within a group.
  auto& bars = b.hpObject->AddComponent<HP>();
  bars.winScreen = b.win;
  bars.cancelButton = b.cancel;
  bars.attackButton = b.attack;
  bars.bf = &field;
}

// The playground's battle button, above the upgrade buttons; its face is child 0.
void BuildBattleButton(engine::World& world, GameValues& values, BattleBuild& b) {
  // values.playgroundUI is followed without a check here and in BuildViewSwitch, so the
  // playground's HUD has to be built before the battle.
  engine::GameObject& hud = *values.playgroundUI;
  engine::Image& buttonImage =
      AddImage(world, hud, battle_names::kBattleButton, {{0.5f, 0}, {0, spacing::kBattleButtonY}, {440, 130}}, kClear);
  engine::GameObject& buttonObject = buttonImage.gameObject();
  engine::Image& face =
      AddImage(world, buttonObject, "BattleButtonFace", {{0.5f, 0.5f}, {0, 0}, {440, 130}}, kFightButton);
  face.raycastTarget = false;
  AddText(world, face.gameObject(), "BattleButtonLabel", {{0.5f, 0.5f}, {0, 0}, {440, 130}}, "\u2694 Battle!",
          font::kButton, kText);
  auto& press = buttonObject.AddComponent<engine::Button>();
  buttonObject.AddComponent<ButtunScaler>();
  auto& battleButton = buttonObject.AddComponent<BattleButton>();
  battleButton.battleCanvas = b.battleCanvas;
  press.onClick.AddListener([&battleButton] { battleButton.OnClick(); });

  // The controls made earlier get their last references here, because the battle button they point
  // to has only just come into being.
  CancelButton& cancel = *b.cancel;
  b.field->battleButton = &battleButton;
  cancel.bf = b.field;
  cancel.bf_btn = &battleButton;
  cancel.btn_atk = b.attack;
  cancel.winScreen = b.win;
  b.lose->canvasParent = b.screen;
  b.battleButton = &battleButton;
}

// The presentation switch on the playground HUD root, with the background music.
void BuildViewSwitch(engine::World& world, GameValues& values, engine::Camera& playgroundCamera, BattleBuild& b) {
  auto& clips = world.Service<engine::AudioClips>();
  auto& switcher = values.playgroundUI->AddComponent<PlaygroundUI>();
  switcher.battleBtn = b.battleButton;
  switcher.cancelButton = b.cancel;
  switcher.loseScreen = b.lose;
  switcher.gameValues = &values;
  switcher.mainCamera = &playgroundCamera;
  switcher.battleCamera = b.battleCamera;
  // Music that is already set is kept, so there is never a second source playing over it.
  // Otherwise a looping source is made on a root object, which neither the HUD nor the battle
  // screen takes along when it is switched off.
  if (!values.bgm) {
    auto& music = world.CreateObject("Music").AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    music.SetClip(clips.Load(kPlaygroundMusicClip));
    values.bgm = &music;
  }
  switcher.BGM = values.bgm;
  // Back from a battle the playground's own loop plays again.
  switcher.merge = clips.Load(kPlaygroundMusicClip);
  // The battle loop, like the playground's, is registered in RegisterAudioClips and not in this
  // file, so that call has to come before BuildBattle.
  switcher.battle = clips.Load(kBattleMusicClip);
}

}  // namespace

// The order follows what each step reads. Clips are registered before any is loaded, and the field
// object exists before the controls add the controller to it. The result screens need the
// controller, the cancel control and the prize display; the camera needs the win screen and the
// swipe area. WireFight needs all of these, and the view switch needs the battle button.
void BuildBattle(engine::World& world, GameValues& values, engine::Camera& playgroundCamera) {
  RegisterBattleClips(world);
  BattleBuild built;
  BuildSet(world, values, built);
  const StatPanel stats = BuildScreenTop(world, values, built);
  BuildControls(world, built);
  BuildLeaveQuestion(world, built);
  BuildResultScreens(world, values, built);
  built.battleCamera = &BuildBattleCamera(world, *built.swipeArea, *built.win);
  WireFight(world, stats, built);
  BuildBattleButton(world, values, built);
  BuildViewSwitch(world, values, playgroundCamera, built);
  // The arena fades in each time the battle screen opens, over all of it.
  AddScreenFade(world, *built.screen, "BattleFade");
  // Comes last and turns off the screen alone; its canvas stays active, so activating the screen
  // is enough to bring the battle's interface back.
  built.screen->SetActive(false);
}

}  // namespace content
