#pragma once
// A colour with channels from 0 to 1, shared by figures, world texts and widgets.

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
};

}  // namespace engine
