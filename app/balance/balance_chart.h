#pragma once
// The chart of a balance run for a designer: gold on a logarithmic scale above, the
// player level, the highest monster level and the three upgrade levels below, against
// game minutes.

#include <filesystem>
#include <string>

#include "app/balance/balance_record.h"

namespace app {

bool WriteBalanceChart(const std::filesystem::path& file, const BalanceRecord& record,
                       const std::filesystem::path& fontFile, std::string* error);

}  // namespace app
