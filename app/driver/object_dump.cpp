#include "app/driver/object_dump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/game_object.h"

namespace app {

namespace {

std::vector<ComponentDescriber>& Describers() {
  static std::vector<ComponentDescriber> describers;
  return describers;
}

nlohmann::ordered_json VectorJson(engine::Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace

void AddComponentDescriber(ComponentDescriber describer) {
  Describers().push_back(std::move(describer));
}

std::string ComponentTypeName(const engine::Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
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
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  for (const auto& component : object.components()) {
    nlohmann::ordered_json entry{{"type", ComponentTypeName(*component)},
                                 {"enabled", component->enabled()}};
    for (const auto& describe : Describers()) describe(*component, entry);
    components.push_back(std::move(entry));
  }
  node["components"] = std::move(components);
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (const engine::GameObject* child : object.children()) children.push_back(DumpObject(*child));
  node["children"] = std::move(children);
  return node;
}

}  // namespace app
