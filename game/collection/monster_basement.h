#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "game/playground/monster_records.h"

// One slot of the showroom: a stand, a camera with the income and level texts, a
// pedestal and, once filled, the monster's model on the stand. The model and the
// pedestal show only while the collection screen does.
class MonsterBasement : public engine::Component {
 public:
  static constexpr float kModelForward = -0.4f;  // along world z from the slot

  engine::Ref<engine::GameObject> canvas;  // the collection screen
  std::optional<engine::RenderTexture> targetTexture;
  engine::Ref<engine::TextMesh> income;
  engine::Ref<engine::TextMesh> level;

  // Puts the record's model on the stand and writes its texts.
  void MakeModel(const Ally& ally);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 ModelPosition() const;
};
