/*
 * Builds the hub canvas with a column of cards, then hands their labels and button holders to a
 * UiManagerMain on that canvas, which the click handlers call. AddCard and AddModeButton make the
 * objects, and BuildHubScene connects them to the manager's fields. The notice of a failed video
 * is handed over as a template, so building the scene creates none. Audio clips are registered
 * first because BuildMusic loads them near the end.
 */
#include "content/hub_scene.h"

#include <string>

#include "content/audio_clips.h"
#include "content/front_end_names.h"
#include "content/loading_screen_ui.h"
#include "content/widget_kit.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/main_sound_manager.h"
#include "game/frontend/side_modes.h"
#include "game/frontend/ui_manager_main.h"

namespace content {

namespace {

namespace names = front_end_names;

// The cards start well below the title row, leaving room for a developer's log button.
constexpr float kCardHeight = 300;
// Row n hangs at -600 - 320 * n from the top edge: rows 0 to 3 land at -600, -920, -1240 and
// -1560.
constexpr float kFirstCardY = -600;
// Leaves 20 units between cards 300 high; a card height above this step would make neighbours
// overlap.
constexpr float kCardStep = 320;

// A card's panel and its three lines of statistics, top to bottom.
struct Card {
  // Refers to an object of the world, as the label pointers below do: a Card owns nothing and only
  // serves while the scene is being wired.
  engine::GameObject& panel;
  engine::Text* level;
  engine::Text* second;
  engine::Text* third;
};

// A card with its title and three statistics labels; the button goes on its right.
Card AddCard(engine::World& world, engine::GameObject& canvas, int row, const std::string& id,
             const std::string& title) {
  auto& panel =
      AddPanel(world, canvas, id + "Card", {{0.5f, 1}, {0, kFirstCardY - kCardStep * row}, {980, kCardHeight}}, kCard);
  engine::GameObject& card = panel.gameObject();
  AddText(world, card, id + "Title", {{0, 0.5f}, {290, 95}, {540, 90}}, title, font::kHeading, kGoldText,
          engine::TextAlignment::MiddleLeft);
  // The labels start empty and share the title's x and width, so all four lines form one column.
  auto line = [&](const std::string& name, float y) {
    return &AddText(world, card, name, {{0, 0.5f}, {290, y}, {540, 60}}, "", font::kBody, kSoftText,
                    engine::TextAlignment::MiddleLeft);
  };
  // Braced initialisers run left to right, so the labels are created in the order Level, Second,
  // Third. Their y values are 65 apart for a height of 60, which leaves 5 units between lines.
  return {card, line(id + "Level", 20), line(id + "Second", -45), line(id + "Third", -110)};
}

// Child 0 the play state, child 1 the locked state that asks for a video.
engine::GameObject& AddModeButton(engine::World& world, engine::GameObject& card, const SideMode& mode,
                                  const std::string& id, UiManagerMain& hub) {
  // The holder is a bare rect that both buttons fill exactly, so they lie on top of each other.
  // The order of the two AddButton calls decides which child is which: play has to come before
  // unlock.
  engine::GameObject& holder = AddRect(world, card, id + "Button", {{1, 0.5f}, {-190, 0}, {320, 180}});
  const Placement face{{0.5f, 0.5f}, {0, 0}, {320, 180}};
  // The handlers test this Ref before use, so a click does nothing once the manager is gone. They
  // copy the scene and the number out of the mode and keep no reference to it.
  engine::Ref<UiManagerMain> manager(&hub);
  AddButton(world, holder,
            {.name = id + "Play",
             .placement = face,
             .label = "Play",
             .look = Look(kCollectButton),
             .onClick = [manager, scene = mode.scene] {
               if (manager) manager->ChooseGame(scene);
             }});
  AddButton(world, holder,
            {.name = id + "Unlock",
             .placement = face,
             .label = "\u25B6 Unlock",
             .look = Look(kVideoButton, font::kBody),
             .onClick = [manager, number = mode.number] {
               if (manager) manager->UnlockGame(number);
             }});
  return holder;
}

// The notice of a failed video: centred over a dimmed screen, closed by its button.
engine::ObjectTemplate AdErrorNotice() {
  // Runs when the template is instantiated, not when AdErrorNotice is called, and builds a
  // separate notice on each run.
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& notice = world.CreateObject(names::kAdErrorNotice);
    // StretchToParent writes to an existing RectTransform, so the component must be added before
    // it. AddRect would add one, but it needs a parent and the notice is created without one.
    notice.AddComponent<engine::RectTransform>();
    StretchToParent(notice);
    AddDim(world, notice, "AdErrorDim");
    auto& panel = AddPanel(world, notice, "AdErrorPanel", {{0.5f, 0.5f}, {0, 0}, {860, 520}});
    AddText(world, panel.gameObject(), "AdErrorText", {{0.5f, 0.5f}, {0, 100}, {800, 220}},
            "No video is available right now.\nThe mode stays locked.", font::kBody);
    engine::Ref<engine::GameObject> self(&notice);
    AddButton(world, panel.gameObject(),
              {.name = names::kAdErrorClose,
               .placement = {{0.5f, 0.5f}, {0, -150}, {420, spacing::kPopupButtonHeight}},
               .label = "OK",
               .look = Look(kNavigateButton),
               .onClick =
                   [self, &world] {
                     // Removes the whole notice with its dim, not just the panel. The handler
                     // holds the world by reference, so the world has to outlive the button.
                     if (self) world.Destroy(*self);
                   },
               .wayBack = true});
    return notice;
  }};
}

