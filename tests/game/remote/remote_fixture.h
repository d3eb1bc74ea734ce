#pragma once
// A world for the remote services' tests: hosts pointing at a murkle-services on a
// free loopback port (or at nothing), the log kept quiet, and helpers to read it.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/remote/api_manager.h"
#include "game/remote/remote_hosts.h"
#include "platform/http/web_requests.h"
#include "services/loopback.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace remote_test {

constexpr float kStep = 1.0f / 60.0f;

class RemoteWorld {
 public:
  RemoteWorld() { world.log().SetEcho(false); }

  void PointAt(const services::ServicesServer& server) {
    RemoteHosts& hosts = world.Service<RemoteHosts>();
    hosts.configurationHost = server.baseUrl();
    hosts.deviceReportingHost = server.baseUrl();
    hosts.probeAddress = server.baseUrl() + "/probe";
  }

  QUORIN::ZQ::API_Manager& AddApiManager() {
    return world.CreateObject("API_Manager").AddComponent<QUORIN::ZQ::API_Manager>();
  }

  // Game time in fixed steps.
  void Advance(float seconds) {
    for (float passed = 0; passed < seconds; passed += kStep) world.Step(kStep);
  }

  bool WaitFor(const std::function<bool()>& done) { return loopback::StepUntil(world, done); }

  int LinesStartingWith(std::string_view prefix) {
    const auto& lines = world.log().Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
  }

  bool HasLine(std::string_view text) {
    const auto& lines = world.log().Lines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }

  // Declared last so it goes first: the live API_Manager clears the run's statics.
  engine::World world;
};

}  // namespace remote_test
