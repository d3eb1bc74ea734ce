/*
 * Reports the remote services and the developer log as JSON, and lets a script wait until the web
 * requests under way are handled. The first two commands only read state; `await-replies` also
 * steps the world, because replies are dealt with while frames run.
 */
#include "app/driver/remote_commands.h"

#include "app/driver/driver.h"
#include "engine/core/world.h"
#include "game/ads/zq_global_ref.h"
#include "game/remote/api_manager.h"
#include "game/remote/devlogger.h"
#include "game/remote/remote_hosts.h"
#include "game/remote/remote_run_counts.h"
#include "platform/http/web_requests.h"

#include <chrono>
#include <thread>

namespace app {

namespace {

using QUORIN::ZQ::API_Manager;

Json OptionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json RemoteJson(engine::World& world) {
  const RemoteHosts& hosts = world.Service<RemoteHosts>();
  const auto& requests = world.Service<platform::WebRequests>();
  // Stays null in the reply when there is no entry for this game, which a reader can tell apart
  // from an entry with empty fields.
  Json game = nullptr;
  if (const QUORIN::ZQ::Game* entry = QUORIN::ZQ::ZQ_GlobalRef::GDD_GAME()) {
    game = {{"id", entry->id}, {"name", OptionalText(entry->name)}, {"ad_timer", entry->ad_timer}};
  }
  // Null until a configuration is held; the reply then says false for "configuration" and 0 for
  // "games".
  const auto& data = API_Manager::GameData;
  return {
      {"configHost", hosts.configurationHost},
      {"deviceHost", hosts.deviceReportingHost},
      {"probeUrl", hosts.probeAddress},
      {"configuration", data != nullptr},
      {"games", data ? static_cast<int>(data->game.size()) : 0},
      {"game", game},
      {"user_ip", OptionalText(API_Manager::user_ip)},
      {"advertising_id", API_Manager::advertising_id},
      {"configurationFailures", world.Service<RemoteRunCounts>().configurationFailures},
      {"adStart", world.Service<RemoteRunCounts>().adStartSignals > 0},
      {"requests",
       {{"sent", requests.sentCount()}, {"failed", requests.failedCount()}, {"inFlight", requests.inFlightCount()}}}};
}

}  // namespace

void RegisterRemoteCommands(Driver& driver) {
  driver.AddCommand("remote", "remote", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 0);
    return Json{{"remote", RemoteJson(driver.world())}};
  });
  driver.AddCommand("devlog", "devlog [TEXT]", [&driver](const Driver::Arguments& args) {
    if (args.size() > 1) throw CommandError("takes at most one argument");
    Json lines = Json::array();
    for (const std::string& line : driver.world().log().Lines()) {
      // A plain, case-sensitive substring match; without an argument every line is kept.
      if (args.empty() || line.find(args[0]) != std::string::npos) lines.push_back(line);
    }
    // The panel counts as closed when there is no logger, when its text is not linked, or when a
    // parent of the text is inactive.
    const engine::Text* shown = Devlogger::instance ? Devlogger::instance->msg.get() : nullptr;
    return Json{{"devlog", {{"panelOpen", shown && shown->gameObject().activeInHierarchy()}, {"lines", lines}}}};
  });
  // Replies come on the network's own time; this waits in real time for them to be
  // handled, running frames that take no game time.
  driver.AddCommand("await-replies", "await-replies [SECONDS]", [&driver](const Driver::Arguments& args) {
    const float limit = args.empty() ? 10.0f : FloatArgument(args, 0, "seconds");
    if (args.size() > 1 || limit < 0) throw CommandError("takes a number of seconds (default 10)");
    engine::World& world = driver.world();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(limit);
    auto& requests = world.Service<platform::WebRequests>();
    // Checks before each frame, so with nothing in flight, or a limit of 0, no frame runs at all.
    // The steady clock keeps a change of the system time from stretching or cutting the wait.
    while (requests.inFlightCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      world.Step(0);
      // Gives the network time to work and keeps the loop from taking a whole processor core.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Running out of time is not an error: the caller must look at "inFlight", where anything
    // above 0 means replies are still due.
    return Json{{"awaited", {{"inFlight", requests.inFlightCount()}}}};
  });
}

}  // namespace app
