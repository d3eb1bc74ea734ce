# Sourced by the scripts that need murkle-services beside them: start_services BUILD_DIR
# [server options] starts it on a loopback port (--port in the options, else a free one),
# waits until it reports the port, sets `url` to its address and stops it on exit.
start_services() {
  local build=$1
  shift
  port_file=$(mktemp)
  "$build/services/murkle-services" --port-file "$port_file" "$@" >/dev/null &
  server=$!
  trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$port_file"' EXIT
  for _ in $(seq 200); do
    [ -s "$port_file" ] && break
    kill -0 "$server" 2>/dev/null || { echo "murkle-services did not start" >&2; exit 1; }
    sleep 0.05
  done
  [ -s "$port_file" ] || { echo "murkle-services did not report its port" >&2; exit 1; }
  url="http://127.0.0.1:$(cat "$port_file")"
}
