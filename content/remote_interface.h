#pragma once
// The remote services' screen parts: the developer log panel with its open/close
// button (kept across scenes), and the connectivity gate with its offline panel.
//
// The log's button is a developer control: a player never sees it. A developer's run
// (`--dev`) shows it; otherwise the stored int setting "developerControls" decides (1
// shows it), and without that setting a driver's run shows it, whose scripts use it.

#include "engine/fwd.h"

namespace content {

inline constexpr const char* kDeveloperControlsKey = "developerControls";

enum class DeveloperRun { Player, Driver, Developer };
// Who runs the game; call it before the first scene is built (a player by default).
void SetDeveloperRun(engine::World& world, DeveloperRun run);

// The persistent services of the first scene: remote configuration and device
// reporting, analytics start-up, app tracking and the developer log.
void BuildRemoteServices(engine::World& world);

// The gate "NoInternet"; its first child is the offline panel with the retry button.
void BuildConnectivityGate(engine::World& world);

}  // namespace content
