/*
 * Keeps typed values in memory and moves them to and from an attached store as one encoded text.
 * Attaching decodes the store's text and has whatever can't be read kept aside before anything is
 * rewritten. Saving encodes all the values, compares the result with the text the store is
 * expected to hold, and hands a differing one to the store's writer under a number. Outcomes come
 * back by that number when a later call collects them; they decide whether the expected text still
 * holds and which waiting callbacks are told.
 */
#include "engine/storage/settings.h"

#include <iterator>

#include "engine/storage/file_settings_store.h"

namespace engine {
namespace {

// A missing key and a value of another type both give null, so the getters fall back alike for
// either.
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
  // Taken out before the erase destroys it. Since Set runs last, a value already under `to` is
  // replaced, and moving a key to itself keeps its value.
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
  // What the store before was given lands, and is told, before it goes.
  Flush();
  store_ = std::move(store);
  log_ = &log;
  values_.clear();
  // While this is empty it equals no encoded text, so the next save writes even when there are no
  // values.
  onDisk_.reset();
  saveBlocked_.reset();
  lastHandedOver_ = 0;
  lastFinished_ = 0;
  lastWriteFailed_ = false;
  store_->RemoveLeftovers(log);
  const SettingsStore::ReadResult read = store_->Read();
  if (!read.text) {
    // A missing record is an ordinary first start: nothing is logged and the values stay empty.
    if (!read.missing) KeepUnreadableRecordAside(read.error);
    return;
  }
  const std::string_view text = *read.text;
  if (text.size() > kMaxFileBytes) {
    // Still looked through, so that the progress inside is not lost with the rest; only
    // what fits within the limit is kept, so the next save is readable again.
    ReadableSettings readable = DecodeReadableSettings(text, kMaxFileBytes);
    values_ = std::move(readable.values);
    std::string reason = "it is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    if (readable.leftOut > 0) reason += "; " + std::to_string(readable.leftOut) + " entries past that left in it";
    KeepUnreadableRecordAside(reason);
    return;
  }
  ReadableSettings readable = DecodeReadableSettings(text);
  values_ = std::move(readable.values);
  if (!readable.broken.empty()) {
    KeepUnreadableRecordAside(readable.broken);
  } else if (!readable.unreadable.empty()) {
    onDisk_ = std::string(text);
    KeepUnreadableEntriesAside(readable.unreadable);
  } else {
    onDisk_ = std::string(text);
  }
}

// Expects values_ to hold already what could be read: both the log line and the decision to save
// again depend on it.
void Settings::KeepUnreadableRecordAside(const std::string& reason) {
  std::string error;
  const std::optional<std::string> aside = store_->KeepAside(&error);
  const std::string kept =
      values_.empty() ? std::string("started with default settings")
                      : "kept the " + std::to_string(values_.size()) + " setting(s) that could be read from it";
  if (!aside) {
    log_->Write(store_->Describe() + " is unreadable (" + reason + ") and could not be moved aside (" + error + "); " +
                kept + ", leaving it untouched; settings won't be saved");
    // Every later hand-over is refused until another store is attached.
    saveBlocked_ = "the unreadable record in its place is kept";
    return;
  }
  log_->Write(store_->Describe() + " was unreadable (" + reason + "); kept it as " + *aside + " and " + kept);
  // At once, so that what was read is stored again even if the game never saves.
  if (!values_.empty()) Save();
}

void Settings::KeepUnreadableEntriesAside(const std::vector<UnreadableSetting>& entries) {
  // A few by name; a line naming thousands would bury the rest of the log.
  constexpr std::size_t kNamed = 5;
  std::string named;
  for (std::size_t i = 0; i < entries.size() && i < kNamed; ++i) {
    named += (i == 0 ? "\"" : ", \"") + entries[i].key + "\" (" + entries[i].reason + ")";
  }
  // With 7 entries, five are named and the line ends in "and 2 more".
  if (entries.size() > kNamed) named += " and " + std::to_string(entries.size() - kNamed) + " more";
  std::string error;
  const std::optional<std::string> aside = store_->WriteAside(UnreadableSettingsText(entries), &error);
  if (!aside) {
    log_->Write(store_->Describe() + " has unreadable entries: " + named + "; they could not be kept aside (" + error +
                "), so it is left untouched; settings won't be saved");
    saveBlocked_ = "the unreadable entries in it are kept";
    return;
  }
  log_->Write(store_->Describe() + " had unreadable entries: " + named + "; kept them as " + *aside +
              " and read the other " + std::to_string(values_.size()) + " setting(s)");
  // At once, so that the entries are not set aside again at the next start.
  Save();
}

bool Settings::HasUnsavedChanges() {
  if (!store_) return false;
  // A failed last write clears onDisk_, so outcomes must be taken before comparing. This may run
  // waiting callbacks.
  TakeOutcomes();
  return EncodeSettings(values_) != onDisk_;
}

bool Settings::Save() {
  if (!store_) return true;
  if (!HandOverChanges()) return false;
  // Reached even when nothing new was handed over, so the result covers an earlier background
  // write of the same text.
  return Flush();
}

bool Settings::SaveInBackground(std::function<void(bool landed)> told) {
  if (!store_) {
    if (told) told(true);
    return true;
  }
  if (!HandOverChanges()) {
    if (told) told(false);
    return false;
  }
  if (!told) return true;
  // A write counts as pending until TakeOutcomes has seen its outcome, even if the writer is done.
  // With 3 handed over and 2 finished, the callback waits for 3, also when this call found its
  // text already handed over.
  if (lastHandedOver_ > lastFinished_) {
    listeners_.push_back({lastHandedOver_, std::move(told)});
  } else {
    told(!lastWriteFailed_);
  }
  return true;
}

bool Settings::Flush() {
  if (!store_) return true;
  store_->writer().WaitUntilWritten();
  TakeOutcomes();
  // Stays false after a failed last write until a new text is handed over.
  return !lastWriteFailed_;
}

bool Settings::HandOverChanges() {
  if (saveBlocked_) {
    log_->Write("Could not save settings: " + *saveBlocked_ + "; the values are kept in memory");
    return false;
  }
  // Comes before encoding: a failure found here makes the same text go out again, and callbacks
  // run here may still change the values.
  TakeOutcomes();
  std::string text = EncodeSettings(values_);
  if (text == onDisk_) return true;
  lastHandedOver_ = store_->writer().HandOver(text);
  lastWriteFailed_ = false;
  // Recorded before the write has finished, so an unchanged save meanwhile hands over nothing;
  // TakeOutcomes clears it if the write fails.
  onDisk_ = std::move(text);
  return true;
}

void Settings::TakeOutcomes() {
  for (const WriteOutcome& outcome : store_->writer().TakeOutcomes()) {
    lastFinished_ = outcome.number;
    // If 4 and 5 are handed over and 4 fails, that is logged, but onDisk_ describes 5 and stays.
    const bool last = outcome.number == lastHandedOver_;
    if (last) lastWriteFailed_ = !outcome.landed;
    if (!outcome.landed) {
      log_->Write("Could not save settings: " + outcome.error + "; the values are kept in memory");
      // The store holds some older text: the next save writes again.
      if (last) onDisk_.reset();
    }
    // Texts dropped for this one are answered by it.
    auto due = listeners_.begin();
    while (due != listeners_.end() && due->number <= outcome.number) ++due;
    // Moved out of the list before any is called, because a callback may save again and add to
    // listeners_, which would invalidate the iterators.
    std::vector<Listener> told(std::make_move_iterator(listeners_.begin()), std::make_move_iterator(due));
    listeners_.erase(listeners_.begin(), due);
    for (Listener& listener : told) listener.told(outcome.landed);
  }
}

}  // namespace engine
