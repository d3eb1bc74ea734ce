#pragma once

#include "engine/fwd.h"

namespace content {

// Shortest absence, in seconds, that earns an offline-earnings offer.
inline constexpr double kOfflineMinTime = 60;

// The offline-earnings manager and its popup (hidden until an offer is made).
void BuildOfflineEarnings(engine::World& world);

}  // namespace content
