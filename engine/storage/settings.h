#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/settings_format.h"
#include "engine/storage/settings_store.h"

namespace engine {

// The game's stored settings: typed values under string keys. A key holds one
// type at a time; setting it with another type replaces it, and reading it as
// a type it doesn't hold gives the default. Values live in memory until Save()
// writes them to the attached store (layout in engine/settings_format.h): a file on
// the desktop, the browser's storage in the page. Settings that go while a write is
// under way wait for it (the store's writer does) but tell no one: whoever must hear
// how it went flushes first.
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
  // The same with any store: what it holds replaces the values in memory, unreadable
  // entries or an unreadable record are kept aside by the store, and Save writes to it.
  void AttachStore(std::unique_ptr<SettingsStore> store, Log& log);

  // Writes atomically to the attached store and waits until it is written (with every
  // write handed over before); true without a store, and true without writing when the
  // text is the one last read or written. On failure the values stay in memory, the
  // file keeps its old contents and the log says why.
  bool Save();
  // As Save, but returns once the text is handed to the store's writer (see
  // SettingsStore::writer), which may write it on another thread: the autosave's way,
  // since the syncs of a file's write cost milliseconds a frame must not wait for.
  // `told`, when given, hears on this thread whether the text (or a newer one, which
  // holds it) landed, once that is known: at the next save or Flush, or at once when
  // nothing is written. A failure is logged as Save logs it, and the next save writes
  // again. False (and `told` at once) when saving is blocked.
  bool SaveInBackground(std::function<void(bool landed)> told = {});
  // Waits for the writes handed over, logs and tells their outcomes as above, and
  // returns whether the store holds the last text handed to it. Wherever something
  // else must find the values in the store, or the process may end, a flush comes
  // first: every Save, the world's pause, focus loss and quit, and the driver after
  // each command. A scene load needs none: scenes read the values here, not the file.
  bool Flush();

  // Whether Save would write: the values differ from what the file last held or will
  // hold once the writes handed over are done (a write known to have failed holds
  // nothing).
  bool HasUnsavedChanges();

  const SettingValues& values() const { return values_; }

 private:
  void Set(std::string_view key, SettingValue value);
  void KeepUnreadableRecordAside(const std::string& reason);
  void KeepUnreadableEntriesAside(const std::vector<UnreadableSetting>& entries);
  // Hands the values to the store's writer unless it holds them or will; false when
  // saving is blocked.
  bool HandOverChanges();
  // Logs and tells the outcomes of the writes finished so far.
  void TakeOutcomes();

  SettingValues values_;
  std::unique_ptr<SettingsStore> store_;
  Log* log_ = nullptr;
  // The store's text as last read, or as the writes handed over leave it; nothing
  // when unknown (no record, or the last write failed).
  std::optional<std::string> onDisk_;
  // The number of the last text handed to the store's writer, of the last whose write
  // has finished, and whether the last handed over is known to have failed.
  std::uint64_t lastHandedOver_ = 0;
  std::uint64_t lastFinished_ = 0;
  bool lastWriteFailed_ = false;
  // Who waits to hear whether the text numbered `number` landed.
  struct Listener {
    std::uint64_t number;
    std::function<void(bool landed)> told;
  };
  std::vector<Listener> listeners_;
  // Why the attached store must not be written, when it must not.
  std::optional<std::string> saveBlocked_;
};

}  // namespace engine
