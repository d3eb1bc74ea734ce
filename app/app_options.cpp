/*
 * Turns the command line into an AppOptions plus a list of error messages, and holds the usage
 * text. ParseOptions walks the arguments once from left to right; an option that takes a value
 * moves the shared index past it, so the next round starts at the following option. Bad input is
 * collected in the error list instead of ending the walk, so the caller has to look at errors
 * before using the options. Pairs that exclude each other are checked after the walk.
 */
#include "app/app_options.h"

#include <charconv>

#include "engine/base/number_chars.h"
#include "platform/http/http_request.h"

namespace app {

namespace {

// Succeeds only if the number takes up the whole text: "12" passes, while "12px" fails because
// reading stops before the end.
template <class Number>
bool ParseNumber(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = engine::FromChars(text.data(), end, number);
  return ec == std::errc() && ptr == end;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  // An alias into the result, so what the branches below write is already in place when parsed is
  // returned.
  AppOptions& o = parsed.options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Takes the next argument as the option's value and advances i, which it captures by
    // reference; call it once per option. The argument is taken as it stands, even if it begins
    // with dashes. At the end of the list it records an error and returns null, so callers test
    // the pointer and add no second message.
    auto value = [&](const char* option) -> const std::string* {
      if (i + 1 < arguments.size()) return &arguments[++i];
      parsed.errors.push_back(std::string(option) + " needs a value");
      return nullptr;
    };
    if (arg == "--help" || arg == "-h") {
      o.showHelp = true;
    } else if (arg == "--drive") {
      o.drive = true;
      // The script is optional: the next argument is it unless it is another option.
      if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) o.script = arguments[++i];
    } else if (arg == "--data-dir") {
      if (auto* v = value("--data-dir")) o.dataDir = *v;
    } else if (arg == "--locale") {
      if (auto* v = value("--locale")) o.locale = *v;
    } else if (arg == "--seed") {
      if (auto* v = value("--seed"); v && !ParseNumber(*v, o.seed)) {
        parsed.errors.push_back("--seed takes a whole number, not '" + *v + "'");
      }
    } else if (arg == "--size") {
      const std::string* v = value("--size");
      // Without a value x becomes npos, and the test of v below keeps the missing value from being
      // reported twice or dereferenced.
      const auto x = v ? v->find('x') : std::string::npos;
      // For "800x600" x is 3, so the parts are "800" and "600". The split is at the first x:
      // "800x600x2" leaves "600x2" for the height, which does not parse to its end and is refused.
      // The npos test must come first, since x + 1 is meaningful only when an x was found.
      if (v && (x == std::string::npos || !ParseNumber(v->substr(0, x), o.windowWidth) ||
                !ParseNumber(v->substr(x + 1), o.windowHeight) || o.windowWidth < 100 || o.windowHeight < 100)) {
        parsed.errors.push_back("--size takes WIDTHxHEIGHT of at least 100x100, not '" + *v + "'");
      }
    } else if (arg == "--screenshot") {
      if (auto* v = value("--screenshot")) o.screenshot = *v;
    } else if (arg == "--after") {
      // Zero is accepted here, unlike for the timeouts below, which must be above 0.
      if (auto* v = value("--after"); v && (!ParseNumber(*v, o.screenshotAfter) || o.screenshotAfter < 0)) {
        parsed.errors.push_back("--after takes seconds, not '" + *v + "'");
      }
    } else if (arg == "--font") {
      if (auto* v = value("--font")) o.fontFile = *v;
    } else if (arg == "--quiet") {
      o.quietLog = true;
    } else if (arg == "--dev") {
      o.developer = true;
    } else if (arg == "--config-host" || arg == "--device-host" || arg == "--probe-url") {
      // The three options differ only in the field they fill, so a reference picks the field and
      // one check serves them. The field is written after the address has passed, so a refused one
      // leaves it as it was.
      std::optional<std::string>& target = arg == "--config-host"   ? o.configHost
                                           : arg == "--device-host" ? o.deviceHost
                                                                    : o.probeUrl;
      // arg is a reference bound before value() moves i, so it still names the option in the
      // message below.
      if (auto* v = value(arg.c_str())) {
        if (platform::IsWebAddress(*v)) {
          target = *v;
        } else {
          parsed.errors.push_back(arg + " takes an http:// or https:// address, not '" + *v + "'");
        }
      }
    } else if (arg == "--ca-file") {
      if (auto* v = value("--ca-file")) o.caFile = *v;
    } else if (arg == "--connect-timeout" || arg == "--http-timeout") {
      std::optional<float>& target = arg == "--connect-timeout" ? o.connectTimeout : o.httpTimeout;
      // Parsed into a local first: a refused number leaves the optional untouched, and absent
      // stays distinct from a given timeout.
      float seconds = 0;
      if (auto* v = value(arg.c_str()); v && (!ParseNumber(*v, seconds) || seconds <= 0)) {
        parsed.errors.push_back(arg + " takes seconds above 0, not '" + *v + "'");
      } else if (v) {
        target = seconds;
      }
    } else if (arg == "--no-request-log") {
      o.noRequestLog = true;
    } else if (arg == "--export-save") {
      if (auto* v = value("--export-save")) o.exportSave = *v;
    } else if (arg == "--import-save") {
      if (auto* v = value("--import-save")) o.importSave = *v;
    } else {
      // The walk goes on after an unknown option, so "--seed x --foo" yields two errors, one for
      // the seed and one for --foo.
      parsed.errors.push_back("unknown option '" + arg + "'");
    }
  }
  // Checked after the loop, so the order in which the two options were given does not matter.
  if (o.screenshot && o.drive) parsed.errors.push_back("--screenshot and --drive do not go together");
  if (o.exportSave && o.importSave) parsed.errors.push_back("--export-save and --import-save do not go together");
  return parsed;
}

