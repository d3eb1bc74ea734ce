/*
 * Puts the shared shell around a mode's own game component. BuildSideModeScene sets up the camera,
 * then a session on an object of its own, and only then the HUD and the panels, because their
 * builders store widget pointers in that session and capture it by reference in the button
 * callbacks. At run time a button press calls a session method, and the session holds the pointers
 * to the widgets, the sounds and the game, so all of these have to stay alive as long as they are
 * in use.
 */
#include "content/side_mode_scene.h"

#include <functional>

#include "content/audio_clips.h"
#include "content/button_looks.h"
#include "content/side_mode_tuning.h"
#include "content/widget_kit.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_events.h"
#include "game/sidemodes/side_mode_game.h"
#include "game/sidemodes/side_mode_session.h"
#include "game/ui/disable_audio_on_pause.h"

namespace content {

namespace {

constexpr float kButtonWidth = 620;
// Measured from centre to centre: with buttons 160 high, 190 leaves 30 units clear between
// neighbours.
constexpr float kButtonGap = 190;

// A kit button that also greys while it cannot be pressed (a next level not won yet).
engine::Button& AddModeButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const Placement& placement, const std::string& label, engine::Color color,
                              std::function<void()> onClick) {
  engine::Button& button = AddButton(
      world, parent,
      {.name = name, .placement = placement, .label = label, .look = Look(color), .onClick = std::move(onClick)});
  button.gameObject().AddComponent<LockedLook>();
  return button;
}

// Widgets are added to `panel`, while `canvas` is what the session receives as its start, pause,
// win or lose panel.
struct Panel {
  engine::GameObject& canvas;
  engine::GameObject& panel;
};

Panel AddPanel(engine::World& world, const std::string& name, const std::string& title, float height) {
  const Popup popup = AddPopup(world, name, layer::kPopup, {920, height});
  AddText(world, popup.panel, name + "Title", {{0.5f, 1}, {0, -90}, {880, 120}}, title, font::kTitle, kGoldText);
  return {popup.canvas, popup.panel};
}

// `y` is the button's centre above the panel's bottom edge: at 120, a button 160 high starts 40
// units up.
Placement ButtonAt(float y) { return {{0.5f, 0}, {0, y}, {kButtonWidth, spacing::kPopupButtonHeight}}; }

void BuildHud(engine::World& world, SideModeSession& session) {
  engine::GameObject& canvas = AddCanvas(world, "SideModeHud", layer::kSideModeHud);
  engine::Image& bar = AddImage(world, canvas, "HudBar", {{0.5f, 1}, {0, -120}, {1080, 240}}, kPanel);
  // Both lines start empty, and the session gets their pointers. Centred at 380 and 720 wide, they
  // span 20 to 740 from the left, clear of the pause button, whose left edge is at 1080 - 110 - 85
  // = 885.
  session.hudLevelText = &AddText(world, bar.gameObject(), "HudLevel", {{0, 1}, {380, -60}, {720, 90}}, "", font::kBody,
                                  kText, engine::TextAlignment::MiddleLeft);
  session.hudStatusText = &AddText(world, bar.gameObject(), "HudStatus", {{0, 1}, {380, -160}, {720, 90}}, "",
                                   font::kBody, kGoldText, engine::TextAlignment::MiddleLeft);
  // Escape asks before leaving a mode: it opens the pause panel, which offers the hub.
  AddModeButton(world, bar.gameObject(), "PauseButton", {{1, 1}, {-110, -120}, {170, 170}}, "II", kAccentButton,
                [&session] { session.Pause(); })
      .escapeCloses = true;
}

void BuildStartPanel(engine::World& world, SideModeSession& session, const SideModeLook& look) {
  const Panel start = AddPanel(world, "StartPanel", std::string(look.keys.label), 1240);
  session.startLevelText =
      &AddText(world, start.panel, "StartLevel", {{0.5f, 1}, {0, -210}, {880, 90}}, "", font::kHeading);
  AddText(world, start.panel, "HowToPlay", {{0.5f, 1}, {0, -490}, {860, 420}}, look.howToPlay, font::kBody);
  // The extra 40 sets Play apart: its centre is at 370 against Hub's 140, which leaves 70 units
  // between the two buttons instead of 30.
  AddModeButton(world, start.panel, "StartPlay", ButtonAt(140 + kButtonGap + 40), "Play", kCollectButton,
                [&session] { session.Play(); });
  AddModeButton(world, start.panel, "StartHub", ButtonAt(140), "Hub", kNavigateButton,
                [&session] { session.BackToHub(); });
  session.startPanel = &start.canvas;
}

void BuildPausePanel(engine::World& world, SideModeSession& session) {
  const Panel pause = AddPanel(world, "PausePanel", "Paused", 600);
  // Escape acts as Resume here, so the key that opens this panel from the HUD also closes it.
  AddModeButton(world, pause.panel, "PauseResume", ButtonAt(130 + kButtonGap), "Resume", kCollectButton, [&session] {
    session.Resume();
  }).escapeCloses = true;
  AddModeButton(world, pause.panel, "PauseHub", ButtonAt(130), "Hub", kNavigateButton,
                [&session] { session.BackToHub(); });
  session.pausePanel = &pause.canvas;
}

// The win and the lose panel: a title, the reason (and the reward), then retry, next
// level and back to the hub.
void BuildResultPanel(engine::World& world, SideModeSession& session, bool won) {
  // `won` picks the object names, the title and the session fields to fill; the layout is the same
  // for both panels.
  const std::string name = won ? "Win" : "Lose";
  const Panel result = AddPanel(world, name + "Panel", won ? "You win!" : "You lose", 1000);
  engine::Text& text = AddText(world, result.panel, name + "Text", {{0.5f, 1}, {0, -280}, {880, 200}}, "", font::kBody);
  // The three buttons are centred at 500, 310 and 120 from the bottom. Retry's top edge, at 580,
  // stays below the text, which spans 620 to 820.
  AddModeButton(world, result.panel, name + "Retry", ButtonAt(120 + 2 * kButtonGap), "Retry", kCollectButton,
                [&session] { session.Retry(); });
  engine::Button& next = AddModeButton(world, result.panel, name + "Next", ButtonAt(120 + kButtonGap), "Next level",
                                       kAccentButton, [&session] { session.NextLevel(); });
  AddModeButton(world, result.panel, name + "Hub", ButtonAt(120), "Hub", kNavigateButton,
                [&session] { session.BackToHub(); });
  (won ? session.winPanel : session.losePanel) = &result.canvas;
  (won ? session.winText : session.loseText) = &text;
  (won ? session.winNextButton : session.loseNextButton) = &next;
}

}  // namespace

