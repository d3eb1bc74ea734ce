#pragma once

#include <string>

// A countdown as the HUD shows it: whole minutes and seconds, two digits each
// ("10:00", "04:59", "01:01").
std::string MinutesAndSeconds(float seconds);
