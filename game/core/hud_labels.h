#pragma once

#include "engine/base/locale.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/core/notation.h"

#include <optional>

// The HUD's gold total, kept in step with the central record: the text is written
// again only when the gold, the number format or the notation has changed.
class Gold : public engine::Component {
 public:
  engine::Ref<engine::Text> tm;  // the label on the same object

  void Start() override;
  void Update() override;

 private:
  std::optional<double> shownGold_;
  const engine::Locale* shownLocale_ = nullptr;
  Notation shownNotation_ = Notation::Letters;
};

// The level reward on the level-up popup, plain or tripled (the video offer), written
// each time the label is shown.
class ShowRewardsText : public engine::Component {
 public:
  bool x3 = false;  // set in the scene on the tripled label

  void OnEnable() override;
};
