#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

}  // namespace engine
