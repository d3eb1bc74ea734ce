#pragma once
// AnalyticsInit: starts the analytics service with data collection on. Kept across
// scene loads; a later copy removes itself on wake.

#include "engine/core/component.h"
#include "engine/core/ref.h"

class AnalyticsInit : public engine::Component {
 public:
  static inline engine::Ref<AnalyticsInit> instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