// Needs the clips to be registered already. The one object carries two audio sources, so the
// manager is given a pointer to each to tell them apart.
void BuildMusic(engine::World& world, engine::GameObject& holder) {
  auto& clips = world.Service<engine::AudioClips>();
  auto& manager = holder.AddComponent<MainSoundManager>();
  auto& music = holder.AddComponent<engine::AudioSource>();
  music.SetClip(clips.Load(kHubMusicClip));
  music.SetLoop(true);
  // The second source gets no clip here and must not start by itself; the first one loops the hub
  // music.
  auto& sound = holder.AddComponent<engine::AudioSource>();
  sound.SetPlayOnAwake(false);
  manager.music = &music;
  manager.sound = &sound;
  // The order counts: index 0 is the click, index 1 the reward.
  manager.audioClip = {clips.Load(kClickClip), clips.Load(kRewardClip)};
}

}  // namespace

void BuildHubScene(engine::World& world) {
  RegisterAudioClips(world);
  world.Service<engine::InterfaceEvents>();
  engine::GameObject& canvas = AddCanvas(world, names::kHub, layer::kScreen);
  // The empty placement is only a starting point: StretchToParent replaces its anchors and size.
  auto& background = AddImage(world, canvas, "HubBackground", {}, kScreenBackground);
  StretchToParent(background.gameObject());
  AddText(world, canvas, "HubTitle", {{0.5f, 1}, {0, -120}, {480, 120}}, "Game Hub", font::kTitle, kGoldText);

  // Added before the buttons because their handlers capture a Ref to it.
  auto& hub = canvas.AddComponent<UiManagerMain>();
  engine::Ref<UiManagerMain> manager(&hub);
  AddButton(world, canvas,
            {.name = names::kBackToMergeButton,
             .placement = {{0, 1}, {150, -120}, {260, spacing::kMenuButtonHeight}},
             .label = "\u25C0 Merge",
             .look = Look(kNavigateButton, font::kBody),
             .onClick = [manager] {
               if (manager) manager->BackToMerge();
             }});
  // Quit gets its handler afterwards: QuitGame sits on the button's own object, which must exist
  // before the component can be added and captured.
  auto& quit = AddButton(world, canvas,
                         {.name = names::kQuitButton,
                          .placement = {{1, 1}, {-150, -120}, {260, spacing::kMenuButtonHeight}},
                          .label = "Quit",
                          .look = Look(kCloseButton, font::kBody)});
  engine::Ref<QuitGame> quitGame(&quit.gameObject().AddComponent<QuitGame>());
  quit.onClick.AddListener([quitGame] {
    if (quitGame) quitGame->OnClick();
  });

  const Card merge = AddCard(world, canvas, 0, "Merge", "Merge Arena");
  // The lines mean different things by card: second and third are monster and battle here, but
  // lose and win on the side mode cards.
  hub.merg_level = merge.level;
  hub.merg_monster = merge.second;
  hub.merg_battle = merge.third;
  // This card has no locked state, so it takes a single button, with the same action as the one in
  // the top left corner.
  AddButton(world, merge.panel,
            {.name = "MergePlay",
             .placement = {{1, 0.5f}, {-190, 0}, {320, 180}},
             .label = "Play",
             .look = Look(kCollectButton),
             .onClick = [manager] {
               if (manager) manager->BackToMerge();
             }});

  // Row 0 belongs to the merge game, so index i of kSideModes goes on row i + 1: index 0 on row 1,
  // index 2 on row 3.
  const Card shadowTag = AddCard(world, canvas, 1, "ShadowTag", std::string(kSideModes[0].label));
  hub.sdt_level = shadowTag.level;
  hub.sdt_lose = shadowTag.second;
  hub.sdt_win = shadowTag.third;
  // The manager gets the holder rather than a button, so both states can be reached through it as
  // children 0 and 1.
  hub.button1 = &AddModeButton(world, shadowTag.panel, kSideModes[0], "ShadowTag", hub);
  const Card marbleDash = AddCard(world, canvas, 2, "MarbleDash", std::string(kSideModes[1].label));
  hub.mbd_level = marbleDash.level;
  hub.mbd_lose = marbleDash.second;
  hub.mbd_win = marbleDash.third;
  hub.button2 = &AddModeButton(world, marbleDash.panel, kSideModes[1], "MarbleDash", hub);
  // Side mode 3 has no statistics of its own and the fourth mode no scene: its card
  // carries the fourth mode's statistics.
  const Card inkPath = AddCard(world, canvas, 3, "InkPath", std::string(kSideModes[2].label));
  hub.kx_level = inkPath.level;
  hub.kx_lose = inkPath.second;
  hub.kx_win = inkPath.third;
  hub.button3 = &AddModeButton(world, inkPath.panel, kSideModes[2], "InkPath", hub);

  // A canvas of its own on the notice layer, left empty here; the manager receives it together
  // with the template.
  engine::GameObject& errors = AddCanvas(world, names::kErrorContainer, layer::kNotice);
  hub.errorAdsEff = AdErrorNotice();
  hub.errorConatainer = &errors;

  BuildMusic(world, world.CreateObject("MainSoundManager"));
  BuildLoadingScreen(world, LoadingLook::FullScreen);
}

}  // namespace content
