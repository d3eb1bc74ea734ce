#pragma once
// The layers this game's scenes put their objects on, declared to the engine.

namespace content {

// Safe to call more than once; the scenes' registration calls it.
void DeclareLayers();

}  // namespace content
