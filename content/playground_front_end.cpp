/*
 * Builds the playground's music, settings with their two pages, home button, first-merge guide and
 * new-monster reveal, and starts the loading screen's build. The settings, their pages and the
 * reveal share one pattern: AddPopupCanvas makes the canvas, popup and panel, the builder fills
 * the panel, and the popup is switched off last while its canvas stays on. Music comes before the
 * settings, because the music toggle needs its source. Behaviour lives in components that get
 * their pointers here, and buttons reach them through listeners that hold a Ref.
 */
#include "content/playground_front_end.h"

#include <memory>
#include <string>

#include "content/audio_clips.h"
#include "content/front_end_names.h"
#include "content/loading_screen_ui.h"
#include "content/widget_kit.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sector_disc.h"
#include "game/core/game_values.h"
#include "game/core/playground_names.h"
#include "game/frontend/main_sound_manager.h"
#include "game/frontend/settings_controls.h"
#include "game/frontend/settings_panel.h"
#include "game/playground/first_merge_hand.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/new_monster_reveal.h"
#include "game/ui/button_scaler.h"
#include "game/ui/spin.h"
#include "game/ui/x_button.h"

namespace content {

namespace {

namespace names = front_end_names;

constexpr float kDanceSeconds = 1.2f;
// In the top bar, right of the experience bar.
constexpr engine::Vector2 kCornerAnchor{1, 1};
// Behind the playground camera, so the main view never draws it; the framed view does.
constexpr engine::Vector3 kModelViewPlace{0, 10.5f, -30};
// The number that joins the reveal's camera to the image showing its picture; both must name the
// same texture and size.
constexpr int kModelViewTexture = 1;
constexpr float kModelTurnSpeed = 60;  // degrees a second, so every side of it shows

// A canvas whose child 0 is the popup: a dim over the whole screen and a centred panel.
struct PopupCanvas {
  // These refer to objects the world made, but the struct itself is a local of each builder. A
  // listener that runs later must keep a Ref to the object, not a reference to the struct.
  engine::GameObject& canvas;
  engine::GameObject& popup;
  engine::GameObject& panel;
};

// Makes the common frame of a popup and returns it still active, so the caller fills the panel and
// then hides `popup`. The dim goes in before the panel so that the panel lies over it, and only
// the panel gets the pop-in.
PopupCanvas AddPopupCanvas(engine::World& world, const std::string& canvasName, const std::string& popupName,
                           int sortingOrder, engine::Vector2 panelSize) {
  engine::GameObject& canvas = AddCanvas(world, canvasName, sortingOrder);
  engine::GameObject& popup = AddRect(world, canvas, popupName, {});
  StretchToParent(popup);
  popup.AddComponent<BlockDragging>();
  AddDim(world, popup, popupName + "Dim");
  auto& panel = AddPanel(world, popup, popupName + "Box", {{0.5f, 0.5f}, {0, 0}, panelSize});
  AddPopIn(panel.gameObject());
  return {canvas, popup, panel.gameObject()};
}

// The close control: hides the popup (child 0 of the canvas) after its short delay. The
// XButton listens to its own button.
void AddCloseButton(engine::World& world, const PopupCanvas& popup, const char* name, float y) {
  engine::Button& close = AddButton(world, popup.panel,
                                    {.name = name,
                                     .placement = {{0.5f, 0.5f}, {0, y}, {420, spacing::kMenuButtonHeight}},
                                     .label = "Close",
                                     .look = Look(kCloseButton),
                                     .wayBack = true});
  close.gameObject().AddComponent<XButton>().parentCanvas = &popup.canvas;
}

// Child 0 the off look, child 1 the on look.
void AddToggle(engine::World& world, engine::GameObject& panel, const char* name, const char* caption, float y,
               bool isMusic, engine::AudioSource& music) {
  // The caption spans -350 to 10 and the toggle 60 to 340, so they stay apart inside the settings
  // panel, which reaches from -450 to 450.
  AddText(world, panel, std::string(name) + "Caption", {{0.5f, 0.5f}, {-170, y}, {360, 100}}, caption, font::kButton,
          kText, engine::TextAlignment::MiddleLeft);
  auto& face =
      AddImage(world, panel, name, {{0.5f, 0.5f}, {200, y}, {280, spacing::kMenuButtonHeight}}, kSettingsButton);
  engine::GameObject& toggle = face.gameObject();
  const Placement look{{0.5f, 0.5f}, {0, 0}, {280, spacing::kMenuButtonHeight}};
  // Running false before true is what gives the looks their child numbers. Both looks and their
  // texts cover the whole face and let presses through to the button on it.
  for (const bool onLook : {false, true}) {
    const std::string lookName = std::string(name) + (onLook ? "On" : "Off");
    auto& image = AddImage(world, toggle, lookName, look, onLook ? kCollectButton : kSwitchedOff);
    image.raycastTarget = false;
    AddText(world, image.gameObject(), lookName + "Text", look, onLook ? "ON" : "OFF", font::kButton).raycastTarget =
        false;
  }
  auto& button = toggle.AddComponent<engine::Button>();
  AddClickSound(world, toggle);
  toggle.AddComponent<ButtunScaler>();
  auto& settingsToggle = toggle.AddComponent<musicSettingsBtn>();
  // One flag picks the toggle's kind, so exactly one of the two fields is true. Only the music
  // toggle keeps the source; for the sound toggle the `music` argument goes unused.
  settingsToggle.isMusic = isMusic;
  settingsToggle.isSound = !isMusic;
  if (isMusic) settingsToggle.m = &music;
  engine::Ref<musicSettingsBtn> ref(&settingsToggle);
  // The Ref is tested at each press, so a press does nothing once the component is gone.
  button.onClick.AddListener([ref] {
    if (ref) ref->OnClick();
  });
}

// A caption and a button that steps through a display setting's choices.
void AddDisplaySettingRow(engine::World& world, engine::GameObject& panel, const char* name, const char* caption,
                          float y, DisplaySettingButton::Setting setting) {
  AddText(world, panel, std::string(name) + "Caption", {{0.5f, 0.5f}, {-170, y}, {360, 100}}, caption, font::kButton,
          kText, engine::TextAlignment::MiddleLeft);
  engine::Button& button = AddButton(world, panel,
                                     {.name = name,
                                      .placement = {{0.5f, 0.5f}, {200, y}, {360, spacing::kMenuButtonHeight}},
                                      .look = Look(kSettingsButton, font::kBody)});
  auto& stepper = button.gameObject().AddComponent<DisplaySettingButton>();
  stepper.setting = setting;
  // No label is given above, as the stepper owns this text. It relies on child 0 of the button
  // carrying the Text, so nothing may be put on the button ahead of it.
  stepper.label = button.gameObject().GetChild(0)->GetComponent<engine::Text>();
}

// A page over the settings, opened by a button of theirs and closed by its own.
PopupCanvas AddSettingsPage(engine::World& world, const PopupCanvas& settings, const char* openName,
                            const char* openLabel, float openX, const char* canvasName, const char* title,
                            const char* closeName, engine::Vector2 size) {
  const PopupCanvas page =
      AddPopupCanvas(world, canvasName, std::string(canvasName) + "Popup", layer::kSettingsPage, size);
  // Title and close button are measured from the panel's edges, so they follow its height: 1240
  // puts them at 510 and -490, 1400 at 590 and -570.
  AddText(world, page.panel, std::string(canvasName) + "Title", {{0.5f, 0.5f}, {0, size.y / 2 - 110}, {800, 120}},
          title, font::kTitle, kGoldText);
  AddCloseButton(world, page, closeName, -size.y / 2 + 130);
  // The opening button goes on the settings panel, not on the page. At 380 wide, the two pages'
  // buttons at -200 and 200 span -390 to -10 and 10 to 390, side by side in one row.
  AddButton(world, settings.panel,
            {.name = openName,
             .placement = {{0.5f, 0.5f}, {openX, -400}, {380, spacing::kMenuButtonHeight}},
             .label = openLabel,
             .look = Look(kNavigateButton, font::kBody),
             .onClick = [popup = engine::Ref<engine::GameObject>(&page.popup)] {
               // `page` is gone by the time of a press, so the listener holds its own Ref to the
               // popup.
               if (popup) ShowPopup(*popup);
             }});
  page.popup.SetActive(false);
  return page;
}

// Lays out the empty rows of the statistics page; the texts start blank and StatisticsPanel gets
// pointers to them.
void BuildStatisticsPage(engine::World& world, const PopupCanvas& settings) {
  const PopupCanvas page =
      AddSettingsPage(world, settings, names::kStatisticsButton, "Statistics", -200, names::kStatisticsCanvas,
                      "Statistics", names::kStatisticsClose, {900, 1240});
  auto& statistics = page.panel.AddComponent<StatisticsPanel>();
  // One row a figure, so a caption shrunk to fit at a large text size stays beside its value.
  for (std::size_t i = 0; i < StatisticsPanel::kFigureCount; ++i) {
    // Rows step down by 90 and are 84 high, which leaves a gap of 6: row 0 is at 370, row 1 at
    // 280, row 2 at 190. Each further figure brings the last row 90 nearer to the close button at
    // -490.
    const float y = 370 - 90 * static_cast<float>(i);
    const std::string row = "Statistics" + std::to_string(i);
    // Rows are added in index order, so rows[i] holds the texts named with i. The caption spans
    // -400 to 20 and the value 50 to 400.
    statistics.rows.push_back({&AddText(world, page.panel, row + "Caption", {{0.5f, 0.5f}, {-190, y}, {420, 84}}, "",
                                        font::kBody, kSoftText, engine::TextAlignment::MiddleLeft),
                               &AddText(world, page.panel, row + "Value", {{0.5f, 0.5f}, {225, y}, {350, 84}}, "",
                                        font::kBody, kText, engine::TextAlignment::MiddleRight)});
  }
}

void BuildSaveCodePage(engine::World& world, const PopupCanvas& settings) {
  const PopupCanvas page = AddSettingsPage(world, settings, names::kExportButton, "Export", 200, names::kSaveCodeCanvas,
                                           "Save code", names::kSaveCodeClose, {960, 1400});
  auto& saveCode = page.panel.AddComponent<SaveCodePanel>();
  // The code's box spans -350 to 470 and the status line -460 to -380, between the title at 590
  // and the close button at -570. A change to one of these heights has to keep the others clear.
  saveCode.code =
      &AddText(world, page.panel, "SaveCodeText", {{0.5f, 0.5f}, {0, 60}, {900, 820}}, "", font::kSmall, kText);
  saveCode.status = &AddText(world, page.panel, "SaveCodeStatus", {{0.5f, 0.5f}, {0, -420}, {900, 80}}, "",
                             font::kCaption, kSoftText);
}

// Fills the settings popup from top to bottom, then builds its two pages, which add their opening
// buttons to the same panel. The button that opens the settings goes on the HUD canvas, outside
// the popup, so it stays in reach while the popup is hidden.
void BuildSettings(engine::World& world, engine::GameObject& hudCanvas, engine::AudioSource& music) {
  const PopupCanvas settings =
      AddPopupCanvas(world, names::kSettingsCanvas, names::kSettingsPanel, layer::kPopup, {900, 1500});
  AddText(world, settings.panel, "SettingsTitle", {{0.5f, 0.5f}, {0, 630}, {800, 120}}, "Settings", font::kTitle,
          kGoldText);
  AddToggle(world, settings.panel, names::kMusicToggle, "Music", 450, true, music);
  AddToggle(world, settings.panel, names::kSoundToggle, "Sound", 280, false, music);
  AddDisplaySettingRow(world, settings.panel, names::kNotationButton, "Numbers", 110,
                       DisplaySettingButton::Setting::Notation);
  AddDisplaySettingRow(world, settings.panel, names::kTextSizeButton, "Text size", -50,
                       DisplaySettingButton::Setting::TextSize);
  AddDisplaySettingRow(world, settings.panel, names::kReducedMotionButton, "Less motion", -210,
                       DisplaySettingButton::Setting::ReducedMotion);
  AddCloseButton(world, settings, names::kSettingsClose, -590);
  BuildStatisticsPage(world, settings);
  BuildSaveCodePage(world, settings);
  // Only the popup is switched off. The canvas stays active, and it is the canvas that the opening
  // and close buttons are given.
  settings.popup.SetActive(false);

  engine::Button& open = AddButton(world, hudCanvas,
                                   {.name = names::kSettingsButton,
                                    .placement = {kCornerAnchor,
                                                  {spacing::kSettingsSlot.x, spacing::kTopBarY},
                                                  {spacing::kSettingsSlot.width, spacing::kTopBarHeight}},
                                    .label = "\u2699",
                                    .look = Look(kSettingsButton, font::kIcon)});
  auto& settingsButton = open.gameObject().AddComponent<SettingsButton>();
  settingsButton.settingsCanvas = &settings.canvas;
  engine::Ref<SettingsButton> ref(&settingsButton);
  open.onClick.AddListener([ref] {
    if (ref) ref->OnClick();
  });
}

void BuildHomeButton(engine::World& world, engine::GameObject& hudCanvas, MonsterSpawner& spawner) {
  engine::Button& home = AddButton(world, hudCanvas,
                                   {.name = names::kHomeButton,
                                    .placement = {kCornerAnchor,
                                                  {spacing::kHomeSlot.x, spacing::kTopBarY},
                                                  {spacing::kHomeSlot.width, spacing::kTopBarHeight}},
                                    .label = "\u2302",
                                    .look = Look(kNavigateButton, font::kIcon)});
  auto& homeButton = home.gameObject().AddComponent<HomeButton>();
  // Set before the listener is added, so no press can reach HomeButton without its spawner.
  homeButton.spawner = &spawner;
  engine::Ref<HomeButton> ref(&homeButton);
  home.onClick.AddListener([ref] {
    if (ref) ref->OnClick();
  });
}

// Six dances, each a looping clip, chosen by the integer "Dance".
std::shared_ptr<const engine::AnimatorController> DanceController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // The parameter starts at 0, which selects the first dance until another number is set.
  controller->parameters.push_back({"Dance", engine::ParameterType::Int, 0});
  for (int dance = 0; dance < NewMonsterUIModelContainer::kDances; ++dance) {
    const std::string state = "Dance " + std::to_string(dance);
    // Each dance is 0.1 seconds longer than the one before: dance 0 takes 1.2 seconds, dance 3
    // takes 1.5.
    controller->states.push_back({state, {kDanceSeconds + 0.1f * static_cast<float>(dance), true}});
    // Leaving from any state needs one transition a dance, where linking six dances in pairs would
    // need 30. The state's name here must match the one added above.
    controller->transitions.push_back(
        {std::string(engine::kAnyState), state, {{"Dance", engine::ConditionMode::Equals, static_cast<float>(dance)}}});
  }
  return controller;
}

// The model is not drawn by the canvas itself. It stands in the world under the container, the
// camera below renders it into a texture, and a RawImage in the panel shows that texture.
void BuildReveal(engine::World& world) {
  const PopupCanvas reveal =
      AddPopupCanvas(world, playground_names::kNewMonsterUI, names::kRevealPanel, layer::kReveal, {860, 1000});
  auto& title = AddText(world, reveal.panel, "NewMonsterTitle", {{0.5f, 0.5f}, {0, 390}, {800, 120}}, "New monster!",
                        font::kTitle, kGoldText);
  title.gameObject().AddComponent<NewMonsterInfor>();
  auto& frame = AddImage(world, reveal.panel, "NewMonsterFrame", {{0.5f, 0.5f}, {0, 40}, {560, 560}}, kFrame);
  auto& view = AddImage(world, frame.gameObject(), "NewMonsterView", {{0.5f, 0.5f}, {0, 0}, {520, 520}}, kFrameInside);
  // The view is 520 inside a 560 frame, which leaves a border of 20 on each side. The texture is
  // square like the view, so the model is not stretched.
  AddRect(world, view.gameObject(), "NewMonsterModelView", {{0.5f, 0.5f}, {0, 0}, {520, 520}})
      .AddComponent<engine::RawImage>()
      .texture = engine::RenderTexture{kModelViewTexture, 520, 520};
  engine::GameObject& container = world.CreateObject(names::kModelContainer, &reveal.popup);
  // A world position, because the parent is a popup on a canvas and a local one would depend on
  // where that canvas lies.
  container.transform().SetPosition(kModelViewPlace);
  container.AddComponent<NewMonsterUIModelContainer>().controller = DanceController();
  container.AddComponent<SpinY>().speed = kModelTurnSpeed;
  // The framed view: a camera in front of the model that draws only its layer.
  engine::GameObject& lens = world.CreateObject("NewMonsterCamera", &reveal.popup);
  lens.transform().SetPosition(kModelViewPlace + engine::Vector3{0, 1.1f, -3.6f});
  // Needs the position set above. The camera stands 3.6 in front of the model and 1.1 up and aims
  // at 0.7, so it looks down by about 6 degrees.
  lens.transform().LookAt(kModelViewPlace + engine::Vector3{0, 0.7f, 0});
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.fieldOfView = 40;
  camera.targetTexture = engine::RenderTexture{kModelViewTexture, 520, 520};
  // A model shows here only while it is on this layer. LevelBadge tests for the same layer and
  // hides itself, so the reveal shows no level number.
  camera.cullingMask = engine::LayerMask::GetMask({playground_names::kCanvasCamLayer});
  AddCloseButton(world, reveal, names::kRevealClose, -390);
  // The container and the camera hang on the popup, so they are switched off along with the panel.
  reveal.popup.SetActive(false);
}

// The guide's hand, pointing up: a finger over a fist with a cuff, each part drawn twice,
// dark and a little larger first, so the hand keeps an outline over any background.
// The figure's pivot is the fingertip, which FirstMergeHand puts on a monster.
void AddGuideHand(engine::World& world, engine::GameObject& guide) {
  engine::GameObject& hand = AddRect(world, guide, "FirstMergeHand", {});
  StretchToParent(hand);
  // The component sits on the stretched parent and not on the figure, so it stays active while the
  // figure is hidden.
  hand.AddComponent<FirstMergeHand>();
  const engine::Vector2 size{140, 190};
  engine::GameObject& figure = AddRect(world, hand, "FirstMergeHandFigure", {{0.5f, 0.5f}, {0, 0}, size});
  const engine::Vector2 tip{-18, 80};  // from the figure's centre
  // A pivot is a fraction of the size, counted from the lower left corner. The tip's disc has a
  // radius of 15, so its top is at 80 + 15 = 95, and the pivot comes to 0.5 - 18 / 140 = 0.37
  // across and 0.5 + 95 / 190 = 1 up. Moving or resizing the tip means changing this too.
  figure.GetComponent<engine::RectTransform>()->pivot = {0.5f + (tip.x) / size.x, 0.5f + (tip.y + 15) / size.y};
  constexpr float kOutline = 7;
  struct Part {
    engine::Vector2 centre;
    engine::Vector2 size;
    bool round;
    engine::Color color;
  };
  const Part parts[] = {
      {{-18, 40}, {30, 80}, false, kHandSkin},  // the finger
      {tip, {30, 30}, true, kHandSkin},         // its tip
      {{6, -24}, {100, 92}, true, kHandSkin},   // the fist
      {{-40, -14}, {40, 40}, true, kHandSkin},  // the thumb
      {{6, -76}, {76, 30}, false, kHandCuff},   // the cuff
  };
  // All outlines are drawn before any skin. Doing both part by part would lay the dark edge of one
  // part across the skin of the one before it, for instance the fist's across the finger.
  for (const bool outline : {true, false}) {
    for (const Part& part : parts) {
      // The outline is added on both sides, hence the 2: the finger's 30 by 80 grows to 44 by 94
      // around the same centre.
      const engine::Vector2 partSize = outline ? part.size + engine::Vector2{kOutline, kOutline} * 2 : part.size;
      const engine::Color color = outline ? kHandOutline : part.color;
      const Placement placement{{0.5f, 0.5f}, part.centre, partSize};
      if (part.round) {
        auto& disc = AddRect(world, figure, "HandPart", placement).AddComponent<engine::SectorDisc>();
        // One sector and a rim of the same colour make a plain disc.
        disc.sectors = {color};
        disc.rim = color;
      } else {
        AddImage(world, figure, "HandPart", placement, color).raycastTarget = false;
      }
    }
  }
  // The hand starts hidden, though its component is already in place.
  figure.SetActive(false);
}

void BuildGuide(engine::World& world, engine::GameObject& hudCanvas) {
  // Under the top bar, between the column of round buttons and the boost badges.
  auto& guide =
      AddImage(world, hudCanvas, playground_names::kFirstMergeGuideMessage, {{0.5f, 1}, {0, -320}, {680, 80}}, kPanel);
  // The message and its text let presses through, so they don't get in the way of the drag they
  // ask for.
  guide.raycastTarget = false;
  AddText(world, guide.gameObject(), "FirstMergeGuideText", {{0.5f, 0.5f}, {0, 0}, {660, 80}},
          "Drag a monster onto one\nof the same level!", font::kSmall)
      .raycastTarget = false;
  guide.gameObject().AddComponent<FirstMergeGuideMessage>();
  // The hand is a child of the message, so switching the message off hides the hand too.
  AddGuideHand(world, guide.gameObject());
}

// Puts two sources on one object, a looping one for music and one for effects that stays silent on
// waking. The music source is shared: MainSoundManager, the game values and the music toggle all
// point to it.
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
  // Filled by position: click 0, merge success 1, merge fail 2, spawn 3, reward 4. A clip put in
  // the middle would shift the numbers of those after it.
  manager.audioClip = {clips.Load(kClickClip), clips.Load(kMergeSuccessClip), clips.Load(kMergeFailClip),
                       clips.Load(kSpawnClip), clips.Load(kRewardClip)};
  values.bgm = &music;
  return music;
}

}  // namespace

void BuildMusicAndSettings(engine::World& world, engine::GameObject& hudCanvas, GameValues& values) {
  // The inner call runs first, so the source exists and `values.bgm` is set before the settings
  // are built.
  BuildSettings(world, hudCanvas, BuildMusic(world, values));
}

// Both parts go on the HUD canvas the caller passes in; the spawner is needed by the home button
// only.
void BuildHomeButtonAndGuide(engine::World& world, engine::GameObject& hudCanvas, MonsterSpawner& spawner) {
  BuildHomeButton(world, hudCanvas, spawner);
  BuildGuide(world, hudCanvas);
}

// Takes no HUD canvas, since the reveal makes its own.
void BuildRevealAndLoadingScreen(engine::World& world) {
  BuildReveal(world);
  BuildLoadingScreen(world, LoadingLook::FullScreen);
}

}  // namespace content