std::string HelpText() {
  // The defaults for seed, size and screenshot time are repeated by hand from the initial values
  // in AppOptions (1, 540x960 and 1). Change both together, and add new options of ParseOptions
  // here too.
  return R"(Usage: murkle-arena [options]

Murkle Arena: an idle merge game. Without options it opens the game window.

Options:
  --drive [SCRIPT]   run headless on a fixed 1/60 s clock, reading driver commands
                     from SCRIPT (or from standard input) and printing JSON lines
  --data-dir DIR     keep saves, settings and the log in DIR
                     (default: $XDG_DATA_HOME/murkle-arena or ~/.local/share/murkle-arena)
  --locale NAME      number and date format for this run: en-US or de-DE
                     (default: the stored setting "locale", else en-US)
  --seed N           seed of the game's random source (default 1)
  --size WxH         window size in points (default 540x960)
  --screenshot FILE  render offscreen (no display needed) and write a PNG, then exit
  --after SECONDS    game time to run before the screenshot (default 1)
  --font FILE        TrueType font for texts (default: DejaVu Sans via fontconfig)
  --quiet            do not echo log lines to standard error
  --dev              show the developer controls (the developer log's toggle);
                     otherwise the stored setting "developerControls" (1 shows them)
                     decides, and without it only --drive shows them
Remote services (default: the settings file, else none, and the game plays offline):
  --config-host URL  configuration server, e.g. https://127.0.0.1:8443
  --device-host URL  device-reporting server
  --probe-url URL    the page the connectivity check fetches
  --ca-file FILE     trust the certificates in FILE instead of the system's
  --connect-timeout SECONDS  (default 10)
  --http-timeout SECONDS     for a whole request (default 30)
  --no-request-log   do not write web requests to the log
Moving a save (the game does not start; the data folder is --data-dir's or the default):
  --export-save FILE write the save as one save code into FILE
  --import-save FILE replace the save with the code in FILE (the old save is kept
                     aside in the settings file); a damaged code changes nothing
  --help             show this text
)";
}

}  // namespace app
