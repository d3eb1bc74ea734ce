#include "content/title_screen.h"

#include <iterator>
#include <memory>
#include <string>

#include "content/catalogue_table.h"
#include "content/front_end_names.h"
#include "content/monster_models.h"
#include "content/widget_kit.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/collection/dance_pose.h"
#include "game/ui/up_down.h"

namespace content {

namespace {

// The stage stands apart from the origin; only the title's own camera looks at it.
constexpr engine::Vector3 kStagePlace{0, -50, 0};
constexpr int kStageTexture = 2;
// Canvas units of the view the stage is drawn in, between the logo and the loading bar.
constexpr engine::Vector2 kStageView{1080, 700};
constexpr float kStageViewY = 880;  // its centre, from the bottom edge
constexpr float kDancerSpacing = 1.45f;

// One monster of each tier of the ladder, with the dance each one does.
struct Dancer {
  int level;
  int dance;  // a DancePose dance
};
constexpr Dancer kDancers[] = {{4, 0}, {13, 4}, {28, 0}, {19, 1}, {8, 3}};

std::shared_ptr<const engine::AnimatorController> DanceLoop(int dance, float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->entryState = DancePose::StateName(dance);
  controller->states.push_back({controller->entryState, {seconds, true}});
  return controller;
}

// A display text with a dark rim and a drop shadow.
engine::Text& AddLogoText(engine::World& world, engine::GameObject& parent, const std::string& name,
                          const Placement& placement, const std::string& text, int size, engine::Color face) {
  engine::Text& logo = AddText(world, parent, name, placement, text, size, face);
  logo.outline = kLogoRim;
  logo.outlineWidth = 7;
  logo.shadow = kLogoShadow;
  logo.shadowOffset = {6, -16};
  return logo;
}

void BuildLogo(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& logo = AddRect(world, canvas, "TitleLogo", {{0.5f, 1}, {0, -430}, {1040, 420}});
  AddLogoText(world, logo, "TitleName", {{0.5f, 0.5f}, {0, 95}, {1000, 200}}, "Murkle", font::kLogo, kGoldText);
  AddLogoText(world, logo, "TitleArena", {{0.5f, 0.5f}, {0, -95}, {1000, 200}}, "ARENA", font::kLogo, kLogoSecond);
  // A slow, slight bounce; it rests while the player wants less motion.
  auto& bounce = logo.AddComponent<UpDown>();
  bounce.duration = 0.7f;
  bounce.amount = 7;
  AddLogoText(world, canvas, "TitleTagline", {{0.5f, 1}, {0, -720}, {1000, 90}}, "Merge monsters. Win battles.",
              font::kButton, kSoftText)
      .outlineWidth = 3;
}

// The dancers in a row on a round stage, drawn into a view of the interface.
void BuildStage(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& stage = world.CreateObject("TitleStage");
  stage.transform().SetPosition(kStagePlace);
  auto& floor = stage.AddComponent<engine::Figure>();
  floor.shape = engine::FigureShape::Cylinder;
  floor.color = kStageFloor;
  floor.size = {8.2f, 0.3f, 3.0f};
  floor.offset = {0, -0.15f, 0};

  const auto allies = ParseAllyTable(ShippedAllyTable());
  const int count = static_cast<int>(std::size(kDancers));
  for (int i = 0; i < count; ++i) {
    const Dancer& dancer = kDancers[i];
    if (dancer.level > static_cast<int>(allies.rows.size())) continue;
    engine::GameObject& spot = world.CreateObject("TitleDancer", &stage);
    spot.transform().SetLocalPosition(
        {(static_cast<float>(i) - (count - 1) / 2.0f) * kDancerSpacing, 0, i % 2 == 0 ? 0.0f : -0.6f});
    spot.AddComponent<DancePose>();
    engine::GameObject& model =
        world.Instantiate(MonsterModel(allies.rows[static_cast<std::size_t>(dancer.level - 1)], false), spot);
    model.GetComponent<engine::Animator>()->controller = DanceLoop(dancer.dance, 0.9f + 0.07f * static_cast<float>(i));
  }

  engine::GameObject& lens = world.CreateObject("TitleCamera", &stage);
  lens.transform().SetPosition(kStagePlace + engine::Vector3{0, 2.0f, 6.6f});
  lens.transform().LookAt(kStagePlace + engine::Vector3{0, 0.75f, 0});
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.fieldOfView = 40;
  const engine::RenderTexture texture{kStageTexture, static_cast<int>(kStageView.x), static_cast<int>(kStageView.y)};
  camera.targetTexture = texture;
  auto& view = AddRect(world, canvas, "TitleStageView", {{0.5f, 0}, {0, kStageViewY}, kStageView})
                   .AddComponent<engine::RawImage>();
  view.texture = texture;
  view.raycastTarget = false;
}

}  // namespace

void BuildTitleScreen(engine::World& world) {
  engine::GameObject& canvas = AddCanvas(world, front_end_names::kTitleScreen, layer::kScreen);
  StretchToParent(AddImage(world, canvas, "TitleBackground", {}, kTitleBackground).gameObject());
  BuildStage(world, canvas);
  BuildLogo(world, canvas);
}

}  // namespace content
