#pragma once
// Named layers. Every scene object sits on one of 32 layers (0..31); ray casts and
// cameras select objects by a mask of layers. The names below are the only ones the
// game knows; a new layer is one more line in the table in layers.cpp.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;

  // -1 for a name that is not in the table.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string_view LayerToName(int layer);
};

// A set of layers, one bit per layer.
struct LayerMask {
  std::uint32_t value = 0;

  static constexpr LayerMask Everything() { return {~std::uint32_t{0}}; }
  // Unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);

  bool Contains(int layer) const {
    return layer >= 0 && layer < Layers::kCount && (value >> layer & 1u) != 0;
  }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
