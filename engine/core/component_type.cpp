/*
 * Hands out type keys from zero upwards, one per call.
 */
#include "engine/core/component_type.h"

namespace engine::detail {

TypeKey NextTypeKey() {
  static TypeKey next = 0;
  return next++;
}

}  // namespace engine::detail
