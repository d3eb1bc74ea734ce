#pragma once
// RawImage: shows a render texture in its rect, the picture a camera draws into it
// (a model standing in a frame of the interface). Without a texture, or while no
// shown camera draws into it, it shows nothing.

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  RawImage() : Graphic(false) {}

  std::optional<RenderTexture> texture;
};

}  // namespace engine
