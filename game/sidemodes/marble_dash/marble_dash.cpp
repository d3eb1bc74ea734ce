/*
 * Plays a marble run on a lane built from a level's grid. Motion is kept in lane coordinates, with
 * z at 0 at the near end, and converted to the world to place objects and read cells. BeginLevel
 * must come first: it sets the board, the sheet and the lists of blocks and dots that Update works
 * on. Each running frame moves the marble, pushes it out of edges and blocks, collects dots, then
 * checks for the end of the level.
 */
#include "game/sidemodes/marble_dash/marble_dash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/figure.h"
#include "game/sidemodes/board_pieces.h"
#include "game/sidemodes/side_mode_sound.h"

namespace {

constexpr float kDegrees = 3.14159265f / 180;

}  // namespace

// Velocity is updated before position, so the position step uses the new speed. At 6 degrees
// gravity gives about 1.03 and friction takes 0.20, so a resting marble starts at about 0.83 per
// second squared; drag balances that near a speed of 6.9.
void MarbleBody::Roll(float slopeDegrees, float targetX, float dt) {
  const float slope = slopeDegrees * kDegrees;
  const float speed = std::abs(velocity.z);
  float along = kGravity * std::sin(slope) - kDrag * velocity.z;
  // Rolling friction opposes the motion; at rest it holds the marble only as far as
  // gravity pulls.
  const float friction = kRollingFriction * kGravity * std::cos(slope);
  if (speed > 1e-4f) {
    along -= std::copysign(friction, velocity.z);
  } else {
    along = std::max(0.0f, along - friction);
  }
  // A damped spring: one unit off target with no sideways speed gives an acceleration of 30, and
  // the damping term makes the swing die out.
  const float across = kPull * (targetX - position.x) - kSideDamping * velocity.x;
  velocity.z += along * dt;
  velocity.x += across * dt;
  position.x += velocity.x * dt;
  position.z += velocity.z * dt;
}

bool MarbleBody::Bounce(engine::Vector3 centre, float halfX, float halfZ) {
  const float nx = std::clamp(position.x, centre.x - halfX, centre.x + halfX);
  const float nz = std::clamp(position.z, centre.z - halfZ, centre.z + halfZ);
  const float dx = position.x - nx, dz = position.z - nz;
  if (dx * dx + dz * dz >= kRadius * kRadius) return false;
  // The face it came through: the one it overlaps least.
  const float overlapX = halfX + kRadius - std::abs(position.x - centre.x);
  const float overlapZ = halfZ + kRadius - std::abs(position.z - centre.z);
  if (overlapX < overlapZ) {
    position.x += position.x >= centre.x ? overlapX : -overlapX;
    velocity.x = -velocity.x * kRestitution;
  } else {
    position.z += position.z >= centre.z ? overlapZ : -overlapZ;
    velocity.z = -velocity.z * kRestitution;
  }
  return true;
}

bool MarbleBody::KeepWithin(float halfWidth) {
  // The centre stops a radius short of the edge: with halfWidth 2.5 it stays within 2.2 either
  // way.
  const float edge = halfWidth - kRadius;
  if (std::abs(position.x) <= edge) return false;
  position.x = std::copysign(edge, position.x);
  velocity.x = -velocity.x * kRestitution;
  return true;
}

std::string MarbleDash::LevelProblem(const LevelSheet& sheet) {
  const char start = sheet.At(sheet.width() / 2, sheet.height() - 1);
  if (sheet.width() % 2 == 0) return "needs an odd number of columns, so that the marble starts on the middle one";
  if (start != '.' && start != 'o') return "the marble's start (the bottom row's middle cell) is not open lane";
  const float slope = sheet.Value("slope", 6);
  if (slope <= 0 || slope >= 45) return "needs a slope between 0 and 45 degrees";
  if (!sheet.WholeValue("dots", 0)) return "needs a number of dots that can be counted";
  return {};
}

void MarbleDash::Clear() {
  if (lane) ClearPieces(world(), *lane);
  blocks_.clear();
  dots_.clear();
}

engine::GameObject& MarbleDash::Place(const char* name, engine::Vector3 at) {
  return PlacePiece(world(), *lane, name, at);
}

engine::Vector3 MarbleDash::ToWorld(engine::Vector3 p) const { return {p.x, p.y, p.z - board_.halfDepth()}; }

engine::Vector3 MarbleDash::LanePoint(float x, float ahead) const {
  return ToWorld({x, 0, marble_.position.z + ahead});
}

// Reads the grid, not the placed objects; off the board, or before a level is begun, it gives
// '\0', which matches no kind of cell.
char MarbleDash::CellUnder(engine::Vector3 p) const {
  const auto cell = board_.CellAt(ToWorld(p));
  return cell && sheet_ ? sheet_->At(cell->x, cell->y) : '\0';
}

