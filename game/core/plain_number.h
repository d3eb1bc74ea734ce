#pragma once

#include <string>

// A number as the shortest text that reads back to it ("432", "2.5", "1e+21"), the way
// log lines print amounts; not for the player, whose amounts go through FormatNumber.
std::string PlainNumber(double value);
