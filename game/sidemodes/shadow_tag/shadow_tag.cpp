/*
 * Runs a timed chase on a grid arena: the player's body follows the held pointer, one chaser
 * follows the player, and runners back away. BeginLevel turns the grid into start positions and
 * obstacle cells. Update moves the player first, then the chaser and runners in answer to the new
 * position, and only then tests for tags and the end. The positions kept here are the ones the
 * rules use, and the scene objects are set from them.
 */
#include "game/sidemodes/shadow_tag/shadow_tag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/figure.h"
#include "game/sidemodes/board_pieces.h"
#include "game/sidemodes/side_mode_sound.h"

namespace {

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

std::string ShadowTag::LevelProblem(const LevelSheet& sheet) {
  int players = 0, chasers = 0, runners = 0;
  for (const std::string& row : sheet.rows) {
    players += static_cast<int>(std::count(row.begin(), row.end(), 'P'));
    chasers += static_cast<int>(std::count(row.begin(), row.end(), 'C'));
    runners += static_cast<int>(std::count(row.begin(), row.end(), 'R'));
  }
  if (players != 1 || chasers != 1 || runners == 0) {
    return "needs one P, one C and a runner R, has " + std::to_string(players) + ", " + std::to_string(chasers) +
           " and " + std::to_string(runners);
  }
  if (sheet.Value("seconds", 30) <= 0) return "needs seconds above 0";
  return {};
}

void ShadowTag::Clear() {
  if (arena) ClearPieces(world(), *arena);
  playerObject_ = chaserObject_ = nullptr;
  runners_.clear();
  obstacles_.clear();
}

engine::GameObject& ShadowTag::Place(const char* name, engine::Vector3 at) {
  return PlacePiece(world(), *arena, name, at);
}

// LevelProblem is not called here, and arena must be set beforehand, since Place dereferences it.
// A number outside 1 to levelCount() makes at throw.
void ShadowTag::BeginLevel(int level) {
  Clear();
  StartLevel(level);
  const LevelSheet& sheet = levels.at(static_cast<size_t>(level - 1));
  board_ = {sheet.width(), sheet.height(), 1};
  secondsLeft_ = sheet.Value("seconds", 30);
  playerSpeed_ = sheet.Value("player_speed", 4.2f);
  runnerSpeed_ = sheet.Value("runner_speed", 2.4f);
  chaserSpeed_ = sheet.Value("chaser_speed", 1.5f);
  LayFloor(world(), *arena, board_, floorColor);
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      const Cell cell{x, y};
      const engine::Vector3 at = board_.CellCentre(cell);
      switch (sheet.At(x, y)) {
        case '#': {
          obstacles_.push_back(cell);
          auto& block = Place("Obstacle", at).AddComponent<engine::Figure>();
          block.color = obstacleColor;
          block.size = {1, 0.6f, 1};
          block.offset = {0, 0.3f, 0};
          break;
        }
        case 'P':
          player_ = at;
          playerObject_ = &Place("Player", at);
          if (playerModel) world().Instantiate(playerModel, *playerObject_);
          break;
        case 'C':
          chaser_ = at;
          chaserObject_ = &Place("Chaser", at);
          if (chaserModel) world().Instantiate(chaserModel, *chaserObject_);
          break;
        case 'R': {
          engine::GameObject& body = Place("Runner", at);
          auto& ball = body.AddComponent<engine::Figure>();
          ball.shape = engine::FigureShape::Sphere;
          ball.color = runnerColor;
          ball.size = {0.6f, 0.6f, 0.6f};
          ball.offset = {0, 0.3f, 0};
          runners_.push_back({&body, at, false});
          break;
        }
        default:
          break;
      }
    }
  }
  Face(playerObject_.get(), {0, 0, -1});  // toward the camera, as on the playground
  // Waits until the whole grid is read: C may come before P, and player_ would then still hold an
  // older position.
  Face(chaserObject_.get(), player_ - chaser_);
}

int ShadowTag::taggedCount() const {
  return static_cast<int>(std::count_if(runners_.begin(), runners_.end(), [](const Runner& r) { return r.tagged; }));
}

std::string ShadowTag::StatusText() const {
  // Rounded up, so 0.2 seconds left still shows 1, and 0 appears only when time has run out.
  const int seconds = static_cast<int>(std::ceil(std::max(secondsLeft_, 0.0f)));
  return "Tagged " + std::to_string(taggedCount()) + "/" + std::to_string(runners_.size()) + "    Time " +
         std::to_string(seconds);
}

