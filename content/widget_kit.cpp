/*
 * Wraps the engine's interface builders so that controls get the game's sound and motion.
 * AddButton is the centre: it builds the button, gives it a click source or borrows one, and adds
 * a listener that plays the sound through PlayClick and then runs the caller's handler. AddPopup
 * assembles canvas, dim and panel from the smaller helpers and returns the canvas's source, which
 * AddPopupButton lends to its buttons.
 */
#include "content/widget_kit.h"

#include "content/audio_clips.h"
#include "content/button_looks.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/afterimage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_values.h"
#include "game/frontend/main_sound_manager.h"
#include "game/ui/button_scaler.h"
#include "game/ui/screen_fade.h"

namespace content {

namespace {

engine::AudioSource& AddClickSource(engine::World& world, engine::GameObject& object) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetClip(world.Service<engine::AudioClips>().Load(kClickClip));
  // The source must stay silent until PlayClick starts it.
  source.SetPlayOnAwake(false);
  return source;
}

}  // namespace

engine::ButtonLook Look(engine::Color face, int fontSize, engine::Color label) { return {face, label, fontSize}; }

void PlayClick(engine::World& world, engine::AudioSource* source) {
  if (!source) return;
  // The game values, when present, decide alone; the stored volume is read only without them. A
  // null source, as from a reference whose target is gone, has already been turned away.
  if (const GameValues* values = GameValues::values.get()) {
    values->PlaySound(source);
  } else if (ReadVolume(world, kSoundVolumeKey) > 0) {
    source->Play();
  }
}

engine::Button& AddButton(engine::World& world, engine::GameObject& parent, ButtonSpec spec,
                          engine::AudioSource* sharedClick) {
  // Taken out before `spec` is moved into the builder, so that the listener below can run it after
  // the sound.
  std::function<void()> onClick = std::move(spec.onClick);
  engine::Button& button = engine::AddLabelledButton(world, parent, std::move(spec));
  engine::GameObject& object = button.gameObject();
  engine::AudioSource& click = sharedClick ? *sharedClick : AddClickSource(world, object);
  // The world is captured by reference and must outlive the button; the source is held through a
  // Ref, since a shared one belongs to another object.
  button.onClick.AddListener([&world, sound = engine::Ref<engine::AudioSource>(&click), onClick = std::move(onClick)] {
    PlayClick(world, sound.get());
    if (onClick) onClick();
  });
  object.AddComponent<ButtunScaler>();
  return button;
}

void AddClickSound(engine::World& world, engine::GameObject& buttonObject) {
  engine::AudioSource& source = AddClickSource(world, buttonObject);
  auto* button = buttonObject.GetComponent<engine::Button>();
  // Without a Button no listener is added, though the source stays on the object.
  if (!button) return;
  button->onClick.AddListener(
      [&world, sound = engine::Ref<engine::AudioSource>(&source)] { PlayClick(world, sound.get()); });
}

engine::Image& AddPanel(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const Placement& placement, engine::Color color) {
  return AddImage(world, parent, name, placement, color);
}

engine::Image& AddBadge(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const Placement& placement, const std::string& text, engine::Color color) {
  engine::Image& badge = AddImage(world, parent, name, placement, color);
  badge.raycastTarget = false;
  // An empty text creates no label child; otherwise the label gets the badge's own size, centred
  // on it.
  if (!text.empty()) {
    AddText(world, badge.gameObject(), name + "Label", {{0.5f, 0.5f}, {0, 0}, placement.size}, text, font::kSmall);
  }
  return badge;
}

void AddPopIn(engine::GameObject& panel) {
  panel.AddComponent<PulseScale>();
  panel.AddComponent<engine::Animator>().controller = PopIn();
}

void AddAfterimage(engine::GameObject& panel) { panel.AddComponent<engine::Afterimage>(); }

engine::GameObject& AddDim(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::Image& dim = AddImage(world, parent, name, {}, kDim);
  StretchToParent(dim.gameObject());
  return dim.gameObject();
}

engine::Image& AddScreenFade(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::Image& cover = AddImage(world, parent, name, {}, kFadeCover);
  StretchToParent(cover.gameObject());
  cover.gameObject().AddComponent<ScreenFade>();
  return cover;
}

void AddSceneFade(engine::World& world) {
  AddScreenFade(world, AddCanvas(world, "SceneFade", layer::kFade), "SceneFadeCover");
}

Popup AddPopup(engine::World& world, const std::string& name, int sortingOrder, engine::Vector2 panelSize) {
  engine::GameObject& canvas = AddCanvas(world, name, sortingOrder);
  engine::AudioSource& sound = AddClickSource(world, canvas);
  // The dim is added before the panel so that it lies behind it. Both take their names from the
  // popup's: "Shop" gives "ShopDim" and "ShopPanel".
  AddDim(world, canvas, name + "Dim");
  engine::Image& panel = AddPanel(world, canvas, name + "Panel", {{0.5f, 0.5f}, {0, 0}, panelSize});
  AddPopIn(panel.gameObject());
  AddAfterimage(panel.gameObject());
  return {canvas, panel.gameObject(), sound};
}

engine::Button& AddPopupButton(engine::World& world, const Popup& popup, engine::GameObject& parent, ButtonSpec spec) {
  return AddButton(world, parent, std::move(spec), &popup.clickSound);
}

}  // namespace content
