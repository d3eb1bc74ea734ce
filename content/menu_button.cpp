/*
 * Builds the front end's buttons and the dim behind popups out of smaller interface helpers.
 * AddMenuButton makes the face, lays the caption over it, adds the Button and passes it to
 * AddPressLook for the sound and the scaler; a button made by hand joins at that last step. The
 * caller's action is added after the sound's listener.
 */
#include "content/menu_button.h"

#include "content/audio_clips.h"
#include "content/hud_palette.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_values.h"
#include "game/frontend/main_sound_manager.h"
#include "game/ui/button_scaler.h"

namespace content {

namespace {

// In the playground the game values decide whether effects play; outside it (the hub)
// the stored sound setting does.
void AddTapSound(engine::World& world, engine::GameObject& object, engine::Button& button) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetClip(world.Service<engine::AudioClips>().Load(kClickClip));
  source.SetPlayOnAwake(false);
  engine::Ref<engine::AudioSource> sound(&source);
  // The world is held by reference, so it must outlive the button. The stored volume is read at
  // each press, with 1 (on) as its default.
  button.onClick.AddListener([sound, &world] {
    if (const GameValues* values = GameValues::values.get()) {
      values->PlaySound(sound.get());
    } else if (world.settings().GetFloat(kSoundVolumeKey, 1) > 0 && sound) {
      sound->Play();
    }
  });
}

}  // namespace

void AddPressLook(engine::World& world, engine::Button& button) {
  AddTapSound(world, button.gameObject(), button);
  button.gameObject().AddComponent<ButtunScaler>();
}

engine::Button& AddMenuButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const Placement& placement, const std::string& label, engine::Color color,
                              std::function<void()> onClick, int fontSize) {
  engine::Image& face = AddImage(world, parent, name, placement, color);
  engine::GameObject& object = face.gameObject();
  auto& caption = AddText(world, object, name + "Label", {{0.5f, 0.5f}, {0, 0}, placement.size}, label, fontSize);
  caption.raycastTarget = false;
  auto& button = object.AddComponent<engine::Button>();
  AddPressLook(world, button);
  // Calling an empty std::function throws, so a button without an action gets only its sound.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  return button;
}

engine::GameObject& AddDim(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::Image& dim = AddImage(world, parent, name, {}, kDim);
  // Replaces the empty placement above, so the dim follows the parent's size.
  StretchToParent(dim.gameObject());
  return dim.gameObject();
}

}  // namespace content
