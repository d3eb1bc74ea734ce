#pragma once
// What an interface object shows, gathered for the driver's dump: each part is present
// only when the object has the component it comes from.

#include <optional>
#include <string>

#include "engine/base/color.h"

namespace engine {

class GameObject;

struct InterfaceDescription {
  std::optional<std::string> text;
  // An image's fill, tint and whether it is drawn.
  struct ImageState {
    float fillAmount;
    Color color;
    bool enabled;
  };
  std::optional<ImageState> image;
  std::optional<bool> buttonInteractable;
};

InterfaceDescription DescribeInterfaceObject(const GameObject& object);

}  // namespace engine
