#include "content/monster_models.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/looping_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/text_mesh.h"
#include "engine/core/world.h"
#include "game/playground/turn_off_tool.h"

namespace content {

namespace {

constexpr engine::Color kEyeWhite{0.97f, 0.97f, 0.95f, 1};
constexpr engine::Color kFireLow{1.0f, 0.62f, 0.1f, 0.85f};
constexpr engine::Color kFireHigh{1.0f, 0.25f, 0.05f, 0.9f};

// Bigger monsters for higher levels, but never so big that they cover their neighbours.
float BodySize(int level) { return std::min(0.7f + 0.025f * static_cast<float>(level), 1.3f); }

engine::Color Darker(engine::Color c) { return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a}; }

engine::GameObject& AddFigure(engine::World& world, engine::GameObject& parent, const char* name,
                              engine::FigureShape shape, engine::Color color, engine::Vector3 size,
                              engine::Vector3 at) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  object.transform().SetLocalPosition(at);
  auto& figure = object.AddComponent<engine::Figure>();
  figure.shape = shape;
  figure.color = color;
  figure.size = size;
  return object;
}

// One looping idle clip: models breathe on the field; the battle adds its own states.
std::shared_ptr<const engine::AnimatorController> IdleController() {
  static const auto controller = LoopingController("Idle", 1.2f);
  return controller;
}

}  // namespace

engine::ObjectTemplate MonsterModel(const LadderRow& row, bool showLevel) {
  return {[row, showLevel](engine::World& world) -> engine::GameObject& {
    const float size = BodySize(row.level);
    engine::GameObject& model = world.CreateObject("Model " + row.name);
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
      label.transform().SetLocalPosition({0, size + 0.25f, 0});
      auto& text = label.AddComponent<engine::TextMesh>();
      text.text = std::to_string(row.level);
      text.characterSize = 0.45f;
    }

    auto& tool = model.AddComponent<TurnOffTool>(std::vector<engine::Ref<engine::GameObject>>{&prop});
    tool.fire1s = {&fireLow};
    tool.fire2s = {&fireHigh};
    model.AddComponent<engine::Animator>().controller = IdleController();
    return model;
  }};
}

}  // namespace content
