#pragma once
// The settings' text in one file, mapped to be read and replaced atomically (temp
// file, sync, rename) by a writer on a thread of its own; an unreadable file is renamed
// to <file>.unreadable-<local time> beside it. The writer's thread runs from a text handed
// over to the next wait for the writes (see BackgroundWriter); every read of the file
// and the store's destructor wait for them.

#include <filesystem>

#include "engine/storage/settings_store.h"

namespace engine {

class FileSettingsStore : public SettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path file);

  std::string Describe() const override { return "Settings file " + file_.string(); }
  void RemoveLeftovers(Log& log) override;
  ReadResult Read() override;
  std::optional<std::string> KeepAside(std::string* error) override;
  std::optional<std::string> WriteAside(std::string_view text, std::string* error) override;
  BackgroundWriter& writer() override { return writer_; }

 private:
  std::string AsideName() const;

  const std::filesystem::path file_;
  // Last, so that it stops (its writes done) before the rest goes.
  BackgroundWriter writer_;
};

}  // namespace engine
