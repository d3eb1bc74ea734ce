#pragma once
// Easing curves: map a tween's time fraction (0..1) to its value fraction (0..1).

namespace engine {

enum class Ease { Linear, OutQuad };

inline float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::OutQuad:
      return t * (2 - t);  // fast start, settles into the end value
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace engine
