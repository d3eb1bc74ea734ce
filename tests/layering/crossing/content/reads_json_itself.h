#pragma once
// Probe: content reading JSON past the engine's JSON layer.
#include <nlohmann/json.hpp>
