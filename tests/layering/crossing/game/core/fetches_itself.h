#pragma once
// Probe: the game fetching with libcurl itself.
#include <curl/curl.h>
