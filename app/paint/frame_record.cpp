#include "app/paint/frame_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace app {

namespace {

// More changed areas than this are joined: each one costs a walk over the frame.
constexpr std::size_t kMostAreas = 16;
// How many entries on in either frame a run of differing entries is looked past for
// the place where the frames draw the same again; beyond it, all that follows changes.
constexpr std::size_t kLookAhead = 24;

// Whole pixels reaching a pixel past the given edges on every side: the renderers
// truncate corners and round rectangles their own ways.
PixelRect Around(float left, float top, float right, float bottom) {
  auto whole = [](float v) { return static_cast<int>(std::clamp(v, -16777216.0f, 16777216.0f)); };
  const int x = whole(std::floor(left)) - 1, y = whole(std::floor(top)) - 1;
  return {x, y, whole(std::ceil(right)) + 1 - x, whole(std::ceil(bottom)) + 1 - y};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

long long AreaOf(const PixelRect& r) { return static_cast<long long>(r.w) * r.h; }

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

bool SameVertices(std::span<const PaintVertex> a, std::span<const PaintVertex> b) {
  // A vertex is plain floats and bytes without padding: equal bytes, equal drawing.
  static_assert(sizeof(PaintVertex) == 2 * sizeof(float) + 4);
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(PaintVertex)) == 0);
}

// Adds `area` to `areas`, joining it with those it overlaps, and the two whose join
// adds the least when there are too many.
void AddArea(std::vector<PixelRect>& areas, PixelRect area) {
  for (bool joined = true; joined;) {
    joined = false;
    for (auto it = areas.begin(); it != areas.end(); ++it) {
      if (Overlap(*it, area)) {
        area = Union(*it, area);
        areas.erase(it);
        joined = true;
        break;
      }
    }
  }
  areas.push_back(area);
  while (areas.size() > kMostAreas) {
    std::size_t bestA = 0, bestB = 1;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (std::size_t a = 0; a < areas.size(); ++a) {
      for (std::size_t b = a + 1; b < areas.size(); ++b) {
        const long long growth = AreaOf(Union(areas[a], areas[b])) - AreaOf(areas[a]) - AreaOf(areas[b]);
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
    }
    const PixelRect joined = Union(areas[bestA], areas[bestB]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestA));
    AddArea(areas, joined);
  }
}

PixelRect AroundTriangles(std::span<const PaintVertex> triangles) {
  float left = triangles.front().position.x, right = left;
  float top = triangles.front().position.y, bottom = top;
  for (const PaintVertex& v : triangles) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  return Around(left, top, right, bottom);
}

// The areas where two triangle lists drawn in order may leave different pixels: those
// of the triangles that differ, matched one by one, or between the same beginning and
// the same end when their counts differ.
void AddChangedTriangles(std::vector<PixelRect>& areas, std::span<const PaintVertex> now,
                         std::span<const PaintVertex> then) {
  const std::size_t nowCount = now.size() / 3, thenCount = then.size() / 3;
  auto triangle = [](std::span<const PaintVertex> list, std::size_t i) { return list.subspan(i * 3, 3); };
  auto add = [&](std::span<const PaintVertex> t) { AddArea(areas, AroundTriangles(t)); };
  if (nowCount == thenCount) {
    for (std::size_t i = 0; i < nowCount; ++i) {
      if (SameVertices(triangle(now, i), triangle(then, i))) continue;
      add(triangle(now, i));
      add(triangle(then, i));
    }
    return;
  }
  std::size_t same = 0;
  while (same < nowCount && same < thenCount && SameVertices(triangle(now, same), triangle(then, same))) ++same;
  std::size_t sameEnd = 0;
  while (sameEnd < nowCount - same && sameEnd < thenCount - same &&
         SameVertices(triangle(now, nowCount - 1 - sameEnd), triangle(then, thenCount - 1 - sameEnd))) {
    ++sameEnd;
  }
  for (std::size_t i = same; i < nowCount - sameEnd; ++i) add(triangle(now, i));
  for (std::size_t i = same; i < thenCount - sameEnd; ++i) add(triangle(then, i));
}

// Where an opaque or blended rect of one colour that only grew or shrank along one
// side (a bar filling) may leave other pixels than before: the strip between its two
// far edges, two pixels more each way for the renderers' own rounding; all it covers
// when more than that one side moved.
PixelRect ChangedPartOfRect(const PaintRect& now, const PaintRect& then, const PixelRect& whole) {
  constexpr float kRounding = 2;
  if (now.x == then.x && now.y == then.y && now.h == then.h) {
    const float left = now.x + std::max(std::min(now.w, then.w), 1.0f) - kRounding;
    const float right = now.x + std::max(std::max(now.w, then.w), 1.0f) + kRounding;
    return Around(left, now.y, right, now.y + std::max(now.h, 1.0f));
  }
  if (now.x == then.x && now.y == then.y && now.w == then.w) {
    const float top = now.y + std::max(std::min(now.h, then.h), 1.0f) - kRounding;
    const float bottom = now.y + std::max(std::max(now.h, then.h), 1.0f) + kRounding;
    return Around(now.x, top, now.x + std::max(now.w, 1.0f), bottom);
  }
  return whole;
}

}  // namespace

