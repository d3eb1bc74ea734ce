#pragma once
// The remote services' screen parts: the developer log panel with its open/close
// button (kept across scenes), and the connectivity gate with its offline panel.

#include "engine/fwd.h"

namespace content {

// The persistent services of the first scene: remote configuration and device
// reporting, analytics start-up, app tracking and the developer log.
void BuildRemoteServices(engine::World& world);

// The gate "NoInternet"; its first child is the offline panel with the retry button.
void BuildConnectivityGate(engine::World& world);

}  // namespace content
