#pragma once
// What a tester cannot guess from outside: the root objects of the loaded scenes, and
// every object that carries a component of a given type, for the driver; and the
// lookups of shown or hidden objects the command families share.

#include <string>
#include <string_view>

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

// The first live object of that name, shown or not (unlike World::Find); null if none.
engine::GameObject* AnyObjectNamed(engine::World& world, std::string_view name);
// The same, or a CommandError "the scene has no NAME".
engine::GameObject& RequireObject(engine::World& world, std::string_view name);
// The text of the object's label; empty without one.
std::string TextOf(const engine::GameObject* object);

}  // namespace app
