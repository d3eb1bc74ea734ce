/*
 * Limits an image's fill before storing it.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

// 1.25 is stored as 1, -0.5 as 0.
void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace engine
