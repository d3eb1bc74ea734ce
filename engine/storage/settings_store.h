#pragma once
// SettingsStore: where the stored settings' text lives between runs — a file in the
// data folder on the desktop, a record in the browser's storage in the page. Every
// store keeps the same promise: a write lands whole or not at all, and a record that
// cannot be read is kept aside under another name, never overwritten. Its writes go
// through its writer, in order; Read, KeepAside and WriteAside first wait for every
// write handed over to it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/background_writer.h"

namespace engine {

class Log;

class SettingsStore {
 public:
  struct ReadResult {
    // The whole record, however large; its bytes live as long as `hold` (a copy, a
    // mapping of the file). Nothing when missing or unreadable.
    std::optional<std::string_view> text;
    std::shared_ptr<const void> hold;
    bool missing = false;  // there is no record at all (a first run)
    std::string error;     // why it could not be read
  };

  virtual ~SettingsStore() = default;

  // How log lines name it: "Settings file /home/a/.local/share/murkle-arena/settings.json".
  virtual std::string Describe() const = 0;
  // Clears away what an interrupted write left, telling `log`.
  virtual void RemoveLeftovers(Log& log) = 0;
  virtual ReadResult Read() = 0;
  // Moves the record under a new name and returns that name; nothing (and `error`)
  // when it could not be moved, and then it is where it was.
  virtual std::optional<std::string> KeepAside(std::string* error) = 0;
  // Writes `text` (entries taken out of the record) whole under a new name beside the
  // record and returns that name; nothing (and `error`) when it could not be written.
  virtual std::optional<std::string> WriteAside(std::string_view text, std::string* error) = 0;
  // What replaces the record whole with each text handed to it; a failed write leaves
  // the record unchanged. The file store writes on a thread of its own (its syncs would
  // hold up a frame); the browser's storage at once.
  virtual BackgroundWriter& writer() = 0;
};

}  // namespace engine
