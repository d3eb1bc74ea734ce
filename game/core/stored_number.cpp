/*
 * Reads one stored number for callers that know its type and range, repairing the setting as it
 * goes. A missing key gives the fallback and stores nothing; a value of another type is moved to a
 * key of its own; one out of range is replaced by the held value.
 */
#include "game/core/stored_number.h"

#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/world.h"
#include "engine/storage/aside_name.h"

namespace {

template <class Number>
Number ReadStored(engine::World& world, std::string_view key, PlayableRange<Number> range, Number fallback) {
  engine::Settings& settings = world.settings();
  const auto found = settings.values().find(key);
  if (found == settings.values().end()) return fallback;
  const Number* stored = std::get_if<Number>(&found->second);
  if (!stored) {
    const std::string aside =
        engine::UnreadableAsideName(key, [&settings](const std::string& name) { return settings.HasKey(name); });
    settings.MoveKey(key, aside);
    world.log().Write("Setting " + std::string(key) + " is stored as another type; kept it as " + aside + " and read " +
                      std::to_string(fallback));
    return fallback;
  }
  const Number held = HeldInRange(*stored, range, "Setting " + std::string(key), world.log());
  // With a range of 0 to 40, a stored 57 is read as 40 and set to 40, so the next read logs
  // nothing. NaN equals nothing, so it is replaced too.
  if (!(held == *stored)) {
    if constexpr (std::is_same_v<Number, int>) {
      settings.SetInt(key, held);
    } else {
      settings.SetFloat(key, held);
    }
  }
  return held;
}

}  // namespace

int ReadStoredInt(engine::World& world, std::string_view key, PlayableRange<int> range, int fallback) {
  return ReadStored(world, key, range, fallback);
}

float ReadStoredFloat(engine::World& world, std::string_view key, PlayableRange<float> range, float fallback) {
  return ReadStored(world, key, range, fallback);
}
