#!/usr/bin/env bash
# Serves the built page through murkle-services on a loopback port (WEB_PORT, or a free
# one) until interrupted; config.json beside the page points the game at the same
# server's configuration, device-reporting and probe addresses.
# Usage: serve_page.sh SERVICES_BUILD_DIR PAGE_DIR
set -euo pipefail
build=$1
page=$2
. "$(dirname "$0")/start_services.sh"
start_services "$build" --port "${WEB_PORT:-0}" --page "$page"
printf '{"configHost": "%s", "deviceHost": "%s", "probeUrl": "%s/probe"}\n' "$url" "$url" "$url" > "$page/config.json"
echo "Murkle Arena in a browser: $url/"
echo "(Ctrl-C stops the server)"
wait "$server"
