#pragma once
// The stored-settings keys of one side mode: the statistics the hub's card reads, and
// the highest level whose reward the merge game has been paid.

#include <string_view>

struct SideModeKeys {
  std::string_view label;        // the mode's name, as the hub reports it
  std::string_view levelNumber;  // levels completed
  std::string_view win;
  std::string_view lose;
  std::string_view rewardedLevel;  // highest level already paid into the merge game
};

inline constexpr SideModeKeys kShadowTagKeys{"Shadow Tag", "sdt_level_number", "sdt_win", "sdt_lose",
                                             "sdt_rewarded_level"};
inline constexpr SideModeKeys kMarbleDashKeys{"Marble Dash", "mbd_level_number", "mbd_win", "mbd_lose",
                                              "mbd_rewarded_level"};
inline constexpr SideModeKeys kInkPathKeys{"Ink Path", "KXLevel", "kx_win", "kx_lose", "kx_rewarded_level"};
