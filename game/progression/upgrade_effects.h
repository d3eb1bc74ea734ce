#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"

// The flash and particles an upgrade button shows after a level was gained (or the free
// speed button after a tap). Both templates and the camera are optional scene content.
struct UpgradeEffects {
  engine::ObjectTemplate upgradeRawImage;        // flash created on the button
  engine::Ref<engine::GameObject> effectCamera;  // camera that renders the particles
  engine::ObjectTemplate effect;                 // particles in front of that camera

  // Removes the flashes still on screen ("EffectUI") first when `clearOld`; the
  // particles sit 0.5 units in front of the camera when `inFront`, on it otherwise.
  void Show(engine::GameObject& button, bool clearOld, bool inFront) const;
};
