#pragma once
// AppTracking: the place for an app-tracking consent request; this game asks for none,
// so its start hook does nothing.

#include "engine/core/component.h"

class AppTracking : public engine::Component {
 public:
  void Start() override {}
};
