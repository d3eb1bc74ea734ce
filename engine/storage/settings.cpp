#include "engine/storage/settings.h"

#include "engine/storage/file_settings_store.h"

namespace engine {
namespace {

template <class T>
const T* Find(const SettingValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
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
  AttachStore(std::make_unique<FileSettingsStore>(file), log);
}

void Settings::AttachStore(std::unique_ptr<SettingsStore> store, Log& log) {
  store_ = std::move(store);
  log_ = &log;
  values_.clear();
  onDisk_.reset();
  saveBlocked_.reset();
  store_->RemoveLeftovers(log);
  SettingsStore::ReadResult read = store_->Read(kMaxFileBytes);
  if (!read.text) {
    if (!read.missing) KeepUnreadableRecordAside(read.error);
    return;
  }
  std::string error;
  if (std::optional<SettingValues> values = DecodeSettings(*read.text, error)) {
    values_ = std::move(*values);
    onDisk_ = std::move(*read.text);
  } else {
    KeepUnreadableRecordAside(error);
  }
}

void Settings::KeepUnreadableRecordAside(const std::string& reason) {
  std::string error;
  const std::optional<std::string> aside = store_->KeepAside(&error);
  if (!aside) {
    log_->Write(store_->Describe() + " is unreadable (" + reason + ") and could not be moved aside (" + error +
                "); using defaults and leaving it untouched, settings won't be saved");
    saveBlocked_ = "the unreadable record in its place is kept";
    return;
  }
  log_->Write(store_->Describe() + " was unreadable (" + reason + "); kept it as " + *aside +
              " and started with default settings");
}

bool Settings::HasUnsavedChanges() const {
  return store_ && EncodeSettings(values_) != onDisk_;
}

bool Settings::Save() {
  if (!store_) return true;
  if (saveBlocked_) {
    log_->Write("Could not save settings: " + *saveBlocked_ + "; the values are kept in memory");
    return false;
  }
  std::string text = EncodeSettings(values_);
  if (text == onDisk_) return true;
  std::string error;
  if (store_->Write(text, &error)) {
    onDisk_ = std::move(text);
    return true;
  }
  log_->Write("Could not save settings: " + error + "; the values are kept in memory");
  return false;
}

}  // namespace engine
