/*
 * Builds a popup as a canvas with a dimmed backdrop and a panel, then adds buttons that click and
 * run a callback. AddPopup comes first, since the buttons borrow the sound source it makes.
 */
#include "content/popup_builder.h"

#include "content/audio_clips.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_values.h"

namespace content {

namespace {
constexpr engine::Color kDim{0, 0, 0, 0.62f};
constexpr engine::Color kPanel{0.13f, 0.16f, 0.3f, 0.98f};
constexpr engine::Color kLabel{1, 1, 1, 1};
}  // namespace

Popup AddPopup(engine::World& world, const std::string& name, int sortingOrder, engine::Vector2 panelSize) {
  engine::GameObject& canvas = AddCanvas(world, name, sortingOrder);
  auto& sound = canvas.AddComponent<engine::AudioSource>();
  sound.SetClip(world.Service<engine::AudioClips>().Load(kClickClip));
  sound.SetPlayOnAwake(false);
  engine::Image& dim = AddImage(world, canvas, name + "Dim", {}, kDim);
  auto& dimRect = *dim.gameObject().GetComponent<engine::RectTransform>();
  // Anchors at opposite corners with no extra size stretch the dimmer over the whole canvas,
  // whatever its size.
  dimRect.anchorMin = {0, 0};
  dimRect.anchorMax = {1, 1};
  dimRect.sizeDelta = {0, 0};
  engine::Image& panel = AddImage(world, canvas, name + "Panel", {{0.5f, 0.5f}, {0, 0}, panelSize}, kPanel);
  // The result holds references, so it must not be used after the canvas is destroyed.
  return {canvas, panel.gameObject(), sound};
}

engine::Button& AddPopupButton(engine::World& world, const Popup& popup, engine::GameObject& parent,
                               const std::string& name, const Placement& placement, const std::string& label,
                               engine::Color color, std::function<void()> onClick) {
  engine::Image& face = AddImage(world, parent, name, placement, color);
  AddText(world, face.gameObject(), name + "Label", {{0.5f, 0.5f}, {0, 0}, placement.size}, label, 60, kLabel);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  // Captures a Ref to the sound, not the popup itself, which may be a local that is gone by the
  // time of the click.
  button.onClick.AddListener([sound = engine::Ref<engine::AudioSource>(&popup.clickSound), onClick = std::move(onClick)] {
    if (const GameValues* values = GameValues::values.get()) values->PlaySound(sound.get());
    // Runs even when no sound could be played; an empty callback is skipped, as calling one would
    // throw.
    if (onClick) onClick();
  });
  return button;
}

}  // namespace content
