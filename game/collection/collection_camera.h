#pragma once

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The camera over the showroom's slots: dragging the pointer up or down moves it along
// the slot rows, from the first row down to the last full one.
class CollectionCamera : public engine::Component {
 public:
  static constexpr float kPixelsPerUnit = -20;  // a drag of 20 pixels up moves one unit back

  float speed = 1;
  engine::Ref<engine::GameObject> canvas;
  engine::Vector3 originalPos;
  engine::Vector3 originalPosUi;
  engine::Vector2 touchPos;
  bool isDragging = false;

  // How far it may travel from its start: one row height per full row past the first.
  static float ScrollRange(float unitHeight, int entries);

  void Start() override;
  void Update() override;
};