void FrameRecord::Clear(PixelRect screen) {
  screen_ = screen;
  clip_.reset();
  entries_.clear();
  vertices_.clear();
}

void FrameRecord::SwapDrawing(FrameRecord& other) {
  std::swap(screen_, other.screen_);
  std::swap(clip_, other.clip_);
  entries_.swap(other.entries_);
  vertices_.swap(other.vertices_);
}

void FrameRecord::Add(Entry entry, PixelRect bounds) {
  entry.clip = clip_;
  std::optional<PixelRect> reach = Overlap(bounds, screen_);
  if (reach && clip_) reach = Overlap(*reach, *clip_);
  entry.reach = reach;
  entries_.push_back(std::move(entry));
}

void FrameRecord::DrawBackground(PaintColor background, const std::vector<PaintVertex>& floor) {
  Entry entry{Kind::kBackground};
  entry.color = background;
  entry.first = static_cast<int>(vertices_.size());
  entry.count = static_cast<int>(floor.size());
  vertices_.insert(vertices_.end(), floor.begin(), floor.end());
  Add(std::move(entry), screen_);
}

void FrameRecord::AddTriangles(Kind kind, std::span<const PaintVertex> triangles) {
  if (triangles.empty()) return;
  Entry entry{kind};
  entry.first = static_cast<int>(vertices_.size());
  entry.count = static_cast<int>(triangles.size());
  vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
  Add(std::move(entry), AroundTriangles(triangles));
}

void FrameRecord::DrawTriangles(std::span<const PaintVertex> triangles) { AddTriangles(Kind::kTriangles, triangles); }

void FrameRecord::DrawSteadyTriangles(std::span<const PaintVertex> triangles) {
  AddTriangles(Kind::kSteadyTriangles, triangles);
}

void FrameRecord::FillRect(const PaintRect& rect, PaintColor color) {
  Entry entry{Kind::kRect};
  entry.rect = rect;
  entry.color = color;
  Add(std::move(entry), Around(rect.x, rect.y, rect.x + std::max(rect.w, 1.0f), rect.y + std::max(rect.h, 1.0f)));
}

void FrameRecord::SetClip(const std::optional<PixelRect>& clip) { clip_ = clip; }

PaintPoint FrameRecord::MeasureText(const std::string& text, float pixelHeight) {
  return measurer_.MeasureText(text, pixelHeight);
}

void FrameRecord::DrawText(const std::string& text, float pixelHeight, const engine::Color& color, PaintPoint topLeft) {
  Entry entry{Kind::kText};
  entry.text = text;
  entry.rect.h = pixelHeight;
  entry.textColor = color;
  entry.at = topLeft;
  // A line lands with its corner truncated to a whole pixel, as big as it measures.
  const PaintPoint size = measurer_.MeasureText(text, pixelHeight);
  const float x = std::trunc(topLeft.x), y = std::trunc(topLeft.y);
  Add(std::move(entry), Around(x, y, x + size.x, y + size.y));
}

std::span<const PaintVertex> FrameRecord::VerticesOf(const Entry& entry) const {
  return std::span<const PaintVertex>(vertices_).subspan(static_cast<std::size_t>(entry.first),
                                                         static_cast<std::size_t>(entry.count));
}

bool FrameRecord::Entry::SameDrawing(const Entry& other, const FrameRecord& mine, const FrameRecord& theirs) const {
  if (kind != other.kind || !SameClip(clip, other.clip)) return false;
  switch (kind) {
    case Kind::kBackground:
      return color == other.color && SameVertices(mine.VerticesOf(*this), theirs.VerticesOf(other));
    case Kind::kTriangles:
    case Kind::kSteadyTriangles:
      return SameVertices(mine.VerticesOf(*this), theirs.VerticesOf(other));
    case Kind::kRect:
      return color == other.color && rect.x == other.rect.x && rect.y == other.rect.y && rect.w == other.rect.w &&
             rect.h == other.rect.h;
    case Kind::kText:
      return text == other.text && rect.h == other.rect.h && at.x == other.at.x && at.y == other.at.y &&
             textColor.r == other.textColor.r && textColor.g == other.textColor.g && textColor.b == other.textColor.b &&
             textColor.a == other.textColor.a;
  }
  return false;
}

bool FrameRecord::BeginsWithBackground() const {
  return !entries_.empty() && entries_.front().kind == Kind::kBackground && !entries_.front().clip;
}

