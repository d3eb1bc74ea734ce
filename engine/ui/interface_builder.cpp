/*
 * Builds interface objects in layers: AddRect creates the object and its placement, AddImage and
 * AddText put a graphic on it, and AddLabelledButton combines both. The new objects are owned by
 * the world, and callers get references for further setup.
 */
#include "engine/ui/interface_builder.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

GameObject& AddCanvas(World& world, const std::string& name, int sortingOrder) {
  GameObject& canvas = CreateScaledCanvas(world, name, sortingOrder, kReferenceCanvas);
  // The column is never wider than the reference, so following its width keeps the
  // whole layout on screen; a taller phone gains room between the top and bottom rows.
  auto& scaler = *canvas.GetComponent<CanvasScaler>();
  // Replaces the halfway match set by CreateScaledCanvas. A 1080 x 2400 screen is narrower than
  // the limit, so it keeps scale 1 and the layout gets 2400 units of height.
  scaler.widestAspect = kWidestCanvasAspect;
  scaler.matchWidthOrHeight = 0;
  return canvas;
}

GameObject& AddRect(World& world, GameObject& parent, const std::string& name, const Placement& placement) {
  GameObject& object = world.CreateObject(name, &parent);
  object.SetLayer(Layers::NameToLayer("UI"));
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = placement.anchor;
  rect.anchoredPosition = placement.position;
  rect.sizeDelta = placement.size;
  return object;
}

// The object must already have a RectTransform, as AddRect gives it. Its anchoredPosition is left
// unchanged.
void StretchToParent(GameObject& object) {
  auto& rect = *object.GetComponent<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
}

Image& AddImage(World& world, GameObject& parent, const std::string& name, const Placement& placement, Color color) {
  auto& image = AddRect(world, parent, name, placement).AddComponent<Image>();
  image.color = color;
  return image;
}

Text& AddText(World& world, GameObject& parent, const std::string& name, const Placement& placement,
              const std::string& text, int fontSize, Color color, TextAlignment alignment) {
  auto& label = AddRect(world, parent, name, placement).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  return label;
}

Button& AddLabelledButton(World& world, GameObject& parent, ButtonSpec spec) {
  Placement placement = spec.placement;
  // A height of 100 becomes 128; the width stays as given. The label below takes this raised size
  // too, so it spans the whole face.
  placement.size.y = std::max(placement.size.y, kMinButtonHeight);
  Image& face = AddImage(world, parent, spec.name, placement, spec.look.face);
  GameObject& object = face.gameObject();
  const std::string labelName = spec.labelName.empty() ? spec.name + "Label" : spec.labelName;
  AddText(world, object, labelName, {{0.5f, 0.5f}, {0, 0}, placement.size}, spec.label, spec.look.fontSize,
          spec.look.label);
  auto& button = object.AddComponent<Button>();
  button.escapeCloses = spec.wayBack;
  // An empty function is not added, because calling it would throw and log a failure at each
  // click.
  if (spec.onClick) button.onClick.AddListener(std::move(spec.onClick));
  return button;
}

}  // namespace engine
