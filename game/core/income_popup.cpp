/*
 * Create spawns the popup from the central record's template, and Setup gives it text, colour and
 * timer. Each Update then raises it, turns it to the camera and runs the timer down; after that it
 * lowers the alpha until the object is destroyed. Without a main camera Update returns first, so
 * the popup neither moves nor ages.
 */
#include "game/core/income_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/core/game_values.h"

namespace {

constexpr float kRiseSpeed = 2;  // units per second
constexpr float kShownSeconds = 0.6f;
constexpr float kFadeSpeed = 2;  // alpha per second

}  // namespace

IncomePopUp* IncomePopUp::Create(engine::Vector3 position, double income) {
  GameValues* values = GameValues::values.get();
  if (!values || !values->pfIncomePopUp) return nullptr;
  engine::GameObject& object =
      values->world().Instantiate(values->pfIncomePopUp, position, engine::Quaternion::identity());
  auto* popup = object.GetComponent<IncomePopUp>();
  if (popup) popup->Setup(income);
  return popup;
}

void IncomePopUp::Setup(double income) {
  if (textMesh) {
    // Appended rather than "+" + text, which GCC 12 misreads as an overlapping copy.
    textMesh->text = std::string("+").append(GameValues::FormatNumber(income));
    textColor = textMesh->color;
  }
  disappearTimer = kShownSeconds;
}

void IncomePopUp::Awake() { textMesh = gameObject().GetComponentInChildren<engine::TextMesh>(true); }

void IncomePopUp::Face(const engine::Camera& camera) {
  engine::Transform& placement = transform();
  const engine::Quaternion turn = camera.transform().rotation();
  const engine::GameObject* parent = gameObject().parent();
  const std::uint64_t parentStamp = parent ? parent->transform().placementStamp() : 0;
  if (faced_ && faced_->camera == turn && faced_->parent == parent && faced_->parentStamp == parentStamp &&
      faced_->local == placement.localRotation()) {
    return;
  }
  placement.SetRotation(turn);
  // The local rotation is read back after the turn, so a later change made elsewhere no longer
  // matches and Face turns the popup again.
  faced_ = Facing{turn, parent, parentStamp, placement.localRotation()};
}

void IncomePopUp::Update() {
  engine::Camera* camera = engine::Camera::Main(world());
  if (!camera) return;
  const float dt = world().clock().deltaTime();
  engine::Transform& placement = transform();
  placement.Translate({0, kRiseSpeed * dt, 0});
  Face(*camera);

  disappearTimer -= dt;
  if (disappearTimer >= 0) return;
  // The frame that takes the timer below zero already fades by its whole dt: with 0.05 left and dt
  // 0.1, alpha drops by 0.2.
  textColor.a -= kFadeSpeed * dt;
  if (textMesh) textMesh->color = textColor;
  if (textColor.a < 0) world().Destroy(gameObject());
}
