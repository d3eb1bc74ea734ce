#include "game/collection/entry_number.h"

#include <charconv>

#include "engine/core/game_object.h"

std::optional<int> EntryNumber(std::string_view name) {
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(name.data(), end, number);
  if (name.empty() || ec != std::errc() || ptr != end || number < 0) return std::nullopt;
  return number;
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
  if (layer < 0) return;  // a layer the content never declared: leave the objects where they are
  object.SetLayer(layer);
  for (engine::GameObject* child : object.children()) SetLayerRecursively(*child, layer);
}
