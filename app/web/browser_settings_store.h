#pragma once
// The stored settings in the browser's local storage, as one record under one key.
// Setting a key replaces its value in one step, so a save lands whole or not at all,
// even when the tab is killed mid-save; an unreadable record is copied to
// <key>.unreadable-<local time> before the key is given up, and unreadable entries
// taken out of it are written under such a key.

#include <string>

#include "engine/storage/settings_store.h"

namespace app {

class BrowserSettingsStore : public engine::SettingsStore {
 public:
  explicit BrowserSettingsStore(std::string key);

  std::string Describe() const override { return "Settings record " + key_ + " in the browser's storage"; }
  // A record is written in one step: nothing is ever left over.
  void RemoveLeftovers(engine::Log&) override {}
  ReadResult Read() override;
  std::optional<std::string> KeepAside(std::string* error) override;
  std::optional<std::string> WriteAside(std::string_view text, std::string* error) override;
  engine::BackgroundWriter& writer() override { return writer_; }

 private:
  std::string AsideName() const;
  bool Write(std::string_view text, std::string* error);

  const std::string key_;
  // At once: the page's storage is only reached from its main thread, and setting a key
  // costs no sync.
  engine::BackgroundWriter writer_;
};

}  // namespace app
