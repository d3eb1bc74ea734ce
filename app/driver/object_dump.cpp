/*
 * Builds a JSON tree from a scene object by walking its children depth first. DumpObject writes
 * the object's own fields, lets AddInterface add what it shows on screen, then lists its
 * components and recurses. The JSON type keeps keys in insertion order, so the order of the
 * assignments is the order in the printed dump.
 */
#include "app/driver/object_dump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/interface_description.h"
#include "engine/ui/rect_transform.h"

namespace app {

namespace {

nlohmann::ordered_json VectorJson(engine::Vector3 v) { return {v.x, v.y, v.z}; }

// What an interface object shows: its label, its image's fill and colour, its button.
void AddInterface(const engine::GameObject& object, nlohmann::ordered_json& node) {
  // Each part is optional and its keys are written only when it is present, so a missing key means
  // the object has no such part.
  const engine::InterfaceDescription shown = engine::DescribeInterfaceObject(object);
  if (shown.text) node["text"] = *shown.text;
  if (shown.image) {
    const engine::Color& c = shown.image->color;
    node["fillAmount"] = shown.image->fillAmount;
    node["color"] = {c.r, c.g, c.b, c.a};
    node["imageEnabled"] = shown.image->enabled;
  }
  if (shown.buttonInteractable) node["interactable"] = *shown.buttonInteractable;
  // This writes the same key as the label above, so a TextMesh's text wins when an object has
  // both.
  if (const auto* worldText = object.GetComponent<engine::TextMesh>()) node["text"] = worldText->text;
  if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
    const engine::Rect r = rect->screenRect();
    node["screenRect"] = {r.x, r.y, r.width, r.height};
  }
}

}  // namespace

std::string ComponentTypeName(const engine::Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // __cxa_demangle returns memory from malloc, so the pointer must release it with free, not
  // delete. If it fails, the raw name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Namespaces are noise in a dump: "engine::BoxCollider" reads as "BoxCollider".
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

nlohmann::ordered_json DumpObject(const engine::GameObject& object) {
  nlohmann::ordered_json node;
  node["name"] = object.name();
  node["tag"] = object.tag();
  node["layer"] = object.layer();
  node["activeSelf"] = object.activeSelf();
  node["activeInHierarchy"] = object.activeInHierarchy();
  node["position"] = VectorJson(object.transform().position());
  AddInterface(object, node);
  // Starting from array() makes an object without components print [] instead of null; children
  // below do the same.
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  for (const auto& component : object.components()) {
    components.push_back({{"type", ComponentTypeName(*component)}, {"enabled", component->enabled()}});
  }
  node["components"] = std::move(components);
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  // Hidden children are not filtered out here; activeSelf and activeInHierarchy tell them apart.
  // The recursion ends at objects without children.
  for (const engine::GameObject* child : object.children()) children.push_back(DumpObject(*child));
  node["children"] = std::move(children);
  return node;
}

}  // namespace app
