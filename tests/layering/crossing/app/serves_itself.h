#pragma once
// Probe: the app serving with cpp-httplib itself.
#include <httplib.h>
