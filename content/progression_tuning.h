#pragma once
// Scene values of the upgrades, the level-up popup and the boosts: what a designer
// tunes here against the balance targets. `make balance` replays an active player
// through the driver for 30 game minutes and charts the result (docs/balance.png);
// the figures of the shipped values are in docs/balance.md.

namespace content {

struct ProgressionTuning {
  // Seconds an upgrade button stays locked after a click while its level is not
  // affordable, before it turns into a video offer. Long enough that a tap on a price
  // just out of reach does not land on the video at once; short enough that the offer
  // is there when the player looks again. It also holds off the video look for the
  // first seconds of a new game, when no upgrade is affordable yet.
  float disableTime = 3;

  // Boost-free seconds before a boost bubble floats in. A bubble every 45 s of play
  // without a boost is frequent enough to be noticed, rare enough not to nag; while a
  // boost runs none comes, so a player who takes every bubble is boosted about 30 of
  // every 75 s.
  float timeAppearInterval = 45;
  // Seconds a bubble takes along its whole path (eight points, equal time per leg):
  // slow enough to tap it comfortably, about 1.7 s a leg.
  float floatingTime = 12;
  // The first bubble offers the auto-merge boost: it shows what the boosts do on the
  // field itself; the kinds alternate after that.
  bool firstBubbleIsMerge = true;

  // Seconds between two automatic presses of the free speed button during the speed
  // boost. Every press brings the next spawn 0.5 s closer, so one press every 0.5 s
  // doubles the spawn rate for the boost's duration.
  float speedBoostCooldown = 0.5f;
};

inline constexpr ProgressionTuning kProgressionTuning{};

}  // namespace content