// Clamps to the arena first, then takes the blocks one after another, each starting from where the
// last push left the body. A push undoes only the part of a step that goes into the block, so a
// body moving at a slant slides along it. With a block centred on 0 and a body at x 0.7, the
// nearest point is 0.5 and the distance 0.2, so the body goes out to 0.85.
engine::Vector3 ShadowTag::Resolve(engine::Vector3 p) const {
  const float r = kBodyRadius;
  p.x = std::clamp(p.x, -board_.halfWidth() + r, board_.halfWidth() - r);
  p.z = std::clamp(p.z, -board_.halfDepth() + r, board_.halfDepth() - r);
  for (const Cell& cell : obstacles_) {
    const engine::Vector3 c = board_.CellCentre(cell);
    const float half = board_.cellSize / 2;
    // The nearest point of the block; a body overlapping it is pushed out along the
    // line from that point (or the shallower axis when its centre is inside).
    const float nx = std::clamp(p.x, c.x - half, c.x + half);
    const float nz = std::clamp(p.z, c.z - half, c.z + half);
    const float dx = p.x - nx, dz = p.z - nz;
    const float distance = std::sqrt(dx * dx + dz * dz);
    if (distance >= r) continue;
    // A distance near zero gives no direction and must not be divided by.
    if (distance > 1e-5f) {
      p.x = nx + dx / distance * r;
      p.z = nz + dz / distance * r;
    } else {
      const float outX = half + r - std::abs(p.x - c.x), outZ = half + r - std::abs(p.z - c.z);
      if (outX < outZ) {
        p.x += p.x >= c.x ? outX : -outX;
      } else {
        p.z += p.z >= c.z ? outZ : -outZ;
      }
    }
  }
  return p;
}

// A null object, or a direction too short to normalize, leaves the facing as it is.
void ShadowTag::Face(engine::GameObject* object, engine::Vector3 direction) const {
  direction = Flat(direction);
  if (!object || direction.magnitude() < 1e-4f) return;
  object->transform().SetRotation(engine::Quaternion::LookRotation(direction.normalized()));
}

void ShadowTag::MoveRunners(float dt) {
  for (Runner& runner : runners_) {
    if (runner.tagged) continue;
    const engine::Vector3 away = Flat(runner.position - player_);
    if (away.magnitude() > kFleeDistance || away.magnitude() < 1e-4f) continue;
    runner.position = Resolve(runner.position + away.normalized() * (runnerSpeed_ * dt));
    runner.body->transform().SetPosition(runner.position);
  }
}

void ShadowTag::Update() {
  if (!running() || outcome()) return;
  const float dt = world().clock().deltaTime();
  if (dt <= 0) return;

  if (const auto target = GroundUnderHeldPointer(world())) {
    const engine::Vector3 step = Flat(*target - player_);
    // Limits the step to the distance left, so the body stops at the pointer instead of jittering
    // around it.
    const float reach = std::min(step.magnitude(), playerSpeed_ * dt);
    if (reach > 1e-4f) {
      player_ = Resolve(player_ + step.normalized() * reach);
      Face(playerObject_.get(), step);
    }
  }
  // The chaser moves whether or not the pointer is held, in a straight line with no path planned
  // round obstacles.
  const engine::Vector3 hunt = Flat(player_ - chaser_);
  if (hunt.magnitude() > 1e-4f) {
    chaser_ = Resolve(chaser_ + hunt.normalized() * std::min(hunt.magnitude(), chaserSpeed_ * dt));
    Face(chaserObject_.get(), hunt);
  }
  MoveRunners(dt);
  if (playerObject_) playerObject_->transform().SetPosition(player_);
  if (chaserObject_) chaserObject_->transform().SetPosition(chaser_);

  for (Runner& runner : runners_) {
    // Tagged runners stay in the list, hidden, so the total in the status text and in the win test
    // holds.
    if (runner.tagged || engine::Vector3::Distance(Flat(runner.position), Flat(player_)) > kTagDistance) continue;
    runner.tagged = true;
    runner.body->SetActive(false);
    PlayEffect(tagSound.get());
  }
  secondsLeft_ -= dt;
  // Tagging the last runner wins even in a frame where the chaser arrives or time runs out, and a
  // catch goes before a timeout. An empty list would win at once, which is why LevelProblem asks
  // for a runner.
  if (taggedCount() == static_cast<int>(runners_.size())) {
    End(true, "Every runner tagged!");
  } else if (engine::Vector3::Distance(Flat(chaser_), Flat(player_)) < kCatchDistance) {
    End(false, "The chaser caught you!");
  } else if (secondsLeft_ <= 0) {
    End(false, "Time is up!");
  }
}
