/*
 * Builds the "ads" driver command, whose subcommands change the simulated SDK's settings, act on
 * the ad on screen, or report state as JSON. The argument list still has the subcommand's own word
 * at index 0, so a subcommand without parameters expects a count of 1. Settings are written
 * straight into the SDK service's simulation without stepping a frame, while start and the viewer
 * actions may step frames before they answer. Input that is out of range or has the wrong count
 * ends in a CommandError.
 */
#include "app/driver/ads_commands.h"

#include <functional>
#include <string>

#include "app/driver/driver.h"
#include "app/driver/subcommands.h"
#include "engine/core/world.h"
#include "game/ads/zq_ad_bridge.h"
#include "game/ads/zq_ad_play.h"
#include "game/ads/zq_global_ref.h"
#include "platform/ads/mobile_ads.h"

namespace app {

namespace {

constexpr const char* kUsage =
    "ads start | fill RATE | latency SECONDS | show-failure RATE | fail-next-show | "
    "viewer player|watch|close-early [SECONDS] | watch | close | click | bridge | log [LAST-N]";

constexpr int kFramesToBuildTheStartScene = 3;

adsdk::MobileAds& Sdk(Driver& driver) { return driver.world().Service<adsdk::MobileAds>(); }

// Checks the argument count and the range before the caller's assignment happens, so a refused
// rate leaves the old one in place. Both ends are allowed: 0, 0.25 and 1 pass, while 1.5 throws.
float Rate(const Driver::Arguments& args, const char* what) {
  ExpectArgumentCount(args, 2);
  const float rate = FloatArgument(args, 1, what);
  if (rate < 0 || rate > 1) throw CommandError(std::string(what) + " must be between 0 and 1");
  return rate;
}

// Gives JSON null when no full-screen ad is up, so a script can test for an ad without a separate
// flag.
Json ShownAdJson(const adsdk::MobileAds& sdk) {
  const adsdk::FullScreenAd* shown = sdk.shownAd();
  if (!shown) return nullptr;
  return {{"format", adsdk::FormatName(shown->format())},
          {"unitId", shown->unitId()},
          {"secondsLeft", sdk.shownSecondsLeft()},
          {"finished", sdk.shownAdFinished()}};
}

// Works before the start scene exists: without a bridge loadingrewardad is null, and without a
// facade adSystemStarted is false. ActOnShownAd answers with this same state, so the effect of a
// viewer action can be read from its own reply.
Json BridgeJson(Driver& driver) {
  const QUORIN::ZQ::ZQAdBridge* bridge = QUORIN::ZQ::ZQAdBridge::instance.get();
  const QUORIN::ZQ::ZQ_AdPlay* facade = QUORIN::ZQ::ZQ_AdPlay::instance.get();
  const adsdk::MobileAds& sdk = Sdk(driver);
  return {{"loadingrewardad", bridge ? Json(bridge->loadingrewardad) : Json(nullptr)},
          {"timeScale", driver.world().clock().timeScale()},
          {"adSystemStarted", facade && facade->AdmobManager},
          {"sdkInitialized", sdk.initialized()},
          {"shownAd", ShownAdJson(sdk)},
          {"banner", sdk.visibleBanner() != nullptr}};
}

Json LogJson(const adsdk::MobileAds& sdk, std::size_t last) {
  const auto& log = sdk.requestLog();
  // Index of the first entry to print. With 12 records and a count of 5 it is 7, giving records 7
  // to 11; a count of 20 gives 0 and prints the whole log, as the test keeps the unsigned
  // subtraction from wrapping.
  const std::size_t first = log.size() > last ? log.size() - last : 0;
  Json entries = Json::array();
  for (std::size_t i = first; i < log.size(); ++i) {
    const adsdk::RequestRecord& record = log[i];
    entries.push_back(
        {{"time", record.time},
         {"action", record.action},
         {"format", record.action == "initialize" ? Json(nullptr) : Json(adsdk::FormatName(record.format))},
         {"unitId", record.unitId},
         {"outcome", record.outcome}});
  }
  // The total counts the whole log, not just the printed part, so a reader can tell when older
  // entries were left out.
  return {{"requests", entries}, {"total", log.size()}};
}

// Returns the viewer kind and, for close-early with a third argument, also stores the seconds in
// the simulation. Without that argument the earlier closeEarlyAfter stays in force.
adsdk::Viewer ViewerArgument(const Driver::Arguments& args, adsdk::Simulation& simulation) {
  if (args.size() < 2 || args.size() > 3) throw CommandError("viewer takes player, watch or close-early");
  const std::string& name = args[1];
  if (name == "close-early") {
    if (args.size() == 3) simulation.closeEarlyAfter = FloatArgument(args, 2, "seconds");
    return adsdk::Viewer::CloseEarly;
  }
  if (args.size() != 2) throw CommandError("only close-early takes seconds");
  if (name == "player") return adsdk::Viewer::Player;
  if (name == "watch") return adsdk::Viewer::WatchToEnd;
  throw CommandError("viewer must be player, watch or close-early, not '" + name + "'");
}

// A viewer action on the shown ad, then one frame so that its callbacks arrive.
Json ActOnShownAd(Driver& driver, const Driver::Arguments& args, bool (adsdk::MobileAds::*act)()) {
  ExpectArgumentCount(args, 1);
  // A false from the SDK ends the command before the frame is stepped, so an action with no ad to
  // act on does not move the clock.
  if (!(Sdk(driver).*act)()) throw CommandError("no full-screen ad is on screen");
  driver.StepFrames(1);
  return BridgeJson(driver);
}

Subcommands AdsSubcommands(Driver& driver) {
  return Subcommands{
      "ads",
      {
          {"start",
           [&driver](const Driver::Arguments& args) {
             ExpectArgumentCount(args, 1);
             // The start scene, which holds the ad facade, is built on the first frames.
             for (int frame = 0; frame < kFramesToBuildTheStartScene && !QUORIN::ZQ::ZQ_AdPlay::instance; ++frame) {
               // The loop ends as soon as the facade exists, so a start with the scene already
               // built steps no frame, and the wait is never longer than three frames.
               driver.StepFrames(1);
             }
             // The configuration fetch makes this call once the configuration has arrived.
             QUORIN::ZQ::ZQ_GlobalRef::Init(driver.world());
             // The facade is tested again because the wait can run out without one; the answer is
             // then false instead of a null access.
             return Json{
                 {"adSystemStarted", QUORIN::ZQ::ZQ_AdPlay::instance && QUORIN::ZQ::ZQ_AdPlay::instance->AdmobManager}};
           }},
          {"fill",
           [&driver](const Driver::Arguments& args) {
             Sdk(driver).simulation().fillRate = Rate(args, "fill rate");
             return Json{{"fillRate", Sdk(driver).simulation().fillRate}};
           }},
          {"latency",
           [&driver](const Driver::Arguments& args) {
             ExpectArgumentCount(args, 2);
             const float seconds = FloatArgument(args, 1, "latency");
             if (seconds < 0) throw CommandError("latency must not be negative");
             // Stored only after the sign check; 0 is a valid latency.
             Sdk(driver).simulation().loadLatency = seconds;
             return Json{{"loadLatency", seconds}};
           }},
          {"show-failure",
           [&driver](const Driver::Arguments& args) {
             Sdk(driver).simulation().showFailureRate = Rate(args, "show-failure rate");
             return Json{{"showFailureRate", Sdk(driver).simulation().showFailureRate}};
           }},
          {"fail-next-show",
           [&driver](const Driver::Arguments& args) {
             ExpectArgumentCount(args, 1);
             Sdk(driver).simulation().failNextShow = true;
             return Json{{"failNextShow", true}};
           }},
          {"viewer",
           [&driver](const Driver::Arguments& args) {
             adsdk::Simulation& simulation = Sdk(driver).simulation();
             simulation.viewer = ViewerArgument(args, simulation);
             // closeEarlyAfter is reported for every kind of viewer, so after "viewer watch" it
             // still shows the value that a later close-early without seconds would use.
             return Json{{"viewer", args[1]}, {"closeEarlyAfter", simulation.closeEarlyAfter}};
           }},
          {"watch",
           [&driver](const Driver::Arguments& args) {
             return ActOnShownAd(driver, args, &adsdk::MobileAds::WatchToEnd);
           }},
          {"close",
           [&driver](const Driver::Arguments& args) {
             return ActOnShownAd(driver, args, &adsdk::MobileAds::CloseShownAd);
           }},
          {"click",
           [&driver](const Driver::Arguments& args) {
             return ActOnShownAd(driver, args, &adsdk::MobileAds::ClickShownAd);
           }},
          {"bridge",
           [&driver](const Driver::Arguments& args) {
             ExpectArgumentCount(args, 1);
             return BridgeJson(driver);
           }},
          {"log",
           [&driver](const Driver::Arguments& args) {
             if (args.size() > 2) throw CommandError("log takes at most a count");
             // -1 stands for "no count given" and selects the whole log. A negative count typed by
             // the user is refused on the next line, so the two cannot be confused; a count of 0
             // prints no entries, only the total.
             const int last = args.size() == 2 ? IntArgument(args, 1, "count") : -1;
             if (args.size() == 2 && last < 0) throw CommandError("count must not be negative");
             return LogJson(Sdk(driver), last < 0 ? Sdk(driver).requestLog().size() : static_cast<std::size_t>(last));
           }},
      }};
}

}  // namespace

void RegisterAdsCommands(Driver& driver) { driver.AddCommand("ads", kUsage, AdsSubcommands(driver)); }

}  // namespace app
