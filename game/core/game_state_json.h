#pragma once

#include <nlohmann/json.hpp>

class GameValues;

// The central record's progress and clocks as one JSON object, in a fixed key order,
// for the headless driver and bug reports.
nlohmann::ordered_json GameStateJson(const GameValues& values);