void MarbleDash::BeginLevel(int level) {
  Clear();
  StartLevel(level);
  // Points into levels, so that vector must not change while the level is in play. A number
  // outside 1 to levelCount() makes at throw.
  sheet_ = &levels.at(static_cast<size_t>(level - 1));
  board_ = {sheet_->width(), sheet_->height(), 1};
  slope_ = sheet_->Value("slope", 6);
  needed_ = sheet_->WholeValue("dots", 0).value_or(0);
  secondsLeft_ = sheet_->Value("seconds", 60);
  collected_ = 0;
  targetX_ = 0;
  // Lane z runs from 0 at the bottom edge of the grid to its length at the top.
  const auto toLane = [this](engine::Vector3 w) { return engine::Vector3{w.x, 0, w.z + board_.halfDepth()}; };
  for (int y = 0; y < sheet_->height(); ++y) {
    for (int x = 0; x < sheet_->width(); ++x) {
      const engine::Vector3 at = board_.CellCentre({x, y});
      const char cell = sheet_->At(x, y);
      // A gap gets no tile; CellUnder finds it from the sheet.
      if (cell == '_') continue;
      engine::GameObject& tile = Place("LaneTile", at);
      OnFloorLayer(tile);
      auto& floor = tile.AddComponent<engine::Figure>();
      floor.color =
          (x + y) % 2 ? laneColor : engine::Color{laneColor.r * 0.9f, laneColor.g * 0.9f, laneColor.b * 0.9f, 1};
      floor.size = {1, 0.1f, 1};
      floor.offset = {0, -0.05f, 0};
      if (cell == '#') {
        blocks_.push_back(toLane(at));
        auto& block = Place("Block", at).AddComponent<engine::Figure>();
        block.color = blockColor;
        block.size = {1, 0.7f, 1};
        block.offset = {0, 0.35f, 0};
      } else if (cell == 'o') {
        engine::GameObject& dot = Place("Dot", at);
        auto& ball = dot.AddComponent<engine::Figure>();
        ball.shape = engine::FigureShape::Sphere;
        ball.color = dotColor;
        ball.size = {0.35f, 0.35f, 0.35f};
        ball.offset = {0, 0.3f, 0};
        dots_.push_back({&dot, toLane(at)});
      }
    }
  }
  engine::GameObject& finish = Place("FinishLine", ToWorld({0, 0, laneLength() + 0.25f}));
  OnFloorLayer(finish);
  auto& line = finish.AddComponent<engine::Figure>();
  line.color = finishColor;
  line.size = {board_.halfWidth() * 2, 0.1f, 0.5f};
  line.offset = {0, -0.05f, 0};

  marble_ = {};
  // The middle of the bottom row's cell; x 0 is the centre of a column only because the width is
  // odd.
  marble_.position = {0, 0, 0.5f};
  marbleObject_ = &Place("Marble", ToWorld(marble_.position));
  auto& body = marbleObject_->AddComponent<engine::Figure>();
  body.shape = engine::FigureShape::Sphere;
  body.color = marbleColor;
  body.size = engine::Vector3::one() * (MarbleBody::kRadius * 2);
  body.offset = {0, MarbleBody::kRadius, 0};
}

std::string MarbleDash::StatusText() const {
  // Rounded down, so 3.9 shows as 3 m, and held at 0 past the finish.
  const int metres = static_cast<int>(std::max(0.0f, laneLength() - marble_.position.z));
  return "Dots " + std::to_string(collected_) + "/" + std::to_string(needed_) + "    Finish in " +
         std::to_string(metres) + " m";
}

void MarbleDash::Steer(float laneX) { targetX_ = std::clamp(laneX, -board_.halfWidth(), board_.halfWidth()); }

void MarbleDash::Update() {
  if (!running() || outcome()) return;
  const float dt = world().clock().deltaTime();
  if (dt <= 0) return;
  // Letting go of the pointer leaves the target where it was, so the marble is still drawn there.
  if (const auto ground = GroundUnderHeldPointer(world())) Steer(ground->x);

  marble_.Roll(slope_, targetX_, dt);
  bool bumped = marble_.KeepWithin(board_.halfWidth());
  // Bounce stands before the || so that it runs for every block; the other order would skip the
  // rest after the first bump. One sound covers all hits of a frame.
  for (const engine::Vector3& block : blocks_) bumped = marble_.Bounce(block, 0.5f, 0.5f) || bumped;
  if (bumped) PlayEffect(bumpSound.get());
  // A bounce can throw the marble back toward the start; this keeps it on the lane.
  marble_.position.z = std::max(marble_.position.z, MarbleBody::kRadius);
  if (marbleObject_) marbleObject_->transform().SetPosition(ToWorld(marble_.position));

  for (Dot& dot : dots_) {
    if (!dot.object->activeSelf()) continue;
    const engine::Vector3 d = dot.at - marble_.position;
    if (std::sqrt(d.x * d.x + d.z * d.z) > kDotReach) continue;
    dot.object->SetActive(false);
    ++collected_;
    PlayEffect(dotSound.get());
  }

  secondsLeft_ -= dt;
  // The order settles ties: a gap under the marble's centre loses first, and crossing the finish
  // in the frame where time runs out still counts as finishing.
  if (CellUnder(marble_.position) == '_') {
    End(false, "The marble fell into a gap!");
  } else if (marble_.position.z >= laneLength()) {
    if (collected_ >= needed_) {
      End(true, "Finished with " + std::to_string(collected_) + " gold dots!");
    } else {
      End(false, "Only " + std::to_string(collected_) + " of " + std::to_string(needed_) + " gold dots");
    }
  } else if (secondsLeft_ <= 0) {
    End(false, "Too slow: time is up!");
  }
}

void MarbleDash::LateUpdate() {
  if (!camera || !marbleObject_) return;
  // x stays 0, so the camera follows the marble down the lane but not sideways.
  const engine::Vector3 at{0, 0, marbleObject_->transform().position().z};
  camera->transform().SetPosition(at + cameraOffset);
  camera->transform().LookAt(at + cameraLook);
}
