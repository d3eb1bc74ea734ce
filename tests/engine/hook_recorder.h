#pragma once
// A component that writes every hook it receives into a shared list, so a test can
// assert the exact order of life-cycle calls.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::testing {

using HookLog = std::vector<std::string>;

class HookRecorder : public Component {
 public:
  explicit HookRecorder(HookLog& log, std::string label = {}) : log_(log), label_(std::move(label)) {}

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Record(focused ? "Focus" : "FocusLost"); }
  void OnApplicationQuit() override { Record("Quit"); }

 private:
  void Record(const char* hook) { log_.push_back((label_.empty() ? gameObject().name() : label_) + "." + hook); }
  HookLog& log_;
  std::string label_;
};

}  // namespace engine::testing
