/*
 * Builds the state graph that drives a fighter through a battle, and translates its state names
 * back into kinds of movement. A fighter goes from Idle through Walk to Guard, leaves Guard for
 * the attack picked by "Order" and "Combo", and returns to Guard when the clip ends. A finish
 * trigger breaks in from any state and leads to an end pose or to Down. The graph and the name
 * lookup read the same tables, so a new attack or finish needs only a new row.
 */
#include "content/fight_animations.h"

#include <string>
#include <vector>

namespace content {

namespace {

using engine::AnimationEvent;
using engine::AnimatorCondition;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::ConditionMode;
using engine::ParameterType;

// One attack sequence: the side that plays it, its "Combo" number, its length and the
// hit moments (clip seconds, operation). Every sequence lands at least one blow, so
// stored damage is always dealt.
struct Combo {
  // Also the name of the animator state, by which MoveOfState finds the row again, so it must be
  // unique among all states.
  const char* name;
  int order;  // 0 the ally, 1 the opponent
  int combo;
  float length;
  FightMove move;
  // Each time must lie before the clip's length, or the transition at the clip's end would come
  // first: OneTwo hits at 0.3 and 0.65 of 1.0 seconds.
  std::vector<AnimationEvent> hits;
};

// Built on the first call and kept, so the returned reference stays valid. Each side has combos 0
// to 4; another number matches no transition and leaves the fighter in Guard.
const std::vector<Combo>& Combos() {
  static const std::vector<Combo> combos = {
      {"Jab", 0, 0, 0.7f, FightMove::Punch, {{0.3f, "Attack"}}},
      {"OneTwo", 0, 1, 1.0f, FightMove::Punch, {{0.3f, "Attack"}, {0.65f, "hit"}}},
      {"Uppercut", 0, 2, 0.9f, FightMove::Punch, {{0.5f, "hit"}}},
      {"LowKick", 0, 3, 0.8f, FightMove::Kick, {{0.4f, "AllyKick"}}},
      {"SpinKick", 0, 4, 1.2f, FightMove::Kick, {{0.3f, "Attack"}, {0.8f, "AllyKick"}}},
      {"Claw", 1, 0, 0.8f, FightMove::Punch, {{0.35f, "Attack"}}},
      {"Double", 1, 1, 1.1f, FightMove::Punch, {{0.3f, "Attack"}, {0.7f, "hit"}}},
      {"Slam", 1, 2, 1.0f, FightMove::Punch, {{0.6f, "hit"}}},
      {"Headbutt", 1, 3, 0.9f, FightMove::Kick, {{0.45f, "Attack"}}},
      {"Flurry", 1, 4, 1.3f, FightMove::Punch, {{0.25f, "Attack"}, {0.6f, "hit"}, {0.95f, "hit"}}},
  };
  return combos;
}

struct Finish {
  const char* trigger;  // also the state's name
  float length;
  // Clip seconds until the "FinishHim" event; the defeats carry 0 because their states get no
  // event.
  float blowAt;
};
constexpr Finish kVictories[] = {{"Victory", 1.4f, 0.6f}, {"Victory2", 1.6f, 0.8f}};
constexpr Finish kDefeats[] = {{"Lose", 1.0f, 0}, {"Lose2", 1.2f, 0}};
constexpr int kEndPoses = 3;
constexpr const char* kSpeed = "Speed";

// A looping state has no end to wait for, so the graph leaves it only through a condition or a
// trigger.
AnimatorState Looping(std::string name, float length, std::string speedParameter = {}) {
  AnimatorState state;
  state.name = std::move(name);
  state.clip.length = length;
  state.clip.looping = true;
  state.speedParameter = std::move(speedParameter);
  return state;
}

AnimatorCondition Is(const char* parameter, bool value) {
  return {parameter, value ? ConditionMode::IsTrue : ConditionMode::IsFalse, 0};
}

AnimatorCondition Equals(const char* parameter, int value) {
  return {parameter, ConditionMode::Equals, static_cast<float>(value)};
}

std::string EndPoseName(int pose) { return "EndPose" + std::to_string(pose); }

}  // namespace

// One controller is built on the first call and shared by every caller, so nothing that belongs to
// a single fighter may be stored in it.
std::shared_ptr<const engine::AnimatorController> FightController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    // "Speed" starts at 1, so the states that scale by it play at their normal pace until it is
    // set.
    c->parameters = {{"Order", ParameterType::Int}, {"Begin", ParameterType::Bool},  {"Fighting", ParameterType::Bool},
                     {"Combo", ParameterType::Int}, {"Winpose", ParameterType::Int}, {kSpeed, ParameterType::Float, 1}};
    for (const Finish& f : kVictories) c->parameters.push_back({f.trigger, ParameterType::Trigger});
    for (const Finish& f : kDefeats) c->parameters.push_back({f.trigger, ParameterType::Trigger});

