/*
 * Start records each figure's placed offset, size and colour, and Update derives every frame from
 * those records and the age, so nothing accumulates.
 */
#include "game/ui/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

constexpr float kOnCentre = 1e-6f;

}  // namespace

void ParticleBurst::Start() {
  for (engine::Figure* figure : gameObject().GetComponents<engine::Figure>()) {
    const engine::Vector3 out = figure->offset - center;
    const float length = std::sqrt(engine::Vector3::Dot(out, out));
    // Too close to the centre there is no usable direction; a zero one avoids dividing by almost
    // nothing.
    const engine::Vector3 direction = length > kOnCentre ? out * (1 / length) : engine::Vector3{};
    particles_.push_back({figure, figure->offset, direction, figure->size, figure->color});
  }
}

void ParticleBurst::Update() {
  age_ += world().clock().deltaTime();
  if (age_ >= seconds) {
    world().Destroy(gameObject());
    return;
  }
  const float u = seconds > 0 ? age_ / seconds : 1;
  // Out fast, then slowing: the path of a spark thrown against air.
  const float travelled = distance * u * (2 - u);
  const float left = 1 - u;
  for (Particle& particle : particles_) {
    engine::Figure* figure = particle.figure.get();
    if (!figure) continue;
    figure->offset = particle.offset + particle.direction * travelled;
    figure->size = particle.size * left;
    // Alpha holds until half the life is left, then falls: with a quarter left it is at half.
    figure->color.a = particle.color.a * std::min(1.0f, 2 * left);
  }
}
