#pragma once
// The settings' text in one file, mapped to be read and replaced atomically (temp
// file, sync, rename); an unreadable file is renamed to <file>.unreadable-<local time>
// beside it.

#include <filesystem>

#include "engine/storage/settings_store.h"

namespace engine {

class FileSettingsStore : public SettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

  std::string Describe() const override { return "Settings file " + file_.string(); }
  void RemoveLeftovers(Log& log) override;
  ReadResult Read() override;
  std::optional<std::string> KeepAside(std::string* error) override;
  std::optional<std::string> WriteAside(std::string_view text, std::string* error) override;
  bool Write(std::string_view text, std::string* error) override;

 private:
  std::string AsideName() const;

  std::filesystem::path file_;
};

}  // namespace engine
