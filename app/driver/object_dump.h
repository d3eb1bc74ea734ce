#pragma once
// Describes a scene object and its subtree as JSON for the driver's dump command.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/fwd.h"

namespace app {

nlohmann::ordered_json DumpObject(const engine::GameObject& object);
std::string ComponentTypeName(const engine::Component& component);

}  // namespace app
