#include "game/sidemodes/ink_path/ink_path_solver.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Distance(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// A depth-first search over simple paths, cut short wherever the ink left cannot reach
// the goal (or the farthest key still to collect and the goal after it).
class Search {
 public:
  explicit Search(const InkBoard& board)
      : board_(board), visited_(static_cast<size_t>(board.sheet->width() * board.sheet->height()), false) {}

  std::optional<std::vector<Cell>> Run() {
    path_ = {board_.start};
    Mark(board_.start, true);
    if (Extend(CountKeys(board_.start))) return path_;
    return std::nullopt;
  }

 private:
  bool Extend(int keys) {
    const Cell at = path_.back();
    const int inkLeft = board_.ink - static_cast<int>(path_.size() - 1);
    if (at == board_.goal) return keys == static_cast<int>(board_.keys.size());
    if (inkLeft < Needed(at)) return false;
    static constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const Cell step : kSteps) {
      const Cell next{at.x + step.x, at.y + step.y};
      if (!board_.Open(next) || board_.At(next) == 'X' || Visited(next)) continue;
      path_.push_back(next);
      Mark(next, true);
      if (Extend(keys + CountKeys(next))) return true;
      Mark(next, false);
      path_.pop_back();
    }
    return false;
  }

  // The fewest steps still needed: to each key not yet on the path and on to the goal.
  int Needed(Cell at) const {
    int needed = Distance(at, board_.goal);
    for (const Cell key : board_.keys) {
      if (!Visited(key)) needed = std::max(needed, Distance(at, key) + Distance(key, board_.goal));
    }
    return needed;
  }

  int CountKeys(Cell cell) const { return board_.At(cell) == 'K' ? 1 : 0; }
  size_t Index(Cell cell) const { return static_cast<size_t>(cell.y * board_.sheet->width() + cell.x); }
  bool Visited(Cell cell) const { return visited_[Index(cell)]; }
  void Mark(Cell cell, bool on) { visited_[Index(cell)] = on; }

  const InkBoard& board_;
  std::vector<bool> visited_;
  std::vector<Cell> path_;
};

}  // namespace

std::optional<std::vector<Cell>> SolveInkPath(const InkBoard& board) { return Search(board).Run(); }