std::vector<PixelRect> FrameRecord::ChangedSince(const FrameRecord& before) const {
  const bool sameScreen = screen_.x == before.screen_.x && screen_.y == before.screen_.y &&
                          screen_.w == before.screen_.w && screen_.h == before.screen_.h;
  if (!sameScreen || !BeginsWithBackground() || !before.BeginsWithBackground()) return {screen_};
  std::vector<PixelRect> areas;
  auto changed = [&](const Entry& entry) {
    if (entry.reach) AddArea(areas, *entry.reach);
  };
  const std::vector<Entry>& now = entries_;
  const std::vector<Entry>& then = before.entries_;
  auto same = [&](std::size_t i, std::size_t j) { return now[i].SameDrawing(then[j], *this, before); };
  // An entry that differs changes the pixels both versions reach; some differences
  // reach less.
  auto changedPair = [&](const Entry& n, const Entry& t) {
    if (n.kind == Kind::kBackground && t.kind == Kind::kBackground && n.color == t.color && SameClip(n.clip, t.clip) &&
        n.count % 3 == 0 && t.count % 3 == 0) {
      // The same ground under other platforms: only where those differ.
      AddChangedTriangles(areas, VerticesOf(n), before.VerticesOf(t));
      return;
    }
    if (n.kind == Kind::kRect && t.kind == Kind::kRect && n.color == t.color && SameClip(n.clip, t.clip) && n.reach &&
        t.reach) {
      // Reaches lie within the same clip and screen: so does their join, and the part kept.
      const PixelRect both = Union(*n.reach, *t.reach);
      if (const auto part = Overlap(ChangedPartOfRect(n.rect, t.rect, both), both)) AddArea(areas, *part);
      return;
    }
    changed(n);
    changed(t);
  };
  // Past each run of differing entries (one changed, a popup text rose, a monster
  // appeared) the lists are lined up again where they next draw the same, so that only
  // the runs change pixels: each pixel outside their reach is drawn by the same entries
  // in the same order in both frames. A run as long in both is taken entry by entry.
  // The nearest place past a difference at (i, j) where the two draw the same again:
  // the next entries of both, else the fewest entries away; the ends of both when
  // there is none near.
  auto nextSame = [&](std::size_t i, std::size_t j) -> std::pair<std::size_t, std::size_t> {
    if (i + 1 < now.size() && j + 1 < then.size() && same(i + 1, j + 1)) return {1, 1};
    for (std::size_t apart = 1; apart <= 2 * kLookAhead; ++apart) {
      for (std::size_t k = apart > kLookAhead ? apart - kLookAhead : 0; k <= std::min(apart, kLookAhead); ++k) {
        const std::size_t l = apart - k;
        if (i + k < now.size() && j + l < then.size() && same(i + k, j + l)) return {k, l};
      }
    }
    return {now.size() - i, then.size() - j};
  };
  std::size_t i = 0, j = 0;
  while (i < now.size() && j < then.size()) {
    if (same(i, j)) {
      ++i;
      ++j;
      continue;
    }
    const auto [skipNow, skipThen] = nextSame(i, j);
    if (skipNow == skipThen) {
      for (std::size_t m = 0; m < skipNow; ++m) changedPair(now[i + m], then[j + m]);
    } else {
      for (std::size_t m = 0; m < skipNow; ++m) changed(now[i + m]);
      for (std::size_t m = 0; m < skipThen; ++m) changed(then[j + m]);
    }
    i += skipNow;
    j += skipThen;
  }
  for (; i < now.size(); ++i) changed(now[i]);
  for (; j < then.size(); ++j) changed(then[j]);
  // Within the screen: a triangle of the ground may reach past it.
  std::vector<PixelRect> onScreen;
  for (const PixelRect& area : areas) {
    if (const auto part = Overlap(area, screen_)) onScreen.push_back(*part);
  }
  return onScreen;
}

void FrameRecord::PlayOnto(DrawSurface& surface, const PixelRect& area) const {
  std::optional<PixelRect> current;
  std::vector<PaintVertex> floor;
  for (const Entry& entry : entries_) {
    if (!entry.reach || !Overlap(*entry.reach, area)) continue;
    // Non-empty: the entry's reach lies within its clip.
    const PixelRect clip = entry.clip ? *Overlap(*entry.clip, area) : area;
    if (!current || !SameClip(current, clip)) {
      surface.SetClip(clip);
      current = clip;
    }
    switch (entry.kind) {
      case Kind::kBackground: {
        const auto vertices = VerticesOf(entry);
        floor.assign(vertices.begin(), vertices.end());
        surface.DrawBackground(entry.color, floor);
        break;
      }
      case Kind::kTriangles:
        surface.DrawTriangles(VerticesOf(entry));
        break;
      case Kind::kSteadyTriangles:
        surface.DrawSteadyTriangles(VerticesOf(entry));
        break;
      case Kind::kRect:
        surface.FillRect(entry.rect, entry.color);
        break;
      case Kind::kText:
        surface.DrawText(entry.text, entry.rect.h, entry.textColor, entry.at);
        break;
    }
  }
  surface.SetClip(std::nullopt);
}

}  // namespace app
