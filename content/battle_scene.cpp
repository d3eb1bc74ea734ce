#include "content/battle_scene.h"

#include <functional>
#include <string>

#include "content/audio_clips.h"
#include "content/fight_animations.h"
#include "content/fight_pose.h"
#include "content/hud_palette.h"
#include "content/interface_builder.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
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
#include "game/ui/buttun_scaler.h"
#include "game/ui/particle_effect.h"

namespace content {

namespace {

namespace names = battle_names;

// The set stands far off the playground, so neither camera sees the other's scene.
constexpr engine::Vector3 kSetCentre{100, 0, 0};
constexpr float kSideOffset = 1.7f;
constexpr float kBattleFieldOfView = 45;

constexpr engine::Color kArenaFloor{0.78f, 0.62f, 0.42f, 1};
constexpr engine::Color kRopes{0.85f, 0.2f, 0.25f, 1};
constexpr engine::Color kPopupPanel{0.13f, 0.16f, 0.3f, 0.98f};
constexpr engine::Color kAllyBar{0.3f, 0.85f, 0.4f, 1};
constexpr engine::Color kEnemyBar{0.92f, 0.3f, 0.3f, 1};
constexpr engine::Color kGauge{1.0f, 0.6f, 0.1f, 1};
constexpr engine::Color kAttack{0.9f, 0.25f, 0.2f, 1};
constexpr engine::Color kTap{1.0f, 0.75f, 0.15f, 1};
constexpr engine::Color kRing{1, 1, 1, 0.85f};
constexpr engine::Color kCancel{0.35f, 0.37f, 0.45f, 1};
constexpr engine::Color kCollect{0.27f, 0.42f, 0.85f, 1};
constexpr engine::Color kVideo{0.16f, 0.7f, 0.34f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kTransparent{0, 0, 0, 0};
constexpr engine::Color kBattleButton{0.85f, 0.22f, 0.2f, 1};
constexpr engine::Color kAllyHitColor{1.0f, 0.95f, 0.4f, 0.8f};
constexpr engine::Color kEnemyHitColor{1.0f, 0.35f, 0.25f, 0.8f};
constexpr engine::Color kChargeColor{0.45f, 0.8f, 1.0f, 0.45f};
constexpr float kButtonHeight = 160;

inline constexpr const char* kPunchClip = "Audio/Punch";
inline constexpr const char* kKickClip = "Audio/Kick";
inline constexpr const char* kWinClip = "Audio/Win";
inline constexpr const char* kLoseClip = "Audio/Lose";
inline constexpr const char* kFightCallClip = "Audio/Fight";
inline constexpr const char* kMergeMusic = "Audio/Music Merge";
inline constexpr const char* kBattleMusic = "Audio/Music Battle";

engine::RectTransform& Stretch(engine::GameObject& object) {
  auto& rect = *object.GetComponent<engine::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return rect;
}

engine::Button& AddButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                          const Placement& placement, const std::string& label, engine::Color color,
                          std::function<void()> onClick, int fontSize = 60) {
  engine::Image& face = AddImage(world, parent, name, placement, color);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  // Empty for a button whose handler is a component added to it afterwards.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  AddText(world, face.gameObject(), name + "Label", {{0.5f, 0.5f}, {0, 0}, placement.size}, label, fontSize, kWhite);
  return button;
}

// A hit spark or an aura: a figure that removes itself with Flame.
engine::ObjectTemplate FlameEffect(const char* name, engine::Color color, float size) {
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

void RegisterBattleClips(engine::World& world) {
  auto& clips = world.Service<engine::AudioClips>();
  const std::string assets = std::string(MURKLE_ASSET_DIR) + "/audio/";
  clips.Register(kPunchClip, 0.3f, assets + "merge_fail.wav");
  clips.Register(kKickClip, 0.06f, assets + "click.wav");
  clips.Register(kWinClip, 0.5f, assets + "reward.wav");
  clips.Register(kLoseClip, 0.3f, assets + "merge_fail.wav");
  clips.Register(kFightCallClip, 0.44f, assets + "merge_success.wav");
  // The music tracks are still to be composed: silent clips of their length.
  clips.Register(kMergeMusic, 60);
  clips.Register(kBattleMusic, 60);
}

// --- the set ----------------------------------------------------------------------

engine::GameObject& AddSide(engine::World& world, engine::GameObject& field, const char* name, float x,
                            float facing) {
  engine::GameObject& side = world.CreateObject(name, &field);
  side.transform().SetPosition(kSetCentre + engine::Vector3{x, 0, 0});
  engine::GameObject& marker = world.CreateObject(std::string(name) + "Marker", &side);
  marker.transform().SetEulerAngles({0, facing, 0});
  return side;
}

void AddArena(engine::World& world, engine::GameObject& field) {
  engine::GameObject& arena = world.CreateObject("Arena", &field);
  arena.transform().SetPosition(kSetCentre);
  auto& floor = arena.AddComponent<engine::Figure>();
  floor.color = kArenaFloor;
  floor.size = {7, 0.2f, 4};
  floor.offset = {0, -0.1f, 0};
  for (float z : {-2.0f, 2.0f}) {
    engine::GameObject& rope = world.CreateObject("Rope", &arena);
    rope.transform().SetLocalPosition({0, 0.6f, z});
    auto& figure = rope.AddComponent<engine::Figure>();
    figure.color = kRopes;
    figure.size = {7, 0.06f, 0.06f};
  }
}

engine::Camera& BuildBattleCamera(engine::World& world, FixedTouchField& swipeArea, WinScreen& winScreen) {
  engine::GameObject& rig = world.CreateObject("BattleCamRig");
  rig.transform().SetPosition(kSetCentre);
  rig.transform().SetEulerAngles({0, 180, 0});
  engine::GameObject& holder = world.CreateObject("Battle Camera", &rig);
  holder.transform().SetLocalPosition({0, 3.2f, 9.5f});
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
  engine::Image& back = AddImage(world, hp, name, {{0.5f, 1}, {x, -150}, {470, 70}}, kBarBack);
  engine::Image& bar = AddImage(world, back.gameObject(), std::string(name) + "Fill", {{0.5f, 0.5f}, {0, 0}, {450, 52}}, color);
  bar.fillMethod = engine::FillMethod::Horizontal;
  AddText(world, back.gameObject(), std::string(name) + "Name", {{0.5f, 0.5f}, {0, 75}, {470, 70}}, "", 48, kWhite);
  AddText(world, back.gameObject(), std::string(name) + "Points", {{0.5f, 0.5f}, {0, 0}, {450, 52}}, "", 40, kWhite);
}

struct StatPanel {
  engine::Image& playerImage;
  engine::Text& playerAtk;
  engine::Text& playerSpeed;
  engine::Image& enemyImage;
  engine::Text& enemyAtk;
  engine::Text& enemySpeed;
};

StatPanel AddStatPanel(engine::World& world, engine::GameObject& screen) {
  engine::Image& panel = AddImage(world, screen, "StatPanel", {{0.5f, 1}, {0, -330}, {1000, 170}}, kPanel);
  engine::GameObject& p = panel.gameObject();
  engine::Image& playerImage = AddImage(world, p, "PlayerImage", {{0.5f, 0.5f}, {-420, 0}, {130, 130}}, kAllyBar);
  AddText(world, p, "PlayerAtkTitle", {{0.5f, 0.5f}, {-230, 35}, {220, 60}}, "ATK", 36, kGoldText);
  engine::Text& playerAtk = AddText(world, p, "PlayerAtk", {{0.5f, 0.5f}, {-230, -25}, {220, 60}}, "", 48, kWhite);
  AddText(world, p, "PlayerSpeedTitle", {{0.5f, 0.5f}, {-90, 35}, {160, 60}}, "SPD", 36, kGoldText);
  engine::Text& playerSpeed = AddText(world, p, "PlayerSpeed", {{0.5f, 0.5f}, {-90, -25}, {160, 60}}, "", 48, kWhite);
  AddText(world, p, "EnemySpeedTitle", {{0.5f, 0.5f}, {90, 35}, {160, 60}}, "SPD", 36, kGoldText);
  engine::Text& enemySpeed = AddText(world, p, "EnemySpeed", {{0.5f, 0.5f}, {90, -25}, {160, 60}}, "", 48, kWhite);
  AddText(world, p, "EnemyAtkTitle", {{0.5f, 0.5f}, {230, 35}, {220, 60}}, "ATK", 36, kGoldText);
  engine::Text& enemyAtk = AddText(world, p, "EnemyAtk", {{0.5f, 0.5f}, {230, -25}, {220, 60}}, "", 48, kWhite);
  engine::Image& enemyImage = AddImage(world, p, "EnemyImage", {{0.5f, 0.5f}, {420, 0}, {130, 130}}, kEnemyBar);
  return {playerImage, playerAtk, playerSpeed, enemyImage, enemyAtk, enemySpeed};
}

engine::GameObject& AddDimmedPanel(engine::World& world, engine::GameObject& holder, const std::string& name,
                                   const std::string& title) {
  engine::Image& dim = AddImage(world, holder, name, {}, kDim);
  Stretch(dim.gameObject());
  engine::Image& panel = AddImage(world, dim.gameObject(), name + "Box", {{0.5f, 0.5f}, {0, 0}, {900, 900}}, kPopupPanel);
  AddText(world, panel.gameObject(), name + "Title", {{0.5f, 0.5f}, {0, 330}, {860, 120}}, title, 96, kWhite);
  dim.gameObject().SetActive(false);
  return panel.gameObject();
}

struct Screens {
  WinScreen& win;
  LoseScreen& lose;
  LoseReward& consolation;
};

Screens AddResultScreens(engine::World& world, engine::GameObject& screen, BattleField& field,
                         CancelButton& cancel, NewReward& battleReward, NewReward* playgroundReward) {
  engine::GameObject& winHolder = AddRect(world, screen, "WinScreen", {});
  Stretch(winHolder);
  auto& win = winHolder.AddComponent<WinScreen>();
  win.battlefield = &field;
  win.newReward = &battleReward;
  engine::GameObject& winPanel = AddDimmedPanel(world, winHolder, "WinPanel", "You win!");
  win.coinText = &AddText(world, winPanel, "WinPrize", {{0.5f, 0.5f}, {0, 170}, {860, 140}}, "0", 110, kGoldText);
  AddButton(world, winPanel, "WinX3Button", {{0.5f, 0.5f}, {0, -50}, {760, 190}}, "\u25b6 Video: prize x3", kVideo,
            [&win] { win.GetX3Coin(); });
  AddButton(world, winPanel, "WinCollectButton", {{0.5f, 0.5f}, {0, -290}, {760, kButtonHeight}}, "Collect", kCollect,
            [&win] { win.GetCoin(); });

  // The consolation offer lives on its own canvas: it stays up after the battle screen goes.
  engine::GameObject& offerCanvas = AddCanvas(world, "LoseRewardUI", 45);
  auto& consolation = offerCanvas.AddComponent<LoseReward>();
  engine::GameObject& offerPanel = AddDimmedPanel(world, offerCanvas, "LoseRewardPanel", "Consolation");
  consolation.canvas = &offerCanvas;
  // Shown after the battle screen has gone, so the playground's display pays it.
  consolation.newReward = playgroundReward;
  consolation.rewardText = &AddText(world, offerPanel, "LoseRewardAmount", {{0.5f, 0.5f}, {0, 170}, {860, 140}}, "0",
                                    110, kGoldText);
  AddButton(world, offerPanel, "LoseRewardVideo", {{0.5f, 0.5f}, {0, -60}, {760, 190}}, "\u25b6 Watch a video",
            kVideo, [&consolation] { consolation.GetReward(); });
  AddButton(world, offerPanel, "LoseRewardClose", {{0.5f, 0.5f}, {0, -290}, {760, kButtonHeight}}, "No thanks",
            kCancel, [&offerCanvas] { offerCanvas.SetActive(false); });

  engine::GameObject& loseHolder = AddRect(world, screen, "LoseScreen", {});
  Stretch(loseHolder);
  auto& lose = loseHolder.AddComponent<LoseScreen>();
  lose.battlefield = &field;
  lose.cancelButton = &cancel;
  engine::GameObject& losePanel = AddDimmedPanel(world, loseHolder, "LosePanel", "You lose");
  AddText(world, losePanel, "LoseHint", {{0.5f, 0.5f}, {0, 180}, {860, 120}}, "Merge stronger monsters and come back!",
          44, kWhite);
  // The x3 button leaves and opens the consolation offer.
  AddButton(world, losePanel, "LoseX3Button", {{0.5f, 0.5f}, {0, -50}, {760, 190}}, "\u25b6 Consolation prize",
            kVideo, [&lose, &consolation] {
              lose.GetX3Coin();
              consolation.ShowLoseReward();
            });
  AddButton(world, losePanel, "LoseCollectButton", {{0.5f, 0.5f}, {0, -290}, {760, kButtonHeight}}, "Back",
            kCollect, [&lose] { lose.GetCoin(); });
  offerCanvas.SetActive(false);
  return {win, lose, consolation};
}

}  // namespace

void BuildBattle(engine::World& world, GameValues& values, engine::Camera& playgroundCamera) {
  RegisterBattleClips(world);
  auto& clips = world.Service<engine::AudioClips>();
  values.allyHit = FlameEffect("AllyHit", kAllyHitColor, 0.45f);
  values.enemyHit = FlameEffect("EnemyHit", kEnemyHitColor, 0.45f);

  // The set: ally side, opponent side, arena.
  engine::GameObject& fieldObject = world.CreateObject(names::kBattleField);
  fieldObject.transform().SetPosition(kSetCentre);
  AddSide(world, fieldObject, "AllySide", -kSideOffset, 90);
  AddSide(world, fieldObject, "EnemySide", kSideOffset, -90);
  AddArena(world, fieldObject);
  auto& jingles = fieldObject.AddComponent<engine::AudioSource>();
  jingles.SetPlayOnAwake(false);
  auto& fightSound = fieldObject.AddComponent<engine::AudioSource>();
  fightSound.SetPlayOnAwake(false);
  fightSound.SetClip(clips.Load(kPunchClip));

  // The screen.
  engine::GameObject& battleCanvas = AddCanvas(world, "BattleUI", 20);
  values.battleUI = &battleCanvas;
  engine::GameObject& screen = AddRect(world, battleCanvas, "BattleScreen", {});
  Stretch(screen);
  engine::Image& swipe = AddImage(world, screen, "SwipeArea", {}, kTransparent);
  Stretch(swipe.gameObject());
  auto& swipeArea = swipe.gameObject().AddComponent<FixedTouchField>();

  auto& battleName = AddText(world, screen, "BattleName", {{0.5f, 1}, {0, -50}, {600, 80}}, "", 56, kGoldText);
  battleName.gameObject().AddComponent<BattleName>();

  engine::GameObject& hpObject = AddRect(world, screen, "HP", {});
  Stretch(hpObject);
  AddBarGroup(world, hpObject, "AllyBars", -265, kAllyBar);
  AddBarGroup(world, hpObject, "EnemyBars", 265, kEnemyBar);

  const StatPanel stats = AddStatPanel(world, screen);

  engine::Image& gaugeBack = AddImage(world, screen, "PowerGauge", {{0.5f, 0}, {0, 620}, {800, 60}}, kBarBack);
  engine::Image& power = AddImage(world, gaugeBack.gameObject(), "Power", {{0.5f, 0.5f}, {0, 0}, {780, 44}}, kGauge);
  power.fillMethod = engine::FillMethod::Horizontal;
  power.SetFillAmount(0);
  AddText(world, gaugeBack.gameObject(), "PowerLabel", {{0.5f, 0.5f}, {0, 60}, {800, 60}}, "POWER", 40, kGoldText);

  auto& field = fieldObject.AddComponent<BattleField>();
  // The tap button; child 0 is the "get ready" hint of the countdown.
  engine::Button& tap = AddButton(world, screen, "TapTap", {{0.5f, 0}, {0, 330}, {380, 300}}, "", kTap,
                                  [&field] { field.TapTap(); });
  tap.gameObject().GetChild(0)->SetName("TapHint");
  tap.gameObject().GetChild(0)->GetComponent<engine::Text>()->text = "Get ready...";
  AddText(world, tap.gameObject(), "TapLabel", {{0.5f, 0.5f}, {0, -80}, {380, 100}}, "TAP!", 72, kWhite);

  engine::Image& ring = AddImage(world, screen, "Circle", {{0.5f, 0.5f}, {0, 120}, {360, 360}}, kRing);
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.raycastTarget = false;
  ring.SetEnabled(false);
  engine::Text& countdown = AddText(world, screen, "Countdown", {{0.5f, 0.5f}, {0, 120}, {600, 240}}, "", 160, kWhite);

  // The attack button, its caption child 0.
  engine::Button& attackPress = AddButton(world, screen, "AttackButton", {{0.5f, 0}, {0, 360}, {600, 190}},
                                          "Attack!", kAttack, nullptr, 80);
  engine::GameObject& attackObject = attackPress.gameObject();
  attackObject.SetTag(names::kAttackButtonTag);
  auto& fightCall = attackObject.AddComponent<engine::AudioSource>();
  fightCall.SetPlayOnAwake(false);
  fightCall.SetClip(clips.Load(kFightCallClip));
  auto& attack = attackObject.AddComponent<AttackButton>();
  attackPress.onClick.AddListener([&attack] { attack.OnClick(); });

  engine::Button& cancelPress = AddButton(world, screen, "CancelButton", {{0, 1}, {110, -60}, {150, 110}}, "",
                                          kCancel, nullptr);
  engine::GameObject& cancelObject = cancelPress.gameObject();
  cancelObject.GetChild(0)->SetName("CancelFace");
  cancelObject.GetChild(0)->GetComponent<engine::Text>()->text = "\u2716 Leave";
  cancelObject.GetChild(0)->GetComponent<engine::Text>()->fontSize = 36;
  auto& cancel = cancelObject.AddComponent<CancelButton>();
  cancelPress.onClick.AddListener([&cancel] { cancel.OnClick(); });

  engine::GameObject& rewardObject = AddRect(world, screen, "BattleRewardDisplay", {{0.5f, 0.5f}, {0, 420}, {700, 120}});
  auto& rewardSound = rewardObject.AddComponent<engine::AudioSource>();
  rewardSound.SetClip(clips.Load(kRewardClip));
  rewardSound.SetPlayOnAwake(false);
  auto& battleReward = rewardObject.AddComponent<NewReward>();
  battleReward.inBattle = true;

  NewReward* playgroundReward =
      values.playgroundUI ? values.playgroundUI->GetComponentInChildren<NewReward>(true) : nullptr;
  const Screens screens = AddResultScreens(world, screen, field, cancel, battleReward, playgroundReward);

  engine::Camera& battleCamera = BuildBattleCamera(world, swipeArea, screens.win);

  // The controller's scene references.
  field.canvas = &screen;
  field.attackButton = &attack;
  field.winScreen = &screens.win;
  field.taptap = &tap.gameObject();
  field.fightSound = &fightSound;
  field.dam = clips.Load(kPunchClip);
  field.da = clips.Load(kKickClip);
  field.animDanhNhau = FightController();
  field.winClip = clips.Load(kWinClip);
  field.loseClip = clips.Load(kLoseClip);
  field.battleCam = &battleCamera;
  field.Power = &power;
  field.charge = FlameEffect("Charge", kChargeColor, 1.4f);
  field.playerImage = &stats.playerImage;
  field.playerAtk = &stats.playerAtk;
  field.playerSpeed = &stats.playerSpeed;
  field.enemyImage = &stats.enemyImage;
  field.enemyAtk = &stats.enemyAtk;
  field.enemySpeed = &stats.enemySpeed;
  field.onModelPlaced = [](engine::GameObject& model, bool isAlly) {
    model.AddComponent<FightPose>().isAlly = isAlly;
  };

  attack.battlefield = &field;
  attack.cancelButton = &cancel;
  attack.winScreen = &screens.win;
  attack.TapTapButton = &tap.gameObject();
  attack.countdownText = &countdown;
  attack.Circle = &ring;

  auto& bars = hpObject.AddComponent<HP>();
  bars.winScreen = &screens.win;
  bars.cancelButton = &cancel;
  bars.attackButton = &attack;
  bars.bf = &field;

  // The playground's battle button, above the upgrade buttons; its face is child 0.
  engine::GameObject& hud = *values.playgroundUI;
  engine::Image& buttonImage = AddImage(world, hud, "BattleButton", {{0.5f, 0}, {0, kBattleButtonY}, {440, 130}}, kTransparent);
  engine::GameObject& buttonObject = buttonImage.gameObject();
  engine::Image& face = AddImage(world, buttonObject, "BattleButtonFace", {{0.5f, 0.5f}, {0, 0}, {440, 130}},
                                 kBattleButton);
  face.raycastTarget = false;
  AddText(world, face.gameObject(), "BattleButtonLabel", {{0.5f, 0.5f}, {0, 0}, {440, 130}}, "\u2694 Battle!", 60,
          kWhite);
  auto& press = buttonObject.AddComponent<engine::Button>();
  buttonObject.AddComponent<ButtunScaler>();
  auto& battleButton = buttonObject.AddComponent<BattleButton>();
  battleButton.battleCanvas = &battleCanvas;
  press.onClick.AddListener([&battleButton] { battleButton.OnClick(); });

  field.battleButton = &battleButton;
  cancel.bf = &field;
  cancel.bf_btn = &battleButton;
  cancel.btn_atk = &attack;
  cancel.winScreen = &screens.win;
  screens.lose.canvasParent = &screen;

  // The presentation switch on the playground HUD root, with the background music.
  auto& switcher = hud.AddComponent<PlaygroundUI>();
  switcher.battleBtn = &battleButton;
  switcher.cancelButton = &cancel;
  switcher.loseScreen = &screens.lose;
  switcher.gameValues = &values;
  switcher.mainCamera = &playgroundCamera;
  switcher.battleCamera = &battleCamera;
  if (!values.bgm) {
    auto& music = world.CreateObject("Music").AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    music.SetClip(clips.Load(kMergeMusic));
    values.bgm = &music;
  }
  switcher.BGM = values.bgm;
  switcher.merge = clips.Load(kMergeMusic);
  switcher.battle = clips.Load(kBattleMusic);

  screen.SetActive(false);
}

}  // namespace content
