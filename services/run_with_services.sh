#!/usr/bin/env bash
# Runs the game against murkle-services: starts the server on a free loopback port,
# points the game's configuration, device-reporting and probe addresses at it, and
# stops the server when the game ends. Usage: run_with_services.sh BUILD_DIR [game options]
set -euo pipefail
build=$1
shift
. "$(dirname "$0")/start_services.sh"
start_services "$build" --port 0
"$build/app/murkle-arena" --config-host "$url" --device-host "$url" --probe-url "$url/probe" "$@"
