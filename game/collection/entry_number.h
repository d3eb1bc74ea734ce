#pragma once

#include <optional>
#include <string_view>

#include "engine/fwd.h"

// The entry number a grid button carries as its name ("0", "1", ...); none for any
// other name.
std::optional<int> EntryNumber(std::string_view name);

// Moves an object and all its descendants to the layer, as every model shown in the
// browser is moved onto the layer of the interface's model camera.
void SetLayerRecursively(engine::GameObject& object, int layer);
