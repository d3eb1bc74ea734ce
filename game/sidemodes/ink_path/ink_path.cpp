/*
 * Plays a level in two phases over one shared list of cells, `path_`: drawing edits it, walking
 * only reads it. BeginLevel clears the old pieces, reads the sheet, lays the tiles and sets the
 * path to the start cell; without a readable board, Update does nothing. Update then calls Draw
 * until the pointer is released on the goal, and Walk after that. Walk hands each newly reached
 * cell to Enter, which decides whether the level is won or lost.
 */
#include "game/sidemodes/ink_path/ink_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/figure.h"
#include "engine/ui/interface_events.h"
#include "game/sidemodes/board_pieces.h"
#include "game/sidemodes/side_mode_sound.h"

std::string InkPath::LevelProblem(const LevelSheet& sheet) {
  std::string problem;
  if (!InkBoard::From(sheet, &problem)) return problem;
  // InkBoard::From accepts ink that truncates to 0, so this check is needed as well: ink 0.5 gets
  // through there and is refused here.
  if (sheet.Value("ink", 0) < 1) return "needs ink of 1 or more";
  return {};
}

// Must run before the new level places anything, since ClearPieces takes every child of the board.
// The references are dropped as well, so that SetPath starts with no marks and does not destroy
// the old ones a second time.
void InkPath::Clear() {
  if (board) ClearPieces(world(), *board);
  path_.clear();
  inkMarks_.clear();
  keyObjects_.clear();
  walker_ = nullptr;
  drawing_ = walking_ = false;
  walked_ = 0;
  entered_ = 0;
  keysCollected_ = 0;
}

engine::GameObject& InkPath::Place(const char* name, Cell cell) {
  return PlacePiece(world(), *board, name, geometry_.CellCentre(cell));
}

void InkPath::AddTile(Cell cell, char kind) {
  engine::GameObject& tile = Place("Tile", cell);
  OnFloorLayer(tile);
  auto& floor = tile.AddComponent<engine::Figure>();
  // Alternates the shade like a chessboard: (0, 0) has an even sum and is darkened to 0.88, (1, 0)
  // keeps its full colour.
  const float shade = (cell.x + cell.y) % 2 ? 1.0f : 0.88f;
  const engine::Color base = kind == 'S' ? startColor : kind == 'G' ? goalColor : kind == 'X' ? hazardColor : tileColor;
  floor.color = {base.r * shade, base.g * shade, base.b * shade, 1};
  floor.size = {0.96f, 0.1f, 0.96f};
  floor.offset = {0, -0.05f, 0};

  const auto solid = [&](const char* name, engine::FigureShape shape, engine::Color color, engine::Vector3 size) {
    engine::GameObject& object = Place(name, cell);
    auto& figure = object.AddComponent<engine::Figure>();
    figure.shape = shape;
    figure.color = color;
    figure.size = size;
    // Raised by half its height, so the figure stands on the tile instead of sinking into it.
    figure.offset = {0, size.y / 2, 0};
    return &object;
  };
  switch (kind) {
    case '#':
      solid("Wall", engine::FigureShape::Box, wallColor, {1, 0.8f, 1});
      break;
    case 'X':
      solid("Hazard", engine::FigureShape::Cylinder,
            {hazardColor.r * 0.4f, hazardColor.g * 0.4f, hazardColor.b * 0.4f, 1}, {0.5f, 0.5f, 0.5f});
      break;
    case 'K':
      // Tiles are added row by row, in the order in which InkBoard::From collects keys, so
      // `keyObjects_[i]` belongs to `keys[i]`. Enter relies on that match.
      keyObjects_.emplace_back(solid("Key", engine::FigureShape::Cylinder, keyColor, {0.45f, 0.2f, 0.45f}));
      break;
    default:
      break;
  }
}

void InkPath::BeginLevel(int level) {
  Clear();
  StartLevel(level);
  const LevelSheet& sheet = levels.at(static_cast<size_t>(level - 1));
  // The board keeps a pointer to the sheet inside `levels`, so that vector must not be changed
  // while the level is played.
  inkBoard_ = InkBoard::From(sheet);
  geometry_ = {sheet.width(), sheet.height(), 1};
  if (!inkBoard_) return;  // the scene leaves such levels out
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) AddTile({x, y}, sheet.At(x, y));
  }
  walker_ = &Place("Walker", inkBoard_->start);
  if (walkerModel) world().Instantiate(walkerModel, *walker_);
  walker_->transform().SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
  // From here on the path holds at least the start cell, which Draw needs when it reads
  // `path_.back()`.
  SetPath({inkBoard_->start});
}

int InkPath::inkLeft() const {
  // The start cell costs nothing: with ink 10 and a path of 4 cells, 3 steps are spent and 7 are
  // left. An empty path counts as one cell, so the subtraction cannot wrap.
  return inkBoard_ ? inkBoard_->ink - static_cast<int>(std::max<size_t>(path_.size(), 1) - 1) : 0;
}

std::string InkPath::StatusText() const {
  const int keys = inkBoard_ ? static_cast<int>(inkBoard_->keys.size()) : 0;
  return "Ink " + std::to_string(inkLeft()) + "    Keys " + std::to_string(keysCollected_) + "/" + std::to_string(keys);
}

