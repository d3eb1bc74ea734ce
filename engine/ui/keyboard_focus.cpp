/*
 * Handles keyboard play in the BeforeStart phase, where Route turns keys into focus moves and
 * clicks. Moves choose among Reachable, which hit-tests each button's centre through
 * InterfaceEvents, so focus and pointer agree on what is in front. The steps share focused_, which
 * is set only in Focus, where the ring is also made, shown and hidden. Route's order matters: a
 * stale focus is dropped before keys are read, moves come before presses so a press acts on the
 * new focus, and the ring is placed last.
 */
#include "engine/ui/keyboard_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/logged_call.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Drawn above every screen and popup.
constexpr int kRingSortingOrder = 32000;
constexpr float kRingWidth = 4;  // screen pixels
constexpr Color kRingColor{1.0f, 0.85f, 0.1f, 1.0f};

// One answer for the whole group, so Return and Space going down in the same frame press the
// button once.
bool AnyKeyDown(const Input& input, std::initializer_list<std::string_view> keys) {
  return std::any_of(keys.begin(), keys.end(), [&input](std::string_view key) { return input.GetKeyDown(key); });
}

// The zero fallback looks like a real point in the screen's corner, so IsReachable checks for a
// RectTransform before it relies on the centre.
Vector2 CentreOf(const Button& button) {
  const auto* rect = button.gameObject().GetComponent<RectTransform>();
  return rect ? rect->screenRect().center() : Vector2{};
}

}  // namespace

KeyboardFocus::KeyboardFocus(World& world) : world_(world) {
  world_.AddSystem(FramePhase::BeforeStart, [this] { Route(); });
}

bool KeyboardFocus::IsReachable(const Button& button) const {
  if (!button.IsClickable() || !button.gameObject().GetComponent<RectTransform>()) return false;
  const Vector2 centre = CentreOf(button);
  const Screen& screen = world_.screen();
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.width) ||
      centre.y > static_cast<float>(screen.height)) {
    return false;
  }
  const Graphic* hit = world_.Service<InterfaceEvents>().GraphicAt(centre);
  // The hit is often a label or image inside the button, so the nearest Button at or above it is
  // compared. A popup over the centre gives another button or none, and the covered button drops
  // out.
  return hit && hit->gameObject().GetComponentInParent<Button>() == &button;
}

std::vector<Button*> KeyboardFocus::Reachable() const {
  std::vector<Button*> buttons;
  for (const auto& object : world_.objects()) {
    if (!object->isLive() || !object->activeInHierarchy()) continue;
    Button* button = object->GetComponent<Button>();
    if (button && IsReachable(*button)) buttons.push_back(button);
  }
  // Rows from the top (screen y points up): a button whose centre lies within the
  // height of the row's first button reads as beside it.
  const auto rectOf = [](const Button* b) { return b->gameObject().GetComponent<RectTransform>()->screenRect(); };
  std::stable_sort(buttons.begin(), buttons.end(),
                   [&](const Button* a, const Button* b) { return rectOf(a).yMax() > rectOf(b).yMax(); });
  // With a leader spanning y 100 to 140, a button centred at 110 joins its row and one centred at
  // 90 starts the next. Comparing with the leader, not the previous button, keeps a staircase of
  // buttons from merging into one row.
  for (std::size_t rowStart = 0; rowStart < buttons.size();) {
    const Rect leader = rectOf(buttons[rowStart]);
    std::size_t rowEnd = rowStart + 1;
    while (rowEnd < buttons.size() && CentreOf(*buttons[rowEnd]).y >= leader.y) ++rowEnd;
    std::stable_sort(buttons.begin() + static_cast<std::ptrdiff_t>(rowStart),
                     buttons.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                     [](const Button* a, const Button* b) { return CentreOf(*a).x < CentreOf(*b).x; });
    rowStart = rowEnd;
  }
  return buttons;
}

void KeyboardFocus::Route() {
  const Input& input = world_.input();
  // A focused button that went away (its popup closed) takes the focus with it.
  if (focused_ && !IsReachable(*focused_)) Focus(nullptr);
  if (input.GetKeyDown("Tab")) MoveInReadingOrder(1);
  if (input.GetKeyDown("Shift+Tab")) MoveInReadingOrder(-1);
  if (input.GetKeyDown("Right")) MoveToward({1, 0});
  if (input.GetKeyDown("Left")) MoveToward({-1, 0});
  if (input.GetKeyDown("Up")) MoveToward({0, 1});
  if (input.GetKeyDown("Down")) MoveToward({0, -1});
  if (AnyKeyDown(input, {"Return", "Enter", "Keypad Enter", "Space"})) PressFocused();
  if (input.GetKeyDown("Escape")) PressWayBack();
  PlaceRing();
}

