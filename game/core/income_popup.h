#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"
#include "engine/render/text_mesh.h"

// The small rising "+amount" over a monster that the gold tick just paid. It faces the
// main camera, waits 0.6 seconds, fades out in half a second and destroys itself.
class IncomePopUp : public engine::Component {
 public:
  // A popup from `GameValues::pfIncomePopUp` at `position`, unrotated and set up; null
  // when there is no central record or its template has no popup.
  static IncomePopUp* Create(engine::Vector3 position, double income);

  void Setup(double income);

  void Awake() override;
  void Update() override;

  engine::Ref<engine::TextMesh> textMesh;
  float disappearTimer = 0;
  engine::Color textColor;

 private:
  // The turn last given to face the camera, and what it came from: while the camera's
  // turn, the parent's placement and the turn itself stay, facing again changes nothing.
  struct Facing {
    engine::Quaternion camera;
    const engine::GameObject* parent;
    std::uint64_t parentStamp;
    engine::Quaternion local;
  };
  void Face(const engine::Camera& camera);

  std::optional<Facing> faced_;
};
