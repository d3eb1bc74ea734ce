/*
 * Builds the playground's bonus controls under the HUD object held in values.playgroundUI, or logs
 * a line and builds nothing when there is no HUD. BuildBonusFeatures makes one AudioSource for the
 * round buttons to share, then the two popups, and then the buttons, because the wheel and
 * collection buttons need something to open. AddRoundButton gives the buttons their common look
 * and press handling, and the callers attach the game components. CallOn looks a component up at
 * the moment of the click, so it may be attached after its button is made.
 */
#include "content/bonus_hud.h"

#include <functional>
#include <memory>
#include <string>

#include "content/audio_clips.h"
#include "content/collection_popup.h"
#include "content/looping_controller.h"
#include "content/wheel_popup.h"
#include "content/widget_kit.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sector_disc.h"
#include "engine/ui/text.h"
#include "game/bonus/bonus_names.h"
#include "game/bonus/inactive_timer.h"
#include "game/bonus/mini_game_button.h"
#include "game/bonus/reward_gold.h"
#include "game/bonus/spin_buttons.h"
#include "game/collection/collection_names.h"
#include "game/collection/collection_widgets.h"
#include "game/core/game_values.h"
#include "game/ui/button_scaler.h"
#include "game/ui/pulse.h"

namespace content {

namespace {

namespace names = bonus_names;

constexpr float kButtonSize = spacing::kRoundButton;
// Offsets from the canvas's top-left corner; y is negative because it runs downward.
constexpr float kColumnX = 95;
constexpr float kColumnTop = -235;  // from the top edge
constexpr float kColumnStep = 160;

// References to objects created in the world, so a RoundButton is a short-lived handle for
// finishing the setup and owns nothing.
struct RoundButton {
  engine::GameObject& object;  // carries the Button
  engine::SectorDisc& face;
};

// A round button: an invisible square that takes the press, a disc as its face, and a
// caption over it. Its click plays the click sound, then runs `onClick` on the button's
// object (where the component it calls lives).
RoundButton AddRoundButton(engine::World& world, engine::GameObject& canvas, const char* name, int row,
                           engine::Color color, const std::string& caption, engine::AudioSource& click,
                           std::function<void(engine::GameObject&)> onClick) {
  // Row 0 lies at y = -235, and row 2 at -235 - 160 * 2 = -555.
  engine::Image& hit = AddImage(
      world, canvas, name,
      {{0, 1}, {kColumnX, kColumnTop - kColumnStep * static_cast<float>(row)}, {kButtonSize, kButtonSize}}, kClear);
  auto& face =
      AddRect(world, hit.gameObject(), std::string(name) + "Face", {{0.5f, 0.5f}, {0, 0}, {kButtonSize, kButtonSize}})
          .AddComponent<engine::SectorDisc>();
  // A single sector makes the disc one plain colour.
  face.sectors = {color};
  face.rim = kRoundRim;
  AddText(world, hit.gameObject(), std::string(name) + "Caption", {{0.5f, 0.5f}, {0, 0}, {kButtonSize, 60}}, caption,
          font::kSmall, kText);
  auto& button = hit.gameObject().AddComponent<engine::Button>();
  // The listener outlives this call, so it keeps Refs to the sound and the object and owns the
  // moved callback. The world is held by plain reference and must outlive the button. The object
  // is checked after the click sound, and the callback is skipped if it is gone.
  button.onClick.AddListener([&world, sound = engine::Ref<engine::AudioSource>(&click),
                              self = engine::Ref<engine::GameObject>(&hit.gameObject()), onClick = std::move(onClick)] {
    PlayClick(world, sound.get());
    if (engine::GameObject* object = self.get()) onClick(*object);
  });
  return {hit.gameObject(), face};
}

// Runs a component's click operation on the button's object.
template <class T, void (T::*Operation)()>
void CallOn(engine::GameObject& object) {
  // An object without a T ignores the operation, so a button whose component was never attached
  // still clicks but does nothing more.
  if (T* target = object.GetComponent<T>()) (target->*Operation)();
}

// One looping beat, which the HUD button's pulse follows.
std::shared_ptr<const engine::AnimatorController> PulseController() {
  // Made on the first call and shared by later ones; the controller is const, so sharers cannot
  // alter each other's beat.
  static const auto controller = LoopingController("Pulse", 0.9f);
  return controller;
}

// Unlike the other two buttons, this one acts on a different object than its own: its callback
// ignores the button and shows the popup through a Ref.
void BuildWheelButton(engine::World& world, engine::GameObject& canvas, engine::AudioSource& click,
                      engine::GameObject& wheelPopup) {
  RoundButton wheel = AddRoundButton(world, canvas, names::kWheelHudButton, 0, kWheelFace, "SPIN", click,
                                     [popup = engine::Ref<engine::GameObject>(&wheelPopup)](engine::GameObject&) {
                                       if (engine::GameObject* shown = popup.get()) shown->SetActive(true);
                                     });
  // Its animator is what the badge switches on while a free spin is ready.
  wheel.object.AddComponent<engine::Animator>().controller = PulseController();
  // Pulse sits on the same object as the animator above, while SpinNotify goes on the badge, a
  // child of the button.
  wheel.object.AddComponent<Pulse>();
  auto& badge = AddBadge(world, wheel.object, names::kWheelBadge, {{1, 1}, {-18, -18}, {40, 40}}, "");
  badge.gameObject().AddComponent<SpinNotify>();
}

// Takes row 2, since row 1 belongs to the collection button made in BuildBonusFeatures. The
// callback names MiniGameButton before the component exists, which works because CallOn searches
// only on a click.
void BuildMiniGameButton(engine::World& world, engine::GameObject& canvas, engine::AudioSource& click) {
  RoundButton mini = AddRoundButton(world, canvas, names::kMiniGameHudButton, 2, kLockedFace, "", click,
                                    CallOn<MiniGameButton, &MiniGameButton::OnClick>);
  auto& button = mini.object.AddComponent<MiniGameButton>();
  mini.object.AddComponent<ButtunScaler>();
  // Unlocked, the game's own face shows over the grey one.
  auto& open = AddRect(world, mini.object, "MiniGameOpen", {{0.5f, 0.5f}, {0, 0}, {kButtonSize, kButtonSize}});
  // The coloured disc and its caption hang under one object, so they show and hide together with
  // it.
  open.AddComponent<engine::SectorDisc>().sectors = {kMiniGameFace};
  AddText(world, open, "MiniGameOpenCaption", {{0.5f, 0.5f}, {0, 0}, {kButtonSize, 60}}, "PLAY", font::kSmall, kText);
  // The component wants an Image, but the visible face is a SectorDisc. This Image is therefore
  // only a handle on the same object: clear, so that it does not tint the disc, and no raycast
  // target, so that presses reach the square that carries the Button.
  button.activeImage = &open.AddComponent<engine::Image>();
  button.activeImage->color = kClear;
  button.activeImage->raycastTarget = false;
  // A child of the button rather than of the open face, so hiding the open face does not hide the
  // countdown.
  button.time =
      &AddText(world, mini.object, "MiniGameTime", {{0.5f, 0.5f}, {0, 0}, {kButtonSize, 60}}, "", font::kSmall, kText);
}

// The label starts blank. RewaedGold sits on the label's own object instead of being handed a
// pointer to it.
void BuildPendingReward(engine::World& world, engine::GameObject& canvas) {
  engine::Text& label = AddText(world, canvas, names::kPendingRewardLabel, {{0.5f, 1}, {0, -195}, {560, 60}}, "",
                                font::kCaption, kGoldText);
  label.gameObject().AddComponent<RewaedGold>();
}

// The ring takes the fourth place of the column: -235 - 160 * 3 = -715, at the same x of 95. Both
// numbers are written out here, so a change to kColumnX, kColumnTop or kColumnStep has to be
// repeated in this placement.
void BuildInactivityRing(engine::World& world, engine::GameObject& canvas) {
  // At the bottom of the column of round buttons: the gap above the field holds the
  // first-merge hint and the connectivity notice.
  engine::GameObject& holder = AddRect(world, canvas, names::kInactivityRing,
                                       {{0, 1}, {95, -715}, {spacing::kRoundButton, spacing::kRoundButton}});
  auto& timer = holder.AddComponent<InactiveTimer>();
  timer.bg = &AddImage(world, holder, "InactiveBg", {{0.5f, 0.5f}, {0, 0}, {150, 150}}, kRingBack);
  timer.image = &AddImage(world, holder, "InactiveRing", {{0.5f, 0.5f}, {0, 0}, {128, 128}}, kRing);
  // A radial fill lets the ring be drawn as a partial turn. At 128 across, it leaves an 11-unit
  // border of the 150-unit back on each side.
  timer.image->fillMethod = engine::FillMethod::Radial360;
  timer.text = &AddText(world, holder, "InactiveSeconds", {{0.5f, 0.5f}, {0, 8}, {120, 70}}, "", font::kBody, kText);
  timer.adIcon = &AddImage(world, holder, "InactiveAdIcon", {{0.5f, 0.5f}, {0, -95}, {84, 40}}, kAlert);
  AddText(world, timer.adIcon->gameObject(), "InactiveAdLabel", {{0.5f, 0.5f}, {0, 0}, {84, 40}}, "AD", font::kSmall,
          kText);
  // The casts give the two images, the text and the icon one common pointer type, which the braced
  // list needs. The parts are hidden one by one and the holder stays active, so the timer
  // component on it is not switched off with them. The "AD" label is a child of the icon and hides
  // with it.
  for (engine::Graphic* part :
       {static_cast<engine::Graphic*>(timer.bg.get()), static_cast<engine::Graphic*>(timer.image.get()),
        static_cast<engine::Graphic*>(timer.text.get()), static_cast<engine::Graphic*>(timer.adIcon.get())}) {
    part->raycastTarget = false;
    part->gameObject().SetActive(false);
  }
}

}  // namespace

// Meant to run once per HUD: a second call would add another sound source and another full set of
// controls.
void BuildBonusFeatures(engine::World& world, GameValues& values) {
  engine::GameObject* hud = values.playgroundUI.get();
  // Checked before anything is created or the main camera is changed, so a missing HUD leaves the
  // world as it was.
  if (!hud) {
    world.log().Write("Bonus features need the playground HUD; none was built");
    return;
  }
  auto& click = hud->AddComponent<engine::AudioSource>();
  click.SetClip(world.Service<engine::AudioClips>().Load(kClickClip));
  // The source only serves clicks; it must not sound by itself when the HUD first appears.
  click.SetPlayOnAwake(false);

  // The models of the browser are drawn into the interface by its own cameras, never by
  // the main one.
  if (engine::Camera* main = engine::Camera::Main(world)) {
    // Clears the one layer's bit and keeps the camera's other layers as they were.
    main->cullingMask.value &= ~engine::LayerMask::GetMask({collection_names::kCanvasCamLayer}).value;
  }

  engine::GameObject& wheelPopup = BuildWheelPopup(world);
  engine::GameObject& collection = BuildCollection(world);
  BuildWheelButton(world, *hud, click, wheelPopup);
  const RoundButton collectionButton =
      AddRoundButton(world, *hud, collection_names::kCollectionHudButton, 1, kCollectionFace, "BOOK", click,
                     CallOn<CollectionButton, &CollectionButton::Onclick>);
  // The button already exists and its click looks for this component, so it must go on the same
  // object.
  auto& opener = collectionButton.object.AddComponent<CollectionButton>();
  opener.canvas = &collection;
  BuildMiniGameButton(world, *hud, click);
  BuildPendingReward(world, *hud);
  BuildInactivityRing(world, *hud);
}

}  // namespace content
