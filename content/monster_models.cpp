#include "content/monster_models.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "content/button_looks.h"
#include "content/figure_piece.h"
#include "content/looping_controller.h"
#include "content/style_table.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/render/layers.h"
#include "engine/render/text_mesh.h"
#include "game/core/playground_names.h"
#include "game/playground/turn_off_tool.h"

namespace content {

namespace {

// Bigger monsters for higher levels, but never so big that they cover their neighbours.
float BodySize(int level) { return std::min(0.7f + 0.025f * static_cast<float>(level), 1.3f); }

engine::Color Darker(engine::Color c) { return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a}; }

// What a level wears beyond its body: every third level (one of each body shape) the
// figure gains a part, so it grows with its level and each level differs from every
// other by its outline, not only by its colour (see allies.tsv).
struct Parts {
  bool ears = false, feet = false, horns = false, arms = false, crest = false, wings = false;
};

Parts PartsOf(int level) {
  static constexpr Parts kByTier[] = {
      {},
      {.ears = true},
      {.feet = true},
      {.ears = true, .feet = true},
      {.feet = true, .horns = true},
      {.feet = true, .horns = true, .arms = true},
      {.feet = true, .arms = true, .crest = true},
      {.feet = true, .horns = true, .arms = true, .crest = true},
      {.feet = true, .horns = true, .arms = true, .wings = true},
      {.feet = true, .horns = true, .arms = true, .crest = true, .wings = true},
  };
  constexpr int kTiers = static_cast<int>(std::size(kByTier));
  return kByTier[std::clamp((level - 1) / 3, 0, kTiers - 1)];
}

engine::Color Lighter(engine::Color c) { return {0.5f + c.r * 0.5f, 0.5f + c.g * 0.5f, 0.5f + c.b * 0.5f, c.a}; }

// The parts stick out past the body on the sides, at the top and at the foot, so they
// change the figure's outline from any side the game shows it. They hang on the body,
// whose centre stands `s` / 2 above the model's foot, and so pop in with it.
void AddParts(engine::World& world, engine::GameObject& body, const Parts& parts, float s, engine::Color color) {
  engine::GameObject& model = world.CreateObject("Parts", &body);
  model.transform().SetLocalPosition({0, -s / 2, 0});
  const engine::Color dark = Darker(color);
  const engine::Color light = Lighter(color);
  using engine::FigureShape;
  for (const float side : {-1.0f, 1.0f}) {
    if (parts.ears) {
      AddFigure(world, model, "Ear", FigureShape::Sphere, light, {0.3f * s, 0.3f * s, 0.2f * s},
                {side * 0.34f * s, 1.0f * s, 0});
    }
    if (parts.horns) {
      AddFigure(world, model, "Horn", FigureShape::Cylinder, kEyeWhite, {0.1f * s, 0.4f * s, 0.1f * s},
                {side * 0.24f * s, 1.12f * s, 0});
    }
    if (parts.feet) {
      AddFigure(world, model, "Foot", FigureShape::Box, dark, {0.32f * s, 0.16f * s, 0.4f * s},
                {side * 0.46f * s, 0.08f * s, 0.08f * s});
    }
    if (parts.arms) {
      AddFigure(world, model, "Arm", FigureShape::Sphere, light, {0.26f * s, 0.26f * s, 0.26f * s},
                {side * 0.64f * s, 0.34f * s, 0.05f * s});
    }
    if (parts.wings) {
      AddFigure(world, model, "Wing", FigureShape::Box, light, {0.5f * s, 0.38f * s, 0.06f * s},
                {side * 0.78f * s, 0.8f * s, -0.2f * s});
    }
  }
  if (parts.crest) {
    AddFigure(world, model, "Crest", FigureShape::Box, dark, {0.12f * s, 0.34f * s, 0.5f * s}, {0, 1.12f * s, 0});
  }
}

// One looping idle clip: models breathe on the field; the battle adds its own states.
std::shared_ptr<const engine::AnimatorController> IdleController() {
  static const auto controller = LoopingController("Idle", 1.2f);
  return controller;
}

}  // namespace

void LevelBadge::Start() {
  // By now the screen that shows the model has moved it onto its own layer.
  if (gameObject().layer() == engine::Layers::NameToLayer(playground_names::kCanvasCamLayer)) {
    gameObject().SetActive(false);
  }
}

engine::ObjectTemplate MonsterModel(const LadderRow& row, bool showLevel) {
  return {[row, showLevel](engine::World& world) -> engine::GameObject& {
    const float size = BodySize(row.level);
    engine::GameObject& model = world.CreateObject("Model " + row.name);
    engine::GameObject& body =
        AddFigure(world, model, "Body", row.shape, row.color, {size, size, size}, {0, size / 2, 0});

    engine::GameObject& face = world.CreateObject("Face", &model);
    // The monster turns its model half round to face the camera, so the face is on +z.
    face.transform().SetLocalPosition({0, size * 0.62f, size * 0.42f});
    const float eye = size * 0.22f;
    AddFigure(world, face, "Eye", engine::FigureShape::Sphere, kEyeWhite, {eye, eye, eye}, {-size * 0.18f, 0, 0});
    AddFigure(world, face, "Eye", engine::FigureShape::Sphere, kEyeWhite, {eye, eye, eye}, {size * 0.18f, 0, 0});

    engine::GameObject& prop = AddFigure(world, model, "Prop", engine::FigureShape::Box, Darker(row.color),
                                         {size * 0.18f, size * 0.7f, size * 0.18f}, {size * 0.62f, size * 0.45f, 0});
    engine::GameObject& hitPoint = world.CreateObject("HitPoint", &model);
    hitPoint.transform().SetLocalPosition({0, size / 2, 0});
    engine::GameObject& fireLow = AddFigure(world, model, "FireLow", engine::FigureShape::Sphere, kFireLow,
                                            {size * 1.15f, size * 0.35f, size * 1.15f}, {0, 0.05f, 0});
    engine::GameObject& fireHigh = AddFigure(world, model, "FireHigh", engine::FigureShape::Sphere, kFireHigh,
                                             {size * 1.35f, size * 0.6f, size * 1.35f}, {0, 0.1f, 0});
    fireLow.SetActive(false);
    fireHigh.SetActive(false);
    if (showLevel) {
      engine::GameObject& label = world.CreateObject("Level", &model);
      label.transform().SetLocalPosition({0, size + 0.22f, 0});
      auto& text = label.AddComponent<engine::TextMesh>();
      text.text = std::to_string(row.level);
      text.color = kText;
      text.characterSize = 0.36f;
      text.boxWidth = 0.62f;
      text.plate = kLevelBadge;
      label.AddComponent<LevelBadge>();
    }

    AddParts(world, body, PartsOf(row.level), size, row.color);
    // A figure pops in where it appears: a spawn, a merge's new monster, a reveal.
    body.AddComponent<PulseScale>();
    body.AddComponent<engine::Animator>().controller = PopInOnce();

    auto& tool = model.AddComponent<TurnOffTool>(std::vector<engine::Ref<engine::GameObject>>{&prop});
    tool.fire1s = {&fireLow};
    tool.fire2s = {&fireHigh};
    model.AddComponent<engine::Animator>().controller = IdleController();
    return model;
  }};
}

}  // namespace content
