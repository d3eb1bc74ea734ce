/*
 * The preference is read once, on waking; later changes leave a running effect alone.
 */
#include "game/ui/particle_effect.h"

#include "engine/core/world.h"
#include "engine/time/motion_preference.h"

void ParticleEffect::Awake() {
  if (world().Service<engine::MotionPreference>().reduced) world().Destroy(gameObject());
}
