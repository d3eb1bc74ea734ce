#pragma once
// What a tester cannot guess from outside: the root objects of the loaded scenes, and
// every object that carries a component of a given type, for the driver.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/fwd.h"

namespace app {

// The names from the root down, joined by "/": "Field/Platform 3/Monster".
std::string ObjectPath(const engine::GameObject& object);

// Each root object, shown or hidden: name, tag, active flag, component types and the
// number of children, in creation order.
nlohmann::ordered_json ListRootObjects(const engine::World& world);

// Each object with a component whose type name (as dumps show it, without
// namespaces) is `type`: its name, path and active flags, in creation order. When
// none is found the type names the scenes do carry come along, to catch a misspelling.
nlohmann::ordered_json FindByComponentType(const engine::World& world, const std::string& type);

}  // namespace app
