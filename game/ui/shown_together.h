#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

// Shows and hides another object together with its own: for a part of a set that must
// live apart from it (on a layer of its own) yet come and go with it.
class ShownTogether : public engine::Component {
 public:
  engine::Ref<engine::GameObject> partner;

  void OnEnable() override;
  void OnDisable() override;
};
