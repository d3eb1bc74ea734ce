#pragma once
// The game clock: every timer, routine wait and delayed call of the game runs on its
// scaled time, so setting the time scale to 0 freezes them all.

namespace engine {

class GameClock {
 public:
  // Starts a new frame that lasted `unscaledSeconds` of real (or fixed-step) time.
  void Advance(float unscaledSeconds);

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int frameCount() const { return frameCount_; }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  float timeScale_ = 1;
  int frameCount_ = 0;
};

}  // namespace engine
