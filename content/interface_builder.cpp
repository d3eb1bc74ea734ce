/*
 * Creates interface objects in canvas units. AddImage and AddText go through AddRect, so they
 * share its layer and placement rules, and then add their own component.
 */
#include "content/interface_builder.h"

#include "engine/render/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/world.h"

namespace content {

engine::GameObject& AddCanvas(engine::World& world, const std::string& name, int sortingOrder) {
  return engine::CreateScaledCanvas(world, name, sortingOrder, {1080, 1920});
}

engine::GameObject& AddRect(engine::World& world, engine::GameObject& parent, const std::string& name,
                            const Placement& placement) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  object.SetLayer(engine::Layers::NameToLayer("UI"));
  auto& rect = object.AddComponent<engine::RectTransform>();
  // Both anchors sit on one point, so sizeDelta is the plain size whatever the parent measures: a
  // {480, 120} label stays that size in any panel.
  rect.anchorMin = rect.anchorMax = placement.anchor;
  rect.anchoredPosition = placement.position;
  rect.sizeDelta = placement.size;
  return object;
}

// The object must already have a RectTransform, since the result of the lookup is used unchecked.
// The anchored position is left alone, so a rect placed off its anchor would cover its parent's
// area shifted by that offset.
void StretchToParent(engine::GameObject& object) {
  auto& rect = *object.GetComponent<engine::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
}

engine::Image& AddImage(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const Placement& placement, engine::Color color) {
  auto& image = AddRect(world, parent, name, placement).AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& AddText(engine::World& world, engine::GameObject& parent, const std::string& name,
                      const Placement& placement, const std::string& text, int fontSize,
                      engine::Color color, engine::TextAlignment alignment) {
  auto& label = AddRect(world, parent, name, placement).AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  return label;
}

}  // namespace content
