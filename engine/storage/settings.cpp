#include "engine/storage/settings.h"

#include <cstdio>
#include <system_error>

#include "engine/storage/atomic_file.h"
#include "engine/base/date_time.h"

namespace engine {
namespace {

template <class T>
const T* Find(const SettingValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

// <file>.unreadable-20261217-183034, with -2, -3... if that is taken already.
std::filesystem::path AsidePathFor(const std::filesystem::path& file) {
  const DateTime now = DateTime::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, ".unreadable-%04d%02d%02d-%02d%02d%02d", now.year, now.month,
                now.day, now.hour, now.minute, now.second);
  std::filesystem::path aside = file;
  aside += stamp;
  std::error_code ignored;
  for (int suffix = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ignored));
       ++suffix) {
    aside = file;
    aside += std::string(stamp) + "-" + std::to_string(suffix);
  }
  return aside;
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
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    std::error_code ignored;
    const bool missing = std::filesystem::symlink_status(file, ignored).type() ==
                         std::filesystem::file_type::not_found;
    if (!missing) KeepUnreadableFileAside("it could not be read");
    return;
  }
  std::string error;
  if (std::optional<SettingValues> values = DecodeSettings(*text, error)) {
    values_ = std::move(*values);
  } else {
    KeepUnreadableFileAside(error);
  }
}

void Settings::KeepUnreadableFileAside(const std::string& reason) {
  const std::filesystem::path aside = AsidePathFor(*file_);
  std::error_code code;
  std::filesystem::rename(*file_, aside, code);
  if (code) {
    log_->Write("Settings file " + file_->string() + " is unreadable (" + reason +
                ") and could not be moved aside (" + code.message() +
                "); using defaults and leaving the file untouched, settings won't be saved");
    file_.reset();
    return;
  }
  log_->Write("Settings file " + file_->string() + " was unreadable (" + reason + "); kept it as " +
              aside.string() + " and started with default settings");
}

bool Settings::Save() {
  if (!file_) return true;
  std::string error;
  if (WriteFileAtomically(*file_, EncodeSettings(values_), &error)) return true;
  log_->Write("Could not save settings: " + error + "; the values are kept in memory");
  return false;
}

}  // namespace engine
