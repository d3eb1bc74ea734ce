#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/settings_format.h"

namespace engine {

// The game's stored settings: typed values under string keys. A key holds one
// type at a time; setting it with another type replaces it, and reading it as
// a type it doesn't hold gives the default. Values live in memory until Save()
// writes them to the attached file (layout in engine/settings_format.h).
class Settings {
 public:
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key);
  // Moves the value of `from`, whatever its type, to `to`; false when `from` is absent.
  bool MoveKey(std::string_view from, std::string_view to);
  void DeleteAll() { values_.clear(); }

  // Ours hold a few keys and one record; a larger file is kept aside (see below),
  // and no more than this is read from it.
  static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

  // Replaces the values in memory with the file's; nothing in it is ever deleted.
  // Entries that can't be read (a number out of range, a wrong kind, a key named
  // twice) are written, exactly as they stood, to <file>.unreadable-<local time>
  // beside it, and the file is rewritten with the rest. A file that can't be read
  // as a whole (not a regular file, larger than kMaxFileBytes, not a settings file)
  // is renamed to such a name, and the store keeps the entries that could be read
  // from it (in file order, within kMaxFileBytes), which are written back at once.
  // `log` is told, and keeps hearing about failed saves. If the unreadable part
  // can't be kept aside, the file is left alone and every Save fails, so nothing
  // overwrites it. Temp files that a killed save left are removed.
  void AttachFile(const std::filesystem::path& file, Log& log);

  // Writes atomically to the attached file; true without a file, and true
  // without writing when the text is the one last read or written. On failure
  // the values stay in memory, the file keeps its old contents and the log says why.
  bool Save();

  // Whether Save would write: the values differ from what the file last held.
  bool HasUnsavedChanges() const;

  const SettingValues& values() const { return values_; }

 private:
  void Set(std::string_view key, SettingValue value);
  void KeepUnreadableFileAside(const std::string& reason);
  void KeepUnreadableEntriesAside(const std::vector<UnreadableSetting>& entries);

  SettingValues values_;
  std::optional<std::filesystem::path> file_;
  Log* log_ = nullptr;
  // The file's text as last read or written.
  std::optional<std::string> onDisk_;
  // Why the attached file must not be written, when it must not.
  std::optional<std::string> saveBlocked_;
};

}  // namespace engine
