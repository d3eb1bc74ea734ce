#pragma once
// Afterimage: how a popup hidden by the rules still closes with motion. The rules hide
// the panel at once (every object of it is inactive, as the game and the driver see
// it); for a moment afterwards the painter draws a picture of it shrinking about its
// centre and fading out. The picture is drawing only: the pointer never hits it, so a
// tap right after the close reaches what lies below.
//
// The panel carries an Afterimage component; its hide hands the panel to the world's
// Afterimages, which the painter asks each frame. An afterimage is dropped at once when
// the panel is shown again, destroyed, or its scene replaced, and none is made while
// the player wants less motion.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

class Afterimages : public WorldService {
 public:
  // The same length and end size as a popup closed by its close control shrinks over.
  static constexpr float kSeconds = 0.2f;
  static constexpr float kEndScale = 0.05f;

  explicit Afterimages(World& world) : world_(world) {}

  // One afterimage as it is drawn this frame.
  struct Frame {
    GameObject* root;  // drawn with its descendants, as if it were shown
    float scale;       // about the centre of the root's rect
    float opacity;
    int sortingOrder;  // of its canvas: drawn over everything of that order
  };

  void Add(GameObject& root);
  void Drop(const GameObject& root);
  bool empty() const { return entries_.empty(); }
  // The afterimages still running, lowest sorting order first. Those over, shown
  // again, destroyed or from an earlier scene are dropped on the way.
  const std::vector<Frame>& Showing();

 private:
  struct Entry {
    Ref<GameObject> root;
    double startedAt;  // unscaled: a paused game's popups close alike
    int scene;
  };

  World& world_;
  std::vector<Entry> entries_;
  std::vector<Frame> showing_;
};

// On a popup's panel: its hide leaves an afterimage, as long as it was shown for at
// least one drawn frame.
class Afterimage : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int shownInFrame_ = 0;
};

}  // namespace engine
