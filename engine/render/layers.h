#pragma once
// Named layers. Every scene object sits on one of 32 layers (0..31); ray casts and
// cameras select objects by a mask of layers. The engine names layer 0 "Default" and
// layer 5 "UI"; a game's content declares its own layers at start-up.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;

  // Names a layer. Declaring a name again on its own layer changes nothing; a layer
  // out of range, an empty name, a layer already named otherwise or a name already
  // on another layer throws std::invalid_argument.
  static void Declare(int layer, std::string_view name);
  // -1 for a name that is not declared.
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

  bool Contains(int layer) const { return layer >= 0 && layer < Layers::kCount && (value >> layer & 1u) != 0; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
