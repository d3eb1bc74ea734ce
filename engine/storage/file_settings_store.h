#pragma once
// The settings' text in one file, replaced atomically (temp file, sync, rename); an
// unreadable file is renamed to <file>.unreadable-<local time> beside it.

#include <filesystem>

#include "engine/storage/settings_store.h"

namespace engine {

class FileSettingsStore : public SettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

  std::string Describe() const override { return "Settings file " + file_.string(); }
  void RemoveLeftovers(Log& log) override;
  ReadResult Read(std::size_t maxBytes) override;
  std::optional<std::string> KeepAside(std::string* error) override;
  bool Write(std::string_view text, std::string* error) override;

 private:
  std::filesystem::path file_;
};

}  // namespace engine
