/*
 * Registers browser callbacks and translates their events into calls on the engine's input and
 * life cycle. The callbacks receive the PageInput as user data and ask it for the current world on
 * each event, so a replaced world needs no new registration. Mouse and touch positions pass
 * through ToScreen, and hiding or showing the page goes through PageShown, which drops repeats.
 * The pagehide event comes in through an exported C function and a file-level pointer, so it
 * reaches one PageInput at a time.
 */
#include "app/web/page_input.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "app/frontend/finger_feed.h"
#include "engine/core/world.h"

namespace app {

namespace {

PageInput* listening = nullptr;  // pagehide arrives through JavaScript, not html5.h

// clang-format off
EM_JS(void, ListenForPageHide, (), {
  window.addEventListener('pagehide', () => Module.ccall('murkle_page_hidden', null, [], []));
});
// clang-format on

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
  auto& input = *static_cast<PageInput*>(user);
  engine::Input& in = input.world().input();
  const PageInput::Point p = input.ToScreen(event->targetX, event->targetY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event->button == 0) in.PressPointer({p.x, p.y});
      break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (event->button == 0) in.ReleasePointer({p.x, p.y});
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      in.MovePointer({p.x, p.y});
      break;
    default:
      break;
  }
  // EM_TRUE makes Emscripten call preventDefault, so a drag on the canvas does not start a text
  // selection.
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
  auto& input = *static_cast<PageInput*>(user);
  engine::TouchPhase phase = engine::TouchPhase::Moved;
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) phase = engine::TouchPhase::Began;
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) phase = engine::TouchPhase::Ended;
  if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) phase = engine::TouchPhase::Canceled;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The list also holds fingers that did not change; feeding those would repeat a phase, such as
    // a second Began for a finger already down.
    if (!touch.isChanged) continue;
    const PageInput::Point p = input.ToScreen(touch.targetX, touch.targetY);
    FeedFinger(input.world().input(), touch.identifier, {p.x, p.y}, phase);
  }
  // Handled here: the browser neither scrolls nor makes mouse events of it.
  return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* user) {
  auto& input = *static_cast<PageInput*>(user);
  // Browsers count pixels down the page; the engine counts turns away from the player.
  constexpr double kPixelsPerTurn = 100;
  // A deltaY of 250 pixels becomes -2.5 turns.
  input.world().input().ScrollWheel(
      {static_cast<float>(-event->deltaX / kPixelsPerTurn), static_cast<float>(-event->deltaY / kPixelsPerTurn)});
  return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* user) {
  // A held key keeps sending keydown; only the first one counts as a press.
  if (event->repeat) return EM_FALSE;
  auto& input = *static_cast<PageInput*>(user);
  // The one chord the game reads: the focus walking backwards.
  const std::string key = KeyName(event->key);
  input.world().input().PressKey(event->shiftKey && key == "Tab" ? "Shift+Tab" : key);
  return EM_FALSE;  // the browser's own keys (reload, zoom) keep working
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
  static_cast<PageInput*>(user)->PageShown(!event->hidden);
  return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
  auto& input = *static_cast<PageInput*>(user);
  // The release of a press held now may never arrive.
  input.world().input().CancelPointer();
  // Blur alone does not pause, since a page can lose the keyboard and still be in view; PageShown
  // does the pausing.
  input.world().ApplicationFocus(false);
  return EM_FALSE;
}

EM_BOOL OnFocus(int, const EmscriptenFocusEvent*, void* user) {
  static_cast<PageInput*>(user)->world().ApplicationFocus(true);
  return EM_FALSE;
}

}  // namespace

// Renamed keys are looked up first, then one-byte names are upper-cased, so "a" and "A" both give
// "A". Longer names such as "Tab", and letters of several bytes, pass through unchanged.
std::string KeyName(const std::string& browserKey) {
  static const std::map<std::string, std::string> kRenamed = {
      {"Enter", "Return"},   {" ", "Space"},          {"ArrowUp", "Up"}, {"ArrowDown", "Down"},
      {"ArrowLeft", "Left"}, {"ArrowRight", "Right"}, {"Esc", "Escape"}};
  if (auto found = kRenamed.find(browserKey); found != kRenamed.end()) return found->second;
  if (browserKey.size() == 1)
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(browserKey[0]))));
  return browserKey;
}

PageInput::PageInput(std::function<engine::World&()> world, std::string canvas)
    : world_(std::move(world)), canvas_(std::move(canvas)) {
  // The browser side keeps `this` as user data from here on, so the object has to stay at one
  // address until its destructor runs.
  const char* target = canvas_.c_str();
  emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(target, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(target, this, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_wheel_callback(target, this, EM_TRUE, OnWheel);
  // Keys are taken from the window because a canvas receives them only while it has the focus
  // itself.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
  listening = this;
  ListenForPageHide();
}

PageInput::~PageInput() {
  // The JavaScript pagehide listener stays on the window, and this null is what keeps it from
  // reaching a destroyed object.
  listening = nullptr;
  emscripten_html5_remove_all_event_listeners();
}

void PageInput::PageShown(bool shown) {
  // Leaving a page can bring both a visibility change and pagehide; the second finds the state
  // already set and must not pause the game again.
  if (shown == !hidden_) return;
  hidden_ = !shown;
  engine::World& w = world();
  // The two branches mirror each other: focus is lost before the pause and regained after it ends.
  // The held press is dropped first, as its release may not reach a hidden page.
  if (hidden_) {
    w.input().CancelPointer();
    w.ApplicationFocus(false);
    w.ApplicationPause(true);
  } else {
    w.ApplicationPause(false);
    w.ApplicationFocus(true);
  }
}

PageInput::Point PageInput::ToScreen(double cssX, double cssY) const {
  double cssWidth = 1, cssHeight = 1;
  int width = 1, height = 1;
  emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
  emscripten_get_canvas_element_size(canvas_.c_str(), &width, &height);
  // The canvas may be laid out at another size than its pixel buffer: 800 CSS pixels over 1600
  // buffer pixels give a scale of 2. The lower bound of 1 avoids dividing by zero when the canvas
  // has no layout size.
  const double sx = width / std::max(cssWidth, 1.0), sy = height / std::max(cssHeight, 1.0);
  // y is flipped: with a height of 1200 and a scale of 2, a cssY of 100 becomes 1000.
  return {static_cast<float>(cssX * sx), static_cast<float>(height - cssY * sy)};
}

}  // namespace app

// Called by the page's pagehide listener: the tab is being left or closed.
extern "C" EMSCRIPTEN_KEEPALIVE void murkle_page_hidden() {
  if (app::listening) app::listening->PageShown(false);
}
