#include "content/playground_front_end.h"

#include <memory>
#include <string>

#include "content/audio_clips.h"
#include "content/front_end_names.h"
#include "content/hud_palette.h"
#include "content/interface_builder.h"
#include "content/loading_screen_ui.h"
#include "content/menu_button.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/core/game_values.h"
#include "game/frontend/main_sound_manager.h"
#include "game/frontend/settings_controls.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/new_monster_reveal.h"
#include "game/playground/playground_names.h"
#include "game/ui/spin.h"
#include "game/ui/x_button.h"

namespace content {

namespace {

namespace names = front_end_names;

constexpr int kSettingsSortingOrder = 40;
constexpr int kRevealSortingOrder = 30;
constexpr engine::Color kFrame{0.95f, 0.8f, 0.3f, 1};
constexpr engine::Color kFrameInside{0.08f, 0.1f, 0.2f, 1};
constexpr float kDanceSeconds = 1.2f;
// In the top bar, right of the experience bar.
constexpr engine::Vector2 kCornerAnchor{1, 1};
constexpr float kCornerY = -90;
constexpr engine::Vector2 kCornerButton{150, 130};
// Behind the playground camera, so the main view never draws it; the framed view does.
constexpr engine::Vector3 kModelViewPlace{0, 10.5f, -30};
constexpr int kModelViewTexture = 1;
constexpr float kModelTurnSpeed = 60;  // degrees a second, so every side of it shows

// A canvas whose child 0 is the popup: a dim over the whole screen and a centred panel.
struct PopupCanvas {
  engine::GameObject& canvas;
  engine::GameObject& popup;
  engine::GameObject& panel;
};

PopupCanvas AddPopupCanvas(engine::World& world, const std::string& canvasName, const std::string& popupName,
                           int sortingOrder, engine::Vector2 panelSize) {
  engine::GameObject& canvas = AddCanvas(world, canvasName, sortingOrder);
  engine::GameObject& popup = AddRect(world, canvas, popupName, {});
  StretchToParent(popup);
  popup.AddComponent<BlockDragging>();
  AddDim(world, popup, popupName + "Dim");
  auto& panel = AddImage(world, popup, popupName + "Box", {{0.5f, 0.5f}, {0, 0}, panelSize}, kPopup);
  return {canvas, popup, panel.gameObject()};
}

// The close control: hides the popup (child 0 of the canvas) after its short delay. The
// XButton listens to its own button.
void AddCloseButton(engine::World& world, const PopupCanvas& popup, const char* name, float y) {
  engine::Button& close =
      AddMenuButton(world, popup.panel, name, {{0.5f, 0.5f}, {0, y}, {420, kMenuButtonHeight}}, "Close", kCloseButton,
                    nullptr);
  close.gameObject().AddComponent<XButton>().parentCanvas = &popup.canvas;
}

// Child 0 the off look, child 1 the on look.
void AddToggle(engine::World& world, engine::GameObject& panel, const char* name, const char* caption, float y,
               bool isMusic, engine::AudioSource& music) {
  AddText(world, panel, std::string(name) + "Caption", {{0.5f, 0.5f}, {-170, y}, {360, 100}}, caption, 60, {1, 1, 1, 1},
          engine::TextAlignment::MiddleLeft);
  auto& face = AddImage(world, panel, name, {{0.5f, 0.5f}, {200, y}, {280, kMenuButtonHeight}}, kSettingsButtonColor);
  engine::GameObject& toggle = face.gameObject();
  const Placement look{{0.5f, 0.5f}, {0, 0}, {280, kMenuButtonHeight}};
  for (const bool onLook : {false, true}) {
    const std::string lookName = std::string(name) + (onLook ? "On" : "Off");
    auto& image = AddImage(world, toggle, lookName, look, onLook ? kCollectButton : kSwitchedOff);
    image.raycastTarget = false;
    AddText(world, image.gameObject(), lookName + "Text", look, onLook ? "ON" : "OFF", 60).raycastTarget = false;
  }
  auto& button = toggle.AddComponent<engine::Button>();
  AddPressLook(world, button);
  auto& settingsToggle = toggle.AddComponent<musicSettingsBtn>();
  settingsToggle.isMusic = isMusic;
  settingsToggle.isSound = !isMusic;
  if (isMusic) settingsToggle.m = &music;
  engine::Ref<musicSettingsBtn> ref(&settingsToggle);
  button.onClick.AddListener([ref] { if (ref) ref->OnClick(); });
}

void BuildSettings(engine::World& world, engine::GameObject& hudCanvas, engine::AudioSource& music) {
  const PopupCanvas settings =
      AddPopupCanvas(world, names::kSettingsCanvas, names::kSettingsPanel, kSettingsSortingOrder, {860, 760});
  AddText(world, settings.panel, "SettingsTitle", {{0.5f, 0.5f}, {0, 270}, {800, 120}}, "Settings", 90, kGoldText);
  AddToggle(world, settings.panel, names::kMusicToggle, "Music", 90, true, music);
  AddToggle(world, settings.panel, names::kSoundToggle, "Sound", -90, false, music);
  AddCloseButton(world, settings, names::kSettingsClose, -270);
  settings.popup.SetActive(false);

  engine::Button& open = AddMenuButton(world, hudCanvas, names::kSettingsButton, {kCornerAnchor, {-250, kCornerY}, kCornerButton},
                                       "\u2699", kSettingsButtonColor, nullptr, 80);
  auto& settingsButton = open.gameObject().AddComponent<SettingsButton>();
  settingsButton.settingsCanvas = &settings.canvas;
  engine::Ref<SettingsButton> ref(&settingsButton);
  open.onClick.AddListener([ref] { if (ref) ref->OnClick(); });
}

void BuildHomeButton(engine::World& world, engine::GameObject& hudCanvas, MonsterSpawner& spawner) {
  engine::Button& home = AddMenuButton(world, hudCanvas, names::kHomeButton, {kCornerAnchor, {-85, kCornerY}, kCornerButton},
                                       "\u2302", kNavigateButton, nullptr, 80);
  auto& homeButton = home.gameObject().AddComponent<HomeButton>();
  homeButton.spawner = &spawner;
  engine::Ref<HomeButton> ref(&homeButton);
  home.onClick.AddListener([ref] { if (ref) ref->OnClick(); });
}

// Six dances, each a looping clip, chosen by the integer "Dance".
std::shared_ptr<const engine::AnimatorController> DanceController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Dance", engine::ParameterType::Int, 0});
  for (int dance = 0; dance < NewMonsterUIModelContainer::kDances; ++dance) {
    const std::string state = "Dance " + std::to_string(dance);
    controller->states.push_back({state, {kDanceSeconds + 0.1f * static_cast<float>(dance), true}});
    controller->transitions.push_back({std::string(engine::kAnyState), state,
                                       {{"Dance", engine::ConditionMode::Equals, static_cast<float>(dance)}}});
  }
  return controller;
}

void BuildReveal(engine::World& world) {
  const PopupCanvas reveal = AddPopupCanvas(world, playground_names::kNewMonsterUI, names::kRevealPanel,
                                            kRevealSortingOrder, {860, 1000});
  auto& title = AddText(world, reveal.panel, "NewMonsterTitle", {{0.5f, 0.5f}, {0, 390}, {800, 120}},
                        "New monster!", 90, kGoldText);
  title.gameObject().AddComponent<NewMonsterInfor>();
  auto& frame = AddImage(world, reveal.panel, "NewMonsterFrame", {{0.5f, 0.5f}, {0, 40}, {560, 560}}, kFrame);
  auto& view = AddImage(world, frame.gameObject(), "NewMonsterView", {{0.5f, 0.5f}, {0, 0}, {520, 520}}, kFrameInside);
  AddRect(world, view.gameObject(), "NewMonsterModelView", {{0.5f, 0.5f}, {0, 0}, {520, 520}})
      .AddComponent<engine::RawImage>()
      .texture = engine::RenderTexture{kModelViewTexture, 520, 520};
  engine::GameObject& container = world.CreateObject(names::kModelContainer, &reveal.popup);
  container.transform().SetPosition(kModelViewPlace);
  container.AddComponent<NewMonsterUIModelContainer>().controller = DanceController();
  container.AddComponent<SpinY>().speed = kModelTurnSpeed;
  // The framed view: a camera in front of the model that draws only its layer.
  engine::GameObject& lens = world.CreateObject("NewMonsterCamera", &reveal.popup);
  lens.transform().SetPosition(kModelViewPlace + engine::Vector3{0, 1.1f, -3.6f});
  lens.transform().LookAt(kModelViewPlace + engine::Vector3{0, 0.7f, 0});
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.fieldOfView = 40;
  camera.targetTexture = engine::RenderTexture{kModelViewTexture, 520, 520};
  camera.cullingMask = engine::LayerMask::GetMask({playground_names::kCanvasCamLayer});
  AddCloseButton(world, reveal, names::kRevealClose, -390);
  reveal.popup.SetActive(false);
}

void BuildGuide(engine::World& world, engine::GameObject& hudCanvas) {
  // Under the top bar, right of the column of round buttons.
  auto& guide = AddImage(world, hudCanvas, playground_names::kFirstMergeGuideMessage,
                         {{0.5f, 1}, {85, -320}, {860, 80}}, kPanel);
  guide.raycastTarget = false;
  AddText(world, guide.gameObject(), "FirstMergeGuideText", {{0.5f, 0.5f}, {0, 0}, {840, 80}},
          "Drag a monster onto one of the same level!", 38).raycastTarget = false;
  guide.gameObject().AddComponent<FirstMergeGuideMessage>();
}

engine::AudioSource& BuildMusic(engine::World& world, GameValues& values) {
  auto& clips = world.Service<engine::AudioClips>();
  engine::GameObject& holder = world.CreateObject("MainSoundManager");
  auto& music = holder.AddComponent<engine::AudioSource>();
  music.SetClip(clips.Load(kPlaygroundMusicClip));
  music.SetLoop(true);
  auto& sound = holder.AddComponent<engine::AudioSource>();
  sound.SetPlayOnAwake(false);
  auto& manager = holder.AddComponent<MainSoundManager>();
  manager.music = &music;
  manager.sound = &sound;
  manager.audioClip = {clips.Load(kClickClip), clips.Load(kMergeSuccessClip), clips.Load(kMergeFailClip),
                       clips.Load(kSpawnClip), clips.Load(kRewardClip)};
  values.bgm = &music;
  return music;
}

}  // namespace

void BuildMusicAndSettings(engine::World& world, engine::GameObject& hudCanvas, GameValues& values) {
  BuildSettings(world, hudCanvas, BuildMusic(world, values));
}

void BuildHomeButtonAndGuide(engine::World& world, engine::GameObject& hudCanvas, MonsterSpawner& spawner) {
  BuildHomeButton(world, hudCanvas, spawner);
  BuildGuide(world, hudCanvas);
}

void BuildRevealAndLoadingScreen(engine::World& world) {
  BuildReveal(world);
  BuildLoadingScreen(world, LoadingLook::FullScreen);
}

}  // namespace content
