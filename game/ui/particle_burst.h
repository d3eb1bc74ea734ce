#pragma once
// ParticleBurst: throws the figures of its object outward from `center`, each along
// the line from the centre to where it was placed, slowing to a stop as it shrinks and
// fades; when the burst is over the object removes itself. The sparks of a merge or an
// upgrade: the effect's author lays the pattern out, the burst only moves it, so a
// burst looks the same every time. A figure placed on the centre stays there and only
// shrinks and fades (a flash). Pair it with ParticleEffect, which leaves it out while
// the player wants less motion.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/figure.h"

class ParticleBurst : public engine::Component {
 public:
  float seconds = 0.5f;    // the burst's life
  float distance = 1;      // local units each spark travels past where it was placed
  engine::Vector3 center;  // in the object's local units

  void Start() override;
  void Update() override;

 private:
  struct Particle {
    engine::Ref<engine::Figure> figure;
    engine::Vector3 offset;  // as placed
    engine::Vector3 direction;
    engine::Vector3 size;
    engine::Color color;
  };

  std::vector<Particle> particles_;
  float age_ = 0;
};
