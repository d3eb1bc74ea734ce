#pragma once

#include <string>
#include <string_view>

// The save's time stamp: the local date and time in the current locale's general
// date-time text ("12/17/2026 6:30:34 PM" in en-US). A stamp written under one locale
// need not read back under another.
std::string LoginTimeNow();

// Seconds from a saved stamp to now; 0 when the text does not read as a date and time,
// and when the stamp lies in the future (a clock set back, a bad file): time away is
// never negative.
double SecondsSinceLogin(std::string_view lastLogin);
