/*
 * Copies the displayed state of an object's text, image and button into a plain value, leaving a
 * part unset where its component is absent.
 */
#include "engine/ui/interface_description.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

InterfaceDescription DescribeInterfaceObject(const GameObject& object) {
  InterfaceDescription description;
  if (const Text* text = object.GetComponent<Text>()) description.text = text->text;
  if (const Image* image = object.GetComponent<Image>()) {
    description.image = InterfaceDescription::ImageState{image->fillAmount(), image->color, image->enabled()};
  }
  if (const Button* button = object.GetComponent<Button>()) {
    // The button's own flag, not IsClickable: an inactive button can still report true.
    description.buttonInteractable = button->interactable;
  }
  return description;
}

}  // namespace engine
