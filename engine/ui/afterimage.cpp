/*
 * Keeps a list of recently hidden panels and turns it, on request, into frames that shrink and
 * fade. A component's enable, disable and destroy hooks feed the list through Add and Drop.
 * Showing ages the entries and discards the finished ones, so no timer or tween is involved.
 */
#include "engine/ui/afterimage.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/motion_preference.h"
#include "engine/ui/canvas.h"

namespace engine {

void Afterimages::Add(GameObject& root) {
  // Erasing the root's older entry first means a panel hidden twice restarts its picture instead
  // of being drawn twice.
  const double now = world_.clock().unscaledTime();
  // Unpainted (a headless run), the ones over would pile up: they go here too.
  std::erase_if(entries_, [&](const Entry& entry) {
    return entry.root.get() == &root || !entry.root || now - entry.startedAt >= kSeconds;
  });
  entries_.push_back({&root, now, world_.scenes().activeSceneIndex()});
}

void Afterimages::Drop(const GameObject& root) {
  std::erase_if(entries_, [&root](const Entry& entry) { return entry.root.get() == &root; });
}

const std::vector<Afterimages::Frame>& Afterimages::Showing() {
  showing_.clear();
  const double now = world_.clock().unscaledTime();
  const int scene = world_.scenes().activeSceneIndex();
  // The predicate also fills showing_ with the entries it keeps. Halfway, at 0.1 s, progress is
  // 0.5, giving scale 0.525 and opacity 0.5. The returned vector is reused, so the next call
  // overwrites it.
  std::erase_if(entries_, [&](const Entry& entry) {
    GameObject* root = entry.root.get();
    if (!root || root->isDestroyed() || root->activeInHierarchy() || entry.scene != scene) return true;
    const float progress = static_cast<float>((now - entry.startedAt) / kSeconds);
    if (progress >= 1) return true;
    const Canvas* canvas = root->GetComponentInParent<Canvas>();
    if (!canvas) return true;
    showing_.push_back({root, 1 + (kEndScale - 1) * progress, 1 - progress, canvas->sortingOrder});
    return false;
  });
  std::stable_sort(showing_.begin(), showing_.end(),
                   [](const Frame& a, const Frame& b) { return a.sortingOrder < b.sortingOrder; });
  return showing_;
}

void Afterimage::OnEnable() {
  shownInFrame_ = world().clock().frameCount();
  world().Service<Afterimages>().Drop(gameObject());
}

void Afterimage::OnDisable() {
  // Shown and hidden within one frame, it was never seen: nothing to close.
  if (world().clock().frameCount() <= shownInFrame_) return;
  if (world().Service<MotionPreference>().reduced) return;
  world().Service<Afterimages>().Add(gameObject());
}

void Afterimage::OnDestroy() { world().Service<Afterimages>().Drop(gameObject()); }

}  // namespace engine
