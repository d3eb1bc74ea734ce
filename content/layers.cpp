/*
 * Gives the engine's layers 8 to 11 the names the playground uses, so that they can then be looked
 * up by name.
 */
#include "content/layers.h"

#include "engine/render/layers.h"
#include "game/core/playground_names.h"

namespace content {

void DeclareLayers() {
  engine::Layers::Declare(8, playground_names::kPlatformLayer);
  engine::Layers::Declare(9, playground_names::kMonsterLayer);
  engine::Layers::Declare(10, playground_names::kShowroomLayer);
  engine::Layers::Declare(11, playground_names::kCanvasCamLayer);
}

}  // namespace content
