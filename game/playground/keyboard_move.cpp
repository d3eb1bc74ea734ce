/*
 * Turns two platform key presses into one played pointer drag. Update reads at most one platform
 * key a frame: the first press stores an occupied platform in picked_, the second clears it and
 * passes both numbers to Drag. Drag projects the two places to the screen and hands the steps to
 * the input's PlayGesture, so no monster is moved from here.
 */
#include "game/playground/keyboard_move.h"

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/playground_names.h"
#include "game/playground/platform.h"

namespace {

constexpr float kMonsterGrabHeight = 0.6f;  // the middle of a monster's collider
// Its own pointer, so a mouse resting beside it cannot take the drag over.
constexpr engine::PointerId kKeyboardPointer = -2;

engine::Vector2 ScreenPoint(const engine::Camera& camera, engine::Vector3 world) {
  const engine::Vector3 p = camera.WorldToScreenPoint(world);
  return {p.x, p.y};
}

}  // namespace

// "Keypad 1" loses its seven-character prefix and gives 1, while a bare "1" gives nothing; "B"
// gives 10 + 1 = 11. Longer names such as "Escape" fail the one-character test.
std::optional<int> KeyboardMove::PlatformOfKey(std::string_view key) {
  const bool keypad = key.starts_with("Keypad ");
  if (keypad) key.remove_prefix(7);
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  if (c >= '0' && c <= '9') {
    if (!keypad && c >= '1' && c <= '3') return std::nullopt;  // the upgrades' shortcuts
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') return 10 + (c - 'A');
  if (c >= 'a' && c <= 'f') return 10 + (c - 'a');
  return std::nullopt;
}

std::optional<int> KeyboardMove::PressedPlatform() const {
  const engine::Input& input = world().input();
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> names;
    for (const char c : std::string("0456789ABCDEF")) names.push_back(std::string(1, c));
    for (const char c : std::string("0123456789")) names.push_back("Keypad " + std::string(1, c));
    return names;
  }();
  // When several keys go down in one frame, the earliest in the list wins, so the top row and
  // letters come before the keypad.
  for (const std::string& key : keys) {
    if (input.GetKeyDown(key)) return PlatformOfKey(key);
  }
  return std::nullopt;
}

void KeyboardMove::Update() {
  engine::Input& input = world().input();
  if (input.GetKeyDown("Escape")) picked_.reset();
  const std::optional<int> platform = PressedPlatform();
  // A key pressed during a playing gesture or a held mouse button is dropped, but an earlier pick
  // stays.
  if (!platform || input.PlayingGesture() || input.GetMouseButton()) return;
  if (!picked_) {
    const engine::GameObject* source = FindPlatform(world(), *platform);
    if (source && source->childCount() > 0) picked_ = platform;
    return;
  }
  const int from = *picked_;
  // Cleared before the comparison, so the same key twice just cancels, and no pick outlives a Drag
  // that returns early.
  picked_.reset();
  if (from != *platform) Drag(from, *platform);
}

void KeyboardMove::Drag(int from, int to) {
  const engine::Camera* camera = engine::Camera::Main(world());
  const engine::GameObject* source = FindPlatform(world(), from);
  const engine::GameObject* target = FindPlatform(world(), to);
  // Checked again because the picked platform may have emptied between the two key presses.
  if (!camera || !source || !target || source->childCount() == 0) return;
  const engine::GameObject& standing = *source->GetChild(playground_names::kStandingMonster);
  const engine::Vector2 start =
      ScreenPoint(*camera, standing.transform().position() + engine::Vector3{0, kMonsterGrabHeight, 0});
  const engine::Vector2 end = ScreenPoint(*camera, target->transform().position());
  using Step = engine::Input::PointerStep;
  // The pointer rests over the monster first, as a hovering mouse does, then presses.
  std::vector<Step> steps{{Step::Kind::Move, start}, {Step::Kind::Press, start}};
  for (int i = 1; i <= kSlideFrames; ++i) {
    // The cast keeps the fraction from being an integer division: step 3 of 12 lies a quarter of
    // the way, and step 12 exactly on the release point.
    steps.push_back({Step::Kind::Move, start + (end - start) * (static_cast<float>(i) / kSlideFrames)});
  }
  steps.push_back({Step::Kind::Release, end});
  world().input().PlayGesture(std::move(steps), kKeyboardPointer);
}
