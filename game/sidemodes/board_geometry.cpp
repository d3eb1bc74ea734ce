/*
 * Converts between grid cells, ground points and screen points, giving an empty result wherever a
 * conversion has no answer, so callers must test before use.
 */
#include "game/sidemodes/board_geometry.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/interface_events.h"

// On a board 5 wide and 4 high with cell size 1, cell (0, 0) has its centre at x = 0.5 - 2.5 = -2
// and z = 2 - 0.5 = 1.5.
engine::Vector3 BoardGeometry::CellCentre(Cell cell) const {
  return {(static_cast<float>(cell.x) + 0.5f) * cellSize - halfWidth(), 0,
          halfDepth() - (static_cast<float>(cell.y) + 0.5f) * cellSize};
}

std::optional<Cell> BoardGeometry::CellAt(engine::Vector3 ground) const {
  // Rounding must go down, not towards zero: at 0.1 left of the board the quotient is -0.1, which
  // a plain cast would turn into column 0.
  const int x = static_cast<int>(std::floor((ground.x + halfWidth()) / cellSize));
  const int y = static_cast<int>(std::floor((halfDepth() - ground.z) / cellSize));
  if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
  return Cell{x, y};
}

std::optional<engine::Vector3> GroundUnderScreenPoint(engine::World& world, engine::Vector2 screenPoint) {
  const engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) return std::nullopt;
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  // Also keeps the division below away from zero for a nearly level ray.
  if (ray.direction.y >= -1e-4f) return std::nullopt;
  const float distance = -ray.origin.y / ray.direction.y;
  return ray.GetPoint(distance);
}

std::optional<engine::Vector3> GroundUnderHeldPointer(engine::World& world) {
  const engine::Input& input = world.input();
  if (!input.GetMouseButton() || world.Service<engine::InterfaceEvents>().PointerCapturedByInterface()) {
    return std::nullopt;
  }
  return GroundUnderScreenPoint(world, input.mousePosition());
}

std::optional<engine::Vector2> ScreenPointOf(engine::World& world, engine::Vector3 point) {
  const engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(point);
  if (screen.z <= 0) return std::nullopt;
  return engine::Vector2{screen.x, screen.y};
}