// Keeps `inkMarks_[i]` on `path_[i + 1]` by comparing lengths only; marks that stay are not moved.
// That works because callers only add or remove a cell at the end, or cut the path back to the
// start. A new path with different cells in the middle would leave marks in the wrong places.
void InkPath::SetPath(std::vector<Cell> path) {
  path_ = std::move(path);
  // One ink mark per cell after the start, made or removed to match the path.
  while (inkMarks_.size() + 1 > path_.size() && !inkMarks_.empty()) {
    if (inkMarks_.back()) world().Destroy(*inkMarks_.back());
    inkMarks_.pop_back();
  }
  while (inkMarks_.size() + 1 < path_.size()) {
    engine::GameObject& mark = Place("Ink", path_[inkMarks_.size() + 1]);
    auto& blot = mark.AddComponent<engine::Figure>();
    blot.shape = engine::FigureShape::Cylinder;
    blot.color = inkColor;
    blot.size = {0.42f, 0.06f, 0.42f};
    blot.offset = {0, 0.03f, 0};
    inkMarks_.emplace_back(&mark);
  }
}

void InkPath::DrawOver(Cell cell) {
  // Walls and cells off the board are refused here, but hazards are not: a path may cross one, and
  // the walk then loses.
  if (path_.empty() || cell == path_.back() || !inkBoard_->Open(cell)) return;
  // Stepping back has to be tested before the checks below: the previous cell is already on the
  // path, and the ink may be at 0, so either check would refuse it.
  if (path_.size() >= 2 && cell == path_[path_.size() - 2]) {
    std::vector<Cell> shorter = path_;
    shorter.pop_back();  // back over the path: the ink comes back
    SetPath(std::move(shorter));
    return;
  }
  // A pointer that jumps over a cell adds nothing until it comes to a neighbour of the path's end.
  if (!InkBoard::Adjacent(cell, path_.back()) || inkLeft() <= 0) return;
  if (std::find(path_.begin(), path_.end(), cell) != path_.end()) return;
  std::vector<Cell> longer = path_;
  longer.push_back(cell);
  SetPath(std::move(longer));
  PlayEffect(inkSound.get());
}

void InkPath::Draw() {
  const engine::Input& input = world().input();
  if (input.GetMouseButtonDown()) {
    const bool onInterface = world().Service<engine::InterfaceEvents>().PointerCapturedByInterface();
    const auto ground = GroundUnderScreenPoint(world(), input.mousePosition());
    const auto cell = ground ? geometry_.CellAt(*ground) : std::nullopt;
    // A press on the start draws anew; a press on the path's end goes on from there.
    drawing_ = !onInterface && cell && (*cell == inkBoard_->start || *cell == path_.back());
    if (drawing_ && *cell == inkBoard_->start) SetPath({inkBoard_->start});
  }
  if (drawing_ && input.GetMouseButton()) {
    if (const auto ground = GroundUnderScreenPoint(world(), input.mousePosition())) {
      if (const auto cell = geometry_.CellAt(*ground)) DrawOver(*cell);
    }
  }
  if (drawing_ && input.GetMouseButtonUp()) {
    drawing_ = false;
    // Released anywhere else, the path stays as drawn and can be continued from its end.
    if (path_.back() == inkBoard_->goal) walking_ = true;
  }
}

void InkPath::Enter(Cell cell) {
  switch (inkBoard_->At(cell)) {
    case 'K':
      for (size_t i = 0; i < inkBoard_->keys.size(); ++i) {
        // A collected key is inactive, so it cannot be counted twice.
        if (inkBoard_->keys[i] == cell && keyObjects_[i]->activeSelf()) {
          keyObjects_[i]->SetActive(false);
          ++keysCollected_;
          PlayEffect(keySound.get());
        }
      }
      break;
    case 'X':
      End(false, "Your monster stepped on a hazard!");
      return;
    default:
      break;
  }
  if (cell == inkBoard_->goal) {
    const int missing = static_cast<int>(inkBoard_->keys.size()) - keysCollected_;
    if (missing == 0) {
      End(true, "All keys collected!");
    } else {
      End(false, std::to_string(missing) + (missing == 1 ? " key" : " keys") + " left behind");
    }
  }
}

void InkPath::Walk(float dt) {
  // With 4 cells and `walked_` at 1.6, the monster is 0.6 of the way from cell 1 to cell 2, and
  // floor(1.6 + 0.5) = 2 means cell 2 is already entered. The cap at the last index, 3, keeps both
  // lookups inside the path, and the loop at the end enters skipped cells in order after a long
  // frame.
  walked_ = std::min(walked_ + kWalkCellsPerSecond * dt, static_cast<float>(path_.size() - 1));
  const int from = static_cast<int>(std::floor(walked_));
  const int to = std::min(from + 1, static_cast<int>(path_.size()) - 1);
  const engine::Vector3 a = geometry_.CellCentre(path_[static_cast<size_t>(from)]);
  const engine::Vector3 b = geometry_.CellCentre(path_[static_cast<size_t>(to)]);
  walker_->transform().SetPosition(engine::Vector3::Lerp(a, b, walked_ - static_cast<float>(from)));
  // On the last cell both ends are the same and there is no direction to face, so the last
  // rotation stays.
  if (to != from) walker_->transform().SetRotation(engine::Quaternion::LookRotation((b - a).normalized()));
  // A cell counts as entered once the monster is more than half way onto it.
  const int reached = static_cast<int>(std::floor(walked_ + 0.5f));
  while (entered_ < reached && !outcome()) Enter(path_[static_cast<size_t>(++entered_)]);
}

void InkPath::Update() {
  if (!running() || outcome() || !inkBoard_) return;
  const float dt = world().clock().deltaTime();
  if (walking_) {
    if (dt > 0) Walk(dt);
  } else if (dt > 0) {
    Draw();
  }
}
