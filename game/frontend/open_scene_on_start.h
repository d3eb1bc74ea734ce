#pragma once
// OpenSceneOnStart: loads another scene as soon as its own scene starts (the start
// scene hands over to the playground this way until the hub and loading screen exist).

#include "engine/core/component.h"

class OpenSceneOnStart : public engine::Component {
 public:
  explicit OpenSceneOnStart(int sceneIndex = 0) : sceneIndex(sceneIndex) {}

  int sceneIndex;

  void Start() override;
};
