#pragma once
// A stretch of time as a player reads it: "3 h 12 min", "45 min" (whole minutes, rounded
// down; nothing below 0).

#include <string>

std::string DurationText(double seconds);
