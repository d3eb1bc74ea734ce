#!/usr/bin/env bash
# Serves the built page through murkle-services on a loopback port (WEB_PORT, or a free
# one) until interrupted; config.json beside the page points the game at the same
# server's configuration, device-reporting and probe addresses.
# Usage: serve_page.sh SERVICES_BUILD_DIR PAGE_DIR
set -euo pipefail
build=$1
page=$2
port_file=$(mktemp)
"$build/services/murkle-services" --port "${WEB_PORT:-0}" --port-file "$port_file" --page "$page" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$port_file"' EXIT
for _ in $(seq 200); do
  [ -s "$port_file" ] && break
  kill -0 "$server" 2>/dev/null || { echo "murkle-services did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$port_file" ] || { echo "murkle-services did not report its port" >&2; exit 1; }
url="http://127.0.0.1:$(cat "$port_file")"
printf '{"configHost": "%s", "deviceHost": "%s", "probeUrl": "%s/probe"}\n' "$url" "$url" "$url" > "$page/config.json"
echo "Murkle Arena in a browser: $url/"
echo "(Ctrl-C stops the server)"
wait "$server"
