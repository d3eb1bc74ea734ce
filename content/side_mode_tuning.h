#pragma once
// Tuning shared by the side modes.

namespace content {

// A side-mode level won for the first time pays this share of the merge game's
// current level reward into its gold.
inline constexpr float kSideModeRewardShare = 0.1f;

}  // namespace content
