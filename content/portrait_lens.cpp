#include "content/portrait_lens.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/battle/battle_names.h"

namespace content {

namespace {

constexpr int kHitPointChild = 3;  // of a monster model: the middle of its body
constexpr float kDistancePerHeight = 1.9f;

}  // namespace

void PortraitLens::LateUpdate() {
  engine::GameObject* model = side ? side->GetChild(battle_names::kSideModel) : nullptr;
  engine::GameObject* middle = model ? model->GetChild(kHitPointChild) : nullptr;
  if (!middle) return;
  const engine::Vector3 foot = model->transform().position();
  const engine::Vector3 centre = middle->transform().position();
  const float height = std::max(2 * (centre.y - foot.y), 0.5f);
  const float distance = 0.6f + kDistancePerHeight * height;
  // From in front of it, a little to the camera's side and above.
  const engine::Vector3 look = centre + engine::Vector3{0, 0.15f * height, 0};
  transform().SetPosition(look + engine::Vector3{towardsMiddle * 0.45f * distance, 0.25f * height, -0.9f * distance});
  transform().LookAt(look);
}

}  // namespace content