    c->states.push_back(Looping("Idle", 1.2f));
    c->states.push_back(Looping("Walk", 0.5f, kSpeed));
    c->states.push_back(Looping("Guard", 0.4f, kSpeed));
    c->states.push_back(Looping("Down", 1.0f));
    for (int pose = 0; pose < kEndPoses; ++pose) c->states.push_back(Looping(EndPoseName(pose), 1.0f));
    c->entryState = "Idle";

    // The finish interrupts whatever plays, so its blow comes a fixed time after the
    // decision whatever the fighters were doing.
    for (const Finish& f : kVictories) {
      // No speedParameter is set, so "Speed" cannot shift the blow: Victory strikes 0.6 seconds
      // in, even when "Speed" is 2.
      AnimatorState state;
      state.name = f.trigger;
      state.clip.length = f.length;
      state.clip.events = {{f.blowAt, "FinishHim"}};
      c->states.push_back(state);
      c->transitions.push_back({std::string(engine::kAnyState), f.trigger, {{f.trigger, ConditionMode::TriggerSet}}});
      for (int pose = 0; pose < kEndPoses; ++pose) {
        // The 1.0 is the share of the clip that must have played, so the victory is seen to its
        // end before the pose.
        c->transitions.push_back({f.trigger, EndPoseName(pose), {Equals("Winpose", pose)}, 1.0f});
      }
      // The fallback for a "Winpose" outside 0 to 2, so the victory cannot get stuck. It has no
      // condition and must stay after the loop, or it would win over the chosen pose.
      c->transitions.push_back({f.trigger, EndPoseName(0), {}, 1.0f});
    }
    for (const Finish& f : kDefeats) {
      AnimatorState state;
      state.name = f.trigger;
      state.clip.length = f.length;
      c->states.push_back(state);
      c->transitions.push_back({std::string(engine::kAnyState), f.trigger, {{f.trigger, ConditionMode::TriggerSet}}});
      c->transitions.push_back({f.trigger, "Down", {}, 1.0f});
    }

    // Listed before the direct way to Guard, so a fighter with both flags set walks in first.
    c->transitions.push_back({"Idle", "Walk", {Is("Begin", true)}});
    c->transitions.push_back({"Idle", "Guard", {Is("Fighting", true)}});
    c->transitions.push_back({"Walk", "Guard", {Is("Fighting", true)}});
    for (const Combo& combo : Combos()) {
      AnimatorState state;
      state.name = combo.name;
      state.clip.length = combo.length;
      state.clip.events = combo.hits;
      state.speedParameter = kSpeed;
      c->states.push_back(state);
      // With "Order" 1 and "Combo" 2, Guard leads to Slam, whose hit is 0.6 clip seconds in; at a
      // "Speed" of 2 that takes 0.3 seconds.
      c->transitions.push_back(
          {"Guard", combo.name, {Is("Fighting", true), Equals("Order", combo.order), Equals("Combo", combo.combo)}});
      // The way back has no condition, so an attack that has begun plays out even if "Fighting" is
      // cleared. If nothing has changed by then, Guard starts the same combo again.
      c->transitions.push_back({combo.name, "Guard", {}, 1.0f});
    }
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

FightMove MoveOfState(std::string_view state) {
  for (const Combo& combo : Combos()) {
    if (state == combo.name) return combo.move;
  }
  // The comparison is of whole names, so "Victory" does not catch "Victory2"; each matches its own
  // row.
  for (const Finish& f : kVictories) {
    if (state == f.trigger) return FightMove::Victory;
  }
  for (const Finish& f : kDefeats) {
    if (state == f.trigger) return FightMove::Defeat;
  }
  if (state == "Walk") return FightMove::Walk;
  if (state == "Guard") return FightMove::Guard;
  if (state == "Down") return FightMove::Down;
  if (state.starts_with("EndPose")) return FightMove::EndPose;
  // Idle ends up here, as does any name the tables and checks above do not know.
  return FightMove::Stand;
}

}  // namespace content
