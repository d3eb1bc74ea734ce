/*
 * Keeps the settings as one local storage record and reports browser failures as error texts.
 * Strings come back from JavaScript as malloc'd UTF-8 copies, which JsText frees when it goes out
 * of scope. The writer calls Write on the calling thread, while the two aside functions store text
 * under another name and leave the main record in place until a copy exists.
 */
#include "app/web/browser_settings_store.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/storage/aside_name.h"

namespace app {

namespace {

// Local storage through small JavaScript calls. Each returns its failure as a text
// (storage switched off, the quota reached) rather than throwing into the game.

// JavaScript, which clang-format would read as C++.
// clang-format off
EM_JS(char*, StorageGet, (const char* key, int* state), {
  try {
    // An absent key gives null and an empty record gives an empty string; `state` carries that
    // difference back, and also tells whether the returned text is a value or an error.
    const value = localStorage.getItem(UTF8ToString(key));
    if (value === null) {
      // HEAP32 is indexed in 4-byte words, so byte address 1024 is element 256.
      HEAP32[state >> 2] = 0;
      return 0;
    }
    HEAP32[state >> 2] = 1;
    const bytes = lengthBytesUTF8(value) + 1;
    const out = _malloc(bytes);
    stringToUTF8(value, out, bytes);
    return out;
  } catch (e) {
    HEAP32[state >> 2] = 2;
    const text = String(e);
    const bytes = lengthBytesUTF8(text) + 1;
    const out = _malloc(bytes);
    stringToUTF8(text, out, bytes);
    return out;
  }
});

// A null return means the value was stored; otherwise the caller owns the error text and must free
// it.
EM_JS(char*, StorageSet, (const char* key, const char* value, int length), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value, length));
    return 0;
  } catch (e) {
    const text = String(e);
    const bytes = lengthBytesUTF8(text) + 1;
    const out = _malloc(bytes);
    stringToUTF8(text, out, bytes);
    return out;
  }
});

EM_JS(void, StorageRemove, (const char* key), {
  try {
    localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

// clang-format on

struct Freed {
  // The text came from the C heap through _malloc, so it must go back through free, not delete.
  void operator()(char* text) const { std::free(text); }
};
using JsText = std::unique_ptr<char, Freed>;

// StorageGet writes these numbers as literals, so the two must change together.
enum StorageState { kMissing = 0, kFound = 1, kFailed = 2 };

}  // namespace

BrowserSettingsStore::BrowserSettingsStore(std::string key)
    : key_(std::move(key)),
      writer_([this](std::string_view text, std::string* error) { return Write(text, error); },
              engine::BackgroundWriter::Threading::CallingThread) {}

engine::SettingsStore::ReadResult BrowserSettingsStore::Read() {
  ReadResult result;
  int state = kMissing;
  const JsText text(StorageGet(key_.c_str(), &state));
  if (state == kMissing) {
    result.missing = true;
    result.error = "no record";
  } else if (state == kFailed) {
    result.error = text.get();
  } else {
    // The view points into this shared string, and `hold` keeps it alive with the result. The
    // JavaScript copy could not serve, as it is freed on return.
    auto held = std::make_shared<const std::string>(text.get());
    result.text = std::string_view(*held);
    result.hold = std::move(held);
  }
  return result;
}

std::string BrowserSettingsStore::AsideName() const {
  return engine::UnreadableAsideName(key_, [](const std::string& name) {
    int taken = kMissing;
    const JsText ignored(StorageGet(name.c_str(), &taken));
    // A failed read counts as taken, so a record that may exist under that name is not
    // overwritten.
    return taken != kMissing;
  });
}

std::optional<std::string> BrowserSettingsStore::KeepAside(std::string* error) {
  int state = kMissing;
  const JsText text(StorageGet(key_.c_str(), &state));
  if (state != kFound) {
    if (error) *error = state == kFailed ? text.get() : "no record";
    return std::nullopt;
  }
  const std::string aside = AsideName();
  // The copy first: if it does not fit, the record stays where it was.
  const std::string value(text.get());
  if (const JsText failed(StorageSet(aside.c_str(), value.data(), static_cast<int>(value.size()))); failed) {
    if (error) *error = failed.get();
    return std::nullopt;
  }
  // If removal fails, the record simply stays as a duplicate of the copy already stored.
  StorageRemove(key_.c_str());
  return aside;
}

std::optional<std::string> BrowserSettingsStore::WriteAside(std::string_view text, std::string* error) {
  std::string aside = AsideName();
  const std::string value(text);
  if (const JsText failed(StorageSet(aside.c_str(), value.data(), static_cast<int>(value.size()))); failed) {
    if (error) *error = failed.get();
    return std::nullopt;
  }
  return aside;
}

bool BrowserSettingsStore::Write(std::string_view text, std::string* error) {
  const std::string value(text);
  if (const JsText failed(StorageSet(key_.c_str(), value.c_str(), static_cast<int>(value.size()))); failed) {
    if (error) *error = failed.get();
    return false;
  }
  return true;
}

}  // namespace app
