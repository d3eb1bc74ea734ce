#!/usr/bin/env bash
# Runs the game against murkle-services: starts the server on a free loopback port,
# points the game's configuration, device-reporting and probe addresses at it, and
# stops the server when the game ends. Usage: run_with_services.sh BUILD_DIR [game options]
set -euo pipefail
build=$1
shift
port_file=$(mktemp)
"$build/services/murkle-services" --port 0 --port-file "$port_file" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$port_file"' EXIT
for _ in $(seq 200); do
  [ -s "$port_file" ] && break
  kill -0 "$server" 2>/dev/null || { echo "murkle-services did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$port_file" ] || { echo "murkle-services did not report its port" >&2; exit 1; }
url="http://127.0.0.1:$(cat "$port_file")"
"$build/app/murkle-arena" --config-host "$url" --device-host "$url" --probe-url "$url/probe" "$@"