engine::AudioSource& AddModeSound(engine::World& world, engine::GameObject& holder, const char* clip) {
  // Each call adds a source of its own, so one holder can carry several: the session's object gets
  // three, for the music, the win and the loss. Play on awake is switched off so that none of them
  // sounds before it is asked to.
  auto& source = holder.AddComponent<engine::AudioSource>();
  source.SetClip(world.Service<engine::AudioClips>().Load(clip));
  source.SetPlayOnAwake(false);
  return source;
}

SideModeSession& BuildSideModeScene(engine::World& world, SideModeGame& game, const SideModeLook& look) {
  world.Service<engine::InterfaceEvents>();
  engine::GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition(look.cameraPosition);
  // LookAt turns the camera from where it stands, so the position has to be set first.
  camera.transform().LookAt(look.cameraTarget);
  camera.AddComponent<engine::Camera>().fieldOfView = look.fieldOfView;

  engine::GameObject& holder = world.CreateObject("SideMode");
  auto& session = holder.AddComponent<SideModeSession>();
  session.keys = look.keys;
  session.rewardShare = kSideModeRewardShare;
  session.game = &game;
  session.music = &AddModeSound(world, holder, look.musicClip);
  session.winSound = &AddModeSound(world, holder, kSideWinClip);
  session.loseSound = &AddModeSound(world, holder, kSideLoseClip);
  holder.AddComponent<DisableAuudioOnPause>();

  BuildHud(world, session);
  BuildStartPanel(world, session, look);
  BuildPausePanel(world, session);
  BuildResultPanel(world, session, true);
  BuildResultPanel(world, session, false);
  return session;
}

}  // namespace content
