// The engine's tests play the part of an app: before any test makes a world they give
// the engine the name, screen and layers of a sample game, as an app and its content
// do at start-up. Their expectations (data folders, screen-sized rectangles, layer
// masks) are written against these.

#include "engine/base/application.h"
#include "engine/render/layers.h"

namespace {

const bool kSampleApplicationDescribed = [] {
  engine::Application::Describe({"murkle-arena", 540, 960});
  engine::Layers::Declare(8, "Platform");
  engine::Layers::Declare(9, "Monster");
  engine::Layers::Declare(10, "Showroom");
  return true;
}();

}  // namespace
