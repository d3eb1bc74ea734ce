#include "content/hub_scene.h"

#include <string>

#include "content/audio_clips.h"
#include "content/front_end_names.h"
#include "content/hud_palette.h"
#include "content/interface_builder.h"
#include "content/loading_screen_ui.h"
#include "content/menu_button.h"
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

constexpr engine::Color kHubBackground{0.12f, 0.15f, 0.3f, 1};
constexpr engine::Color kCard{0.2f, 0.24f, 0.44f, 0.97f};
constexpr engine::Color kStatText{0.88f, 0.92f, 1, 1};
// The cards start below the developer log's button, which the start scene keeps on
// screen in every scene.
constexpr float kCardHeight = 300;
constexpr float kFirstCardY = -600;
constexpr float kCardStep = 320;
constexpr int kErrorSortingOrder = 50;

// A card's panel and its three lines of statistics, top to bottom.
struct Card {
  engine::GameObject& panel;
  engine::Text* level;
  engine::Text* second;
  engine::Text* third;
};

// A card with its title and three statistics labels; the button goes on its right.
Card AddCard(engine::World& world, engine::GameObject& canvas, int row, const std::string& id,
             const std::string& title) {
  auto& panel = AddImage(world, canvas, id + "Card", {{0.5f, 1}, {0, kFirstCardY - kCardStep * row}, {980, kCardHeight}},
                         kCard);
  engine::GameObject& card = panel.gameObject();
  AddText(world, card, id + "Title", {{0, 0.5f}, {290, 95}, {540, 90}}, title, 64, kGoldText,
          engine::TextAlignment::MiddleLeft);
  auto line = [&](const std::string& name, float y) {
    return &AddText(world, card, name, {{0, 0.5f}, {290, y}, {540, 60}}, "", 46, kStatText,
                    engine::TextAlignment::MiddleLeft);
  };
  return {card, line(id + "Level", 20), line(id + "Second", -45), line(id + "Third", -110)};
}

// Child 0 the play state, child 1 the locked state that asks for a video.
engine::GameObject& AddModeButton(engine::World& world, engine::GameObject& card, const SideMode& mode,
                                  const std::string& id, UiManagerMain& hub) {
  engine::GameObject& holder = AddRect(world, card, id + "Button", {{1, 0.5f}, {-190, 0}, {320, 180}});
  const Placement face{{0.5f, 0.5f}, {0, 0}, {320, 180}};
  engine::Ref<UiManagerMain> manager(&hub);
  AddMenuButton(world, holder, id + "Play", face, "Play", kCollectButton,
                [manager, scene = mode.scene] { if (manager) manager->ChooseGame(scene); });
  AddMenuButton(world, holder, id + "Unlock", face, "\u25B6 Unlock", kVideoBadge,
                [manager, number = mode.number] { if (manager) manager->UnlockGame(number); }, 50);
  return holder;
}

// The notice of a failed video: centred over a dimmed screen, closed by its button.
engine::ObjectTemplate AdErrorNotice() {
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& notice = world.CreateObject(names::kAdErrorNotice);
    notice.AddComponent<engine::RectTransform>();
    StretchToParent(notice);
    AddDim(world, notice, "AdErrorDim");
    auto& panel = AddImage(world, notice, "AdErrorPanel", {{0.5f, 0.5f}, {0, 0}, {860, 520}}, kPopup);
    AddText(world, panel.gameObject(), "AdErrorText", {{0.5f, 0.5f}, {0, 100}, {800, 220}},
            "No video is available right now.\nThe mode stays locked.", 50);
    engine::Ref<engine::GameObject> self(&notice);
    AddMenuButton(world, panel.gameObject(), names::kAdErrorClose, {{0.5f, 0.5f}, {0, -150}, {420, 160}}, "OK",
                  kNavigateButton, [self, &world] { if (self) world.Destroy(*self); });
    return notice;
  }};
}

void BuildMusic(engine::World& world, engine::GameObject& holder) {
  auto& clips = world.Service<engine::AudioClips>();
  auto& manager = holder.AddComponent<MainSoundManager>();
  auto& music = holder.AddComponent<engine::AudioSource>();
  music.SetClip(clips.Load(kHubMusicClip));
  music.SetLoop(true);
  auto& sound = holder.AddComponent<engine::AudioSource>();
  sound.SetPlayOnAwake(false);
  manager.music = &music;
  manager.sound = &sound;
  manager.audioClip = {clips.Load(kClickClip), clips.Load(kRewardClip)};
}

}  // namespace

void BuildHubScene(engine::World& world) {
  RegisterAudioClips(world);
  world.Service<engine::InterfaceEvents>();
  engine::GameObject& canvas = AddCanvas(world, names::kHub, 0);
  auto& background = AddImage(world, canvas, "HubBackground", {}, kHubBackground);
  StretchToParent(background.gameObject());
  AddText(world, canvas, "HubTitle", {{0.5f, 1}, {0, -120}, {600, 120}}, "Game Hub", 84, kGoldText);

  auto& hub = canvas.AddComponent<UiManagerMain>();
  engine::Ref<UiManagerMain> manager(&hub);
  AddMenuButton(world, canvas, names::kBackToMergeButton, {{0, 1}, {150, -120}, {260, kMenuButtonHeight}},
                "\u25C0 Merge", kNavigateButton, [manager] { if (manager) manager->BackToMerge(); }, 48);
  auto& quit = AddMenuButton(world, canvas, names::kQuitButton, {{1, 1}, {-150, -120}, {260, kMenuButtonHeight}},
                             "Quit", kCloseButton, nullptr, 48);
  engine::Ref<QuitGame> quitGame(&quit.gameObject().AddComponent<QuitGame>());
  quit.onClick.AddListener([quitGame] { if (quitGame) quitGame->OnClick(); });

  const Card merge = AddCard(world, canvas, 0, "Merge", "Merge Arena");
  hub.merg_level = merge.level;
  hub.merg_monster = merge.second;
  hub.merg_battle = merge.third;
  AddMenuButton(world, merge.panel, "MergePlay", {{1, 0.5f}, {-190, 0}, {320, 180}}, "Play", kCollectButton,
                [manager] { if (manager) manager->BackToMerge(); });

  const Card shadowTag = AddCard(world, canvas, 1, "ShadowTag", std::string(kSideModes[0].label));
  hub.sdt_level = shadowTag.level;
  hub.sdt_lose = shadowTag.second;
  hub.sdt_win = shadowTag.third;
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

  engine::GameObject& errors = AddCanvas(world, names::kErrorContainer, kErrorSortingOrder);
  hub.errorAdsEff = AdErrorNotice();
  hub.errorConatainer = &errors;

  BuildMusic(world, world.CreateObject("MainSoundManager"));
  BuildLoadingScreen(world, LoadingLook::FullScreen);
}

}  // namespace content
