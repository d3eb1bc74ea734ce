#include "engine/render/layers.h"

#include <array>

namespace engine {

namespace {

struct NamedLayer {
  int layer;
  std::string_view name;
};

constexpr std::array kNamedLayers{
    NamedLayer{0, "Default"},  NamedLayer{5, "UI"},        NamedLayer{8, "Platform"},
    NamedLayer{9, "Monster"},  NamedLayer{10, "Showroom"},
};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  for (const NamedLayer& entry : kNamedLayers) {
    if (entry.name == name) return entry.layer;
  }
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  for (const NamedLayer& entry : kNamedLayers) {
    if (entry.layer == layer) return entry.name;
  }
  return {};
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = Layers::NameToLayer(name);
    if (layer >= 0) mask.value |= std::uint32_t{1} << layer;
  }
  return mask;
}

}  // namespace engine
