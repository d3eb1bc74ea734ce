#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/bonus/fortune_wheel_sector.h"
#include "game/core/observer.h"

// The fortune wheel popup. A spin is free once the free-spin cooldown of the central
// record has run out, or paid for with a rewarded video. The winning sector is drawn by
// weight before the wheel moves; the wheel then turns five turns less 20 degrees plus
// the sector's angle in 4 seconds, easing in and out, and the sector's prize actions run
// when it stops. While a spin or its video runs, the back button is hidden and the spin
// buttons are off.
//
// A paid spin whose video is closed before its reward runs neither of the bridge's
// actions; the popup notices the request settled without a spin and restores itself,
// so it is never left without a way out.
class FortuneWheelManager : public Subject {
 public:
  static constexpr float kSpinSeconds = 4;
  // Five full turns less 20 degrees on top of the sector's angle.
  static constexpr float kSpinTurnDegrees = 1800 - 20;

  engine::Ref<engine::GameObject> Circle;  // the wheel that turns
  bool _isStarted = false;
  std::vector<FortuneWheelSector> Sectors;
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
  int _finalSector = -1;  // index into Sectors of the running or last spin
  engine::Ref<engine::GameObject> btn_back;
  engine::Ref<engine::GameObject> btn_spin1;  // free
  engine::Ref<engine::GameObject> btn_spin2;  // video

  // Bound to the two spin buttons; `free` on the free one.
  void TurnWheelButtonClick(bool free);
  // Draws the winning sector and starts the wheel turning.
  void TurnWheel(bool isFree);

  // A paid spin is waiting for its video.
  bool waitingForVideo() const { return waitingForVideo_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void RefreshSectorLabels();
  void FinishSpin();
  // Back button shown, spin buttons on (the free one still follows its cooldown).
  void RestoreButtons();
  void HideButtons();
  void OnVideoFailed();
  static void SetButtonOn(engine::GameObject* buttonObject, bool on);

  bool waitingForVideo_ = false;
  bool paidSpin_ = false;  // the running spin was paid for with a video
};
