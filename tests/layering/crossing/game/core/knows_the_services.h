#pragma once
// Probe: the game knowing the services server.
#include "services/services_server.h"
