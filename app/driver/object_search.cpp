/*
 * Searches the world's flat object list and reports matches as JSON or as pointers for other
 * commands. Each search skips objects that are no longer live, but keeps hidden ones. Type names
 * come from ComponentTypeName, so what a dump prints can be used as a search word.
 */
#include "app/driver/object_search.h"

#include <set>

#include "app/driver/driver.h"
#include "app/driver/object_dump.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace app {

namespace {

// The match is exact and case-sensitive, and it is on the component's own type: searching for a
// base class does not find its derived types.
bool CarriesType(const engine::GameObject& object, const std::string& type) {
  for (const auto& component : object.components()) {
    if (ComponentTypeName(*component) == type) return true;
  }
  return false;
}

nlohmann::ordered_json ComponentTypes(const engine::GameObject& object) {
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  for (const auto& component : object.components()) types.push_back(ComponentTypeName(*component));
  return types;
}

}  // namespace

std::string ObjectPath(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* up = object.parent(); up; up = up->parent()) {
    // Parents are put in front on the way up: "Monster", then "Platform 3/Monster", then
    // "Field/Platform 3/Monster". Siblings may share a name, so a path need not be unique.
    path = up->name() + "/" + path;
  }
  return path;
}

nlohmann::ordered_json ListRootObjects(const engine::World& world) {
  nlohmann::ordered_json roots = nlohmann::ordered_json::array();
  for (const auto& object : world.objects()) {
    // The list holds children as well, so having no parent is what marks a root.
    if (!object->isLive() || object->parent()) continue;
    roots.push_back({{"name", object->name()},
                     {"tag", object->tag()},
                     {"activeSelf", object->activeSelf()},
                     {"components", ComponentTypes(*object)},
                     {"childCount", object->childCount()}});
  }
  return roots;
}

nlohmann::ordered_json FindByComponentType(const engine::World& world, const std::string& type) {
  nlohmann::ordered_json found = nlohmann::ordered_json::array();
  for (const auto& object : world.objects()) {
    if (!object->isLive() || !CarriesType(*object, type)) continue;
    found.push_back({{"name", object->name()},
                     {"path", ObjectPath(*object)},
                     {"activeSelf", object->activeSelf()},
                     {"activeInHierarchy", object->activeInHierarchy()}});
  }
  nlohmann::ordered_json result{{"type", type}, {"objects", found}};
  if (found.empty()) {
    // The set drops repeats and sorts the names, so a type carried by many objects is listed once.
    std::set<std::string> carried;
    for (const auto& object : world.objects()) {
      if (!object->isLive()) continue;
      for (const auto& component : object->components()) {
        carried.insert(ComponentTypeName(*component));
      }
    }
    result["typesInScenes"] = carried;
  }
  return result;
}

engine::GameObject* AnyObjectNamed(engine::World& world, std::string_view name) {
  for (const auto& object : world.objects()) {
    if (object->isLive() && object->name() == name) return object.get();
  }
  return nullptr;
}

// Handlers can use the result without a null check: the exception ends the command and RunLine
// prints it as an error.
engine::GameObject& RequireObject(engine::World& world, std::string_view name) {
  engine::GameObject* object = AnyObjectNamed(world, name);
  if (!object) throw CommandError("the scene has no " + std::string(name));
  return *object;
}

// Null is accepted, so the result of AnyObjectNamed can be passed straight in. Only engine::Text
// counts; an object with just a TextMesh gives an empty string.
std::string TextOf(const engine::GameObject* object) {
  const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : std::string();
}

}  // namespace app
