#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"

// The picture of one grid entry: locked ("???", the lock overlay, no picture) while
// its level lies above the highest level reached, open otherwise; checked every frame,
// so a level reached in play opens its entry at once.
class CollectionItem : public engine::Component {
 public:
  int level = 0;        // the entry number, from the button's name
  std::string oldText;  // the name label's text at start
  engine::Ref<engine::Image> image;

  bool locked() const;

  void Start() override;
  void Update() override;
};
