/*
 * Keeps one process-wide table of layer names, indexed by layer number, and turns names into
 * numbers and masks by searching it. An empty string marks a free slot. Declare only ever fills
 * free slots, so a name once given stays with its layer.
 */
#include "engine/render/layers.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

using LayerNames = std::array<std::string, Layers::kCount>;

LayerNames& Names() {
  // Built on first use, so a Declare during static initialization already finds the engine's own
  // names in place.
  static LayerNames names = [] {
    LayerNames engineLayers;
    engineLayers[0] = "Default";
    engineLayers[5] = "UI";
    return engineLayers;
  }();
  return names;
}

}  // namespace

void Layers::Declare(int layer, std::string_view name) {
  const std::string shown = "layer " + std::to_string(layer) + " \"" + std::string(name) + "\"";
  if (layer < 0 || layer >= kCount) throw std::invalid_argument(shown + ": no such layer");
  if (name.empty()) throw std::invalid_argument(shown + ": a layer needs a name");
  std::string& slot = Names()[static_cast<size_t>(layer)];
  // Must come before the two checks below, which would both reject a repeated declaration.
  if (slot == name) return;
  if (!slot.empty()) throw std::invalid_argument(shown + ": the layer is already \"" + slot + "\"");
  if (NameToLayer(name) >= 0) {
    throw std::invalid_argument(shown + ": the name is already layer " + std::to_string(NameToLayer(name)));
  }
  slot = name;
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first free layer.
  if (name.empty()) return -1;
  const LayerNames& names = Names();
  for (int layer = 0; layer < kCount; ++layer) {
    if (names[static_cast<size_t>(layer)] == name) return layer;
  }
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  // The view points into the table; it stays valid because a named slot is not rewritten.
  return Names()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = Layers::NameToLayer(name);
    // The shifted one is unsigned so that layer 31 fits. "Default" and "UI" together give 1 | 32 =
    // 33.
    if (layer >= 0) mask.value |= std::uint32_t{1} << layer;
  }
  return mask;
}

}  // namespace engine
