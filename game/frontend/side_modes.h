#pragma once
// The three side modes the hub starts: their unlock keys, scenes and analytics labels,
// and the stored statistics each hub card shows.

#include <array>
#include <optional>
#include <string_view>

struct SideMode {
  int number;                  // 1 to 3
  std::string_view unlockKey;  // "unlock1".."unlock3"
  int scene;                   // build number
  std::string_view label;
};

inline constexpr std::array<SideMode, 3> kSideModes{{
    {1, "unlock1", 3, "Shadow Tag"},
    {2, "unlock2", 4, "Marble Dash"},
    {3, "unlock3", 5, "Ink Path"},
}};

// Mode `number` (1 to 3), or nothing for any other number.
inline std::optional<SideMode> SideModeNumber(int number) {
  for (const SideMode& mode : kSideModes) {
    if (mode.number == number) return mode;
  }
  return std::nullopt;
}

// Stored keys of a card's statistics (levels completed, wins, losses).
struct StatisticsKeys {
  std::string_view level, win, lose;
};

inline constexpr StatisticsKeys kShadowTagStatistics{"sdt_level_number", "sdt_win", "sdt_lose"};
inline constexpr StatisticsKeys kMarbleDashStatistics{"mbd_level_number", "mbd_win", "mbd_lose"};
inline constexpr StatisticsKeys kFourthModeStatistics{"KXLevel", "kx_win", "kx_lose"};
