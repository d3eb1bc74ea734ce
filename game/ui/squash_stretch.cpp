#include "game/ui/squash_stretch.h"

#include <cstddef>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/time/tween.h"

namespace {

// Each step's scale, as a share of the rest scale on the axis across (x and z) and up
// (y), and its seconds: flat, tall, a small dip, rest.
struct Step {
  float across;
  float up;
  float seconds;
};
constexpr Step kSteps[] = {{1.3f, 0.7f, 0.07f}, {0.82f, 1.25f, 0.1f}, {1.06f, 0.94f, 0.08f}, {1, 1, 0.08f}};

void RunStep(engine::Ref<engine::GameObject> target, engine::Vector3 rest, std::size_t step) {
  engine::GameObject* object = target.get();
  if (!object || step >= std::size(kSteps)) return;
  const Step& s = kSteps[step];
  const engine::Vector3 scale{rest.x * s.across, rest.y * s.up, rest.z * s.across};
  object->world()
      .Service<engine::Tweens>()
      .To(
          target, [target] { return target ? target->transform().localScale() : engine::Vector3::one(); },
          [target](engine::Vector3 v) {
            if (target) target->transform().SetLocalScale(v);
          },
          scale, s.seconds)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([target, rest, step] { RunStep(target, rest, step + 1); });
}

}  // namespace

void SquashAndStretch(engine::GameObject& target) { RunStep(&target, target.transform().localScale(), 0); }
