/*
 * Feeds hand-made SDL events to SdlInput and checks what the game's world then reports: pointer,
 * touches, keys, and focus or pause hooks. No SDL window is opened; its size is passed with each
 * event. One SdlInput and one World last through a test because an event's effect depends on those
 * before it, such as a mouse already held. World steps between events put a press and its release
 * in different frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/sdl_input.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace app {
namespace {

// Builds a left button event in window coordinates, with y growing downwards. Device 0 stands for
// a real mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.which = 0;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// Builds a touch event. SDL gives finger positions as fractions of the window from its top left,
// so (0.25, 0.75) in a 540 x 960 window is 135 across and 720 down, or 240 from the bottom.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

TEST(SdlInput, MousePointsBecomeDrawablePixelsFromTheBottomLeft) {
  engine::World world;
  world.screen() = {1080, 1920};  // a high-DPI drawable twice the window's size
  const WindowSize window{540, 960};
  SdlInput input;
  input.Apply(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 60), world, window);
  EXPECT_TRUE(world.input().GetMouseButtonDown());
  EXPECT_TRUE(world.input().GetMouseButton());
  // The drawable is twice the window, so (100, 60) becomes (200, 120) from the top, which is y
  // 1800 from the bottom.
  EXPECT_EQ(world.input().mousePosition(), (engine::Vector2{200, 1920 - 120}));
  world.Step(1.0f / 60);
  input.Apply(MouseButton(SDL_MOUSEBUTTONUP, 540, 960), world, window);
  EXPECT_TRUE(world.input().GetMouseButtonUp());
  EXPECT_FALSE(world.input().GetMouseButton());
  // The window's bottom right corner: full width, and height zero when measured from the bottom.
  EXPECT_EQ(world.input().mousePosition(), (engine::Vector2{1080, 0}));
}

TEST(SdlInput, TheFirstFingerIsThePrimaryPointerAndASecondOneOnlyATouch) {
  engine::World world;
  world.screen() = {540, 960};
  const WindowSize window{540, 960};
  SdlInput input;
  input.Apply(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), world, window);
  input.Apply(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f), world, window);
  // Still the first finger's point; the second would have moved it to (486, 864).
  EXPECT_EQ(world.input().mousePosition(), (engine::Vector2{135, 240}));
  EXPECT_EQ(world.input().touchCount(), 2);
  input.Apply(Finger(SDL_FINGERUP, 8, 0.9f, 0.1f), world, window);
  EXPECT_TRUE(world.input().GetMouseButton()) << "the second finger lifting leaves the first held";
  input.Apply(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), world, window);
  EXPECT_TRUE(world.input().GetMouseButtonUp());
  // The release carries its own position, and the pointer follows it there without a motion event.
  EXPECT_EQ(world.input().mousePosition(), (engine::Vector2{270, 480}));
}

TEST(SdlInput, AFingerWhileTheMouseIsHeldStartsNothingAndEndsNothing) {
  engine::World world;
  world.screen() = {540, 960};
  const WindowSize window{540, 960};
  SdlInput input;
  input.Apply(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), world, window);
  // Ends the frame of the mouse press, so the check for a new press below can only be about the
  // finger.
  world.Step(1.0f / 60);
  input.Apply(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), world, window);
  EXPECT_FALSE(world.input().GetMouseButtonDown());
  input.Apply(Finger(SDL_FINGERMOTION, 7, 0.6f, 0.6f), world, window);
  input.Apply(Finger(SDL_FINGERUP, 7, 0.6f, 0.6f), world, window);
  EXPECT_FALSE(world.input().GetMouseButtonUp());
  EXPECT_TRUE(world.input().GetMouseButton());
  // The mouse's own point, 960 - 100 = 860 from the bottom. The finger's last position would have
  // given (324, 384).
  EXPECT_EQ(world.input().mousePosition(), (engine::Vector2{100, 860}));
  input.Apply(MouseButton(SDL_MOUSEBUTTONUP, 120, 100), world, window);
  EXPECT_TRUE(world.input().GetMouseButtonUp());
}

TEST(SdlInput, LosingFocusMidPressEndsThePressSoTheNextOneCounts) {
  engine::World world;
  // The world's screen size is left as it is, since this test checks presses and not positions.
  SdlInput input;
  input.Apply(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), world, {540, 960});
  world.Step(1.0f / 60);
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.Apply(focusLost, world, {540, 960});
  // No finger-up event was sent: the focus loss alone has to release the pointer.
  EXPECT_TRUE(world.input().GetMouseButtonUp());
  world.Step(1.0f / 60);
  input.Apply(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), world, {540, 960});
  EXPECT_TRUE(world.input().GetMouseButtonDown()) << "the finger's lost release locks nothing out";
}

TEST(SdlInput, TouchGeneratedMouseEventsAreNotCountedTwice) {
  engine::World world;
  SdlInput input;
  SDL_Event synthetic = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  // SDL marks the mouse events it makes out of touches with this id. The finger event already
  // brings the press, so taking both would count one touch twice.
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  input.Apply(synthetic, world, {540, 960});
  EXPECT_FALSE(world.input().GetMouseButtonDown());
}

// Records the application hooks the game receives, in order.
class ApplicationHooks : public engine::Component {
 public:
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "focus lost"); }
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  std::vector<std::string> heard;
};

// Wraps a window event code in the SDL_WINDOWEVENT that carries it.
SDL_Event WindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

TEST(SdlInput, WindowEventsReachTheGameAsFocusAndPause) {
  engine::World world;
  SdlInput input;
  auto& hooks = world.CreateObject("Listener").AddComponent<ApplicationHooks>();
  for (Uint8 event :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
        SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MOVED}) {
    input.Apply(WindowEvent(event), world, {540, 960});
  }
  // A second minimise or restore in a row is no second pause or resume; a move is nothing.
  EXPECT_EQ(hooks.heard, (std::vector<std::string>{"focus lost", "focus", "pause", "resume"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // A quit request comes back in Apply's result, for the caller to act on.
  EXPECT_TRUE(input.Apply(quit, world, {540, 960}).closeRequested);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  input.Apply(key, world, {540, 960});
  // The game asks for keys by name, so the SDL key code must arrive as "Escape".
  EXPECT_TRUE(world.input().GetKeyDown("Escape"));
}

}  // namespace
}  // namespace app
