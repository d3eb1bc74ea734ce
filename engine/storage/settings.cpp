#include "engine/storage/settings.h"

#include <system_error>

#include "engine/storage/aside_name.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/mapped_file.h"

namespace engine {
namespace {

template <class T>
const T* Find(const SettingValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::filesystem::path AsidePathFor(const std::filesystem::path& file) {
  return UnreadableAsideName(file.string(), [](const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(name, ignored));
  });
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(values_, key);
  return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

void Settings::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

bool Settings::MoveKey(std::string_view from, std::string_view to) {
  const auto found = values_.find(from);
  if (found == values_.end()) return false;
  SettingValue value = std::move(found->second);
  values_.erase(found);
  Set(to, std::move(value));
  return true;
}

void Settings::Set(std::string_view key, SettingValue value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void Settings::AttachFile(const std::filesystem::path& file, Log& log) {
  file_ = file;
  log_ = &log;
  values_.clear();
  onDisk_.reset();
  saveBlocked_.reset();
  if (const int removed = RemoveStaleTempFiles(file); removed > 0) {
    log.Write("Removed " + std::to_string(removed) + " temp file(s) that an interrupted save of " +
              file.string() + " left behind");
  }
  std::string error;
  const std::optional<MappedFile> mapped = MappedFile::Open(file, error);
  if (!mapped) {
    std::error_code ignored;
    const bool missing = std::filesystem::symlink_status(file, ignored).type() ==
                         std::filesystem::file_type::not_found;
    if (!missing) KeepUnreadableFileAside(error);
    return;
  }
  const std::string_view text = mapped->text();
  if (text.size() > kMaxFileBytes) {
    // Still looked through, so that the progress inside is not lost with the rest; only
    // what fits within the limit is kept, so the next save is readable again.
    ReadableSettings read = DecodeReadableSettings(text, kMaxFileBytes);
    values_ = std::move(read.values);
    std::string reason = "it is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    if (read.leftOut > 0) reason += "; " + std::to_string(read.leftOut) + " entries past that left in it";
    KeepUnreadableFileAside(reason);
    return;
  }
  ReadableSettings read = DecodeReadableSettings(text);
  values_ = std::move(read.values);
  if (!read.broken.empty()) {
    KeepUnreadableFileAside(read.broken);
  } else if (!read.unreadable.empty()) {
    onDisk_ = std::string(text);
    KeepUnreadableEntriesAside(read.unreadable);
  } else {
    onDisk_ = std::string(text);
  }
}

void Settings::KeepUnreadableFileAside(const std::string& reason) {
  const std::filesystem::path aside = AsidePathFor(*file_);
  std::error_code code;
  std::filesystem::rename(*file_, aside, code);
  const std::string kept = values_.empty()
                               ? std::string("started with default settings")
                               : "kept the " + std::to_string(values_.size()) +
                                     " setting(s) that could be read from it";
  if (code) {
    log_->Write("Settings file " + file_->string() + " is unreadable (" + reason +
                ") and could not be moved aside (" + code.message() + "); " + kept +
                ", leaving the file untouched; settings won't be saved");
    saveBlocked_ = "the unreadable file in its place is kept";
    return;
  }
  log_->Write("Settings file " + file_->string() + " was unreadable (" + reason + "); kept it as " +
              aside.string() + " and " + kept);
  // At once, so that what was read is on disk again even if the game never saves.
  if (!values_.empty()) Save();
}

void Settings::KeepUnreadableEntriesAside(const std::vector<UnreadableSetting>& entries) {
  const std::filesystem::path aside = AsidePathFor(*file_);
  std::string error;
  // A few by name; a line naming thousands would bury the rest of the log.
  constexpr std::size_t kNamed = 5;
  std::string named;
  for (std::size_t i = 0; i < entries.size() && i < kNamed; ++i) {
    named += (i == 0 ? "\"" : ", \"") + entries[i].key + "\" (" + entries[i].reason + ")";
  }
  if (entries.size() > kNamed) named += " and " + std::to_string(entries.size() - kNamed) + " more";
  if (!WriteFileAtomically(aside, UnreadableSettingsText(entries), &error)) {
    log_->Write("Settings file " + file_->string() + " has unreadable entries: " + named +
                "; they could not be kept aside (" + error +
                "), so the file is left untouched; settings won't be saved");
    saveBlocked_ = "the unreadable entries in it are kept";
    return;
  }
  log_->Write("Settings file " + file_->string() + " had unreadable entries: " + named +
              "; kept them as " + aside.string() + " and read the other " +
              std::to_string(values_.size()) + " setting(s)");
  // At once, so that the entries are not set aside again at the next start.
  Save();
}

bool Settings::HasUnsavedChanges() const {
  return file_ && EncodeSettings(values_) != onDisk_;
}

bool Settings::Save() {
  if (!file_) return true;
  if (saveBlocked_) {
    log_->Write("Could not save settings: " + *saveBlocked_ + "; the values are kept in memory");
    return false;
  }
  std::string text = EncodeSettings(values_);
  if (text == onDisk_) return true;
  std::string error;
  if (WriteFileAtomically(*file_, text, &error)) {
    onDisk_ = std::move(text);
    return true;
  }
  log_->Write("Could not save settings: " + error + "; the values are kept in memory");
  return false;
}

}  // namespace engine
