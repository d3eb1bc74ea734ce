#pragma once
// Devlogger: the on-screen developer log. Its `msg` label shows the log's lines as
// they are written, and its button opens and closes it. Kept across scene loads; a
// later copy removes itself on wake.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string>

class Devlogger : public engine::Component {
 public:
  // The label keeps this many characters at most, the newest ones.
  static constexpr std::size_t kMaxShownCharacters = 16'000;

  static inline engine::Ref<Devlogger> instance;
  engine::Ref<engine::Text> msg;
  engine::Ref<engine::Text> buttonText;

  // `append` false replaces the label's text; true adds `msg` after it.
  static void Log(const std::string& msg, bool append);

  void ToggleLogger();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(const std::string& text, bool append);

  std::uint64_t shownLines_ = 0;
};
