#pragma once

#include "engine/core/world.h"
#include "engine/render/camera.h"

// The main camera straight above the origin, so that screen points and board cells
// map one to one as a player's finger would.
inline void AddTopDownCamera(engine::World& world) {
  engine::GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 20, -0.01f});
  camera.transform().LookAt({0, 0, 0});
  camera.AddComponent<engine::Camera>();
}
