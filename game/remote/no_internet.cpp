/*
 * Runs one endless coroutine that sends a probe, waits frame by frame until a callback has filled
 * the shared result, then shows or hides the panel and pauses before the next probe.
 */
#include "game/remote/no_internet.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_values.h"
#include "game/remote/remote_hosts.h"
#include "platform/http/web_requests.h"

#include <memory>
#include <optional>

void NoInternet::Start() { StartCoroutine(CheckConnection()); }

engine::Routine NoInternet::CheckConnection() {
  while (true) {
    // Shared with the callbacks, which may outlive this routine if the scene reloads.
    auto failed = std::make_shared<std::optional<bool>>();
    platform::HttpRequest probe;
    probe.url = world().Service<RemoteHosts>().probeAddress;
    world().Service<platform::WebRequests>().Send(
        probe, this, [failed](const std::string&) { *failed = false; },
        [failed](const platform::HttpFailure&) { *failed = true; });
    while (!failed->has_value()) co_await engine::NextFrame{};
    // The pointer leads to an optional that is empty until a callback answers, hence the two
    // stars; the loop above guarantees a value here.
    if (engine::GameObject* panel = gameObject().GetChild(0)) panel->SetActive(**failed);
    co_await engine::WaitForSeconds{kProbeIntervalSeconds};
  }
}

void NoInternet::Retry() {
  engine::World& w = world();
  // The save comes before the reload, and without game values the scene is still reloaded.
  if (GameValues* values = GameValues::values.get()) {
    values->StorePlayTimeAndSave();
  } else {
    w.log().Write("NoInternet: no game to save before the reload");
  }
  w.scenes().LoadScene(w.scenes().activeSceneName());
}