void KeyboardFocus::MoveInReadingOrder(int step) {
  const std::vector<Button*> buttons = Reachable();
  if (buttons.empty()) return;
  const auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
  const int count = static_cast<int>(buttons.size());
  // Without a current focus in the list, a forward step starts at the first button and a backward
  // step at the last. Adding count keeps the remainder from going negative: with 3 buttons,
  // stepping back from 0 gives (0 - 1 + 3) % 3 = 2.
  const int index = at == buttons.end() ? (step > 0 ? 0 : count - 1)
                                        : (static_cast<int>(at - buttons.begin()) + step + count) % count;
  Focus(buttons[static_cast<std::size_t>(index)]);
}

void KeyboardFocus::MoveToward(Vector2 direction) {
  // With nothing focused there is no point to measure from, so whichever arrow was pressed picks
  // the first button in reading order.
  if (!focused_) {
    MoveInReadingOrder(1);
    return;
  }
  const Vector2 from = CentreOf(*focused_);
  Button* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (Button* candidate : Reachable()) {
    const Vector2 offset = CentreOf(*candidate) - from;
    const float along = offset.x * direction.x + offset.y * direction.y;
    if (candidate == focused_.get() || along <= 0) continue;
    // Straight ahead wins over a nearer button far to the side.
    const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
    // A button 100 pixels straight ahead costs 100, while one 40 ahead and 50 aside costs 140 and
    // loses. On equal costs the earlier one in reading order stays.
    const float cost = along + 2 * across;
    if (cost < bestCost) {
      bestCost = cost;
      best = candidate;
    }
  }
  if (best) Focus(best);
}

void KeyboardFocus::PressFocused() {
  if (Button* button = focused_.get()) world_.Service<InterfaceEvents>().Click(button->gameObject());
}

void KeyboardFocus::PressWayBack() {
  const std::vector<Graphic*> drawn = GraphicsInDrawOrder(world_);
  // Walks from the front-most graphic back and stops at the first reachable way back, so one
  // Escape leaves one screen at most.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    Button* button = (*it)->gameObject().GetComponentInParent<Button>();
    if (button && button->escapeCloses && IsReachable(*button)) {
      if (button->onEscape) {
        CallLoggingFailure(world_.log(), button->onEscape,
                           [button] { return "Exception in Escape of " + button->gameObject().name(); });
      } else {
        world_.Service<InterfaceEvents>().Click(button->gameObject());
      }
      return;
    }
  }
}

void KeyboardFocus::Focus(Button* button) {
  focused_ = button;
  if (button && !ring_) {
    GameObject& ring = world_.CreateObject("KeyboardFocusRing");
    ring.AddComponent<Canvas>().sortingOrder = kRingSortingOrder;
    world_.DontDestroyOnLoad(ring);
    for (int side = 0; side < 4; ++side) {
      GameObject& edge = world_.CreateObject("Edge", &ring);
      auto& rect = edge.AddComponent<RectTransform>();
      // Anchors and pivot in the lower-left corner make anchoredPosition the edge's own corner and
      // sizeDelta its whole size, the two values PlaceRing writes.
      rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
      Image& image = edge.AddComponent<Image>();
      image.color = kRingColor;
      // The ring is drawn above everything, so an edge that caught the pointer could hide a
      // neighbouring button's centre from the hit test.
      image.raycastTarget = false;
      ringSides_.push_back(&image);
    }
    ring_ = &ring;
  }
  if (GameObject* ring = ring_.get()) ring->SetActive(button != nullptr);
}

void KeyboardFocus::PlaceRing() {
  const Button* button = focused_.get();
  if (!button || !ring_ || ringSides_.size() != 4) return;
  const Rect r = button->gameObject().GetComponent<RectTransform>()->screenRect();
  const float w = kRingWidth;
  // Top, bottom, left, right, all outside the button. For a button at (100, 50) sized 200 by 40,
  // the top edge is at (96, 90) sized 208 by 4; the extra width fills the corners.
  const Rect sides[4] = {{r.x - w, r.yMax(), r.width + 2 * w, w},
                         {r.x - w, r.y - w, r.width + 2 * w, w},
                         {r.x - w, r.y, w, r.height},
                         {r.xMax(), r.y, w, r.height}};
  for (int i = 0; i < 4; ++i) {
    Image* image = ringSides_[static_cast<std::size_t>(i)].get();
    if (!image) continue;
    auto* rect = image->gameObject().GetComponent<RectTransform>();
    rect->anchoredPosition = {sides[i].x, sides[i].y};
    rect->sizeDelta = {sides[i].width, sides[i].height};
  }
}

}  // namespace engine
