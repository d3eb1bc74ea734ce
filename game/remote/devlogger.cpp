#include "game/remote/devlogger.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void Devlogger::Awake() {
  if (!world().KeepFirstInstance(*this)) return;
  instance = this;
  // Lines written before the panel existed are shown too.
  shownLines_ = world().log().LinesWritten() - world().log().Lines().size();
}

void Devlogger::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Devlogger::Log(const std::string& msg, bool append) {
  if (!instance) return;  // no panel in this world: the line still went to the log
  instance->Show(msg, append);
}

void Devlogger::Show(const std::string& text, bool append) {
  engine::Text* label = msg.get();
  if (!label) return;
  std::string shown = append ? label->text + text : text;
  if (shown.size() > kMaxShownCharacters) {
    // Keep whole lines where possible.
    std::size_t cut = shown.size() - kMaxShownCharacters;
    const std::size_t lineEnd = shown.find('\n', cut);
    if (lineEnd != std::string::npos) cut = lineEnd + 1;
    shown.erase(0, cut);
  }
  label->text = std::move(shown);
}

void Devlogger::Update() {
  if (instance != this) return;
  const engine::Log& log = world().log();
  const std::uint64_t written = log.LinesWritten();
  if (written == shownLines_) return;
  const auto& lines = log.Lines();
  // Lines that left the log's ring before a frame could show them are skipped.
  const std::uint64_t unseen = std::min<std::uint64_t>(written - shownLines_, lines.size());
  std::string text;
  for (auto it = lines.end() - static_cast<std::ptrdiff_t>(unseen); it != lines.end(); ++it) text += *it + "\n";
  shownLines_ = written;
  Show(text, true);
}

void Devlogger::ToggleLogger() {
  engine::Text* label = msg.get();
  if (!label) return;
  engine::GameObject& panel = label->gameObject();
  panel.SetActive(!panel.activeInHierarchy());
  if (engine::Text* button = buttonText.get()) button->text = panel.activeInHierarchy() ? "Close Log" : "Open Log";
}
