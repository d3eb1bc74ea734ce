#pragma once
// The settings panel's controls beside the music and sound toggles: a button that steps
// through the choices of a display setting and shows the one in use, the statistics
// page, and the save code shown for copying.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// On the button's object: each click takes the next choice (after the last, the first),
// which is stored and applied at once.
class DisplaySettingButton : public engine::Component {
 public:
  enum class Setting { Notation, TextSize, ReducedMotion };

  Setting setting = Setting::Notation;
  engine::Ref<engine::Text> label;  // shows the choice in use

  void Awake() override;
  void OnEnable() override;
  void Next();
  std::string CurrentLabel() const;
};

// Fills its rows, a caption and a value each, each time it shows.
class StatisticsPanel : public engine::Component {
 public:
  static constexpr std::size_t kFigureCount = 9;

  struct Row {
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Text> value;
  };
  std::vector<Row> rows;  // kFigureCount of them

  void OnEnable() override;
  // Caption and value of each figure, in the panel's order.
  static std::vector<std::pair<std::string, std::string>> Figures(engine::World& world);
};

// Each time it shows: saves the game, shows its save code in lines and copies it where
// the front end has a clipboard, saying which.
class SaveCodePanel : public engine::Component {
 public:
  static constexpr std::size_t kCharactersPerLine = 36;

  engine::Ref<engine::Text> code;
  engine::Ref<engine::Text> status;

  void OnEnable() override;
};
