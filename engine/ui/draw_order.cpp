#include "engine/ui/draw_order.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

void CollectGraphics(GameObject& node, bool isLayerRoot, std::vector<Graphic*>& drawn);

// The node's own graphics and its shown descendants', whatever the node's own flag.
// Walked every frame: no list of the node's graphics is made on the way.
void CollectSubtree(GameObject& node, std::vector<Graphic*>& drawn) {
  for (const auto& component : node.components()) {
    Graphic* graphic = component->type().As<Graphic>(*component);
    if (graphic && graphic->enabled() && graphic->rectTransform()) drawn.push_back(graphic);
  }
  for (GameObject* child : node.children()) CollectGraphics(*child, false, drawn);
}

void CollectGraphics(GameObject& node, bool isLayerRoot, std::vector<Graphic*>& drawn) {
  if (!node.activeSelf()) return;
  // A nested canvas is a layer of its own, sorted with the others.
  if (!isLayerRoot && node.GetComponent<Canvas>()) return;
  CollectSubtree(node, drawn);
}

void CollectInDrawOrder(World& world, std::vector<Graphic*>& drawn) {
  drawn.clear();
  std::vector<Canvas*> canvases = world.FindObjectsOfType<Canvas>();
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->enabled(); });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* canvas : canvases) CollectGraphics(canvas->gameObject(), true, drawn);
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(World& world) {
  std::vector<Graphic*> drawn;
  CollectInDrawOrder(world, drawn);
  return drawn;
}

void SubtreeGraphicsInDrawOrder(GameObject& root, std::vector<Graphic*>& drawn) {
  drawn.clear();
  CollectSubtree(root, drawn);
}

bool KeptDrawOrder::SameSortingOrders(World& world) {
  world.FindObjectsOfType(canvases_);
  bool same = canvases_.size() == sortingOrders_.size();
  sortingOrders_.resize(canvases_.size());
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    if (sortingOrders_[i] != canvases_[i]->sortingOrder) same = false;
    sortingOrders_[i] = canvases_[i]->sortingOrder;
  }
  return same;
}

const std::vector<KeptDrawOrder::Drawn>& KeptDrawOrder::Of(World& world) {
  const Stamp now{world.hierarchyGeneration(), world.TypeGeneration<Graphic>(), world.TypeGeneration<Canvas>(),
                  world.TypeGeneration<RectTransform>()};
  // Both always: the sorting orders are noted for the next frame too.
  const bool sameOrders = SameSortingOrders(world);
  if (!walked_ || now != stamp_ || !sameOrders) {
    CollectInDrawOrder(world, graphics_);
    drawn_.clear();
    for (Graphic* graphic : graphics_) drawn_.push_back({graphic, graphic->rectTransform()});
    stamp_ = now;
    walked_ = true;
  }
  return drawn_;
}

}  // namespace engine
