#pragma once
// Probe: a benchmark using a test helper.
#include "tests/engine/temp_folder.h"
