#pragma once
// Describes a scene object and its subtree as JSON for the driver's dump command.

#include <functional>

#include <nlohmann/json.hpp>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace app {

// Adds what a component shows (a label's text, an image's fill) to its JSON entry.
using ComponentDescriber = std::function<void(const engine::Component&, nlohmann::ordered_json&)>;

void AddComponentDescriber(ComponentDescriber describer);
nlohmann::ordered_json DumpObject(const engine::GameObject& object);
std::string ComponentTypeName(const engine::Component& component);

}  // namespace app
